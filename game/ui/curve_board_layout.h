#pragma once

namespace Engine {
class SceneObject;
}

namespace Zarvo::UI {

class propertyBtn_UnlockCurve;

// The curve board's own interface: along the foot of the screen, over the gear board's upgrade
// cards (which buy nothing here), the card that opens the next curve.
struct CurveBoardLayout {
  // Reference pixels the strip with the card and the ad banner under it cover.
  static constexpr float kBottomBar = 170.0F + 270.0F;

  static propertyBtn_UnlockCurve& Build(Engine::SceneObject& _levelRoot);
};

}  // namespace Zarvo::UI

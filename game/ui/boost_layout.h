#pragma once

namespace Engine {
class SceneObject;
}

namespace Zarvo::UI {

class GameScreen;

// The boosts of the game screen, built from the boost settings asset: the column of boost buttons
// left of the board ("Boosts"), the countdown indicators right of it, the offer popups over the
// screen and the auto-click hand over the board. Button names are what input scripts press:
// "SpeedBoostBtn", "IncomeBoostBtn", "AutoClickBoostBtn", "AddGearBoostBtn", "MergeBoostBtn", and
// each popup's "<button name without Btn>YesBtn" and "...NoBtn" ("SpeedBoostYesBtn").
struct BoostLayout {
  static void Build(Engine::SceneObject& _content, GameScreen& _screen);
};

}  // namespace Zarvo::UI

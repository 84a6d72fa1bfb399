#pragma once

namespace Engine {
class Scene;
}

namespace Zarvo::Economy {

// The offline-earnings controller with its popup, in the boot scene, which lives for the whole run
// (so the controller is there when the app quits).
void BuildOfflineEarning(Engine::Scene& _scene);

}  // namespace Zarvo::Economy

#pragma once

namespace Engine {
class Scene;
}

namespace Zarvo::Game {

// "UIScene": the interface camera and the game screen's HUD (coins, level, income per second, the
// settings panel with the sound and haptics switches).
void BuildInterfaceScene(Engine::Scene& _scene);

}  // namespace Zarvo::Game

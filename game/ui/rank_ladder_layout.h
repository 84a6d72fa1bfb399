#pragma once

namespace Engine {
class SceneObject;
}

namespace Zarvo::UI {

class RankBar;
class RankPanel;

// The rank ladder's pieces of "UIScene": the rank control of the HUD ("RankBtn", showing "#N",
// opens the panel) and the panel of rivals with its name editor. Buttons carry the names input
// scripts press: "RankCloseBtn", "RankRow0ViewBtn" to "RankRow5ViewBtn", "RankEditBtn", the field
// "NameInput", "SaveNameBtn" and "NameCloseBtn".
struct RankLadderLayout {
  static RankBar& BuildBar(Engine::SceneObject& _hud);
  static RankPanel& BuildPanel(Engine::SceneObject& _root);
};

}  // namespace Zarvo::UI

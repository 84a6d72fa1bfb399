#pragma once

namespace Engine {
class Scene;
class SceneObject;
}  // namespace Engine

namespace Zarvo::Game {
class LissajousController;
struct CurveBoardData;
}  // namespace Zarvo::Game

namespace Zarvo::Game::CurveBoardBuilder {

inline constexpr const char* kSceneName = "CurveBoard_1";

// The curve board from content/levels/curves/curve_board_1.json: its main and inside curves, the
// camera that frames the open ones, and the "UnlockCurve" card. A file that cannot be read gives
// one error line and an empty level.
void Build(Engine::Scene& _scene);
// The curves of _data under a new "Board" child of _root, linked and handed to a new controller.
// Numbers that would stop the board (a period or a spacing not above 0, a negative earning) are
// logged and replaced.
LissajousController& BuildBoard(Engine::SceneObject& _root, CurveBoardData _data);

}  // namespace Zarvo::Game::CurveBoardBuilder

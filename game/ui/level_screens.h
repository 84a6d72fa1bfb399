#pragma once

namespace Engine {
class SceneObject;
}

namespace Zarvo::UI {

class ChanceMeter;
class CompletedScreen;
class FailedScreen;
class GameScreen;
class SplashScreen;

// The layouts of the level screens in "UIScene": each builder makes one screen under _root and binds
// its buttons. Button objects carry the names input scripts press ("PlayBtn", "AddBtn", ...).
struct LevelScreens {
  // Every level screen.
  static void Build(Engine::SceneObject& _root);

  static SplashScreen& BuildSplash(Engine::SceneObject& _root);
  static void BuildTapToPlay(Engine::SceneObject& _root);
  static void BuildWaitPlayerAct(Engine::SceneObject& _root);
  static GameScreen& BuildGame(Engine::SceneObject& _root);
  static void BuildJoystick(Engine::SceneObject& _root);
  static CompletedScreen& BuildCompleted(Engine::SceneObject& _root);
  // The reward multiplier on the completed screen's card.
  static ChanceMeter& BuildChanceMeter(Engine::SceneObject& _card);
  static FailedScreen& BuildFailed(Engine::SceneObject& _root);
  static void BuildDuel(Engine::SceneObject& _root);
  static void BuildView(Engine::SceneObject& _root);
  // The tutorial's steps and hints (content/assets/tutorial.json) under the tutorial screen.
  static void BuildTutorial(Engine::SceneObject& _root);
  // The reminder to tap for speed, on the game screen's content.
  static void BuildTapReminder(Engine::SceneObject& _content);
};

}  // namespace Zarvo::UI

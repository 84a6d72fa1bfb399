/*
 * Shows the play layer on the game's events and fits its pieces to the kind of the loaded level.
 * The fitting runs at each show and again when a level's setup ends, so the pieces follow a level
 * change without a new show. The event version of Show adds a duel check and the boost setup to
 * the plain one. The click handlers pass testers' and players' presses on to the player data, game
 * manager or level manager.
 */
#include "game/ui/game_screen.h"

#include "game/core/game_events.h"
#include "game/core/level_kind.h"
#include "game/core/utilities.h"
#include "game/data/player_data.h"
#include "game/flow/game_manager.h"
#include "game/flow/level_manager.h"
#include "game/ui/base_duel_controller.h"

namespace Zarvo::UI {

namespace {
constexpr int kDebugCoins = 10;
constexpr const char* kDebugSource = "debug_console";
constexpr float kFinishVerdictDelay = 1.0F;  // game seconds
}  // namespace

GameScreen::GameScreen() {
  ShowOn(Events::PlayStart);
  ShowOn(Events::ViewModeDeActive);
  HideOn(Events::PlayEnd);
  HideOn(Events::DuelStart);
  // A revive resumes the match, so the board layer has to go just as it does at the duel's start.
  HideOn(Events::DuelReturn);
  HideOn(Events::ViewModeActive);
  // The handler type that On expects picks the FitToLevel overload taking a payload.
  On(Events::LevelSetupEnd, &GameScreen::FitToLevel);
}

void GameScreen::Show() {
  Screen::Show();
  FitToLevel();
  if (Engine::SceneObject* debug = m_DebugButtons.Get()) {
    const Managers::GameManager* game = Managers::GameManager::Instance();
    debug->SetActive(game != nullptr && game->IsDebug());
  }
  // Only decides whether there is a button at all; whether it is locked is left to DuelButton. It
  // also sits among the board pieces, so a level without the board hides it anyway.
  if (Engine::SceneObject* duel = m_DuelButton.Get()) duel->SetActive(BaseDuelController::Find() != nullptr);
}

void GameScreen::FitToLevel() {
  const bool board = Core::LevelKind::BoardHudShown();
  for (const auto& piece : m_BoardPieces)
    if (Engine::SceneObject* object = piece.Get()) object->SetActive(board);
  const bool upgrades = Core::LevelKind::UpgradesShown();
  for (const auto& piece : m_UpgradePieces)
    if (Engine::SceneObject* object = piece.Get()) object->SetActive(upgrades);
  // Runs card by card inside the upgrade pieces, so an offered card is still unseen where upgrades
  // as a whole are hidden.
  for (const auto& card : m_UpgradeCards)
    if (PropertyBtn* property = card.Get())
      property->GetObject().SetActive(Core::LevelKind::UpgradeOffered(property->m_PropertyId));
  // The level's own coins appear only when both groups above are hidden; a level with upgrades but
  // no board doesn't show them.
  for (const auto& piece : m_LevelCoinPieces)
    if (Engine::SceneObject* object = piece.Get()) object->SetActive(!board && !upgrades);
}

void GameScreen::FitToLevel(const Managers::EventPayload& /*_payload*/) { FitToLevel(); }

void GameScreen::Show(const Managers::EventPayload& /*_payload*/) {
  // A revive goes back to play while the duel resumes: the board stays hidden under the match.
  if (Managers::LevelManager::InDuel()) return;
  Show();
  BaseBoostController* boosts = m_BoostController.Get();
  // The boosts belong to the board, so levels that don't show its pieces skip their setup.
  if (boosts != nullptr && Core::LevelKind::BoardHudShown()) boosts->Setup();
}

void GameScreen::OnClickIncreaseCoin() {
  if (Data::PlayerData* data = Data::PlayerData::Instance()) data->IncreaseInGameCoin(kDebugCoins, kDebugSource);
}

void GameScreen::OnClickDecreaseCoin() {
  if (Data::PlayerData* data = Data::PlayerData::Instance()) data->DecreaseInGameCoin(kDebugCoins, kDebugSource);
}

void GameScreen::OnClickCompleteLevel() {
  if (Managers::GameManager* game = Managers::GameManager::Instance()) {
    // Finishing comes first and the verdict follows at once, so this path needs no delayed
    // fallback like the one in OnClickFinishLevel.
    game->FinishLevel();
    game->CompleteLevel();
  }
}

void GameScreen::OnClickFailLevel() {
  if (Managers::GameManager* game = Managers::GameManager::Instance()) {
    game->FinishLevel();
    game->FailLevel();
  }
}

void GameScreen::OnClickFinishLevel() {
  Managers::GameManager* game = Managers::GameManager::Instance();
  if (game == nullptr) return;
  game->FinishLevel();
  // Finishing waits for something (the duel) to say won or lost; when nothing does, the level is
  // lost, so that the tester lands on the failed screen and its buttons rather than on nothing.
  Core::Utilities::Utilities::DelayedCall(kFinishVerdictDelay, [] {
    Managers::GameManager* manager = Managers::GameManager::Instance();
    // If a verdict arrived within the second, the state is no longer Finishing and the level isn't
    // failed on top of it.
    if (manager != nullptr && manager->m_State == Managers::GameManager::State::Finishing) manager->FailLevel();
  });
}

void GameScreen::OnClickDuel() {
  if (Managers::LevelManager* level = Managers::LevelManager::Instance()) level->StartDuel();
}

}  // namespace Zarvo::UI

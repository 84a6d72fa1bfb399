#pragma once

#include <string_view>

// Every event name and payload key of the game's event bus. Use these, never string literals, so
// that nothing is listened to under a name nobody raises.
namespace Zarvo::Events {

// Level-loop events: a state's name followed by one of these.
inline constexpr std::string_view StartSuffix = "Start";
inline constexpr std::string_view EndSuffix = "End";

// Level-loop state names the code refers to.
namespace States {
inline constexpr std::string_view LevelClear = "LevelClear";
inline constexpr std::string_view LevelSetup = "LevelSetup";
inline constexpr std::string_view WaitTapToPlay = "WaitTapToPlay";
inline constexpr std::string_view WaitPlayerAct = "WaitPlayerAct";
inline constexpr std::string_view Play = "Play";
inline constexpr std::string_view Finish = "Finish";
inline constexpr std::string_view LevelComplete = "LevelComplete";
inline constexpr std::string_view LevelFail = "LevelFail";
inline constexpr std::string_view ReturnDuel = "ReturnDuel";
}  // namespace States

// Level-loop events that have listeners; each carries Keys::LevelIndex.
inline constexpr std::string_view LevelClearStart = "LevelClearStart";
inline constexpr std::string_view LevelSetupEnd = "LevelSetupEnd";
inline constexpr std::string_view WaitTapToPlayStart = "WaitTapToPlayStart";
inline constexpr std::string_view WaitTapToPlayEnd = "WaitTapToPlayEnd";
inline constexpr std::string_view WaitPlayerActStart = "WaitPlayerActStart";
inline constexpr std::string_view WaitPlayerActEnd = "WaitPlayerActEnd";
inline constexpr std::string_view PlayStart = "PlayStart";
inline constexpr std::string_view PlayEnd = "PlayEnd";
inline constexpr std::string_view LevelCompleteStart = "LevelCompleteStart";
inline constexpr std::string_view LevelCompleteEnd = "LevelCompleteEnd";
inline constexpr std::string_view LevelFailStart = "LevelFailStart";
inline constexpr std::string_view LevelFailEnd = "LevelFailEnd";

// Game events.
inline constexpr std::string_view ActiveMap = "ActiveMap";                  // _map: Map
inline constexpr std::string_view AddGear = "AddGear";                      // _gear: Gear template
inline constexpr std::string_view AddShape = "AddShape";                    // _shape
inline constexpr std::string_view MergeGears = "MergeGears";                // _mergedGear: Gear
inline constexpr std::string_view MergeShapes = "MergeShapes";              // _mergedShapeId: string
inline constexpr std::string_view PlacedSlot = "PlacedSlot";                // _slot, _gear | _shape
inline constexpr std::string_view EmptyItSlot = "EmptyItSlot";              // _slot
inline constexpr std::string_view SlotStateUnlock = "SlotStateUnlock";      // _slot: BaseSlot
inline constexpr std::string_view ChangeState = "ChangeState";              // _state: LevelManager::State
inline constexpr std::string_view BoostActive = "BoostActive";              // _boostId, _indicatorProperty
inline constexpr std::string_view BoostDeActive = "BoostDeActive";          // _boostId
inline constexpr std::string_view BoostActive_Speed = "BoostActive_Speed";  // none
inline constexpr std::string_view BoostDeActive_Speed = "BoostDeActive_Speed";
inline constexpr std::string_view BoostActive_Income = "BoostActive_Income";  // _multiplier: float
inline constexpr std::string_view BoostDeActive_Income = "BoostDeActive_Income";
inline constexpr std::string_view BoostActive_AutoClick = "BoostActive_AutoClick";  // none
inline constexpr std::string_view BoostDeActive_AutoClick = "BoostDeActive_AutoClick";
inline constexpr std::string_view DuelStart = "DuelStart";                // none
inline constexpr std::string_view DuelEnd = "DuelEnd";                    // none
inline constexpr std::string_view DuelReturn = "DuelReturn";              // none
inline constexpr std::string_view ViewModeActive = "ViewModeActive";      // _rank, _money: long, _incomeOffset: float
inline constexpr std::string_view ViewModeDeActive = "ViewModeDeActive";  // none
inline constexpr std::string_view RankPanelShow = "RankPanelShow";        // none
inline constexpr std::string_view RankPanelHide = "RankPanelHide";        // none
inline constexpr std::string_view ClickEdit = "ClickEdit";                // none
inline constexpr std::string_view SaveName = "SaveName";                  // none
inline constexpr std::string_view OnTutorialShow = "OnTutorialShow";      // id: string
inline constexpr std::string_view OnTutorialHide = "OnTutorialHide";      // id: string

// Payload keys.
namespace Keys {
inline constexpr std::string_view LevelIndex = "levelindex";
inline constexpr std::string_view Id = "id";
inline constexpr std::string_view Map = "_map";
inline constexpr std::string_view Gear = "_gear";
inline constexpr std::string_view Shape = "_shape";
inline constexpr std::string_view MergedGear = "_mergedGear";
inline constexpr std::string_view MergedShapeId = "_mergedShapeId";
inline constexpr std::string_view Slot = "_slot";
inline constexpr std::string_view StateKey = "_state";
inline constexpr std::string_view BoostId = "_boostId";
inline constexpr std::string_view IndicatorProperty = "_indicatorProperty";
inline constexpr std::string_view Multiplier = "_multiplier";
inline constexpr std::string_view Rank = "_rank";
inline constexpr std::string_view Money = "_money";
inline constexpr std::string_view IncomeOffset = "_incomeOffset";
}  // namespace Keys

}  // namespace Zarvo::Events

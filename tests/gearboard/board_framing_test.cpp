#include <gtest/gtest.h>

#include <vector>

#include "engine/camera/virtual_camera.h"
#include "engine/core/scene_object.h"
#include "game/gearboard/board_framing.h"
#include "game/gearboard/grid.h"
#include "game/gearboard/grid_slot.h"
#include "game/gearboard/group_un_locker.h"
#include "game/gearboard/map.h"
#include "game/gearboard/merge_slot.h"
#include "game/gearboard/starter.h"
#include "tests/gearboard/board_fixture.h"

using Zarvo::Game::BoardFraming;
using Zarvo::Game::GroupUnLocker;
using Zarvo::Testing::BoardFixture;

namespace {

constexpr float kAspect = 540.0F / 960.0F;

// The real first map from a new save: rows 1 and 2 open, four groups of two rows above them.
struct BoardFramingTest : BoardFixture {
  void SetUp() override {
    BoardFixture::SetUp();
    BuildContentBoard();
    ActivateAndStart();
  }
  BoardFraming& Framing() { return *ActiveMap().GetObject().GetComponent<BoardFraming>(); }
  // Where a board piece lands on the screen for a view, in shares of the screen (0,0 bottom left).
  static glm::vec2 Share(const BoardFraming::View& _view, const Engine::SceneObject& _piece) {
    const glm::vec2 at(_piece.GetTransform().GetLocalPosition());
    const glm::vec2 half(_view.m_Size * kAspect, _view.m_Size);
    return (at - (_view.m_Center - half)) / (2.0F * half);
  }
  // Inside the band between the top bar and the upgrade cards, and across the screen.
  bool InBoardArea(const BoardFraming::View& _view, const Engine::SceneObject& _piece) {
    const glm::vec2 share = Share(_view, _piece);
    return share.x > Framing().m_LeftShare && share.x < 1.0F && share.y > Framing().m_BottomShare &&
           share.y < 1.0F - Framing().m_TopShare;
  }
  std::vector<const Engine::SceneObject*> Row(int _row) {
    std::vector<const Engine::SceneObject*> pieces;
    for (int x = 1; x <= 4; ++x) pieces.push_back(&Slot(static_cast<float>(x), static_cast<float>(_row))->GetObject());
    return pieces;
  }
  void Open(int _group) {
    GroupUnLocker& group = *Grid().m_GroupUnLockers[static_cast<std::size_t>(_group - 1)].Get();
    group.SetState(GroupUnLocker::State::Hide);
    group.UnlockAll();
  }
};

TEST_F(BoardFramingTest, ANewBoardFramesItsOpenRowsTheNextOfferTheStarterAndTheInventory) {
  const BoardFraming::View view = Framing().Target(kAspect);
  std::vector<const Engine::SceneObject*> framed;
  for (int row = 1; row <= 4; ++row)
    for (const auto* piece : Row(row)) framed.push_back(piece);
  for (int i = 0; i < 3; ++i) framed.push_back(&MergeSlot(i).GetObject());
  framed.push_back(&Starter().GetObject());
  for (const auto* piece : framed) EXPECT_TRUE(InBoardArea(view, *piece)) << piece->GetName();
  for (const auto* piece : Row(8)) EXPECT_FALSE(InBoardArea(view, *piece)) << piece->GetName() << " is two offers away";
  // A tile of an open row is at least a ninth of the screen wide: large under a finger.
  const float tile = Grid().m_SlotSpace / (2.0F * view.m_Size * kAspect);
  EXPECT_GT(tile, 1.0F / 9.0F);
}

TEST_F(BoardFramingTest, EachOpenedGroupWidensTheViewUntilTheWholeBoardShows) {
  const float first = Framing().Target(kAspect).m_Size;
  float last = first;
  for (int group = 1; group <= 4; ++group) {
    Open(group);
    const BoardFraming::View view = Framing().Target(kAspect);
    // Never narrower; the first rows fit within the width the board needs anyway.
    EXPECT_GE(view.m_Size, last) << "group " << group;
    last = view.m_Size;
    const int nextOfferTop = group < 4 ? 2 * group + 4 : 10;
    for (int row = 1; row <= nextOfferTop; ++row)
      for (const auto* piece : Row(row)) EXPECT_TRUE(InBoardArea(view, *piece)) << piece->GetName();
  }
  EXPECT_GT(last, 1.2F * first) << "the whole board takes a wider view than a new one";
}

TEST_F(BoardFramingTest, TheCameraGlidesToTheNewFramingAfterAnUnlock) {
  Engine::VirtualCamera& vcam = *ActiveMap().m_VCam.Get();
  const float before = vcam.GetOrthographicSize();
  EXPECT_NEAR(before, Framing().Target(kAspect).m_Size, 1e-3F) << "framed from the start";
  for (int group = 1; group <= 3; ++group) Open(group);
  tw.StepFrame();
  const float target = Framing().Target(kAspect).m_Size;
  EXPECT_GT(vcam.GetOrthographicSize(), before);
  EXPECT_LT(vcam.GetOrthographicSize(), target) << "not a jump";
  tw.StepRealSeconds(2.0);
  EXPECT_NEAR(vcam.GetOrthographicSize(), target, 0.01F * target);
}

}  // namespace

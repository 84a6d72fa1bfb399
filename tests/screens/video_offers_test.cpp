#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

#include "game/economy/ads_screen.h"
#include "game/economy/rewarded_state_pop_up.h"
#include "game/ui/chance_meter.h"
#include "game/ui/completed_screen.h"
#include "game/ui/failed_screen.h"
#include "game/ui/rank_bar.h"
#include "game/ui/rank_panel.h"
#include "tests/screens/screens_fixture.h"

using Zarvo::Testing::ScreensFixture;
namespace UI = Zarvo::UI;

namespace {

// The ad network never has a video: the offers that only a video answers are played as a player
// would, with taps on the screen.
struct VideoOffers : ScreensFixture {
  void SetUp() override {
    BootAndPlay("never");
    Data().m_Data.m_isTutorialCompleted = true;
    Coins() = 1000;
    InLevelCoins() = 120;
  }
  bool NoticeShown() { return UI::AdsScreen::Instance()->m_RewardStatePopup->m_Container->IsActiveSelf(); }
  // The first button of that name in sight, pressable or not.
  const Engine::UI::Button* InSight(const std::string& _button) {
    for (const auto* button : tw.World().FindAllOfType<Engine::UI::Button>(true))
      if (button->GetObject().GetName() == _button && button->IsActiveAndEnabled()) return button;
    return nullptr;
  }
  bool Active(const std::string& _button) { return InSight(_button) != nullptr; }
  std::string Caption(const std::string& _button, const std::string& _label) {
    const Engine::UI::Button* button = InSight(_button);
    if (button == nullptr) return "(no button)";
    const Engine::SceneObject* label = button->GetObject().FindChild(_label);
    return label != nullptr ? label->GetComponent<Engine::UI::Text>()->GetText() : "(no caption)";
  }
};

struct Offer {
  const char* m_Button;
  const char* m_Caption;  // the caption's object in the button
  const char* m_Offered;  // its text while a video can be had
  const char* m_Placement;
  const char* m_WayOn;  // what the player does instead, offered at once
  std::function<void(VideoOffers&)> m_Open;
};

void PrintTo(const Offer& _offer, std::ostream* _out) { *_out << _offer.m_Button; }

struct OffersWithoutAVideo : VideoOffers, testing::WithParamInterface<Offer> {};

const Offer kOffers[] = {
    {"ReturnBtn", "Label", "\u25B6 REVIVE", "fail_revive", "RestartBtn",
     [](VideoOffers& _t) {
       _t.Game().FinishLevel();
       _t.Game().FailLevel();
       ASSERT_TRUE(_t.tw.StepUntil([] { return UI::FailedScreen::Instance()->m_RewardBox->IsActiveInHierarchy(); }, 300));
     }},
    {"RewardClaimBtn", "Caption", "\u25B6 CLAIM", "chancemeter_claim", "RewardCollectBtn",
     [](VideoOffers& _t) {
       _t.Game().FinishLevel();
       _t.Game().CompleteLevel();
       const auto* meter = dynamic_cast<const UI::ChanceMeter*>(UI::CompletedScreen::Instance()->m_ChanceMeter.Get());
       ASSERT_TRUE(_t.tw.StepUntil([&] { return meter->m_IsWorking; }, 300));
       _t.tw.StepSeconds(0.5);  // the meter swings; its collect delay has not passed
     }},
    {"SaveNameBtn", "Label", "\u25B6 SAVE", "save_name", "NameCloseBtn",
     [](VideoOffers& _t) {
       UI::RankBar& bar = *UI::RankBar::Instance();
       bar.UpdateRank(*bar.GetRank(12));
       UI::RankPanel::Instance()->Show();
       ASSERT_TRUE(_t.Press("RankEditBtn"));
       _t.tw.StepFrames(2);
     }},
};

TEST_P(OffersWithoutAVideo, AreGreyedSaySoAndAskForNothingUntilAVideoCanBeHad) {
  const Offer& offer = GetParam();
  offer.m_Open(*this);
  if (HasFatalFailure()) return;
  ASSERT_TRUE(Active(offer.m_Button)) << "in sight ";
  EXPECT_EQ(Caption(offer.m_Button, offer.m_Caption), "NO VIDEO");
  EXPECT_FALSE(Press(offer.m_Button));
  EXPECT_TRUE(Active(offer.m_WayOn)) << "the way on needs no video";
  const glm::vec2 at = CentreOf(offer.m_Button);
  for (int tap = 0; tap < 3; ++tap) {
    Touch(at);
    tw.StepRealSeconds(0.6);
  }
  EXPECT_FALSE(NoticeShown()) << "no notice answers the taps";
  EXPECT_FALSE(tw.Log().Contains("Rewarded Is Not Ready"));
  EXPECT_TRUE(Analytics("event", std::string("rw_") + offer.m_Placement + "_tap").empty()) << "nothing asked for";

  // A video can be had again: the offer is back and asks for its own video.
  auto& ads = ScriptAds();
  ads.m_Default = Zarvo::Managers::ScriptedRewardedAds::Outcome::Skip;
  tw.StepFrame();
  EXPECT_EQ(Caption(offer.m_Button, offer.m_Caption), offer.m_Offered);
  ASSERT_TRUE(Press(offer.m_Button));
  ASSERT_EQ(ads.m_Requests.size(), 1U);
  EXPECT_EQ(ads.m_Requests[0].m_Placement, offer.m_Placement);
}

INSTANTIATE_TEST_SUITE_P(EndScreensAndNameEditor, OffersWithoutAVideo, testing::ValuesIn(kOffers),
                         [](const testing::TestParamInfo<Offer>& _info) { return std::string(_info.param.m_Button); });

}  // namespace

/*
 * Builds the object tree of the reward multiplier and hands its parts to a ChanceMeter component.
 * Zone widths are scaled to fill the bar, and each zone's transform is stored with its value, so
 * the meter tests the same rectangles that are drawn. Both buttons are then connected to the
 * meter's click handlers. The content starts inactive and the collect button hidden; the meter
 * shows them later.
 */
#include <string>

#include "game/kit/palette.h"
#include "game/kit/screen_layout.h"
#include "game/ui/chance_meter.h"
#include "game/ui/level_screens.h"
#include "game/ui/rank_ladder_settings.h"

namespace Zarvo::UI {

namespace {

using Engine::SceneObject;
using L = ScreenLayout;

using Anchor::kCentre;
constexpr float kMeterBarWidth = 800.0F;
constexpr float kMeterBarHeight = 96.0F;
constexpr float kMeterNeedleInset = 12.0F;

// Zones as the content describes them, or the usual five when it says nothing.
std::vector<ChanceMeterSettings::Zone> MeterZones(const ChanceMeterSettings* _settings) {
  if (_settings != nullptr && !_settings->m_Zones.empty()) return _settings->m_Zones;
  // Widths are shares, not pixels, and need not add up to 1, since BuildChanceMeter divides them
  // by their sum.
  return {{2, 0.22F, Palette::kAccent},
          {3, 0.2F, Palette::kGood},
          {5, 0.16F, Palette::kCoin},
          {3, 0.2F, Palette::kGood},
          {2, 0.22F, Palette::kAccent}};
}

// A button with a caption over an amount; returns the amount's text.
Engine::UI::Text& MeterButton(SceneObject& _parent, CoreButton*& _button, const std::string& _name,
                              const glm::vec2& _position, const glm::vec2& _size, const glm::vec4& _color,
                              const std::string& _caption) {
  // The button's own caption stays empty because two labels are added instead. The child name
  // "Caption" matters: BuildChanceMeter looks it up.
  _button = &L::Appearing(L::Button(_parent, _name, kCentre, _position, _size, _color, "", 0.0F));
  SceneObject& object = _button->GetObject();
  L::Label(object, "Caption", _caption, 44.0F, Palette::kText, kCentre, {0.0F, 34.0F}, {_size.x - 20.0F, 56.0F});
  return L::CoinMark(
      L::Label(object, "Amount", "", 60.0F, Palette::kText, kCentre, {0.0F, -30.0F}, {_size.x - 20.0F, 70.0F}));
}

}  // namespace

ChanceMeter& LevelScreens::BuildChanceMeter(SceneObject& _card) {
  const ChanceMeterSettings* settings = ChanceMeterSettings::Instance();
  // The component sits on the holder while the meter switches Content on and off, so hiding the
  // content leaves the component's own object active.
  SceneObject& holder = L::Place(_card, "ChanceMeter", kCentre, {0.0F, 0.0F}, {0.0F, 0.0F});
  auto& meter = holder.AddComponent<ChanceMeter>();
  SceneObject& content = L::Place(holder, "Content", kCentre, {0.0F, 0.0F}, {0.0F, 0.0F});
  content.SetActive(false);
  meter.m_Container = &content;
  if (settings != nullptr) {
    meter.m_IndicatorCurve = settings->m_IndicatorCurve;
    meter.m_PrettyValue = settings->m_PrettyValue;
  }

  // The bar: zones side by side, each with its value.
  SceneObject& bar = L::Place(content, "Bar", kCentre, {0.0F, -60.0F}, {kMeterBarWidth, kMeterBarHeight});
  L::Panel(bar, "Frame", kCentre, {0.0F, 0.0F}, {kMeterBarWidth + 16.0F, kMeterBarHeight + 16.0F}, Palette::kPanelLight,
           28.0F)
      .m_RaycastTarget = false;
  const std::vector<ChanceMeterSettings::Zone> zones = MeterZones(settings);
  float total = 0.0F;
  for (const auto& zone : zones) total += std::max(zone.m_Width, 0.0F);
  float left = -0.5F * kMeterBarWidth;
  for (std::size_t i = 0; i < zones.size(); ++i) {
    // The usual zones add up to 1, so the first is 800 * 0.22 = 176 wide, from -400 to -224,
    // centred at -312. A negative width counts as 0, and a sum of 0 gives zero widths instead of a
    // division by zero.
    const float width = total > 0.0F ? kMeterBarWidth * std::max(zones[i].m_Width, 0.0F) / total : 0.0F;
    Engine::UI::Image& zone = L::Panel(bar, "Zone" + std::to_string(i), kCentre, {left + 0.5F * width, 0.0F},
                                       {width, kMeterBarHeight}, zones[i].m_Color, 0.0F);
    zone.m_RaycastTarget = false;
    L::Label(zone.GetObject(), "Value", "x" + std::to_string(zones[i].m_Value), 40.0F, Palette::kBackground);
    meter.m_Multipliers.push_back({zone.GetObject().GetComponent<Engine::UI::RectTransform>(), zones[i].m_Value});
    left += width;
  }
  // The needle's centre travels from -388 to 388. Its 30-wide body then ends at 403, inside the
  // frame's 408.
  const float reach = 0.5F * kMeterBarWidth - kMeterNeedleInset;
  meter.m_StartPos =
      L::Place(bar, "StartPos", kCentre, {-reach, 0.0F}, glm::vec2(1.0F)).GetComponent<Engine::UI::RectTransform>();
  meter.m_EndPos =
      L::Place(bar, "EndPos", kCentre, {reach, 0.0F}, glm::vec2(1.0F)).GetComponent<Engine::UI::RectTransform>();
  Engine::UI::Image& needle =
      L::Panel(bar, "Indicator", kCentre, {-reach, 0.0F}, {30.0F, 156.0F}, Palette::kBackground, 15.0F);
  needle.m_RaycastTarget = false;
  L::Panel(needle.GetObject(), "Needle", kCentre, {0.0F, 0.0F}, {14.0F, 140.0F}, Palette::kText, 7.0F).m_RaycastTarget =
      false;
  // The outer panel is the part that moves; the thinner Needle is its child and goes along.
  meter.m_Indicator = needle.GetObject().GetComponent<Engine::UI::RectTransform>();

  // The multiplier now, under the bar.
  SceneObject& badge = L::Place(content, "Multiplier", kCentre, {0.0F, -205.0F}, {300.0F, 110.0F});
  // The x is a label of its own, so the meter can write the bare number into the other.
  L::Label(badge, "X", "x", 64.0F, Palette::kCoin, kCentre, {-50.0F, -6.0F}, {60.0F, 100.0F});
  meter.m_RewardMultiplierText =
      &L::Label(badge, "Value", "2", 100.0F, Palette::kCoin, kCentre, {20.0F, 0.0F}, {120.0F, 110.0F});
  meter.m_OnChangeValueFeedback = &L::Punch(badge, badge, 1.35F, 0.18F);

  CoreButton* claim = nullptr;
  // Claim covers x from -410 to 10 and collect from 60 to 410, a gap of 50. Claim carries the
  // bonus amount, collect the plain reward.
  meter.m_BonusRewardText = &MeterButton(content, claim, "RewardClaimBtn", {-200.0F, -390.0F}, {420.0F, 170.0F},
                                         Palette::kAccent, std::string(ChanceMeter::kClaimCaption));
  meter.m_BtnClaim = claim;
  // Kept because OfferClaim passes this text to the video offer on each refresh.
  if (SceneObject* caption = claim->GetObject().FindChild("Caption"))
    meter.m_ClaimCaption = caption->GetComponent<Engine::UI::Text>();
  L::OnClick(*claim, meter, &ChanceMeter::OnBtnClickRewardClaim);
  CoreButton* collect = nullptr;
  meter.m_RewardText = &MeterButton(content, collect, "RewardCollectBtn", {235.0F, -390.0F}, {350.0F, 170.0F},
                                    Palette::kPanelLight, "COLLECT");
  meter.m_BtnCollect = collect;
  collect->GetObject().SetActive(false);
  L::OnClick(*collect, meter, &ChanceMeter::OnBtnClickRewardCollect);
  return meter;
}

}  // namespace Zarvo::UI

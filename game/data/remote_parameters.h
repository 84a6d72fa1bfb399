#pragma once

#include <cstdint>
#include <string>

#include "engine/core/record_fields.h"
#include "game/data/remote_data.h"

namespace Zarvo::Data::Remote {

// Section "Parameters": the remote scalar settings, with the defaults of a new record. Which
// values are refused as unsafe is the table in parameter_rules.cpp.
struct Parameters : Core::Data::RemoteData {
  bool m_IsDebug = false;
  bool m_DebugConsole = false;
  int m_TargetFrame = 60;
  float m_SavePeriod = 60.0F;
  int m_StartLoopLevel = 3;
  bool m_ShopActive = false;
  bool m_PrizesActive = false;
  float m_BtnCollectShowDelay = 3.0F;
  float m_ChanceMeterIndicatorSpeed = 3.0F;
  float m_InterStartCooldown = 120.0F;
  float m_InterstitialCooldown = 20.0F;
  int m_InterstitialStartLevel = 2;
  bool m_InterAutoShow = false;
  bool m_IsRewardResetInter = false;
  float m_RateUsCooldown = 2.0F;
  bool m_AdBreakActiveIOS = true;
  bool m_AdBreakActiveAndroid = true;
  float m_AdBreakOpenDelay = 2.0F;
  float m_AdBreakCloseDelay = 2.0F;
  float m_AdBreakIncomeMultiplier = 15.0F;
  bool m_TrailTracker = true;
  bool m_CurveInnerColor = false;
  bool m_FullActiveTutorial = true;
  float m_TapSpeedMultiplier = 2.0F;
  float m_TapSpeedDuration = 1.0F;
  float m_ColorIntensity = 4.0F;
  bool m_UsePostProcessing = true;
  std::string m_BGColor = "1D1D1D";
  float m_DraggOffsetY = 1.0F;
  int m_GiftMergeShapeIndex = -1;
  bool m_UseSpeedRainbowEffect = true;
  float m_BoostAddShapeRepeatRate = 45.0F;
  int m_BoostAddShapeMaxRange = -2;
  bool m_isActiveColumnMultiplier = true;
  bool m_isActiveAndroidHaptic = false;
  bool m_isIncrementalFreeBtnClick = false;
  bool m_isCameraZoomOut = true;
  float m_BoostMergeOfferReloadTimer = 45.0F;
  int m_DuelBtnMinUnlockIndex = 5;
  // The duel opponent's army made up to its whole target by picking the gear pack again (one pick
  // gives each gear at most once, so no army is above the pack's total otherwise).
  bool m_DuelArmyRepeatsPack = false;
  int m_BoostMinUnlockGearLevel = 5;
  float m_StarterBaseSpeed = 135.0F;
  float m_GearsRotateDuration = 0.35F;
  std::string m_NextMapButtonText = "$50T";
  // The next map's price in coins; above 0 the next-map button shows it instead of the text.
  std::int64_t m_NextMapPrice = 0;
  float m_BoostSpeedMultiplier = 2.0F;
  float m_BoostAutoClickMultiplier = 1.5F;
  float m_BoostIncomeMultiplier = 3.0F;
  float m_DuelWinIncomeMultiplier = 2.0F;
  float m_DuelFailIncomeMultiplier = 1.0F;
  float m_RankIncreaseSpeed = 0.5F;
  float m_RankDecreaseSpeed = 0.25F;
  float m_OfflineMoneyRewardedMultiplier = 2.0F;
  int m_OfflineEarningLimit = 180;
  float m_OfflineMoneyDivisive = 10.0F;

  ENGINE_FIELDS(m_IsDebug, m_DebugConsole, m_TargetFrame, m_SavePeriod, m_StartLoopLevel, m_ShopActive, m_PrizesActive,
                m_BtnCollectShowDelay, m_ChanceMeterIndicatorSpeed, m_InterStartCooldown, m_InterstitialCooldown,
                m_InterstitialStartLevel, m_InterAutoShow, m_IsRewardResetInter, m_RateUsCooldown, m_AdBreakActiveIOS,
                m_AdBreakActiveAndroid, m_AdBreakOpenDelay, m_AdBreakCloseDelay, m_AdBreakIncomeMultiplier,
                m_TrailTracker, m_CurveInnerColor, m_FullActiveTutorial, m_TapSpeedMultiplier, m_TapSpeedDuration,
                m_ColorIntensity, m_UsePostProcessing, m_BGColor, m_DraggOffsetY, m_GiftMergeShapeIndex,
                m_UseSpeedRainbowEffect, m_BoostAddShapeRepeatRate, m_BoostAddShapeMaxRange, m_isActiveColumnMultiplier,
                m_isActiveAndroidHaptic, m_isIncrementalFreeBtnClick, m_isCameraZoomOut, m_BoostMergeOfferReloadTimer,
                m_DuelBtnMinUnlockIndex, m_DuelArmyRepeatsPack, m_BoostMinUnlockGearLevel, m_StarterBaseSpeed, m_GearsRotateDuration,
                m_NextMapButtonText, m_NextMapPrice, m_BoostSpeedMultiplier, m_BoostAutoClickMultiplier, m_BoostIncomeMultiplier,
                m_DuelWinIncomeMultiplier, m_DuelFailIncomeMultiplier, m_RankIncreaseSpeed, m_RankDecreaseSpeed,
                m_OfflineMoneyRewardedMultiplier, m_OfflineEarningLimit, m_OfflineMoneyDivisive)
};

}  // namespace Zarvo::Data::Remote

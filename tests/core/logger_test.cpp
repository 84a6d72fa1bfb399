/*
 * Checks that log calls reach both the engine log, with a tag, and an on-screen text, without it.
 * The fixture wires one logger to one text, and the static log functions find that logger by
 * themselves. Further tests cover colour markup, engine exceptions, a second logger and a world
 * with none.
 */
#include <gtest/gtest.h>

#include "game/core/logger.h"
#include "tests/support/test_world.h"

using Zarvo::Core::Logger;
using Zarvo::Testing::TestWorld;

namespace {
// Member order matters: the logger's initialiser uses both the world and the text above it.
struct LoggerFixture : ::testing::Test {
  TestWorld tw;
  Engine::UI::Text& text = tw.Create("LogText").AddComponent<Engine::UI::Text>();
  Logger& logger = [this]() -> Logger& {
    auto& l = tw.Create("Logger").AddComponent<Logger>();
    l.SetLogText(&text);
    return l;
  }();
};
}  // namespace

TEST_F(LoggerFixture, TagGoesToTheEngineLogAndTheMessageAloneToTheText) {
  Logger::Log("PlayerData", " Save Data");
  // Two spaces: one separates tag and message, the other belongs to the message.
  EXPECT_TRUE(tw.Log().Contains(Engine::Log::Level::Info, "[PlayerData]  Save Data"));
  EXPECT_EQ(text.GetText(), "\n Save Data");
}

TEST_F(LoggerFixture, WarningsAndErrorsAreColouredWhenAsked) {
  logger.SetEnableTextColor(true);
  logger.SetWarningColor({1.0F, 0.5F, 0.0F, 1.0F});
  logger.SetErrorColor({1.0F, 0.0F, 0.0F, 1.0F});
  Logger::LogWarning("Ads", "slow");
  Logger::LogError("Ads", "failed");
  EXPECT_TRUE(tw.Log().Contains(Engine::Log::Level::Warning, "[Ads] slow"));
  EXPECT_TRUE(tw.Log().Contains(Engine::Log::Level::Error, "[Ads] failed"));
  // Each channel becomes two hex digits, so 0.5 is 127.5 of 255, rounded up to 128, or 80.
  EXPECT_EQ(text.GetText(), "\n<color=#FF8000FF>slow</color>\n<color=#FF0000FF>failed</color>");
}

TEST_F(LoggerFixture, EngineExceptionsAreAppendedWithTheirStackTrace) {
  Engine::Log::Exception("Boom", "at A\nat B\n");
  Engine::Log::Exception("Bare", "");
  Engine::Log::Error("plain engine error");  // not the logger's business: its own calls add their lines
  // The first trace's closing newline leaves no blank line before the next entry, while an empty
  // trace still leaves the newline after its message.
  EXPECT_EQ(text.GetText(), "\nBoom\nat A\nat B\nBare\n");
}

TEST_F(LoggerFixture, ASecondLoggerIsWarnedAboutAndIgnored) {
  auto& otherText = tw.Create("OtherText").AddComponent<Engine::UI::Text>();
  auto& second = tw.Create("Logger2").AddComponent<Logger>();
  second.SetLogText(&otherText);
  EXPECT_TRUE(tw.Log().Contains(Engine::Log::Level::Warning, "[Logger] There is more than one Logger in the scene."));
  Logger::Log("T", "m");
  EXPECT_EQ(Logger::Instance(), &logger);
  // The second logger's text stays empty because the static calls keep going to the first.
  EXPECT_EQ(otherText.GetText(), "");
}

TEST(LoggerAbsent, LogsToTheEngineWithoutALoggerObject) {
  TestWorld tw;
  Logger::LogError("Grid", "no slot");
  EXPECT_TRUE(tw.Log().Contains(Engine::Log::Level::Error, "[Grid] no slot"));
}

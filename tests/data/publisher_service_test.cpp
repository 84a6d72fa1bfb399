#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <thread>

#include "game/data/analytics_file.h"
#include "game/data/analytics_line.h"
#include "game/data/local_publisher.h"
#include "game/data/local_services.h"
#include "game/data/publisher_service.h"
#include "tests/data/analytics_lines.h"
#include "tests/support/test_world.h"

using Zarvo::Data::AnalyticsFile;
using Zarvo::Data::LocalPublisher;
using Zarvo::Data::PublisherService;
using Zarvo::Testing::LinesOfKind;
using Zarvo::Testing::ReadJsonLines;
using Zarvo::Testing::TestWorld;

namespace {

std::filesystem::path AnalyticsPath(TestWorld& _world) { return _world.DataDir() / "analytics.jsonl"; }

}  // namespace

TEST(PublisherService, EveryCallBecomesOneLineOfItsKind) {
  TestWorld tw;
  Zarvo::Data::InstallLocalServices(tw.World());
  PublisherService::LevelStarted(3);
  PublisherService::LevelCompleted(3);
  PublisherService::LevelFailed(4);
  PublisherService::Event("last_gear", 4, PublisherService::Params::New().Set("id", "Gear_7").Set("level", 7));
  PublisherService::Event("btn_taptoplay_tapped", 4);
  PublisherService::Transaction("coin", 5, -100, 20, "incremental_Add_payout");
  LocalPublisher::Find()->GetAnalyticsFile().Flush();

  const auto lines = ReadJsonLines(AnalyticsPath(tw));
  // ASSERT, since the checks below index up to lines[5].
  ASSERT_EQ(lines.size(), 6U);
  std::vector<std::string> kinds;
  for (const auto& line : lines) {
    ASSERT_TRUE(line.is_object());
    EXPECT_TRUE(line.at("time").is_string());
    kinds.push_back(line.at("kind").get<std::string>());
  }
  EXPECT_EQ(kinds, (std::vector<std::string>{"level_started", "level_completed", "level_failed", "event", "event",
                                             "transaction"}));
  EXPECT_EQ(lines[2].at("level"), 4);
  EXPECT_EQ(Engine::DumpJson(lines[3].at("parameters")), R"({"id":"Gear_7","level":7})");
  EXPECT_EQ(lines[4].at("name"), "btn_taptoplay_tapped");
  // An event without parameters still carries an empty object, unlike the plain analytics_event
  // lines of AnalyticsService, which leave the key out.
  EXPECT_EQ(Engine::DumpJson(lines[4].at("parameters")), "{}");
  const auto& t = lines[5];
  EXPECT_EQ(t.at("name"), "coin");
  EXPECT_EQ(t.at("level"), 5);
  EXPECT_EQ(t.at("amount"), -100);
  EXPECT_EQ(t.at("final_amount"), 20);
  EXPECT_EQ(t.at("source"), "incremental_Add_payout");
}

// Quit: whatever is still buffered is written when the file (with its services) goes away.
TEST(AnalyticsFile, LinesReachTheFileWhenItCloses) {
  TestWorld tw;
  const auto path = AnalyticsPath(tw);
  {
    // With an hour between its passes, the writer thread does not get to the line by itself during
    // the test. Its absence inside the block and its presence after it show that the destructor
    // wrote it.
    AnalyticsFile file(path, std::chrono::hours(1));
    file.Append(AnalyticsFile::NewLine("transaction"));
    EXPECT_TRUE(ReadJsonLines(path).empty());
  }
  EXPECT_EQ(LinesOfKind(ReadJsonLines(path), "transaction").size(), 1U);
}

TEST(PublisherService, WithoutAServiceGetAnswersTheDefaultAndEventsAreDropped) {
  TestWorld tw;
  // No services are installed in this world, so Get hands back the given default unchanged, and
  // the event below must not even create the file.
  EXPECT_EQ(PublisherService::Get("Parameters", R"({"a":1})"), R"({"a":1})");
  PublisherService::Event("btn_nextlevel_tapped", 1);
  EXPECT_FALSE(std::filesystem::exists(AnalyticsPath(tw)));
}

TEST(PublisherService, RemoteFileProblemsAreReportedAndLeaveTheDefaults) {
  struct Case {
    const char* m_Text;  // null: no file
    bool m_Named;        // given by path, as --remote-config does
    bool m_Error;
  };
  const Case cases[] = {
      {nullptr, false, false},  // the data folder's file is optional
      {nullptr, true, true},
      {"{ not json", false, true},
      {R"(["Parameters"])", true, true},
      {R"({"Parameters": {"m_SavePeriod": 30}})", true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.m_Text ? c.m_Text : "(no file)");
    TestWorld tw;
    const auto file = tw.DataDir() / (c.m_Named ? "custom.json" : "remote-config.json");
    if (c.m_Text != nullptr) std::ofstream(file) << c.m_Text;
    Zarvo::Data::InstallLocalServices(tw.World(), c.m_Named ? file : std::filesystem::path());
    const LocalPublisher* publisher = LocalPublisher::Find();
    EXPECT_EQ(!publisher->GetRemoteConfigError().empty(), c.m_Error) << publisher->GetRemoteConfigError();
    // The data folder's file falls back with one error; a named one is left to whoever named it,
    // which stops the start with the reason (nothing keeps its defaults then).
    EXPECT_EQ(tw.Log().CountLevel(Engine::Log::Level::Error), c.m_Error && !c.m_Named ? 1 : 0) << tw.Log().Dump();
    EXPECT_EQ(tw.Log().Count("keeps its defaults"), c.m_Error && !c.m_Named ? 1 : 0) << tw.Log().Dump();
    const bool answered = !c.m_Error && c.m_Text != nullptr;
    EXPECT_EQ(PublisherService::Get("Parameters", "{}"), answered ? R"({"m_SavePeriod":30})" : "{}");
  }
}

// The writer thread puts lines on disk by itself; a folder that refuses them keeps them for later.
TEST(AnalyticsFile, WriterFlushesOnItsOwnAndRetriesAfterAFailure) {
  TestWorld tw;
  const auto folder = tw.DataDir() / "later";
  // The folder does not exist yet, so the writer's attempts fail until create_directories below.
  // At a 5 ms interval, the 50 ms sleep leaves time for several of them.
  AnalyticsFile file(folder / "analytics.jsonl", std::chrono::milliseconds(5));
  Engine::Json line = AnalyticsFile::NewLine("event");
  file.Append(line);
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  file.ReportProblems();
  EXPECT_EQ(tw.Log().Count("Could not append"), 1) << tw.Log().Dump();
  file.ReportProblems();
  EXPECT_EQ(tw.Log().Count("Could not append"), 1);  // once per failure, not once per frame

  std::filesystem::create_directories(folder);
  // Polls for about 10 s without calling Flush, so only the writer thread can have written the
  // line. Finding exactly one afterwards shows that the failed attempts neither lost nor doubled
  // it.
  for (int i = 0; i < 2000 && ReadJsonLines(file.GetPath()).empty(); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  const auto lines = ReadJsonLines(file.GetPath());
  ASSERT_EQ(lines.size(), 1U);
  EXPECT_EQ(lines[0].at("kind"), "event");
}

// Where there are no threads the frames write the lines, once a flush period, with the same retry.
TEST(AnalyticsFile, WithoutAThreadTheFramesWriteOnceAPeriod) {
  TestWorld tw;
  const auto folder = tw.DataDir() / "later";
  AnalyticsFile file(folder / "analytics.jsonl", std::chrono::milliseconds(20), AnalyticsFile::kMaxFileBytes,
                     AnalyticsFile::Writer::Frames);
  file.Append(AnalyticsFile::NewLine("event"));
  file.ReportProblems();
  EXPECT_EQ(tw.Log().Count("Could not append"), 0) << "written before its period";
  std::this_thread::sleep_for(std::chrono::milliseconds(30));
  file.ReportProblems();
  EXPECT_EQ(tw.Log().Count("Could not append"), 1) << tw.Log().Dump();

  std::filesystem::create_directories(folder);
  std::this_thread::sleep_for(std::chrono::milliseconds(30));
  EXPECT_TRUE(ReadJsonLines(file.GetPath()).empty()) << "nothing writes between frames";
  file.ReportProblems();
  const auto lines = ReadJsonLines(file.GetPath());
  ASSERT_EQ(lines.size(), 1U);
  EXPECT_EQ(lines[0].at("kind"), "event");
  EXPECT_TRUE(tw.Log().Contains("again")) << tw.Log().Dump();
}

// A long session's analytics keep to about twice the cap: the full file becomes ".1", the newest
// lines stay.
TEST(AnalyticsFile, TheFileRotatesAtItsCapKeepingTheNewestLines) {
  TestWorld tw;
  constexpr std::uintmax_t kCap = 2000;
  // Even without their time text, 200 lines take over 6000 bytes, more than two files of 2000 can
  // hold. The oldest lines are therefore gone at the end, and the test checks that the newest
  // remain without a gap.
  AnalyticsFile file(tw.DataDir() / "analytics.jsonl", std::chrono::milliseconds(1000), kCap);
  for (int i = 0; i < 200; ++i) {
    Engine::Json line = AnalyticsFile::NewLine("event");
    line["n"] = i;
    file.Append(line);
    // Small batches of five lines let the file rotate between them; the interval of 1000 ms leaves
    // most of the writing to these calls.
    if (i % 5 == 4) file.Flush();
  }
  file.Flush();
  const auto current = ReadJsonLines(file.GetPath());
  const auto older = ReadJsonLines(tw.DataDir() / "analytics.jsonl.1");
  EXPECT_LE(std::filesystem::file_size(file.GetPath()), kCap);
  EXPECT_LE(std::filesystem::file_size(tw.DataDir() / "analytics.jsonl.1"), kCap);
  ASSERT_FALSE(current.empty());
  ASSERT_FALSE(older.empty());
  EXPECT_EQ(current.back().at("n"), 199);
  EXPECT_EQ(older.back().at("n").get<int>() + 1, current.front().at("n").get<int>()) << "no line lost between them";
  EXPECT_FALSE(std::filesystem::exists(tw.DataDir() / "analytics.jsonl.2"));
}

// While the disk refuses lines and the queue is full, the drops are reported once, and counted
// when writing works again.
TEST(AnalyticsFile, DroppedLinesAreReportedOnce) {
  TestWorld tw;
  const auto folder = tw.DataDir() / "later";
  AnalyticsFile file(folder / "analytics.jsonl", std::chrono::milliseconds(5));
  Engine::Json line = AnalyticsFile::NewLine("event");
  line["padding"] = std::string(1000, 'x');
  // The number of lines the queue has room for, with one byte added per line for its line break.
  // Ten frames of fits / 5 lines offer about twice that, so some must be dropped.
  const std::size_t fits = AnalyticsFile::kMaxPendingBytes / (Engine::DumpJson(line).size() + 1);
  for (int frame = 0; frame < 10; ++frame) {
    for (std::size_t i = 0; i < fits / 5; ++i) file.Append(line);
    file.Flush();
    file.ReportProblems();
  }
  EXPECT_EQ(tw.Log().Count("are being dropped"), 1) << tw.Log().Dump();
  // Leaves room for one warning about the failed write and one about the drops; ten frames of
  // reporting must not add more.
  EXPECT_LE(tw.Log().CountLevel(Engine::Log::Level::Warning), 2) << tw.Log().Dump();

  std::filesystem::create_directories(folder);
  // The folder exists now, so this flush can write, and the report after it announces both the
  // recovery and the dropped lines.
  file.Flush();
  file.ReportProblems();
  EXPECT_TRUE(tw.Log().Contains("again; ")) << tw.Log().Dump();
  EXPECT_TRUE(tw.Log().Contains("analytics lines were dropped")) << tw.Log().Dump();
}

// Lines are written without a JSON tree: each must read back as the same values and be, byte for
// byte, what the library writes for them (quotes, control characters and other scripts included).
TEST(AnalyticsLine, WritesWhatTheJsonLibraryWrites) {
  const std::string texts[] = {"Gear", "", "quote \" and \\ backslash", "line\nbreak\ttab", "gr\xC3\xBC\xC3\x9F",
                               std::string("bad \xFF byte")};
  // One buffer serves all rounds, so nothing of the previous line may remain when the next one
  // starts.
  std::string buffer;
  for (const std::string& text : texts) {
    Zarvo::Data::AnalyticsLine line(buffer, "transaction");
    // The amount does not fit in 32 bits, so a narrower conversion on the way would show up below.
    line.Add("level", 3).Add("amount", std::int64_t{-9'000'000'000'000}).Add("source", text);
    line.Add("parameters", Engine::Json::object());
    const std::string written(line.End());
    Engine::Json json;
    std::string error;
    ASSERT_TRUE(Engine::ParseJson(written, json, error)) << written << ": " << error;
    // Parsing and dumping again must give the same bytes, which also pins the key order, the
    // spacing and the escapes.
    EXPECT_EQ(Engine::DumpJson(json), written);
    EXPECT_EQ(json.at("kind"), "transaction");
    EXPECT_EQ(json.at("amount"), -9'000'000'000'000);
    // A lone 0xFF byte is not valid UTF-8 and cannot come back unchanged from JSON text, so for
    // that entry the source value is not compared.
    if (text.find('\xFF') == std::string::npos) EXPECT_EQ(json.at("source"), text);
  }
}

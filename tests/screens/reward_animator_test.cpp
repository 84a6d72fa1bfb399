/*
 * Runs a RewardAnimator in a test world stepped frame by frame, and checks when its coins leave
 * and arrive, how its amount text counts up and what a pool with nothing free does. The fixture
 * builds one object that holds the animator, with its pool, text and feedbacks on children. The
 * two feedbacks append game times to vectors, and Start passes callbacks that count the burst's
 * start and end, so a test steps until completes changes and then reads what was noted. The amount
 * shown comes from the PlayerData singleton, which a test sets before it enables the object again.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/template.h"
#include "engine/feedback/feedback_call.h"
#include "engine/ui/text.h"
#include "game/data/player_data.h"
#include "game/effects/object_pooler.h"
#include "game/effects/reward_animator.h"
#include "game/scenes/game_scenes.h"
#include "tests/support/test_world.h"

using Zarvo::Game::ObjectPooler;
using Zarvo::Game::RewardAnimator;

namespace {

// A reward animator with a pool of plain coins, in a world of 5 ms frames; its feedbacks note the
// game time at which each coin starts and arrives.
struct CoinBurst : ::testing::Test {
  // Four of these frames fit in the 0.02 s between two coins, so each start can be told from the
  // next.
  Zarvo::Testing::TestWorld tw{[] {
    Zarvo::Testing::TestWorld::Options o;
    o.m_FrameDelta = 0.005F;
    return o;
  }()};
  RewardAnimator* animator = nullptr;
  ObjectPooler* pool = nullptr;
  Engine::UI::Text* text = nullptr;
  std::vector<double> spawned;
  std::vector<double> arrived;
  int starts = 0;
  int completes = 0;

  void SetUp() override { Build(10, true); }

  // Fields can be set only after AddComponent has returned the component, so the spawn batch stays
  // open until all the references are in place.
  void Build(int _coins, bool _canExpand) {
    Zarvo::Game::RegisterGameAssetTypes();  // the save data holds the coins counted
    tw.World().BeginSpawnBatch();
    auto& root = tw.Create("Reward");
    root.CreateChild("SpawnPoint").GetTransform().SetLocalPosition({0.0F, -200.0F, 0.0F});
    root.CreateChild("TargetPoint").GetTransform().SetLocalPosition({300.0F, 700.0F, 0.0F});
    auto& poolObject = root.CreateChild("Pool");
    pool = &poolObject.AddComponent<ObjectPooler>();
    pool->ObjectToPool = std::make_shared<Engine::Template>("Coin", [](Engine::SceneObject&) {});
    pool->PoolSize = _coins;
    pool->PoolCanExpand = _canExpand;
    pool->m_PoolParent = &root;
    text = &root.CreateChild("Amount").AddComponent<Engine::UI::Text>();
    animator = &root.AddComponent<RewardAnimator>();
    animator->m_SpawnPoint = root.FindChild("SpawnPoint");
    animator->m_TargetPoint = root.FindChild("TargetPoint");
    animator->m_Pool = pool;
    animator->m_CurrencyAmountText = text;
    animator->m_SpawnFeedbacks = &Noting(root, "Spawned", spawned);
    animator->m_ReachTargetFeedback = &Noting(root, "Arrived", arrived);
    // Plain whole numbers let the tests compare exact text and pass it to std::stoi; the pretty
    // form would shorten 1250 to "1.3K".
    animator->m_PrettyValue = false;
    tw.World().EndSpawnBatch();
  }
  // The step keeps a reference to _times and writes to it on later frames, so pass a member of the
  // fixture, not a local.
  Engine::FeedbackSequence& Noting(Engine::SceneObject& _root, const std::string& _name, std::vector<double>& _times) {
    auto& sequence = _root.CreateChild(_name).AddComponent<Engine::FeedbackSequence>();
    sequence.AddStep<Engine::FeedbackCall>().m_Action = [this, &_times] { _times.push_back(tw.Time().GameTime()); };
    return sequence;
  }
  void Start() {
    animator->StartAnim([this] { ++starts; }, [this] { ++completes; });
  }
  static void SetInGameCoins(std::int64_t _coins) {
    Zarvo::Data::PlayerData::Instance()->m_Data.m_InGameCurrencies.m_Coin.m_Value = _coins;
  }
};

TEST_F(CoinBurst, TenCoinsSpreadTwoHundredthsApartAndTheBurstEndsWhenTheLastArrives) {
  // Taken before Start, because the first coin leaves inside that call, before any frame is
  // stepped.
  const double begin = tw.Time().GameTime();
  Start();
  EXPECT_EQ(starts, 1) << "as the first coin leaves";
  EXPECT_EQ(spawned.size(), 1U);
  ASSERT_TRUE(tw.StepUntil([&] { return completes > 0; }, 2000));
  ASSERT_EQ(spawned.size(), 10U);
  for (std::size_t i = 0; i < spawned.size(); ++i) {
    SCOPED_TRACE(i);
    const double at = spawned[i] - begin;
    // Coin 3, for example, is due at 0.06 s and must start from there to just under 0.0651 s: one
    // 5 ms frame, plus a little for rounding.
    EXPECT_GE(at, 0.02 * static_cast<double>(i) - 1e-6);
    EXPECT_LT(at, 0.02 * static_cast<double>(i) + 0.0051) << "within the frame of its turn";
  }
  EXPECT_EQ(arrived.size(), 10U) << "every coin arrived before the end";
  EXPECT_EQ(starts, 1);
  EXPECT_EQ(completes, 1);
  for (const auto& coin : pool->GetPooledObjects()) EXPECT_FALSE(coin->IsActiveSelf()) << "back in the pool";
  // A further second would show a second call of the end callback.
  tw.StepSeconds(1.0);
  EXPECT_EQ(completes, 1);
}

TEST_F(CoinBurst, ThePoolsCoinsServeTheNextBurstToo) {
  Start();
  ASSERT_TRUE(tw.StepUntil([&] { return completes == 1; }, 2000));
  Start();
  ASSERT_TRUE(tw.StepUntil([&] { return completes == 2; }, 2000));
  // This pool may expand, so a size still at 10 means the second burst found the first one's coins
  // free again.
  EXPECT_EQ(pool->GetPooledObjects().size(), 10U) << "no copy was added";
}

TEST_F(CoinBurst, TheAmountCountsUpForASecondAndStopsATenthLater) {
  SetInGameCoins(100);
  // Enabled again: the count starts over, after its one-second wait.
  animator->GetObject().SetActive(false);
  animator->GetObject().SetActive(true);
  EXPECT_EQ(text->GetText(), "0") << "filled before the first frame";
  tw.StepSeconds(0.99);
  EXPECT_EQ(text->GetText(), "0") << "waiting";
  // 1.5 s after enabling, half of the one-second count has run, so 100 coins read about 50.
  tw.StepSeconds(0.51);
  const int halfway = std::stoi(text->GetText());
  EXPECT_NEAR(halfway, 50, 2);
  tw.StepSeconds(0.52);
  EXPECT_EQ(text->GetText(), "100");
  SetInGameCoins(200);
  tw.StepFrame();
  EXPECT_EQ(text->GetText(), "200") << "still counting between 1 and 1.1";
  // This brings the time since enabling to 2.125 s, past the 2.1 s at which the text stops
  // following the value.
  tw.StepSeconds(0.1);
  SetInGameCoins(300);
  tw.StepFrames(3);
  EXPECT_EQ(text->GetText(), "200") << "stopped";
}

TEST_F(CoinBurst, NoCoinsEarnedReadsAsZeroFromTheFirstFrame) {
  SetInGameCoins(0);
  animator->GetObject().SetActive(false);
  animator->GetObject().SetActive(true);
  EXPECT_EQ(text->GetText(), "0") << "before the first frame";
  // Five half seconds cover the wait, the count and the time after it has stopped.
  for (int i = 0; i < 5; ++i) {
    tw.StepSeconds(0.5);
    EXPECT_EQ(text->GetText(), "0");
  }
}

TEST(CoinBurstText, AmountsReadAsWholeCoins) {
  // Amounts round to the nearest: 358.9024 reads 359. The pretty form adds a decimal and K to the
  // thousands here but leaves 7.059999 as 7, and a negative amount reads as zero.
  const struct {
    float m_Amount;
    bool m_Pretty;
    const char* m_Text;
  } cases[] = {{1250.0F, true, "1.3K"}, {358.9024F, false, "359"}, {7.059999F, true, "7"},
               {0.0F, true, "0"},       {-3.0F, false, "0"},       {3528.774F, true, "3.5K"}};
  for (const auto& c : cases) EXPECT_EQ(RewardAnimator::CurrencyText(c.m_Amount, c.m_Pretty), c.m_Text) << c.m_Amount;
}

TEST(CoinBurstPool, APoolWithNoFreeCoinStillHandsTheRewardOut) {
  // An empty TestBody makes the fixture a concrete class that can be created by hand. GoogleTest
  // does not run SetUp on it, so Build can make a pool of three that may not grow.
  struct Empty : CoinBurst {
    void TestBody() override {}
  } burst;
  burst.Build(3, false);
  for (const auto& coin : burst.pool->GetPooledObjects()) coin->SetActive(true);  // all busy
  burst.Start();
  EXPECT_EQ(burst.starts, 1);
  ASSERT_TRUE(burst.tw.StepUntil([&] { return burst.completes > 0; }, 10));
  EXPECT_TRUE(burst.spawned.empty());
}

}  // namespace

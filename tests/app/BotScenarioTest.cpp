// The bot plays each restaurant of the level database for a few game minutes on a fresh device, and
// after every frame the floor must keep its rules (proof/FloorInvariants.h): the queue, the belt, the
// wallet, the zones, the chairs.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "Game.h"
#include "balance/PlayLedger.h"
#include "bot/Bot.h"
#include "levels/LevelLoader.h"
#include "levels/LevelsDataBase.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Time.h"
#include "platform/store/Prefs.h"
#include "proof/FloorInvariants.h"
#include "services/CrossAnimation.h"
#include "support/BotRun.h"
#include "support/Harness.h"

namespace {

constexpr float PlayMinutes = 4.0f;

class BotPlaysEachRestaurant : public ::testing::TestWithParam<int> {};

TEST_P(BotPlaysEachRestaurant, TheFloorKeepsItsRulesEveryFrame) {
  const auto levels = VelmoraLevels::Data::LevelsDataBase::LoadDefault();
  const int index = GetParam();
  if (index >= static_cast<int>(levels->Data().size())) GTEST_SKIP() << "the database lists fewer restaurants";
  const std::string scene = levels->Data()[static_cast<std::size_t>(index)].GetSceneReference().ScenePath();

  VelmoraTest::Harness harness(7);
  // The restaurant under test is the one "played last", so the boot scene opens it.
  const VelmoraTest::BotRun run = VelmoraTest::StartBotRun(levels, scene);
  const VelmoraApp::PlayLedger& counts = run.ledger;
  const VelmoraApp::Bot& player = run.bot;
  ASSERT_EQ(Platform::SceneManager::ActiveScenePath(), scene);

  VelmoraProof::FloorInvariants rules;
  int crosses = 0;
  std::vector<VelmoraPresenter::CrossAnimation*> shown;
  std::set<const void*> seenCrosses;
  const int frames = static_cast<int>(PlayMinutes * 60.0f * 60.0f);
  for (int frame = 0; frame < frames; ++frame) {
    harness.Step(1);
    const std::string fault = rules.Check();
    ASSERT_TRUE(fault.empty()) << scene << " at " << Platform::Time::time() << " s: " << fault;
    Platform::FindObjectsOfType(shown);
    for (const auto* cross : shown) {
      if (seenCrosses.insert(cross).second) ++crosses;
    }
  }
  EXPECT_EQ(Platform::SceneManager::ActiveScenePath(), scene) << "the bot left the restaurant before buying it out";
  EXPECT_GT(counts.guestsServed(), 0) << scene;
  EXPECT_GT(player.tapsDelivered(), 0) << scene;
  // The bot only taps what it can afford and chairs its guest accepts: a refusal is rare (a guest
  // running out of patience between the decision and the touch).
  EXPECT_LE(crosses * 50, player.tapsDelivered()) << crosses << " refusals in " << player.tapsDelivered() << " taps";
}

INSTANTIATE_TEST_SUITE_P(Restaurants, BotPlaysEachRestaurant, ::testing::Values(0, 1, 2));

// At a person's pace every tap comes at least a reaction time after the one before, sessions end in
// breaks (the game loses and regains focus), and the restaurant is still played: guests are served
// and zones bought.
TEST(BotAtAPersonsPace, TapsAfterAReactionAndTakesBreaksBetweenSessions) {
  const auto levels = VelmoraLevels::Data::LevelsDataBase::LoadDefault();
  VelmoraTest::Harness harness(5);
  Platform::Engine::AddSystem(Platform::CreateRenderSystem(std::make_unique<Platform::NullRenderer>(1080, 1920)));
  auto ledger = std::make_unique<VelmoraApp::PlayLedger>();
  const VelmoraApp::PlayLedger& counts = *ledger;
  Platform::Engine::AddSystem(std::move(ledger));
  auto bot = std::make_unique<VelmoraApp::Bot>(VelmoraApp::Bot::Pace::Person, 5);
  const VelmoraApp::Bot& player = *bot;
  Platform::Engine::AddSystem(std::move(bot));
  Velmora::Game::Start(levels);

  class FocusCount : public Platform::Component {
  public:
    int lost = 0;
  protected:
    void OnApplicationFocus(bool focused) override { lost += focused ? 0 : 1; }
  };
  auto* focus = Platform::GameObject::Create("Focus", nullptr)->AddComponent<FocusCount>();
  focus->gameObject().DontDestroyOnLoad();

  int taps = 0;
  double lastTap = -10.0;
  double shortestGap = 1e9;
  const int frames = 15 * 60 * 60;
  for (int frame = 0; frame < frames; ++frame) {
    harness.Step(1);
    if (player.tapsDelivered() == taps) continue;
    taps = player.tapsDelivered();
    const double now = Platform::Time::timeAsDouble();
    shortestGap = std::min(shortestGap, now - lastTap);
    lastTap = now;
  }
  EXPECT_GE(shortestGap, VelmoraApp::Bot::ReactionMin);
  EXPECT_GT(taps, 100);
  EXPECT_EQ(player.breaksTaken(), 2) << "sessions of 5 to 7 minutes in 15 minutes of play";
  EXPECT_EQ(focus->lost, player.breaksTaken()) << "each break is heard as a focus loss";
  EXPECT_GT(counts.guestsServed(), 50);
}

}  // namespace

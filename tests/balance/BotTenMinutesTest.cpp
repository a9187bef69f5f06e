// The bot plays each restaurant of the level list for ten game minutes on a fresh device, through the
// real input path, and after every frame the floor keeps its rules: the table's dish list and storage
// mirror the belt, no chair is bound twice nor a guest seated twice, waiting slots and guests agree,
// no zone is sold twice, and the wallet falls only by the price of what was bought in that frame.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Game.h"
#include "balance/PlayLedger.h"
#include "balance/WalletLedger.h"
#include "bot/Bot.h"
#include "levels/LevelLoader.h"
#include "levels/LevelsDataBase.h"
#include "platform/scene/Engine.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Time.h"
#include "platform/store/Prefs.h"
#include "proof/FloorInvariants.h"
#include "support/BotRun.h"
#include "support/Harness.h"

namespace {

constexpr int PlayMinutes = 10;
constexpr int FramesPerMinute = 60 * 60;

class BotTenMinutes : public ::testing::TestWithParam<int> {};

TEST_P(BotTenMinutes, EveryFrameKeepsTheFloorAndTheWalletConsistent) {
  const auto levels = VelmoraLevels::Data::LevelsDataBase::LoadDefault();
  ASSERT_GE(levels->Data().size(), 3u) << "the game ships three restaurants";
  const std::string scene = levels->Data()[static_cast<std::size_t>(GetParam())].GetSceneReference().ScenePath();

  VelmoraTest::Harness harness(static_cast<std::uint32_t>(11 + GetParam()));
  const VelmoraTest::BotRun run = VelmoraTest::StartBotRun(levels, scene);
  const VelmoraApp::PlayLedger& guests = run.ledger;
  const VelmoraApp::Bot& player = run.bot;
  ASSERT_EQ(Platform::SceneManager::ActiveScenePath(), scene);

  VelmoraProof::FloorInvariants floor;
  BalanceTest::WalletLedger wallet;
  for (int frame = 0; frame < PlayMinutes * FramesPerMinute; ++frame) {
    wallet.Note();
    harness.Step(1);
    const std::string fault = floor.Check();
    ASSERT_TRUE(fault.empty()) << scene << " at " << Platform::Time::timeAsDouble() << " s: " << fault;
    const std::string spent = wallet.Check();
    ASSERT_TRUE(spent.empty()) << scene << " at " << Platform::Time::timeAsDouble() << " s: " << spent;
  }
  EXPECT_EQ(Platform::SceneManager::ActiveScenePath(), scene);
  // The run played: guests ate, and the bot bought zones and upgrades that the wallet paid for.
  EXPECT_GT(guests.guestsServed(), 20) << scene;
  EXPECT_GT(floor.BoughtZones().size(), 3u) << scene;
  EXPECT_GT(wallet.purchasesSeen(), 5) << scene;
  EXPECT_GT(player.tapsDelivered(), 100) << scene;
  // Ten minutes is early in every restaurant: nearly every guest is still served.
  EXPECT_LE(guests.guestsAngry() * 10, guests.guestsServed()) << guests.guestsAngry() << " angry, " << guests.guestsServed()
                                                              << " served in " << scene;
}

INSTANTIATE_TEST_SUITE_P(Restaurants, BotTenMinutes, ::testing::Values(0, 1, 2));

}  // namespace

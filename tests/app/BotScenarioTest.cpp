// The bot plays each restaurant of the level database for a few game minutes on a fresh device, and
// after every frame the floor must still make sense: the queue, the belt, the wallet, the zones.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "Game.h"
#include "balance/PlayLedger.h"
#include "bot/Bot.h"
#include "buyzone/BuyZonePresenter.h"
#include "currency/CurrencyPresenter.h"
#include "levels/LevelLoader.h"
#include "levels/LevelsDataBase.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Time.h"
#include "platform/store/Prefs.h"
#include "presenter/GuestPresenter.h"
#include "presenter/GuestTimeout.h"
#include "presenter/TablePresenter.h"
#include "presenter/WaitingSlot.h"
#include "services/CrossAnimation.h"
#include "support/BotRun.h"
#include "support/Harness.h"

namespace {

using VelmoraPresenter::GuestPresenter;

constexpr float PlayMinutes = 4.0f;

// Checks one frame; returns the first broken rule, or an empty string.
class FloorRules {
public:
  std::string Check() {
    if (std::string fault = Wallet(); !fault.empty()) return fault;
    if (std::string fault = Zones(); !fault.empty()) return fault;
    if (std::string fault = Queue(); !fault.empty()) return fault;
    if (std::string fault = Guests(); !fault.empty()) return fault;
    return Belt();
  }

private:
  std::string Wallet() {
    const auto* wallet = Platform::FindObjectOfType<VelmoraCurrency::CurrencyPresenter>(true);
    if (!wallet) return "the level has no wallet";
    if (wallet->Model().Value() < Platform::BigInteger(0)) return "the wallet is below zero: " + wallet->Model().Value().ToString();
    return {};
  }

  // A zone once bought stays bought.
  std::string Zones() {
    std::vector<VelmoraBuyZone::BuyZonePresenter*> zones;
    Platform::FindObjectsOfType(zones, true);
    for (const auto* zone : zones) {
      const std::string& id = zone->GUID();
      if (zone->IsUnlocked()) {
        _bought.insert(id);
      } else if (_bought.count(id)) {
        return "zone " + id + " was bought and is for sale again";
      }
    }
    return {};
  }

  // Every waiting guest holds exactly one waiting slot, and every held slot holds a waiting guest.
  std::string Queue() {
    std::vector<VelmoraPresenter::WaitingSlot*> slots;
    Platform::FindObjectsOfType(slots);
    std::map<const void*, int> holders;
    for (const auto* slot : slots) {
      if (slot->Free()) continue;
      const auto* guest = dynamic_cast<const GuestPresenter*>(slot->Item());
      if (!guest) return "a waiting slot holds something that is not a guest";
      if (!guest->IsWaiting()) return "a waiting slot holds a guest that no longer waits";
      ++holders[guest];
    }
    std::vector<GuestPresenter*> guests;
    Platform::FindObjectsOfType(guests);
    for (const GuestPresenter* guest : guests) {
      if (!guest->IsWaiting() || !guest->Model()) continue;
      const int held = holders.count(guest) ? holders[guest] : 0;
      if (held != 1) return "a waiting guest holds " + std::to_string(held) + " waiting slots";
    }
    return {};
  }

  std::string Guests() {
    std::vector<GuestPresenter*> guests;
    Platform::FindObjectsOfType(guests);
    for (const GuestPresenter* guest : guests) {
      if (!guest->Model()) continue;
      if (guest->EatenFoodCount() > guest->TargetFoodCount()) return "a guest ate more dishes than it came for";
      if (guest->IsWaiting() && guest->Patience().Elapsed() > guest->Timeout() + 0.05f) {
        return "a guest still waits after its patience ran out";
      }
    }
    return {};
  }

  std::string Belt() {
    std::vector<VelmoraPresenter::TablePresenter*> tables;
    Platform::FindObjectsOfType(tables);
    for (const auto* table : tables) {
      if (static_cast<int>(table->FoodPresenters().size()) > table->Capacity()) {
        return "a belt carries more dishes than it has slots";
      }
    }
    return {};
  }

  std::set<std::string> _bought;
};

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

  FloorRules rules;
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

// A dish that leaves a full belt is seen and heard: restaurant one with two chairs and its whole menu.
// Only guests who insist on one dish are seated, and every dish they want is taken off the belt as
// it lands (by the test), so the belt fills with dishes nobody seated eats and stalls; then the game
// gives up a dish to make room. Where it leaves, a puff of smoke rises and the discard sound plays,
// in the same frame; the belt holds one dish fewer.
#include <string>
#include <vector>

#include "GuestScenario.h"
#include "platform/audio/Audio.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/scene/Scene.h"
#include "presenter/FullBeltClearing.h"

namespace {

using GuestScenario::Fixture;
using VelmoraPresenter::ChairPresenter;
using VelmoraPresenter::GuestPresenter;

class DiscardedDish : public Fixture {
protected:
  void SetUp() override { Platform::Audio::Init(true); }  // muted: the game asks for each effect all the same
  void TearDown() override {
    Platform::Audio::Shutdown();
    Fixture::TearDown();
  }
  // Seats one waiting guest at rest that insists on a dish, on a free chair it accepts; false when
  // there is none.
  bool SeatOne() {
    for (GuestPresenter* guest : Guests()) {
      if (!guest->IsWaiting() || !AtRest(*guest) || guest->Model()->RequiredFood().empty()) continue;
      for (ChairPresenter* chair : Chairs()) {
        const auto& group = guest->RequiredChairs();
        const bool accepts = !group || std::find(group->begin(), group->end(), chair->GUID()) != group->end();
        if (chair->HasModel() && !chair->IsBinded() && accepts) {
          Tap(guest->gameObject());
          Tap(chair->gameObject());
          return true;
        }
      }
    }
    return false;
  }
  // Off the belt with every dish a seated guest (or one on its way to a chair) would eat.
  static void TakeOffWantedDishes() {
    auto& table = ActiveTable();
    for (ChairPresenter* chair : Chairs()) {
      for (const auto& dish : std::vector(table.FoodPresenters())) {
        if (dish && chair->CanServe(*dish)) {
          table.Remove(*dish);
          Platform::Destroy(&dish->gameObject());
        }
      }
    }
  }
};

TEST_F(DiscardedDish, ADishLeavingAFullBeltGoesInAPuffWithItsSound) {
  StartWithBought({"r1-zone-chair-w1", "r1-zone-chair-e1", "r1-zone-chef-ramen"}, 5);
  GuestScenario::StoreAllRecipesUnlocked();
  ASSERT_TRUE(Platform::SceneManager::LoadScene(GuestScenario::LevelPath));
  harness->Step(2);
  auto* clearing = Platform::FindObjectOfType<VelmoraPresenter::FullBeltClearing>();
  ASSERT_NE(clearing, nullptr);

  struct Seen {
    Platform::Vector3 at;
    std::size_t dishes;
    int puffs = 0;
    bool heard = false;
  };
  std::vector<Seen> seen;
  std::vector<Platform::Sound> sounds;
  Platform::Connection played = Platform::Audio::Played().Connect([&](Platform::Sound s) { sounds.push_back(s); });
  Platform::Connection discarded = clearing->Discarded().Connect([&](Platform::Vector3 at) {
    Seen s{at, ActiveTable().FoodPresenters().size()};
    std::vector<Platform::ParticleSystem*> bursts;
    Platform::FindObjectsOfType<Platform::ParticleSystem>(bursts);
    for (auto* burst : bursts) {
      if (burst->gameObject().Name().rfind("DiscardPuff", 0) == 0 && glm::length(burst->transform().position() - at) < 1e-4f &&
          burst->isPlaying()) {
        ++s.puffs;
      }
    }
    s.heard = !sounds.empty() && sounds.back() == Platform::Sound::DishDiscarded;
    seen.push_back(s);
  });

  const double limit = 60.0 * 60.0;
  while (seen.empty() && Platform::Time::timeAsDouble() < limit) {
    if (!SeatOne()) harness->Step(1);
    TakeOffWantedDishes();
  }
  ASSERT_FALSE(seen.empty()) << "the full belt never gave up a dish in an hour";
  EXPECT_EQ(seen[0].dishes, static_cast<std::size_t>(ActiveTable().Capacity() - 1)) << "it left the full belt";
  EXPECT_EQ(seen[0].puffs, 1) << "one puff where the dish left";
  EXPECT_TRUE(seen[0].heard) << "the discard sound with it";
  std::printf("first discard after %.0f s of play\n", Platform::Time::timeAsDouble());
}

}  // namespace

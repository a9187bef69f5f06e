// Guests walk around the buy zones still for sale: in each shipped restaurant with every other chair
// and waiting slot bought (so pads for sale stand between the places guests are sent to, and beside
// their ways in and out), no guest's centre ever comes over a pad for sale while the floor fills,
// guests are seated and eat and walk out, for four minutes of play.
#include <filesystem>
#include <sstream>

#include "GuestScenario.h"
#include "levels/LevelContext.h"

namespace {

using GuestScenario::Fixture;
using Platform::Vector3;

class WalkAroundBuySpots : public Fixture, public ::testing::WithParamInterface<const char*> {
protected:
  // Buys every zone but each second chair and waiting slot (in the file's order) and the host, who
  // would seat guests on its own.
  void Start() {
    harness = std::make_unique<VelmoraTest::Harness>(11);
    Platform::Prefs::SetInt(VelmoraTutorial::Tutorial::SaveKey, 1);
    VelmoraLevels::LevelLoader::Install();
    const std::string scene = std::string("content/levels/") + GetParam();
    ASSERT_TRUE(Platform::SceneManager::LoadScene(scene));
    harness->Step(1);
    int places = 0;
    for (auto* zone : All<VelmoraBuyZone::BuyZonePresenter>(true)) {
      const std::string& guid = zone->GUID();
      const bool place = guid.find("-chair-") != std::string::npos || guid.find("-slot-") != std::string::npos;
      const bool forSale = guid.find("-host") != std::string::npos || (place && places++ % 2 == 1);
      if (!forSale) Platform::Prefs::SetString(guid, "0");
    }
    ASSERT_TRUE(Platform::SceneManager::LoadScene(scene));
    harness->Step(2);
    for (auto* zone : All<VelmoraBuyZone::BuyZonePresenter>(true)) {
      if (zone->IsUnlocked()) continue;
      const Vector3 at = zone->transform().position();
      forSale.push_back({zone->GUID(), Platform::Vector2(at.x, at.z)});
    }
  }

  struct Pad {
    std::string guid;
    Platform::Vector2 center;
  };
  std::vector<Pad> forSale;
};

TEST_P(WalkAroundBuySpots, NoGuestWalksOverAPadForSale) {
  Start();
  ASSERT_GE(forSale.size(), 4u);
  std::vector<std::string> crossings;
  int seated = 0;
  const Platform::BigInteger coins = Wallet().SharedModel()->Value();
  const double end = Platform::Time::timeAsDouble() + 240.0;
  while (Platform::Time::timeAsDouble() < end) {
    SeatOneWaitingGuest();
    harness->Step(1);
    for (auto* guest : Guests()) {
      const Vector3 at = guest->transform().position();
      for (const Pad& pad : forSale) {
        if (glm::length(Platform::Vector2(at.x, at.z) - pad.center) >= VelmoraLevels::LevelContext::ZonePadRadius) continue;
        std::ostringstream line;
        line << "a guest at (" << at.x << ", " << at.z << ") stands on the pad of " << pad.guid << " at "
             << Platform::Time::time() << " s";
        if (crossings.size() < 8) crossings.push_back(line.str());
      }
    }
    int nowSeated = 0;
    for (auto* chair : Chairs()) nowSeated += chair->IsBinded() ? 1 : 0;
    seated = std::max(seated, nowSeated);
  }
  EXPECT_EQ(seated, static_cast<int>(Chairs().size())) << "every bought chair took a guest";
  EXPECT_GT(Wallet().SharedModel()->Value(), coins) << "guests ate and paid";
  for (const std::string& line : crossings) ADD_FAILURE() << line;
}

INSTANTIATE_TEST_SUITE_P(ShippedLevels, WalkAroundBuySpots,
                         ::testing::Values("restaurant1.json", "restaurant2.json", "restaurant3.json"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                           return std::filesystem::path(info.param).stem().string();
                         });

}  // namespace

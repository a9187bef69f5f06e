// Buy zones on their own: the always-open zone, the tap handler's choice among the hits, and zones
// outside the handler's part of the scene.
#include <gtest/gtest.h>

#include <map>
#include <memory>

#include "buyzone/BuyZoneEffect.h"
#include "buyzone/BuyZonePresenter.h"
#include "currency/CurrencyPresenter.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/store/Prefs.h"
#include "presenter/DefaultBuyZoneHandler.h"
#include "presenter/TableSectionReference.h"
#include "services/CrossTemplates.h"
#include "support/Harness.h"

namespace {

using Platform::BigInteger;
using Platform::GameObject;
using VelmoraBuyZone::BuyZonePresenter;

// The mesh renderer is the mark the tests look for: finding one below a zone means its section was
// created.
Platform::PrefabPtr Piece() {
  auto prefab = std::make_shared<Platform::Prefab>();
  prefab->name = "Piece";
  prefab->build = [](GameObject& root) { root.AddComponent<Platform::MeshRenderer>(); };
  return prefab;
}

// An empty template is enough, since the tests ask the effect how often it played and not what it
// drew.
Platform::PrefabPtr Burst() {
  auto prefab = std::make_shared<Platform::Prefab>();
  prefab->name = "Burst";
  return prefab;
}

// The harness is created before any object and dropped in TearDown, so each test starts with a
// fresh scene. The wallet and the zones belong to that scene. The wallet starts with 30 coins, and
// the tests count down from there.
class BuyZones : public ::testing::Test {
protected:
  void SetUp() override {
    harness = std::make_unique<VelmoraTest::Harness>();
    VelmoraPresenter::RegisterCrossTemplates();
    wallet = GameObject::Create("Wallet")->AddComponent<VelmoraCurrency::CurrencyPresenter>("Coins", nullptr);
  }
  void TearDown() override { harness.reset(); }

  // The guid serves twice, as the key the zone is stored under and as the key of its collider in
  // the map, so it must differ between zones of one test. The parent decides whether a handler
  // finds the zone.
  BuyZonePresenter& Zone(const std::string& guid, const char* price, bool alwaysUnlocked, GameObject* parent) {
    GameObject* object = GameObject::Create("Zone " + guid, parent ? &parent->transform() : nullptr);
    auto* unlock = object->AddComponent<VelmoraPresenter::TableSectionReference>(Piece());
    BuyZonePresenter::Settings settings;
    settings.guid = guid;
    settings.cost = VelmoraCurrency::Utils::SerializableBigInteger(price);
    settings.unlockableObject = unlock;
    settings.alwaysUnlocked = alwaysUnlocked;
    // The unlockable part is added before this because the settings point to it. An always-open
    // zone writes its record during this call.
    auto* zone = object->AddComponent<BuyZonePresenter>(std::move(settings));
    object->AddComponent<VelmoraBuyZone::BuyZoneEffect>(Burst(), &object->transform());
    colliders[guid] = object->AddComponent<Platform::BoxCollider>();
    return *zone;
  }

  // Just the collider is filled in, with no distance, so a handler has nothing but the order of
  // the hits to choose by.
  static Platform::RaycastHit Hit(Platform::Collider* collider) {
    Platform::RaycastHit hit;
    hit.collider = collider;
    return hit;
  }

  std::unique_ptr<VelmoraTest::Harness> harness;
  VelmoraCurrency::CurrencyPresenter* wallet = nullptr;
  std::map<std::string, Platform::Collider*> colliders;
};

TEST_F(BuyZones, AnAlwaysOpenZoneIsStoredAsBoughtAtOnceAndOpensOnItsFirstFrameWithoutBurst) {
  BuyZonePresenter& zone = Zone("free", "100", true, nullptr);
  EXPECT_EQ(Platform::Prefs::GetString("free", "absent"), "0") << "stored when created";
  EXPECT_EQ(zone.transform().childCount(), 0) << "nothing behind it yet";
  std::vector<bool> reports;
  // Connected before the first step, because the zone reports its unlock during that frame. The
  // flag is true for an unlock that comes from loading and not from a purchase.
  Platform::Connection unlocked = zone.Unlocked().Connect([&](BuyZonePresenter&, bool onLoad) { reports.push_back(onLoad); });
  harness->Step(1);
  EXPECT_EQ(reports, std::vector<bool>{true});
  EXPECT_EQ(zone.GetComponent<VelmoraBuyZone::BuyZoneEffect>()->PlayedCount(), 0);
  EXPECT_NE(zone.GetComponentInChildren<Platform::MeshRenderer>(), nullptr) << "its section was created";
  EXPECT_EQ(wallet->Model().Value(), BigInteger(30)) << "free of charge";
}

TEST_F(BuyZones, TheFirstHitCarryingAZoneIsBoughtAndZonesOutsideTheHandlersPartAreIgnored) {
  GameObject* floor = GameObject::Create("Floor");
  auto* ground = floor->AddComponent<Platform::BoxCollider>();
  GameObject* mine = GameObject::Create("Zones");
  BuyZonePresenter& near = Zone("near", "10", false, mine);
  BuyZonePresenter& far = Zone("far", "10", false, mine);
  BuyZonePresenter& other = Zone("other", "10", false, nullptr);
  // Added after the zones below the same object, and it counts them at once. The zone without a
  // parent stays out, hence 2.
  auto* handler = mine->AddComponent<VelmoraPresenter::DefaultBuyZoneHandler>(wallet, nullptr);
  EXPECT_EQ(handler->ZoneCount(), 2);
  harness->Step(1);

  // No hits at all, and a hit on something that carries no zone, must both pass without a
  // purchase.
  handler->OnRaycasted({});
  handler->OnRaycasted({Hit(ground)});
  EXPECT_EQ(wallet->Model().Value(), BigInteger(30));

  // The ground is skipped and far comes before near, so far is bought and near is not: 30 - 10 =
  // 20 coins.
  handler->OnRaycasted({Hit(ground), Hit(colliders["far"]), Hit(colliders["near"])});
  EXPECT_TRUE(far.IsUnlocked()) << "the first zone among the hits, not the nearest";
  EXPECT_FALSE(near.IsUnlocked());
  EXPECT_EQ(far.GetComponent<VelmoraBuyZone::BuyZoneEffect>()->PlayedCount(), 1);
  EXPECT_EQ(Platform::Prefs::GetString("far"), "0");
  EXPECT_EQ(wallet->Model().Value(), BigInteger(20));

  handler->OnRaycasted({Hit(colliders["other"])});
  EXPECT_FALSE(other.IsUnlocked()) << "not one of the handler's zones";
  // The tap finds a zone that is already open, so the coins stay at 20.
  handler->OnRaycasted({Hit(colliders["far"])});
  EXPECT_EQ(wallet->Model().Value(), BigInteger(20)) << "a bought zone is not bought again";
}

TEST_F(BuyZones, AZoneBoughtInAnEarlierGameOpensWithoutBurstOnItsFirstFrame) {
  // Written before the zone exists, as an earlier game would have left it; the stored 0 is what a
  // bought zone reads back.
  Platform::Prefs::SetString("old", "0");
  BuyZonePresenter& zone = Zone("old", "10", false, nullptr);
  EXPECT_FALSE(zone.IsUnlocked()) << "loaded on its first frame";
  harness->Step(1);
  EXPECT_TRUE(zone.IsUnlocked());
  // The burst belongs to a purchase, so opening from the record must not play it.
  EXPECT_EQ(zone.GetComponent<VelmoraBuyZone::BuyZoneEffect>()->PlayedCount(), 0);
  EXPECT_NE(zone.GetComponentInChildren<Platform::MeshRenderer>(), nullptr);
}

}  // namespace

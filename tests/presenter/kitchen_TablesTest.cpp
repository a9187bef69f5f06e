// Conveyor tables: capacities that only grow, switching to the next table with the dishes, and the
// zone groups that decide when it happens.
#include <gtest/gtest.h>

#include <memory>

#include "buyzone/BuyZonePresenter.h"
#include "buyzone/FreePaySource.h"
#include "platform/core/Exceptions.h"
#include "platform/math/BezierPath.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "presenter/FoodPresenter.h"
#include "presenter/TableParts.h"
#include "presenter/TablePresenter.h"
#include "presenter/TableSectionReference.h"
#include "presenter/TableUpgradeMediator.h"
#include "platform/render/MeshRenderer.h"
#include "support/Harness.h"
#include "view/TableStripMovement.h"

namespace {

using Platform::GameObject;
using Platform::Vector3;
using VelmoraPresenter::FoodPresenter;
using VelmoraPresenter::TableParts;
using VelmoraPresenter::TablePresenter;

// A prefab that builds nothing but a renderer. It serves as belt slot and as table section, so
// these tests don't depend on how the level's own templates look.
Platform::PrefabPtr EmptyTemplate(const char* name) {
  auto prefab = std::make_shared<Platform::Prefab>();
  prefab->name = name;
  prefab->build = [](GameObject& root) { root.AddComponent<Platform::MeshRenderer>(); };
  return prefab;
}

// Base for both groups of tests here: ZoneGroups derives from it and reuses Part, EmptyTemplate
// and the harness.
class Tables : public ::testing::Test {
protected:
  void SetUp() override {
    harness = std::make_unique<VelmoraTest::Harness>();
  }
  void TearDown() override { harness.reset(); }

  // Returns a part that is still inactive and has no slots yet; they are built when TableParts
  // first shows it. A test therefore has to add TableParts before it puts dishes on the part.
  static TablePresenter& Part(GameObject& parent, int capacity, float size) {
    GameObject* object = GameObject::Create("Part", &parent.transform(), false);
    auto* path = object->AddComponent<Platform::BezierPath>(
        std::vector<Vector3>{{-size, 1, -size}, {size, 1, -size}, {size, 1, size}, {-size, 1, size}});
    auto* strip = object->AddComponent<VelmoraView::TableStripMovement>(path, EmptyTemplate("Slot"));
    return *object->AddComponent<TablePresenter>(capacity, strip);
  }

  // Each call makes a new object, so two dishes may share an item id and still be different
  // presenters. The test with the unknown dish depends on that.
  static FoodPresenter& Dish(const std::string& itemID) {
    GameObject* object = GameObject::Create("Dish " + itemID);
    auto* dish = object->AddComponent<FoodPresenter>();
    dish->Init(VelmoraModel::Food(Platform::BigInteger(3), itemID));
    return *dish;
  }

  std::unique_ptr<VelmoraTest::Harness> harness;
};

TEST_F(Tables, TheFirstPartIsShownAndBuiltTheOthersWaitHidden) {
  GameObject* root = GameObject::Create("Table");
  TablePresenter& small = Part(*root, 3, 2.0f);
  TablePresenter& large = Part(*root, 5, 3.0f);
  auto* parts = root->AddComponent<TableParts>(std::vector<TablePresenter*>{&small, &large});
  EXPECT_EQ(parts->Active(), &small);
  EXPECT_TRUE(small.gameObject().ActiveSelf());
  EXPECT_FALSE(large.gameObject().ActiveSelf());
  // One slot per unit of capacity, so 3 for the small table, while the hidden large one has none
  // until it is switched to.
  EXPECT_EQ(small.GetComponent<VelmoraView::TableStripMovement>()->Items().size(), 3u);
  EXPECT_TRUE(large.GetComponent<VelmoraView::TableStripMovement>()->Items().empty()) << "built when first shown";
}

TEST_F(Tables, SwitchingMovesEveryDishToTheNextTableAndTheLastTableCannotSwitch) {
  GameObject* root = GameObject::Create("Table");
  TablePresenter& small = Part(*root, 3, 2.0f);
  TablePresenter& large = Part(*root, 5, 3.0f);
  auto* parts = root->AddComponent<TableParts>(std::vector<TablePresenter*>{&small, &large});
  // Fills the small table completely, so the switch has to move a full load. The next table has 5
  // slots, and since capacities can't shrink there is room for every dish.
  for (const char* id : {"a", "b", "c"}) small.AddForce(Dish(id));
  parts->MoveNext();
  EXPECT_EQ(parts->Active(), &large);
  EXPECT_EQ(parts->CurrentPart(), 1);
  EXPECT_TRUE(small.Foods().empty());
  EXPECT_TRUE(small.FoodPresenters().empty());
  // Dishes leave from the end of the list, so a, b, c arrive as c, b, a. Code that relies on the
  // order of dishes has to expect this reversal after a switch.
  EXPECT_EQ(large.Foods(), (std::vector<std::string>{"c", "b", "a"})) << "moved last added first";
  EXPECT_EQ(large.FoodPresenters().size(), 3u);
  for (const auto& dish : large.FoodPresenters()) {
    // A dish hangs under a slot and the slot under the table, so the table is the dish's
    // grandparent. This shows that the objects moved too, not just the list of ids.
    EXPECT_EQ(dish->transform().parent()->parent(), &large.transform());
  }
  EXPECT_FALSE(small.gameObject().ActiveSelf());
  // With two parts, index 1 is the last. The refused switch must come before any change: the index
  // stays 1 and the large table stays visible.
  EXPECT_THROW(parts->MoveNext(), Platform::InvalidOperationException);
  EXPECT_EQ(parts->CurrentPart(), 1);
  EXPECT_TRUE(large.gameObject().ActiveSelf());
}

TEST_F(Tables, APartSmallerThanTheOneBeforeIsAWrongCapacity) {
  struct Case {
    std::vector<int> capacities;
    bool wrong;
  };
  // A single part has nothing to compare with, and equal neighbours such as 4, 4 are accepted. In
  // 2, 8, 7 the last part is larger than the first but smaller than the one before it, so a
  // comparison with the first part alone would miss it.
  for (const Case& c : {Case{{1}, false}, Case{{4, 4, 9}, false}, Case{{4, 3}, true}, Case{{2, 8, 7}, true}}) {
    if (c.wrong) {
      try {
        TableParts::ValidateCapacities(c.capacities);
        // Records a failure without leaving the loop, so the remaining cases still run when one is
        // wrongly accepted.
        ADD_FAILURE() << "accepted";
      } catch (const Platform::ArgumentOutOfRangeException& error) {
        EXPECT_STREQ(error.what(), "Wrong capacity");
      }
    } else {
      EXPECT_NO_THROW(TableParts::ValidateCapacities(c.capacities));
    }
  }
}

TEST_F(Tables, TheStorageMirrorsTheBeltAndARemoveOfAnUnknownDishChangesNothing) {
  GameObject* root = GameObject::Create("Table");
  TablePresenter& table = Part(*root, 2, 2.0f);
  // Even a lone table needs TableParts, which shows it and so gets its slots built before the
  // first dish arrives.
  root->AddComponent<TableParts>(std::vector<TablePresenter*>{&table});
  FoodPresenter& a = Dish("a");
  table.AddForce(a);
  // Has the same item id as the dish on the table, so a removal that compared ids would take the
  // wrong one. Remove has to go by the presenter itself, and the refused call has to leave the
  // stored ids as they were.
  FoodPresenter& stranger = Dish("a");
  EXPECT_THROW(table.Remove(stranger), Platform::InvalidOperationException);
  EXPECT_EQ(table.Foods(), std::vector<std::string>{"a"});
  table.Remove(a);
  EXPECT_TRUE(table.Foods().empty());
  EXPECT_TRUE(table.FoodPresenters().empty());
}

// Zones that unlock a table section; bought directly.
class ZoneGroups : public Tables {
protected:
  // Each zone gets its own guid and a price of 10. The section it unlocks is an empty template,
  // since the tests look at which zones are visible and not at what they unlock.
  VelmoraBuyZone::BuyZonePresenter& Zone(const std::string& guid) {
    GameObject* object = GameObject::Create("Zone " + guid);
    auto* unlock = object->AddComponent<VelmoraPresenter::TableSectionReference>(EmptyTemplate("Section"));
    VelmoraBuyZone::BuyZonePresenter::Settings settings;
    settings.guid = guid;
    settings.cost = VelmoraCurrency::Utils::SerializableBigInteger("10");
    settings.unlockableObject = unlock;
    return *object->AddComponent<VelmoraBuyZone::BuyZonePresenter>(std::move(settings));
  }
  // Pays from a free source, so a zone can be bought in one call without setting up a wallet.
  static void Buy(VelmoraBuyZone::BuyZonePresenter& zone) {
    VelmoraBuyZone::FreePaySource free;
    zone.Buy(free);
  }
};

TEST_F(ZoneGroups, GroupsAppearOneByOneAndTheMarkedOneSwitchesTheTable) {
  GameObject* root = GameObject::Create("Table");
  TablePresenter& small = Part(*root, 2, 2.0f);
  TablePresenter& large = Part(*root, 4, 3.0f);
  auto* parts = root->AddComponent<TableParts>(std::vector<TablePresenter*>{&small, &large});
  auto& a = Zone("a");
  auto& b = Zone("b");
  auto& c = Zone("c");
  auto& extra = Zone("extra");
  using Group = VelmoraPresenter::TableUpgradeMediator::BuyZoneGroup;
  // The mediator takes ownership of the groups; after the move below this vector must not be used
  // again. The arguments of a group are whether it switches the table, its necessary zones and its
  // optional zones.
  std::vector<std::unique_ptr<Group>> groups;
  groups.push_back(std::make_unique<Group>(false, std::vector<VelmoraBuyZone::BuyZonePresenter*>{&a}, std::vector<VelmoraBuyZone::BuyZonePresenter*>{}));
  groups.push_back(std::make_unique<Group>(false, std::vector<VelmoraBuyZone::BuyZonePresenter*>{&b, &c},
                                           std::vector<VelmoraBuyZone::BuyZonePresenter*>{&extra}));
  // Marked to switch the table and without any zones: the switch happens when the group appears,
  // so it needs no purchase of its own.
  groups.push_back(std::make_unique<Group>(true, std::vector<VelmoraBuyZone::BuyZonePresenter*>{}, std::vector<VelmoraBuyZone::BuyZonePresenter*>{}));
  // Gives the mediator somewhere to go after group 2. Without it, staying at 2 at the end could
  // simply mean that there was no further group.
  groups.push_back(std::make_unique<Group>(false, std::vector<VelmoraBuyZone::BuyZonePresenter*>{}, std::vector<VelmoraBuyZone::BuyZonePresenter*>{}));
  auto* mediator = GameObject::Create("Groups")->AddComponent<VelmoraPresenter::TableUpgradeMediator>(parts, std::move(groups));
  harness->Step(1);
  EXPECT_TRUE(a.gameObject().ActiveSelf());
  EXPECT_FALSE(b.gameObject().ActiveSelf());
  EXPECT_FALSE(extra.gameObject().ActiveSelf());

  // The only necessary zone of group 0, so buying it completes the group and shows the next one
  // within the same call.
  Buy(a);
  EXPECT_EQ(mediator->CurrentGroup(), 1);
  EXPECT_TRUE(b.gameObject().ActiveSelf());
  EXPECT_TRUE(extra.gameObject().ActiveSelf()) << "optional zones come with their group";
  EXPECT_EQ(parts->CurrentPart(), 0);
  harness->Step(1);
  // Bought before b on purpose: that makes two purchases in a group with two necessary zones. If
  // optional zones were counted, the group would complete here although c is still unpaid.
  Buy(extra);
  Buy(b);
  EXPECT_EQ(mediator->CurrentGroup(), 1) << "optional zones do not count";
  Buy(c);
  EXPECT_EQ(mediator->CurrentGroup(), 2);
  EXPECT_EQ(parts->CurrentPart(), 1) << "the group that appears switches the table";
  // An empty group would pass a plain "all zones bought" check at once, so a few steps are run to
  // see that it stays current.
  harness->Step(5);
  EXPECT_EQ(mediator->CurrentGroup(), 2) << "a group without necessary zones never completes";
}

}  // namespace

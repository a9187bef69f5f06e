/*
 * Checks that a template's copy is built asleep, placed, and woken before Instantiate returns, and
 * that templates can be found by path. The tests share one two-level template whose build function
 * adds a recorder to the root and to a child, so the journal shows the order in which the copy
 * wakes. Placement is checked both from the template's local values and from a given world
 * position.
 */
#include "SceneTestSupport.h"
#include "platform/scene/Prefab.h"
#include "platform/scene/Resources.h"

using namespace Platform;
using SceneTest::EngineFixture;
using SceneTest::Recorder;
using Strings = std::vector<std::string>;

namespace {

// The build function expects an empty journal, so a test must take or avoid earlier entries before
// it instantiates this template.
std::shared_ptr<Prefab> TwoLevelPrefab() {
  auto prefab = std::make_shared<Prefab>();
  prefab->name = "Guest";
  prefab->localPosition = {1, 2, 3};
  prefab->localScale = {2, 2, 2};
  prefab->build = [](GameObject& root) {
    root.AddComponent<Recorder>("root");
    GameObject* child = GameObject::Create("Hat", &root.transform());
    child->AddComponent<Recorder>("hat");
    child->transform().SetLocalPosition({0, 1, 0});
    // Nothing of the copy has woken up while it is being built.
    EXPECT_TRUE(SceneTest::Journal().empty());
  };
  return prefab;
}

}  // namespace

class PrefabTest : public EngineFixture {};

TEST_F(PrefabTest, CopyIsAwakeAndEnabledBeforeInstantiateReturnsParentsFirst) {
  auto prefab = TwoLevelPrefab();
  Frames(1);  // past the start-up focus report
  GameObject* copy = Instantiate(*prefab);
  EXPECT_EQ(TakeJournal(), (Strings{"root.Awake", "root.OnEnable", "hat.Awake", "hat.OnEnable"}));
  EXPECT_EQ(copy->Name(), "Guest");
  EXPECT_TRUE(copy->ActiveInHierarchy());
  Frames(1);
  EXPECT_EQ(TakeJournal(), (Strings{"root.Start", "hat.Start", "root.Update", "hat.Update", "root.LateUpdate",
                                    "hat.LateUpdate"}));
}

TEST_F(PrefabTest, CopyUnderAParentKeepsTheTemplatesLocalPlacement) {
  auto prefab = TwoLevelPrefab();
  Transform& parent = GameObject::Create("slot")->transform();
  parent.SetPosition({10, 0, 0});
  GameObject* copy = Instantiate(*prefab, &parent);
  EXPECT_EQ(copy->transform().parent(), &parent);
  EXPECT_EQ(copy->transform().localPosition(), Vector3(1, 2, 3));
  // The slot is neither turned nor scaled, so the template's offset is simply added: 10 + 1 = 11
  // on X.
  EXPECT_EQ(copy->transform().position(), Vector3(11, 2, 3));
  EXPECT_EQ(copy->transform().localScale(), Vector3(2, 2, 2));
  // The child sits 1 up in the copy's scaled space.
  EXPECT_EQ(copy->transform().GetChild(0)->position(), Vector3(11, 4, 3));
}

TEST_F(PrefabTest, CopyAtAWorldPlacement) {
  auto prefab = TwoLevelPrefab();
  Transform& parent = GameObject::Create("slot")->transform();
  parent.SetPosition({10, 0, 0});
  GameObject* copy = Instantiate(*prefab, &parent, Vector3(0, 0, 5), Quaternion(1, 0, 0, 0));
  EXPECT_LT(glm::distance(copy->transform().position(), Vector3(0, 0, 5)), 1e-4f);
  // The given position is in world space and replaces the template's (1, 2, 3); under a slot at X
  // = 10 it becomes 0 - 10 = -10 locally.
  EXPECT_LT(glm::distance(copy->transform().localPosition(), Vector3(-10, 0, 5)), 1e-4f);
}

TEST_F(PrefabTest, CopyUnderAnInactiveParentWaitsForActivation) {
  auto prefab = TwoLevelPrefab();
  GameObject* hidden = GameObject::Create("hidden", nullptr, false);
  GameObject* copy = Instantiate(*prefab, &hidden->transform());
  EXPECT_EQ(TakeJournal(), Strings{});
  // The copy's own switch is on; only the parent holds back its Awake, which then runs on the
  // parent's activation in the usual order.
  EXPECT_TRUE(copy->ActiveSelf());
  hidden->SetActive(true);
  EXPECT_EQ(TakeJournal(), (Strings{"root.Awake", "root.OnEnable", "hat.Awake", "hat.OnEnable"}));
}

TEST_F(PrefabTest, ResourcesFindsRegisteredAndResolvedTemplates) {
  Resources::Register("CrossCanvas", TwoLevelPrefab());
  ASSERT_NE(Resources::Load("CrossCanvas"), nullptr);
  EXPECT_EQ(Resources::Load("CrossCanvas")->name, "Guest");
  EXPECT_EQ(Resources::Load("CrossAnimation"), nullptr);

  int resolved = 0;
  Resources::SetResolver([&](const std::string& path) -> PrefabPtr {
    ++resolved;
    if (path != "CrossAnimation") return nullptr;
    auto p = std::make_shared<Prefab>();
    p->name = "Cross";
    return p;
  });
  // The same path gave null above; that miss must not hide what the resolver can now supply.
  ASSERT_NE(Resources::Load("CrossAnimation"), nullptr);
  EXPECT_EQ(Resources::Load("CrossAnimation")->name, "Cross");
  EXPECT_EQ(resolved, 1);  // kept after the first resolve
  // The resolver is asked here and returns null, which Load passes on without throwing.
  EXPECT_EQ(Resources::Load("Missing"), nullptr);
  Resources::Unregister("CrossCanvas");
  // The resolver also gives null for this path, so a template found here could only be the entry
  // just removed.
  EXPECT_EQ(Resources::Load("CrossCanvas"), nullptr);
}

/*
 * Checks when the engine calls a component's steps as objects are created, switched, moved under
 * another parent and given components. The journal tests change the scene, advance whole frames
 * and compare the shared journal with the exact ordered list of calls. Taking the journal empties
 * it, so an expectation covers just what happened since the take before it; a take whose result is
 * dropped clears the set-up's entries. Two tests compare a flag seen inside a callback and the
 * results of look-ups instead.
 */
#include <functional>

#include "SceneTestSupport.h"

using namespace Platform;
using SceneTest::EngineFixture;
using SceneTest::Recorder;
using Strings = std::vector<std::string>;

namespace {

// Runs a function in its Update (once, on the first frame it updates).
class Hook : public Component {
public:
  std::function<void()> onUpdate;
  // Unlike onUpdate this is kept and runs on each enable. Set it while the object is inactive, as
  // adding to an active object enables at once.
  std::function<void()> onEnable;

protected:
  void OnEnable() override {
    if (onEnable) onEnable();
  }
  void Update() override {
    if (onUpdate) {
      // Moved out and cleared before the call, so that the function may set a new onUpdate for a
      // later frame without having it wiped.
      auto f = std::move(onUpdate);
      onUpdate = nullptr;
      f();
    }
  }
};

class Marker : public Component {};
class OtherMarker : public Component {};

}  // namespace

class LifecycleTest : public EngineFixture {};

TEST_F(LifecycleTest, AddedToActiveObjectAwakesAtOnceAndStartsOnFirstFrame) {
  GameObject* go = GameObject::Create("a");
  go->AddComponent<Recorder>();
  EXPECT_EQ(TakeJournal(), (Strings{"a.Awake", "a.OnEnable"}));
  Frames(1);
  // The focus report belongs to the engine's first frame and comes ahead of Start.
  EXPECT_EQ(TakeJournal(), (Strings{"a.Focus:true", "a.Start", "a.Update", "a.LateUpdate"}));
  Frames(1);
  EXPECT_EQ(TakeJournal(), (Strings{"a.Update", "a.LateUpdate"}));
}

TEST_F(LifecycleTest, InactiveObjectDefersAwakeUntilFirstActivation) {
  GameObject* go = GameObject::Create("a", nullptr, false);
  go->AddComponent<Recorder>();
  Frames(2);
  EXPECT_EQ(TakeJournal(), Strings{});
  go->SetActive(true);
  EXPECT_EQ(TakeJournal(), (Strings{"a.Awake", "a.OnEnable"}));
  go->SetActive(false);
  go->SetActive(true);
  EXPECT_EQ(TakeJournal(), (Strings{"a.OnDisable", "a.OnEnable"}));  // Awake only once
  Frames(1);
  // The first frame went by while the object was inactive, so no focus report shows up here.
  EXPECT_EQ(TakeJournal(), (Strings{"a.Start", "a.Update", "a.LateUpdate"}));
}

TEST_F(LifecycleTest, DisabledComponentAwakesButGetsNoStepsUntilEnabled) {
  GameObject* go = GameObject::Create("a", nullptr, false);
  auto* r = go->AddComponent<Recorder>();
  r->SetEnabled(false);
  go->SetActive(true);
  Frames(2);
  // Awake and the focus report need only an active object; OnEnable, Start and the updates also
  // need the component enabled.
  EXPECT_EQ(TakeJournal(), (Strings{"a.Awake", "a.Focus:true"}));
  EXPECT_FALSE(r->isActiveAndEnabled());
  r->SetEnabled(true);
  EXPECT_EQ(TakeJournal(), (Strings{"a.OnEnable"}));
  Frames(1);
  EXPECT_EQ(TakeJournal(), (Strings{"a.Start", "a.Update", "a.LateUpdate"}));
  r->SetEnabled(false);
  r->SetEnabled(true);
  Frames(1);
  EXPECT_EQ(TakeJournal(), (Strings{"a.OnDisable", "a.OnEnable", "a.Update", "a.LateUpdate"}));  // Start once
}

TEST_F(LifecycleTest, ParentActivationReachesChildrenParentsFirst) {
  GameObject* root = GameObject::Create("root", nullptr, false);
  GameObject* child = GameObject::Create("child", &root->transform());
  GameObject* grandchild = GameObject::Create("grand", &child->transform());
  // Added deepest first, so that a parents-first result can only come from the hierarchy, not from
  // the order of adding.
  grandchild->AddComponent<Recorder>();
  child->AddComponent<Recorder>();
  root->AddComponent<Recorder>();
  EXPECT_EQ(TakeJournal(), Strings{});
  root->SetActive(true);
  EXPECT_EQ(TakeJournal(), (Strings{"root.Awake", "root.OnEnable", "child.Awake", "child.OnEnable", "grand.Awake",
                                    "grand.OnEnable"}));
  child->SetActive(false);
  EXPECT_EQ(TakeJournal(), (Strings{"child.OnDisable", "grand.OnDisable"}));
  EXPECT_TRUE(root->ActiveInHierarchy());
  EXPECT_FALSE(grandchild->ActiveInHierarchy());
  EXPECT_TRUE(grandchild->ActiveSelf());
  root->SetActive(false);
  EXPECT_EQ(TakeJournal(), (Strings{"root.OnDisable"}));  // the child was already off
  // The child's own switch is still off, so neither it nor the grandchild comes back with the
  // root.
  root->SetActive(true);
  EXPECT_EQ(TakeJournal(), (Strings{"root.OnEnable"}));
}

TEST_F(LifecycleTest, CallbacksSeeTheWholeTreeAlreadySwitched) {
  GameObject* root = GameObject::Create("root", nullptr, false);
  GameObject* child = GameObject::Create("child", &root->transform());
  auto* hook = root->AddComponent<Hook>();
  bool childActiveSeen = false;
  // The root's OnEnable comes before the child's turn, yet it must find the child active: the
  // flags of the whole tree change first, the callbacks follow.
  hook->onEnable = [&] { childActiveSeen = child->ActiveInHierarchy(); };
  root->SetActive(true);
  EXPECT_TRUE(childActiveSeen);
}

TEST_F(LifecycleTest, ReparentingUnderInactiveParentDisables) {
  GameObject* off = GameObject::Create("off", nullptr, false);
  GameObject* a = GameObject::Create("a");
  a->AddComponent<Recorder>();
  TakeJournal();
  // The object's own switch stays on; the inactive parent alone disables it, and leaving that
  // parent enables it without a second Awake.
  a->transform().SetParent(&off->transform());
  EXPECT_EQ(TakeJournal(), (Strings{"a.OnDisable"}));
  a->transform().SetParent(nullptr);
  EXPECT_EQ(TakeJournal(), (Strings{"a.OnEnable"}));
}

TEST_F(LifecycleTest, ComponentAddedDuringUpdateStartsNextFrame) {
  GameObject* go = GameObject::Create("a");
  auto* hook = go->AddComponent<Hook>();
  Frames(1);
  hook->onUpdate = [go] { go->AddComponent<Recorder>("late"); };
  TakeJournal();
  Frames(1);
  // Awake and OnEnable run inside AddComponent, but the frame under way gives the newcomer neither
  // Start nor LateUpdate.
  EXPECT_EQ(TakeJournal(), (Strings{"late.Awake", "late.OnEnable"}));
  Frames(1);
  EXPECT_EQ(TakeJournal(), (Strings{"late.Start", "late.Update", "late.LateUpdate"}));
}

TEST_F(LifecycleTest, ComponentDisabledEarlierInTheFrameSkipsItsUpdate) {
  GameObject* go = GameObject::Create("a");
  auto* hook = go->AddComponent<Hook>();
  // Created after the hook, so its Update would come later in the frame; disabling it drops that
  // Update and the LateUpdate.
  auto* victim = GameObject::Create("b")->AddComponent<Recorder>();
  Frames(1);
  hook->onUpdate = [victim] { victim->SetEnabled(false); };
  TakeJournal();
  Frames(1);
  EXPECT_EQ(TakeJournal(), (Strings{"b.OnDisable"}));
}

TEST_F(LifecycleTest, StartRunsForEveryComponentBeforeAnyUpdate) {
  GameObject::Create("a")->AddComponent<Recorder>();
  GameObject::Create("b")->AddComponent<Recorder>();
  TakeJournal();
  Frames(1);
  EXPECT_EQ(TakeJournal(), (Strings{"a.Focus:true", "b.Focus:true", "a.Start", "b.Start", "a.Update", "b.Update",
                                    "a.LateUpdate", "b.LateUpdate"}));
}

TEST_F(LifecycleTest, LookupsOnObjectChildrenParentAndScene) {
  GameObject* root = GameObject::Create("root");
  GameObject* on = GameObject::Create("on", &root->transform());
  GameObject* off = GameObject::Create("off", &root->transform(), false);
  auto* onMarker = on->AddComponent<Marker>();
  auto* offMarker = off->AddComponent<Marker>();
  auto* disabledMarker = root->AddComponent<OtherMarker>();
  disabledMarker->SetEnabled(false);

  EXPECT_EQ(root->GetComponent<Marker>(), nullptr);
  EXPECT_EQ(root->GetComponentInChildren<Marker>(), onMarker);
  std::vector<Marker*> found;
  root->GetComponentsInChildren(found);
  EXPECT_EQ(found, (std::vector<Marker*>{onMarker}));
  root->GetComponentsInChildren(found, true);
  // The vector is refilled, not appended to: onMarker was already in it and still appears once.
  EXPECT_EQ(found, (std::vector<Marker*>{onMarker, offMarker}));
  // Without the flag, an inactive object's search leaves out even its own components.
  EXPECT_EQ(off->GetComponentInChildren<Marker>(), nullptr);
  EXPECT_EQ(off->GetComponentInChildren<Marker>(true), offMarker);
  EXPECT_EQ(on->GetComponentInParent<OtherMarker>(), disabledMarker);  // enabled flag does not matter
  EXPECT_EQ(root->GetComponent<Transform>(), &root->transform());

  FindObjectsOfType(found);
  EXPECT_EQ(found, (std::vector<Marker*>{onMarker}));
  FindObjectsOfType(found, true);
  EXPECT_EQ(found, (std::vector<Marker*>{onMarker, offMarker}));
  EXPECT_EQ(FindObjectOfType<OtherMarker>(), disabledMarker);
  EXPECT_EQ(onMarker->GetComponentInParent<Marker>(), onMarker);
}

/*
 * Checks that destruction has two stages: Destroy marks its target at once and hides it from
 * lookups, then the end of the frame runs OnDisable and OnDestroy and takes it away. Tests hold
 * Ref handles across both stages, since a raw pointer must not be read after the second, and
 * compare the callbacks that Recorder writes to the shared journal. Hook runs test code from
 * inside Update or OnDestroy, in the middle of a frame. The last tests replace the scene through
 * SceneManager, where a registered loader builds the new objects.
 */
#include <functional>

#include "SceneTestSupport.h"
#include "platform/core/Exceptions.h"
#include "platform/scene/Ref.h"
#include "platform/scene/SceneManager.h"

using namespace Platform;
using SceneTest::EngineFixture;
using SceneTest::Recorder;
using Strings = std::vector<std::string>;

namespace {

// Has no tie to Component, so a Ref to it must learn of the destruction without help from the
// interface type.
struct IGreeter {
  virtual ~IGreeter() = default;
  virtual int Greet() const = 0;
};

class Greeter : public Component, public IGreeter {
public:
  int Greet() const override { return 42; }
};

class Hook : public Component {
public:
  // Runs once: Update takes it out before calling it. onDestroy stays set after its call.
  std::function<void()> onUpdate;
  std::function<void()> onDestroy;

protected:
  void Update() override {
    if (onUpdate) {
      // The callback is moved to a local first, so it stays alive while it runs even if it assigns
      // a new onUpdate. A moved-from std::function has an unspecified value, so it is cleared by
      // hand.
      auto f = std::move(onUpdate);
      onUpdate = nullptr;
      f();
    }
  }
  void OnDestroy() override {
    if (onDestroy) onDestroy();
  }
};

class CountingSystem : public System {
public:
  // Points at the test's own variable, because AddSystem takes ownership of the system and the
  // test keeps no pointer to it.
  int* unloaded;
  explicit CountingSystem(int* counter) : unloaded(counter) {}
  void OnSceneUnloaded() override { ++*unloaded; }
};

}  // namespace

class DestroyTest : public EngineFixture {};

TEST_F(DestroyTest, ObjectStaysReadableUntilTheEndOfTheFrameButIsAbsentFromLookups) {
  auto* hook = GameObject::Create("hook")->AddComponent<Hook>();  // updates before "doomed"
  GameObject* doomed = GameObject::Create("doomed");
  doomed->AddComponent<Recorder>();
  Ref<GameObject> ref(doomed);
  Ref<Recorder> recorderRef(doomed->GetComponent<Recorder>());
  Ref<Transform> transformRef(&doomed->transform());
  Frames(1);
  TakeJournal();

  bool refDuringFrame = false;
  // A non-null marker that is never dereferenced. Reading nullptr later proves that the lookup ran
  // and found nothing, not that the callback was skipped.
  Recorder* lookupDuringFrame = reinterpret_cast<Recorder*>(1);
  hook->onUpdate = [&] {
    Destroy(doomed);
    refDuringFrame = static_cast<bool>(ref);
    lookupDuringFrame = FindObjectOfType<Recorder>();
  };
  Frames(1);
  EXPECT_TRUE(refDuringFrame);
  EXPECT_EQ(lookupDuringFrame, nullptr);
  // "doomed" was marked before its turn: its steps are skipped, then it is taken down at the end.
  EXPECT_EQ(TakeJournal(), (Strings{"doomed.OnDisable", "doomed.OnDestroy"}));
  EXPECT_FALSE(ref);
  EXPECT_FALSE(recorderRef);
  EXPECT_FALSE(transformRef);
  EXPECT_EQ(ref.Get(), nullptr);
  // Get returns null on an empty Ref, while access through the arrow throws.
  EXPECT_THROW(ref->Name(), NullReferenceException);
}

TEST_F(DestroyTest, DestroyedComponentLeavesItsObject) {
  GameObject* go = GameObject::Create("a");
  auto* recorder = go->AddComponent<Recorder>();
  Ref<Recorder> ref(recorder);
  Frames(1);
  TakeJournal();
  Destroy(recorder);
  EXPECT_TRUE(recorder->IsDestroyed());
  EXPECT_EQ(go->GetComponent<Recorder>(), nullptr);
  EXPECT_TRUE(ref);          // still there until the frame ends
  EXPECT_FALSE(ref.IsLive());  // but no longer counts as live
  Frames(1);
  EXPECT_EQ(TakeJournal(), (Strings{"a.OnDisable", "a.OnDestroy"}));
  EXPECT_FALSE(ref);
  EXPECT_EQ(go->componentCount(), 0);
  EXPECT_FALSE(go->IsDestroyed());
}

TEST_F(DestroyTest, DestroyingAParentTakesItsTreeDown) {
  GameObject* root = GameObject::Create("root");
  GameObject* child = GameObject::Create("child", &root->transform());
  GameObject* keep = GameObject::Create("keep");
  // Moving the child away and back checks that keep holds no trace of it: at the end keep must
  // survive with no children.
  child->transform().SetParent(&keep->transform());
  child->transform().SetParent(&root->transform());
  root->AddComponent<Recorder>();
  child->AddComponent<Recorder>();
  Ref<GameObject> childRef(child);
  Frames(1);
  TakeJournal();
  Destroy(root);
  EXPECT_TRUE(child->IsDestroyed());
  Frames(1);
  // The whole tree is disabled before any part of it gets OnDestroy, and the parent comes before
  // the child in both passes.
  EXPECT_EQ(TakeJournal(), (Strings{"root.OnDisable", "child.OnDisable", "root.OnDestroy", "child.OnDestroy"}));
  EXPECT_FALSE(childRef);
  EXPECT_EQ(Scene::Current().objectCount(), 1);
  EXPECT_EQ(keep->transform().childCount(), 0);
}

TEST_F(DestroyTest, DestroyingAChildDetachesItFromTheSurvivingParent) {
  GameObject* root = GameObject::Create("root");
  GameObject* a = GameObject::Create("a", &root->transform());
  GameObject* b = GameObject::Create("b", &root->transform());
  Destroy(a);
  Frames(1);
  ASSERT_EQ(root->transform().childCount(), 1);
  // The remaining child moves up: b was at index 1 and is now at 0.
  EXPECT_EQ(root->transform().GetChild(0), &b->transform());
}

TEST_F(DestroyTest, NeverActivatedObjectGetsNoDestroyCallbacks) {
  GameObject* go = GameObject::Create("never", nullptr, false);
  go->AddComponent<Recorder>();
  Destroy(go);
  Frames(1);
  // The journal was not emptied before, so this also shows that Awake and OnEnable did not run on
  // the inactive object.
  EXPECT_EQ(TakeJournal(), Strings{});
}

TEST_F(DestroyTest, DestroyCalledFromOnDestroyIsHandledInTheSameFrame) {
  GameObject* first = GameObject::Create("first");
  GameObject* second = GameObject::Create("second");
  second->AddComponent<Recorder>();
  auto* hook = first->AddComponent<Hook>();
  // Marks second while first is already being taken down at the end of the frame. The single frame
  // stepped below must therefore handle both.
  hook->onDestroy = [second] { Destroy(second); };
  Ref<GameObject> secondRef(second);
  Frames(1);
  Destroy(first);
  Destroy(first);    // twice is harmless
  // The cast gives the null pointer a type, so the call is plainly the one for objects. It must do
  // nothing.
  Destroy(static_cast<GameObject*>(nullptr));
  Frames(1);
  EXPECT_FALSE(secondRef);
}

TEST_F(DestroyTest, RefsToInterfacesOfComponentsReadEmptyAfterDestruction) {
  GameObject* go = GameObject::Create("g");
  Ref<IGreeter> greeter(static_cast<IGreeter*>(go->AddComponent<Greeter>()));
  ASSERT_TRUE(greeter);
  EXPECT_EQ(greeter->Greet(), 42);
  // A copy follows the same component by itself, so both must read empty after the frame.
  Ref<IGreeter> copy = greeter;
  Destroy(go);
  Frames(1);
  EXPECT_FALSE(greeter);
  EXPECT_FALSE(copy);
  EXPECT_THROW(copy->Greet(), NullReferenceException);
}

TEST_F(DestroyTest, AddingAComponentToADestroyedObjectThrows) {
  GameObject* go = GameObject::Create("g");
  Destroy(go);
  // No frame has passed: the mark alone is enough to refuse new components.
  EXPECT_THROW(go->AddComponent<Recorder>(), InvalidOperationException);
}

TEST_F(DestroyTest, LoadSceneReplacesEverythingButSurvivorsAtOnce) {
  int unloaded = 0;
  Engine::AddSystem(std::make_unique<CountingSystem>(&unloaded));
  GameObject* old = GameObject::Create("old");
  old->AddComponent<Recorder>();
  GameObject* keeper = GameObject::Create("keeper");
  GameObject* keeperChild = GameObject::Create("keeperChild", &keeper->transform());
  keeperChild->DontDestroyOnLoad();  // marks its whole tree
  keeper->AddComponent<Recorder>();
  Ref<GameObject> oldRef(old), keeperRef(keeper), childRef(keeperChild);
  Frames(1);
  TakeJournal();

  bool oldGoneWhenLoaderRan = false;
  SceneManager::RegisterLoader([&](const std::string& path) {
    // Read inside the loader to prove the order: the old object is gone and systems have been told
    // once before anything new is built.
    oldGoneWhenLoaderRan = !oldRef && unloaded == 1;
    GameObject::Create("new:" + path)->AddComponent<Recorder>();
    return true;
  });
  EXPECT_TRUE(SceneManager::LoadScene("levels/two"));
  EXPECT_TRUE(oldGoneWhenLoaderRan);
  // No frame was stepped since the journal was emptied, so the load itself ran these callbacks.
  // The keeper has a Recorder too, and its absence here shows that it was left alone.
  EXPECT_EQ(TakeJournal(), (Strings{"old.OnDisable", "old.OnDestroy", "new:levels/two.Awake", "new:levels/two.OnEnable"}));
  EXPECT_FALSE(oldRef);
  EXPECT_TRUE(keeperRef);
  EXPECT_TRUE(childRef);
  EXPECT_EQ(SceneManager::ActiveScenePath(), "levels/two");
  Frames(1);
  // Three objects: keeper, keeperChild and the one the loader made.
  EXPECT_EQ(Scene::Current().objectCount(), 3);
}

TEST_F(DestroyTest, LoadSceneFromInsideAnUpdateOfTheOldSceneIsSafe) {
  GameObject* boot = GameObject::Create("boot");
  // Added before the Recorder, so its Update comes first and the load happens before the
  // Recorder's turn. That is why the journal below has "boot.Start" but no "boot.Update".
  auto* hook = boot->AddComponent<Hook>();
  boot->AddComponent<Recorder>();
  int built = 0;
  SceneManager::RegisterLoader([&](const std::string&) {
    ++built;
    GameObject::Create("level")->AddComponent<Recorder>();
    return true;
  });
  TakeJournal();
  hook->onUpdate = [hook] {
    SceneManager::LoadScene("level");
    // The caller's own object is already destroyed, its memory still valid until the frame ends.
    EXPECT_TRUE(hook->IsDestroyed());
    EXPECT_EQ(hook->gameObject().Name(), "boot");
  };
  Frames(1);
  EXPECT_EQ(built, 1);
  Frames(1);
  // The old object's callbacks come before the new one's Awake even when the load starts inside an
  // Update. Over both frames together, the new object gets one Update.
  EXPECT_EQ(TakeJournal(), (Strings{"boot.Focus:true", "boot.Start", "boot.OnDisable", "boot.OnDestroy", "level.Awake",
                                    "level.OnEnable", "level.Start", "level.Update", "level.LateUpdate"}));
}

TEST_F(DestroyTest, LoadSceneWithoutLoaderReportsFailure) {
  GameObject::Create("old");
  EXPECT_FALSE(SceneManager::LoadScene("nowhere"));
  // The old scene is unloaded even though the load fails, which leaves an empty scene.
  EXPECT_EQ(Scene::Current().objectCount(), 0);
}

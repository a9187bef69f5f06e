// Component look-ups by type: the cast answers kept per concrete class, and scene searches handed out
// again while the scene has not changed. Both must answer exactly what a fresh search would.
#include <algorithm>
#include <functional>
#include <random>
#include <typeinfo>
#include <utility>

#include "SceneTestSupport.h"
#include "platform/scene/ComponentCast.h"
#include "platform/scene/Prefab.h"
#include "platform/scene/Ref.h"

using namespace Platform;
using SceneTest::EngineFixture;

namespace {

// Interfaces placed so that the component part of the object does not start where the object
// does, and so that one class reaches the same interface by two roads.
class IHearing {
public:
  virtual ~IHearing() = default;
  virtual int Heard() const = 0;
};
class ISeeing {
public:
  virtual ~ISeeing() = default;
  virtual int Seen() const { return 2; }
};
class Padding {
public:
  virtual ~Padding() = default;
  double weight[3] = {1, 2, 3};
};

class Plain : public Component {};
class Listener : public Padding, public Component, public IHearing {
public:
  int Heard() const override { return 1; }
};
class Watcher : public Component, public ISeeing, public IHearing {
public:
  int Heard() const override { return 3; }
};
class LateListener : public Listener {};           // a derived class reaches the interface through its base
class AlsoHearing : public IHearing {};
class TwiceHearing : public Listener, public AlsoHearing {  // two IHearing parts: dynamic_cast says none
public:
  int Heard() const override { return 4; }
};

template <int N>
class Numbered : public Padding, public Component, public IHearing {
public:
  int Heard() const override { return N + 1; }
};

template <class T>
void ExpectSameAsDynamicCast(Component* c) {
  T* expected = dynamic_cast<T*>(c);
  for (int round = 0; round < 3; ++round) {  // the first answer is worked out, the later ones kept
    EXPECT_EQ(ComponentCast<T>(c), expected) << typeid(*c).name() << " as " << typeid(T).name();
    EXPECT_EQ(ComponentCast<const T>(static_cast<const Component*>(c)), expected);
  }
}

}  // namespace

class SceneSearchTest : public EngineFixture {};

TEST_F(SceneSearchTest, CastAnswersAreThoseOfDynamicCast) {
  GameObject* go = GameObject::Create("holder");
  std::vector<Component*> components = {go->AddComponent<Plain>(), go->AddComponent<Listener>(),
                                        go->AddComponent<Watcher>(), go->AddComponent<LateListener>(),
                                        go->AddComponent<TwiceHearing>(), go->AddComponent<Listener>()};
  for (Component* c : components) {
    ExpectSameAsDynamicCast<Plain>(c);
    ExpectSameAsDynamicCast<Listener>(c);
    ExpectSameAsDynamicCast<Watcher>(c);
    ExpectSameAsDynamicCast<LateListener>(c);
    ExpectSameAsDynamicCast<IHearing>(c);
    ExpectSameAsDynamicCast<ISeeing>(c);
    ExpectSameAsDynamicCast<Padding>(c);
    ExpectSameAsDynamicCast<Component>(c);
  }
  // The kept offset lands on a working interface of each object, not just a non-null pointer.
  EXPECT_EQ(ComponentCast<IHearing>(components[1])->Heard(), 1);
  EXPECT_EQ(ComponentCast<IHearing>(components[2])->Heard(), 3);
  EXPECT_EQ(ComponentCast<ISeeing>(components[2])->Seen(), 2);
  EXPECT_EQ(ComponentCast<IHearing>(components[5])->Heard(), 1);
  EXPECT_EQ(ComponentCast<IHearing>(static_cast<Component*>(nullptr)), nullptr);
  // A component that no object made (no class number) is answered all the same.
  Watcher loose;
  ExpectSameAsDynamicCast<IHearing>(&loose);
  ExpectSameAsDynamicCast<Listener>(&loose);
  // Starting from a component class rather than from Component itself.
  Listener* listener = static_cast<Listener*>(components[3]);
  EXPECT_EQ(ComponentCast<LateListener>(listener), dynamic_cast<LateListener*>(listener));
  EXPECT_EQ(ComponentCast<LateListener>(static_cast<Listener*>(components[1])), nullptr);
}

TEST_F(SceneSearchTest, ManyClassesMetForTheFirstTimeKeepEarlierAnswers) {
  // Enough concrete classes to make the kept table grow several times over.
  GameObject* go = GameObject::Create("holder");
  std::vector<Component*> all;
  [&]<int... I>(std::integer_sequence<int, I...>) { (all.push_back(go->AddComponent<Numbered<I>>()), ...); }
  (std::make_integer_sequence<int, 40>{});
  for (int round = 0; round < 2; ++round) {
    for (std::size_t i = 0; i < all.size(); ++i) {
      IHearing* hearing = ComponentCast<IHearing>(all[i]);
      ASSERT_EQ(hearing, dynamic_cast<IHearing*>(all[i]));
      EXPECT_EQ(hearing->Heard(), static_cast<int>(i) + 1);
      EXPECT_EQ(ComponentCast<Listener>(all[i]), nullptr);
    }
  }
}

TEST_F(SceneSearchTest, SearchesSeeEveryChangeOfTheScene) {
  // Each step changes the scene in one way; after each, the searches must equal a fresh walk.
  GameObject* root = GameObject::Create("root");
  GameObject* child = GameObject::Create("child", &root->transform());
  Listener* first = root->AddComponent<Listener>();
  Listener* second = child->AddComponent<Listener>();
  Watcher* watcher = child->AddComponent<Watcher>();
  GameObject* later = nullptr;
  Listener* added = nullptr;

  auto freshWalk = [](bool includeInactive) {
    std::vector<IHearing*> out;
    Scene& scene = Scene::Current();
    for (int i = 0; i < scene.objectCount(); ++i) {
      GameObject& go = scene.objectAt(i);
      if (go.IsDestroyed() || (!includeInactive && !go.ActiveInHierarchy())) continue;
      for (int c = 0; c < go.componentCount(); ++c) {
        Component* component = go.GetComponentAt(c);
        if (!component->IsDestroyed())
          if (auto* h = dynamic_cast<IHearing*>(component)) out.push_back(h);
      }
    }
    return out;
  };
  auto check = [&](const char* step) {
    SCOPED_TRACE(step);
    for (bool inactive : {false, true}) {
      const std::vector<IHearing*> expected = freshWalk(inactive);
      std::vector<IHearing*> found;
      for (int twice = 0; twice < 2; ++twice) {
        FindObjectsOfType(found, inactive);
        EXPECT_EQ(found, expected) << "includeInactive " << inactive;
        EXPECT_EQ(FindObjectOfType<IHearing>(inactive), expected.empty() ? nullptr : expected.front());
      }
    }
  };

  const std::vector<std::pair<const char*, std::function<void()>>> steps = {
      {"start", [] {}},
      {"child switched off", [&] { child->SetActive(false); }},
      {"child switched on", [&] { child->SetActive(true); }},
      {"root switched off", [&] { root->SetActive(false); }},
      {"root switched on", [&] { root->SetActive(true); }},
      {"component disabled (still found)", [&] { first->SetEnabled(false); }},
      {"object created", [&] { later = GameObject::Create("later"); }},
      {"component added", [&] { added = later->AddComponent<Listener>(); }},
      {"component marked for destruction", [&] { Destroy(second); }},
      {"frame end releases it", [&] { Frames(1); }},
      {"object marked for destruction", [&] { Destroy(later); }},
      {"frame end releases the object", [&] { Frames(1); }},
      {"inactive object created", [&] {
         GameObject::Create("dormant", nullptr, false)->AddComponent<Watcher>();
       }},
      {"template copy", [&] {
         Prefab prefab;
         prefab.name = "copy";
         prefab.build = [](GameObject& go) { go.AddComponent<Listener>(); };
         Instantiate(prefab, &child->transform());
       }},
      {"moved under a switched off parent", [&] {
         GameObject* off = GameObject::Create("off", nullptr, false);
         child->transform().SetParent(&off->transform());
       }},
      {"tree destroyed", [&] {
         Destroy(root);
         Frames(1);
       }},
  };
  (void)watcher;
  (void)added;
  for (const auto& step : steps) {
    step.second();
    check(step.first);
  }
}

TEST_F(SceneSearchTest, ASearchDuringDestructionCallbacksIsNotKeptPastThem) {
  // A component that searches the scene while its own tree is being torn down.
  struct Searcher : Component {
    std::vector<Listener*>* seen = nullptr;
    void OnDestroy() override { FindObjectsOfType(*seen); }
  };
  std::vector<Listener*> seenDuring;
  GameObject* tree = GameObject::Create("tree");
  tree->AddComponent<Listener>();
  tree->AddComponent<Searcher>()->seen = &seenDuring;
  Listener* survivor = GameObject::Create("survivor")->AddComponent<Listener>();
  Destroy(tree);
  Frames(1);
  EXPECT_EQ(seenDuring, (std::vector<Listener*>{survivor}));
  std::vector<Listener*> after;
  FindObjectsOfType(after);
  EXPECT_EQ(after, (std::vector<Listener*>{survivor}));
  Engine::Shutdown();
  Engine::Init(EngineConfig{"", 7, 1080, 1920});
  FindObjectsOfType(after);
  EXPECT_TRUE(after.empty());
  EXPECT_EQ(FindObjectOfType<Listener>(), nullptr);
}

// Searches for several types, kept while only classes that hold no such type change, against a fresh
// walk after each of many random changes: objects made, switched, moved under others and destroyed,
// components of related and unrelated classes added and destroyed, frames ended.
TEST_F(SceneSearchTest, SearchesForEachTypeFollowRandomChangesOfOtherClasses) {
  std::mt19937 random(11);
  std::vector<Ref<GameObject>> objects;
  auto pick = [&]() -> GameObject* {
    std::vector<GameObject*> live;
    for (const Ref<GameObject>& o : objects)
      if (o.IsLive()) live.push_back(o.Get());
    if (live.empty()) return nullptr;
    return live[std::uniform_int_distribution<std::size_t>(0, live.size() - 1)(random)];
  };
  auto release = [&] {
    Frames(1);
    objects.erase(std::remove_if(objects.begin(), objects.end(), [](const Ref<GameObject>& o) { return !o; }), objects.end());
  };
  auto fresh = []<class T>(T*, bool includeInactive) {
    std::vector<T*> out;
    Scene& scene = Scene::Current();
    for (int i = 0; i < scene.objectCount(); ++i) {
      GameObject& go = scene.objectAt(i);
      if (go.IsDestroyed() || (!includeInactive && !go.ActiveInHierarchy())) continue;
      for (int c = 0; c < go.componentCount(); ++c) {
        Component* component = go.GetComponentAt(c);
        if (!component->IsDestroyed())
          if (auto* t = dynamic_cast<T*>(component)) out.push_back(t);
      }
    }
    return out;
  };
  auto check = [&]<class T>(T* tag, int step) {
    for (bool inactive : {false, true}) {
      const std::vector<T*> expected = fresh(tag, inactive);
      std::vector<T*> found;
      FindObjectsOfType(found, inactive);
      ASSERT_EQ(found, expected) << "step " << step << ", " << typeid(T).name() << ", includeInactive " << inactive;
      ASSERT_EQ(FindObjectOfType<T>(inactive), expected.empty() ? nullptr : expected.front()) << "step " << step;
    }
  };
  for (int step = 0; step < 600; ++step) {
    GameObject* target = pick();
    switch (std::uniform_int_distribution<int>(0, 9)(random)) {
      case 0: objects.emplace_back(GameObject::Create("o", target ? &target->transform() : nullptr, random() % 4 != 0)); break;
      case 1: if (target) target->AddComponent<Plain>(); break;
      case 2: if (target) target->AddComponent<Listener>(); break;
      case 3: if (target) target->AddComponent<Watcher>(); break;
      case 4: if (target) target->SetActive(!target->ActiveSelf()); break;
      case 5: if (target && target->componentCount() > 0) Destroy(target->GetComponentAt(0)); break;
      case 6: if (target && random() % 3 == 0) Destroy(target); break;
      case 7: {
        GameObject* parent = pick();
        if (target && parent && !parent->transform().IsChildOf(target->transform())) target->transform().SetParent(&parent->transform());
        break;
      }
      case 8: if (target) objects.emplace_back(GameObject::Create("p", &target->transform())); break;
      default: release(); break;
    }
    check(static_cast<Plain*>(nullptr), step);
    check(static_cast<Listener*>(nullptr), step);
    check(static_cast<Watcher*>(nullptr), step);
    check(static_cast<IHearing*>(nullptr), step);
    check(static_cast<ISeeing*>(nullptr), step);
    if (HasFatalFailure()) return;
  }
}

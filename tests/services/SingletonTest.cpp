/*
 * Exercises a per-type singleton whose instance is found in the scene or made on first use. Small
 * component types cover the variants: a persistent one that records its hooks, one that does not
 * outlive a scene load, and one that asks for itself while being created. Each test runs in a
 * fresh engine, because the instances and the quitting flag shared by all the types belong to an
 * engine run.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/scene/Engine.h"
#include "platform/scene/SceneManager.h"
#include "services/Singleton.h"

using namespace Platform;
using TypedSingleton::Singleton;

namespace {

// The hooks write here from inside the components, so the order of events can be checked. SetUp
// clears it, since it outlives each engine run.
std::vector<std::string> g_events;

class Loader : public Singleton<Loader> {
public:
  int awakes = 0;

protected:
  void OnAwake() override {
    ++awakes;
    g_events.push_back("awake");
  }
  void OnApplicationQuitting() override {
    // Notes whether the shared flag is already up when the hook runs, which pins the order: flag
    // first, then hook.
    g_events.push_back(std::string("quitting:") + (Quitting() ? "flag-set" : "flag-clear"));
  }
};

class Analytics : public Singleton<Analytics> {};

class Local : public Singleton<Local> {
public:
  // Set in the constructor so that it is in place before the creation step decides whether the
  // object survives scene loads.
  Local() { _persistent = false; }
};

// Reads its own Instance while being created: must not deadlock or make a second one.
class Curious : public Singleton<Curious> {
public:
  Curious* seen = nullptr;

protected:
  void OnAwake() override { seen = Instance(); }
};

int LiveCount() {
  std::vector<Loader*> all;
  FindObjectsOfType(all, true);
  return static_cast<int>(all.size());
}

class SingletonTest : public ::testing::Test {
protected:
  void SetUp() override {
    g_events.clear();
    Engine::Init(EngineConfig{"", 1, 1080, 1920});
  }
  void TearDown() override { Engine::Shutdown(); }
};

}  // namespace

TEST_F(SingletonTest, NoneExistsSoExactlyOneIsMadeAndKept) {
  Loader* first = Loader::Instance();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->awakes, 1);
  EXPECT_EQ(Loader::Instance(), first);
  EXPECT_EQ(LiveCount(), 1);
  EXPECT_EQ(first->gameObject().Name(), "Loader");
  EXPECT_TRUE(first->gameObject().SurvivesSceneLoad());

  SceneManager::RegisterLoader([](const std::string&) { return true; });
  SceneManager::LoadScene("next");
  Engine::Step(1.0f / 60.0f);
  EXPECT_EQ(Loader::Instance(), first);
  EXPECT_EQ(first->awakes, 1);
}

TEST_F(SingletonTest, ExtraInstancesLoseTheirComponentButKeepTheirObjects) {
  std::vector<GameObject*> objects;
  std::vector<Loader*> loaders;
  for (int i = 0; i < 3; ++i) {
    objects.push_back(GameObject::Create("holder" + std::to_string(i)));
    loaders.push_back(objects.back()->AddComponent<Loader>());
  }
  Loader* chosen = Loader::Instance();
  // Among several placed instances the first one added wins, and this lookup is what discards the
  // others.
  EXPECT_EQ(chosen, loaders[0]);
  EXPECT_EQ(LiveCount(), 1);  // the others count as absent at once
  // Until this step the extra components are only marked; the step removes them and leaves their
  // game objects alone.
  Engine::Step(1.0f / 60.0f);
  EXPECT_EQ(Loader::Instance(), loaders[0]);
  for (GameObject* o : objects) EXPECT_FALSE(o->IsDestroyed());
  EXPECT_EQ(objects[1]->GetComponent<Loader>(), nullptr);
  EXPECT_EQ(objects[2]->GetComponent<Loader>(), nullptr);
}

TEST_F(SingletonTest, CreationDoesNotRegisterButLookupFindsThePlacedOne) {
  // Placed in the scene by the designer: found by the first lookup, not by its creation step.
  Loader* placed = GameObject::Create("placed")->AddComponent<Loader>();
  // Persistence is already set before anyone has called Instance, so it comes from the creation
  // step and not from the lookup.
  EXPECT_TRUE(placed->gameObject().SurvivesSceneLoad());
  EXPECT_EQ(Loader::Instance(), placed);
  EXPECT_EQ(LiveCount(), 1);
}

TEST_F(SingletonTest, DestroyedInstanceCountsAsAbsent) {
  Loader* first = Loader::Instance();
  Destroy(first);
  Loader* second = Loader::Instance();  // same frame: the marked one no longer counts
  EXPECT_NE(second, first);
  Engine::Step(1.0f / 60.0f);
  EXPECT_EQ(Loader::Instance(), second);
  EXPECT_EQ(LiveCount(), 1);
}

TEST_F(SingletonTest, InactiveObjectsAreNotFound) {
  // The last argument creates the object inactive. The lookup passes over it and makes a new
  // Loader, so two exist side by side here.
  GameObject* hidden = GameObject::Create("hidden", nullptr, false);
  Loader* inactive = hidden->AddComponent<Loader>();
  Loader* made = Loader::Instance();
  EXPECT_NE(made, inactive);
  EXPECT_EQ(made->awakes, 1);
}

TEST_F(SingletonTest, AfterQuittingBeginsNoInstanceIsHandedOutAndNoneIsMade) {
  Loader* existing = Loader::Instance();
  ASSERT_NE(existing, nullptr);
  EXPECT_FALSE(Singleton<>::Quitting());
  Engine::Quit();
  EXPECT_TRUE(Singleton<>::Quitting());
  EXPECT_EQ(Loader::Instance(), nullptr);
  EXPECT_EQ(Analytics::Instance(), nullptr);  // the flag is shared by every singleton type
  std::vector<Analytics*> analytics;
  FindObjectsOfType(analytics, true);
  EXPECT_TRUE(analytics.empty());
  // A single "awake" shows that the refused lookup after quitting did not create another Loader.
  EXPECT_EQ(g_events, (std::vector<std::string>{"awake", "quitting:flag-set"}));
}

TEST_F(SingletonTest, ANewEngineRunStartsNotQuitting) {
  Loader::Instance();
  Engine::Quit();
  Engine::Shutdown();
  Engine::Init(EngineConfig{"", 1, 1080, 1920});
  EXPECT_FALSE(Singleton<>::Quitting());
  Loader* fresh = Loader::Instance();
  ASSERT_NE(fresh, nullptr);
  EXPECT_EQ(fresh->awakes, 1);
}

TEST_F(SingletonTest, NonPersistentInstanceIsReplacedBySceneLoad) {
  Ref<Local> local(Local::Instance());
  EXPECT_FALSE(local->gameObject().SurvivesSceneLoad());
  SceneManager::RegisterLoader([](const std::string&) { return true; });
  SceneManager::LoadScene("next");
  // No step is needed: the object is already gone when LoadScene returns, and the Ref makes that
  // testable without touching freed memory.
  EXPECT_FALSE(local);
  Ref<Local> again(Local::Instance());
  EXPECT_TRUE(again.IsLive());
}

TEST_F(SingletonTest, InstanceReadDuringItsOwnCreationGivesTheSameObject) {
  Curious* c = Curious::Instance();
  ASSERT_NE(c, nullptr);
  // `seen` was filled from inside OnAwake, so the object has to be obtainable as the instance
  // before its creation has finished.
  EXPECT_EQ(c->seen, c);
  std::vector<Curious*> all;
  FindObjectsOfType(all, true);
  EXPECT_EQ(all.size(), 1u);
}

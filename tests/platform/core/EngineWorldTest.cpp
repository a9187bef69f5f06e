// The engine world's contract: a part per type per world, made on first use; the world the static
// faces read is the innermost scope's, else the thread's own; a new run drops only the parts marked
// for it; and a world ends by running its end functions before any part goes, the last made first.
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "platform/core/EngineWorld.h"
#include "platform/core/Random.h"

namespace {

using Platform::EngineWorld;
using Platform::InWorld;

struct Counter {
  int value = 0;
};

struct PerRun {
  static constexpr bool ResetsEachRun = true;
  int value = 0;
};

// What the parts of a world did as it ended, in order.
std::vector<std::string>& Ended() {
  static std::vector<std::string> ended;
  return ended;
}

struct First {
  ~First() { Ended().push_back("first part"); }
};
struct Second {
  ~Second() { Ended().push_back("second part (its world still current: " +
                                std::to_string(InWorld<Counter>().value) + ")"); }
};

void RecordEnd() { Ended().push_back("end, parts whole: " + std::to_string(InWorld<Counter>().value)); }

TEST(EngineWorld, EachWorldHasItsOwnPartsAndAScopeEndsOnTheWorldBefore) {
  EngineWorld a, b;
  EXPECT_EQ(a.Find<Counter>(), nullptr) << "made on first use only";
  {
    EngineWorld::Scope inA(a);
    InWorld<Counter>().value = 1;
    {
      EngineWorld::Scope inB(b);
      EXPECT_EQ(InWorld<Counter>().value, 0);
      InWorld<Counter>().value = 2;
    }
    EXPECT_EQ(&EngineWorld::Current(), &a);
    EXPECT_EQ(InWorld<Counter>().value, 1);
  }
  ASSERT_NE(b.Find<Counter>(), nullptr);
  EXPECT_EQ(b.Find<Counter>()->value, 2);
  EXPECT_NE(&EngineWorld::Current(), &a);
  EXPECT_NE(&EngineWorld::Current(), &b);
}

TEST(EngineWorld, AThreadPlaysInItsOwnWorldWhileNoScopeSaysOtherwise) {
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
  GTEST_SKIP() << "the page's build has one thread";
#endif
  // The other thread reseeds and draws between two of this thread's draws: this thread's sequence
  // goes on as if it had not.
  Platform::Random::InitState(7);
  Platform::Random::value();
  std::thread other([] {
    Platform::Random::InitState(99);
    for (int i = 0; i < 10; ++i) Platform::Random::value();
  });
  other.join();
  const float second = Platform::Random::value();
  Platform::Random::InitState(7);
  Platform::Random::value();
  EXPECT_EQ(Platform::Random::value(), second);
  EngineWorld mine;
  EngineWorld* seen = nullptr;
  std::thread entering([&] {
    EngineWorld::Scope in(mine);
    seen = &EngineWorld::Current();
  });
  entering.join();
  EXPECT_EQ(seen, &mine);
}

TEST(EngineWorld, ANewRunDropsOnlyThePartsMarkedForIt) {
  EngineWorld world;
  world.Get<Counter>().value = 5;
  world.Get<PerRun>().value = 5;
  world.DropRunParts();
  EXPECT_EQ(world.Find<PerRun>(), nullptr);
  EXPECT_EQ(world.Get<PerRun>().value, 0);
  EXPECT_EQ(world.Get<Counter>().value, 5);
}

TEST(EngineWorld, AnEndingWorldRunsItsEndsFirstThenDestroysThePartsLastMadeFirst) {
  Ended().clear();
  {
    EngineWorld world;
    EngineWorld::Scope in(world);
    InWorld<Counter>().value = 3;
    InWorld<First>();
    InWorld<Second>();
    world.AtEnd(&RecordEnd);
    world.AtEnd(&RecordEnd);
  }
  const std::vector<std::string> expected = {"end, parts whole: 3", "second part (its world still current: 3)",
                                             "first part"};
  EXPECT_EQ(Ended(), expected) << "one end though registered twice? the parts in reverse order, with the world current";
}

}  // namespace

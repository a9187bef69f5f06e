/*
 * Drives a component's coroutines through whole frames and checks when each wait resumes them,
 * what ends them and what their handles report. Routine bodies write words into a journal kept by
 * SceneTest, and the tests step the engine and compare the journal with the expected order.
 * StartCoroutine runs a body up to its first wait, so its first entries appear before the next
 * frame is stepped. Reading the journal with TakeJournal also empties it, which is how entries
 * from the set-up are dropped.
 */
#include <stdexcept>

#include "SceneTestSupport.h"
#include "platform/scene/Coroutine.h"
#include "platform/scene/Time.h"

using namespace Platform;
using SceneTest::EngineFixture;
using Strings = std::vector<std::string>;

namespace {

// The frame number becomes part of the text, so one comparison checks both order and timing:
// "frame" noted in frame 2 is stored as "frame@2".
void Note(const std::string& s) { SceneTest::Journal().push_back(s + "@" + std::to_string(Time::frameCount())); }

// A component whose Update and LateUpdate mark the frame order around the routines.
class Runner : public Component {
public:
  // Off by default, so tests that look at a routine's own notes get a journal without a line for
  // every step.
  bool noteSteps = false;
  int ticks = 0;
  bool ready = false;

  Coroutine WaitFrames(int n) {
    Note("begin");
    for (int i = 0; i < n; ++i) {
      co_await NextFrame{};
      Note("frame");
    }
    Note("end");
  }
  Coroutine WaitSeconds(float s) {
    co_await WaitForSeconds{s};
    Note("woke");
  }
  Coroutine EndOfFrame() {
    co_await WaitForEndOfFrame{};
    Note("eof");
  }
  // Counts before it waits, so starting it gives 1 at once and each frame it lives through adds 1.
  Coroutine Ticker() {
    while (true) {
      ++ticks;
      co_await NextFrame{};
    }
  }
  Coroutine Inner() {
    Note("inner-begin");
    co_await NextFrame{};
    Note("inner-end");
  }
  Coroutine Outer() {
    Note("outer-begin");
    co_await Inner();
    Note("outer-end");
  }
  Coroutine Throws() {
    co_await NextFrame{};
    throw std::runtime_error("routine failed");
  }
  Coroutine UntilReady() {
    // The condition captures this and reads the field afresh at each poll, so a test can set ready
    // between frames.
    co_await WaitUntil{[this] { return ready; }};
    Note("ready");
  }
  // Takes the address of a handle that StartCoroutine has yet to fill. The first wait must come
  // before *self is read, because the caller's assignment happens only after the body has paused.
  Coroutine StopsItself(RoutineHandle* self) {
    co_await NextFrame{};
    StopCoroutine(*self);
    Note("after-stop");  // runs: the body goes on to its next wait
    co_await NextFrame{};
    Note("never");
  }

protected:
  void Update() override {
    if (noteSteps) Note("Update");
  }
  void LateUpdate() override {
    if (noteSteps) Note("LateUpdate");
  }
};

}  // namespace

class CoroutineTest : public EngineFixture {
protected:
  void SetUp() override {
    EngineFixture::SetUp();
    runner = GameObject::Create("runner")->AddComponent<Runner>();
  }
  Runner* runner = nullptr;
};

TEST_F(CoroutineTest, NextFrameResumesOncePerFrameAfterUpdate) {
  runner->noteSteps = true;
  Frames(1);
  TakeJournal();
  RoutineHandle h = runner->StartCoroutine(runner->WaitFrames(2));
  EXPECT_TRUE(h.IsRunning());
  Frames(2);
  // "begin@1" comes from the start itself, after frame 1. Each resume falls between Update and
  // LateUpdate, and the second one runs the body to its end, so "end" shares frame 3 with the last
  // "frame".
  EXPECT_EQ(TakeJournal(), (Strings{"begin@1", "Update@2", "frame@2", "LateUpdate@2", "Update@3", "frame@3", "end@3",
                                    "LateUpdate@3"}));
  EXPECT_FALSE(h.IsRunning());
}

TEST_F(CoroutineTest, WaitForSecondsCountsGameTime) {
  struct Case {
    float seconds;
    int framesUntilWake;  // at 1/60 s per frame
  };
  // A wait ends in the first frame where the summed time reaches it: 0.02 s is more than one frame
  // of about 0.0167 s but less than two, so it takes 2. A wait of zero still costs one frame.
  const Case cases[] = {{0.0f, 1}, {0.5f, 30}, {1.0f, 60}, {0.01f, 1}, {0.02f, 2}};
  for (const Case& c : cases) {
    runner->StartCoroutine(runner->WaitSeconds(c.seconds));
    int frames = 0;
    // The runner notes no steps here, so the first entry is "woke". The limit of 200 turns a wait
    // that never ends into a failed check instead of a hang.
    while (SceneTest::Journal().empty() && frames < 200) {
      Frames(1);
      ++frames;
    }
    TakeJournal();
    EXPECT_EQ(frames, c.framesUntilWake) << c.seconds;
  }
}

TEST_F(CoroutineTest, WaitForSecondsUsesClampedFrameTime) {
  runner->StartCoroutine(runner->WaitSeconds(1.0f));
  Engine::Step(10.0f);  // a stall counts as 1/3 s
  EXPECT_TRUE(SceneTest::Journal().empty());
  Engine::Step(10.0f);
  Engine::Step(10.0f);
  // Three clamped stalls of 1/3 s add up to the 1 s asked for, so the routine wakes in frame 3
  // although 30 s were passed in.
  EXPECT_EQ(TakeJournal(), Strings{"woke@3"});
}

TEST_F(CoroutineTest, EndOfFrameWaitResumesAfterLateUpdateOfTheSameFrame) {
  runner->noteSteps = true;
  Frames(1);
  TakeJournal();
  runner->StartCoroutine(runner->EndOfFrame());
  Frames(1);
  EXPECT_EQ(TakeJournal(), (Strings{"Update@2", "LateUpdate@2", "eof@2"}));
}

TEST_F(CoroutineTest, RoutinesStopWhenTheirOwnerIsSwitchedOff) {
  // Each way of switching the owner off stops the routine for good.
  enum class Off { DisableComponent, DeactivateObject, DeactivateParent, DestroyComponent, DestroyObject };
  for (Off off : {Off::DisableComponent, Off::DeactivateObject, Off::DeactivateParent, Off::DestroyComponent,
                  Off::DestroyObject}) {
    GameObject* parent = GameObject::Create("parent");
    GameObject* go = GameObject::Create("owner", &parent->transform());
    auto* owner = go->AddComponent<Runner>();
    RoutineHandle h = owner->StartCoroutine(owner->Ticker());
    Frames(2);
    // One tick at the start and one for each of the two frames.
    ASSERT_EQ(owner->ticks, 3);
    switch (off) {
      case Off::DisableComponent: owner->SetEnabled(false); break;
      case Off::DeactivateObject: go->SetActive(false); break;
      case Off::DeactivateParent: parent->SetActive(false); break;
      case Off::DestroyComponent: Destroy(owner); break;
      case Off::DestroyObject: Destroy(go); break;
    }
    // A destroyed owner is gone once its frame has ended, so its ticks may be read only in the
    // other three cases.
    const bool survives = off != Off::DestroyComponent && off != Off::DestroyObject;
    Frames(3);
    EXPECT_FALSE(h.IsRunning()) << static_cast<int>(off);
    if (survives) {
      EXPECT_EQ(owner->ticks, 3) << static_cast<int>(off);
      // Switching back on does not bring the routine back.
      owner->SetEnabled(true);
      go->SetActive(true);
      parent->SetActive(true);
      Frames(2);
      EXPECT_EQ(owner->ticks, 3) << static_cast<int>(off);
    }
    // Clears the tree so that the next case starts from new objects. The parent itself still
    // exists in all five cases.
    Destroy(parent);
    Frames(1);
  }
}

TEST_F(CoroutineTest, StopByHandleAndStopAll) {
  RoutineHandle a = runner->StartCoroutine(runner->Ticker());
  RoutineHandle b = runner->StartCoroutine(runner->Ticker());
  Frames(1);
  // Both routines raise the same counter: 2 ticks at the start plus 2 in the frame. With a
  // stopped, the next frame adds 1.
  EXPECT_EQ(runner->ticks, 4);
  runner->StopCoroutine(a);
  EXPECT_FALSE(a.IsRunning());
  EXPECT_TRUE(b.IsRunning());
  Frames(1);
  EXPECT_EQ(runner->ticks, 5);
  runner->StopCoroutine(a);  // stopping again is harmless
  runner->StopAllCoroutines();
  EXPECT_FALSE(b.IsRunning());
  Frames(1);
  EXPECT_EQ(runner->ticks, 5);
}

TEST_F(CoroutineTest, AStaleHandleDoesNotStopTheRoutineThatReusedItsSlot) {
  RoutineHandle old = runner->StartCoroutine(runner->WaitFrames(0));  // ends at once
  EXPECT_FALSE(old.IsRunning());
  RoutineHandle fresh = runner->StartCoroutine(runner->Ticker());
  runner->StopCoroutine(old);
  EXPECT_TRUE(fresh.IsRunning());
}

TEST_F(CoroutineTest, RoutineMayStopItselfAndEndsAtItsNextWait) {
  RoutineHandle h;
  h = runner->StartCoroutine(runner->StopsItself(&h));
  Frames(3);
  // Frames 2 and 3 add nothing: the stop takes effect at the wait that follows the note.
  EXPECT_EQ(TakeJournal(), Strings{"after-stop@1"});
}

TEST_F(CoroutineTest, NestedRoutineRunsToItsEndBeforeTheOuterGoesOn) {
  runner->StartCoroutine(runner->Outer());
  // Awaiting Inner starts it at once, within the call that started Outer, hence both entries at
  // frame 0.
  EXPECT_EQ(TakeJournal(), (Strings{"outer-begin@0", "inner-begin@0"}));
  Frames(1);
  // Outer goes on in the very frame in which Inner ends, with no extra frame between them.
  EXPECT_EQ(TakeJournal(), (Strings{"inner-end@1", "outer-end@1"}));
}

TEST_F(CoroutineTest, WaitUntilPollsEachFrame) {
  runner->StartCoroutine(runner->UntilReady());
  Frames(3);
  EXPECT_TRUE(SceneTest::Journal().empty());
  runner->ready = true;
  Frames(1);
  // The flag is set after frame 3, so the poll in frame 4 is the first to see it.
  EXPECT_EQ(TakeJournal(), Strings{"ready@4"});
}

TEST_F(CoroutineTest, ErrorInsideARoutineReachesTheFrameLoopAndEndsTheRoutine) {
  RoutineHandle h = runner->StartCoroutine(runner->Throws());
  EXPECT_THROW(Frames(1), std::runtime_error);
  EXPECT_FALSE(h.IsRunning());
  // The failed routine has been dropped, so the next frame does not meet the same error again.
  EXPECT_NO_THROW(Frames(1));
}

TEST_F(CoroutineTest, InactiveComponentCannotStartARoutine) {
  runner->SetEnabled(false);
  RoutineHandle h = runner->StartCoroutine(runner->Ticker());
  EXPECT_FALSE(h.IsRunning());
  // Even the part before the first wait did not run; on an active runner ticks would be 1.
  EXPECT_EQ(runner->ticks, 0);
}

/*
 * Feeds made-up touches to the static Input layer and checks what game code would read back in
 * each frame. Events are only queued when fed: BeginFrame turns them into touches, phases, pointer
 * position and mouse button state, so each test feeds, begins a frame, then asserts. The state is
 * shared by the whole process, which is why the fixture resets it around each test.
 */
#include <gtest/gtest.h>

#include "platform/core/Exceptions.h"
#include "platform/input/Input.h"

using namespace Platform;

namespace {

class InputTest : public ::testing::Test {
protected:
  // Reset on both sides: a test neither inherits fingers from earlier code nor leaves its own
  // behind.
  void SetUp() override { Input::Reset(); }
  void TearDown() override { Input::Reset(); }

  // The phase of finger `finger` this frame, or nothing when it is not in the list.
  static std::string PhaseOf(int finger) {
    // Searches by finger id, not by index, because a finger's index shifts when an earlier one
    // leaves the list. Returning std::string makes the comparison with a row's const char* compare
    // text, not addresses.
    for (int i = 0; i < Input::touchCount(); ++i) {
      Touch t = Input::GetTouch(i);
      if (t.fingerId != finger) continue;
      switch (t.phase) {
        case TouchPhase::Began: return "Began";
        case TouchPhase::Moved: return "Moved";
        case TouchPhase::Stationary: return "Stationary";
        case TouchPhase::Ended: return "Ended";
      }
    }
    return "-";
  }
};

}  // namespace

TEST_F(InputTest, EventsTakeEffectAtTheNextFrame) {
  Input::BeginTouch({100, 200});
  EXPECT_EQ(Input::touchCount(), 0);
  Input::BeginFrame();
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).position, Vector2(100, 200));
  EXPECT_EQ(Input::mousePosition(), Vector3(100, 200, 0));
}

TEST_F(InputTest, PhasesFrameByFrame) {
  // Each row: events fed before the frame, then the phase of finger 0 seen in that frame.
  struct Row {
    const char* events;  // b = begin, m = move, e = end, . = nothing
    const char* phase;
  };
  const Row rows[] = {
      {"b", "Began"}, {".", "Stationary"}, {"m", "Moved"}, {".", "Stationary"}, {"mm", "Moved"},
      {"e", "Ended"}, {".", "-"},
      // A tap that begins and ends between two frames is still seen as Began, then Ended.
      {"be", "Began"}, {".", "Ended"}, {".", "-"},
      // A move in the frame it begins keeps Began, with the newest position.
      {"bm", "Began"}, {"e", "Ended"}, {".", "-"},
  };
  // No reset happens between rows, so each row continues from the state the previous one left. The
  // step also feeds the x of a move: row 2 moves to 22 and row 4 to 24, so a later move brings a
  // new position.
  int step = 0;
  for (const Row& row : rows) {
    for (const char* c = row.events; *c; ++c) {
      if (*c == 'b') Input::BeginTouch({10, 10});
      if (*c == 'm') Input::MoveTouch({20.0f + step, 30});
      if (*c == 'e') Input::EndTouch();
    }
    Input::BeginFrame();
    EXPECT_EQ(PhaseOf(0), row.phase) << "row " << step << " events '" << row.events << "'";
    ++step;
  }
}

TEST_F(InputTest, MovesReportTheirDeltaAndPointer) {
  Input::BeginTouch({10, 10});
  Input::BeginFrame();
  Input::MoveTouch({15, 10});
  // Two moves in one frame add up: from (10,10) through (15,10) to (20,12) gives one delta of
  // (10,2), not the last hop of (5,2).
  Input::MoveTouch({20, 12});
  Input::BeginFrame();
  Touch t = Input::GetTouch(0);
  EXPECT_EQ(t.phase, TouchPhase::Moved);
  EXPECT_EQ(t.position, Vector2(20, 12));
  EXPECT_EQ(t.deltaPosition, Vector2(10, 2));
  EXPECT_EQ(Input::mousePosition(), Vector3(20, 12, 0));
  // A frame without a move must clear the delta, or the old one would be applied again.
  Input::BeginFrame();
  EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2(0, 0));
}

TEST_F(InputTest, SecondFingerKeepsItsOwnPhases) {
  Input::BeginTouch({1, 1}, 0);
  Input::BeginFrame();
  Input::BeginTouch({2, 2}, 1);
  Input::BeginFrame();
  ASSERT_EQ(Input::touchCount(), 2);
  EXPECT_EQ(Input::GetTouch(0).fingerId, 0);  // the first finger stays first
  EXPECT_EQ(PhaseOf(0), "Stationary");
  EXPECT_EQ(PhaseOf(1), "Began");
  Input::EndTouch(0);
  Input::BeginFrame();
  // The first frame shows finger 0 as Ended and the second drops it, which moves finger 1 down to
  // index 0.
  Input::BeginFrame();
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).fingerId, 1);
}

TEST_F(InputTest, PrimaryFingerAsMouseButton) {
  Input::BeginTouch({5, 5});
  Input::BeginFrame();
  EXPECT_TRUE(Input::GetMouseButtonDown(0));
  EXPECT_TRUE(Input::GetMouseButton(0));
  Input::BeginFrame();
  EXPECT_FALSE(Input::GetMouseButtonDown(0));
  EXPECT_TRUE(Input::GetMouseButton(0));
  Input::EndTouch();
  Input::BeginFrame();
  // Up is reported in the frame that shows the finger as Ended, and in that same frame the button
  // already counts as not held.
  EXPECT_TRUE(Input::GetMouseButtonUp(0));
  EXPECT_FALSE(Input::GetMouseButton(0));
  EXPECT_FALSE(Input::GetMouseButton(1));
}

TEST_F(InputTest, PointerMovesWithoutTouching) {
  Input::MovePointer({300, 400});
  Input::BeginFrame();
  EXPECT_EQ(Input::touchCount(), 0);
  EXPECT_EQ(Input::mousePosition(), Vector3(300, 400, 0));
}

TEST_F(InputTest, OutOfRangeTouchIndexThrows) {
  EXPECT_THROW(Input::GetTouch(0), ArgumentOutOfRangeException);
  Input::BeginTouch({1, 1});
  Input::BeginFrame();
  EXPECT_NO_THROW(Input::GetTouch(0));
  // With one touch, index 1 equals the count and is the first one out of range.
  EXPECT_THROW(Input::GetTouch(1), ArgumentOutOfRangeException);
  EXPECT_THROW(Input::GetTouch(-1), ArgumentOutOfRangeException);
}

TEST_F(InputTest, MovesAndEndsOfUnknownFingersAreIgnored) {
  // Finger 3 never began, so neither call may create a touch.
  Input::MoveTouch({1, 1}, 3);
  Input::EndTouch(3);
  Input::BeginFrame();
  EXPECT_EQ(Input::touchCount(), 0);
}

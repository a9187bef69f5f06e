#include "platform/input/Input.h"

#include "platform/core/Exceptions.h"

namespace Platform {

namespace {

enum class EventKind { Begin, Move, End, Pointer };

struct InputEvent {
  EventKind kind;
  int fingerId;
  Vector2 position;
};

constexpr int MaxQueued = 64;

struct InputState {
  Touch touches[Input::MaxTouches];
  int count = 0;
  InputEvent queue[MaxQueued];
  int queued = 0;
  Vector2 pointer{0.0f};
  bool primaryDown = false;      // finger 0 state as of this frame
  bool primaryPressed = false;
  bool primaryReleased = false;
  bool backQueued = false;       // a back press waiting for the next frame
  bool backDown = false;         // pressed this frame and not yet taken
};

InputState& State() {
  static InputState state;
  return state;
}

// Kept apart from the per-run state: it follows objects on screen, which count themselves out.
int s_backTargets = 0;

int FindTouch(const InputState& s, int fingerId) {
  for (int i = 0; i < s.count; ++i)
    if (s.touches[i].fingerId == fingerId) return i;
  return -1;
}

void Enqueue(EventKind kind, int fingerId, Vector2 position) {
  InputState& s = State();
  if (s.queued == MaxQueued) {
    // A flood between two frames: keep the newest events of the stream by merging moves.
    for (int i = 0; i < s.queued - 1; ++i) s.queue[i] = s.queue[i + 1];
    --s.queued;
  }
  s.queue[s.queued++] = InputEvent{kind, fingerId, position};
}

void RemoveTouch(InputState& s, int index) {
  for (int i = index; i < s.count - 1; ++i) s.touches[i] = s.touches[i + 1];
  --s.count;
}

}  // namespace

int Input::touchCount() { return State().count; }

Touch Input::GetTouch(int index) {
  const InputState& s = State();
  if (index < 0 || index >= s.count) throw ArgumentOutOfRangeException("Index out of bounds.");
  return s.touches[index];
}

Vector3 Input::mousePosition() { return Vector3(State().pointer, 0.0f); }

bool Input::GetMouseButton(int button) { return button == 0 && State().primaryDown; }
bool Input::GetMouseButtonDown(int button) { return button == 0 && State().primaryPressed; }
bool Input::GetMouseButtonUp(int button) { return button == 0 && State().primaryReleased; }

void Input::BeginTouch(Vector2 position, int fingerId) { Enqueue(EventKind::Begin, fingerId, position); }
void Input::MoveTouch(Vector2 position, int fingerId) { Enqueue(EventKind::Move, fingerId, position); }
void Input::EndTouch(int fingerId) { Enqueue(EventKind::End, fingerId, Vector2(0.0f)); }
void Input::MovePointer(Vector2 position) { Enqueue(EventKind::Pointer, -1, position); }

void Input::PressBack() { State().backQueued = true; }

bool Input::GetBackDown() { return State().backDown; }

bool Input::TakeBack() {
  InputState& s = State();
  const bool down = s.backDown;
  s.backDown = false;
  return down;
}

int Input::backTargets() { return s_backTargets; }
void Input::CountBackTarget(int change) { s_backTargets = s_backTargets + change < 0 ? 0 : s_backTargets + change; }

void Input::BeginFrame() {
  InputState& s = State();
  s.backDown = s.backQueued;
  s.backQueued = false;
  // Touches that ended last frame are gone; the others rest unless an event moves them.
  for (int i = s.count - 1; i >= 0; --i) {
    if (s.touches[i].phase == TouchPhase::Ended) RemoveTouch(s, i);
  }
  for (int i = 0; i < s.count; ++i) {
    s.touches[i].phase = TouchPhase::Stationary;
    s.touches[i].deltaPosition = Vector2(0.0f);
  }
  s.primaryPressed = false;
  s.primaryReleased = false;

  // Apply the queued events. An end that arrives for a touch that began this very frame waits for
  // the next frame, so every touch is seen as Began once.
  int kept = 0;
  for (int e = 0; e < s.queued; ++e) {
    const InputEvent ev = s.queue[e];
    if (ev.kind == EventKind::Pointer) {
      s.pointer = ev.position;
      continue;
    }
    if (kept > 0 && ev.fingerId >= 0) {
      // An earlier event of this finger is held back: keep the order of the finger's events.
      bool held = false;
      for (int k = 0; k < kept; ++k) held = held || s.queue[k].fingerId == ev.fingerId;
      if (held) {
        s.queue[kept++] = ev;
        continue;
      }
    }
    const int index = FindTouch(s, ev.fingerId);
    switch (ev.kind) {
      case EventKind::Begin:
        if (index >= 0) {
          if (s.touches[index].phase == TouchPhase::Began) {  // already began this frame
            s.queue[kept++] = ev;
            break;
          }
          RemoveTouch(s, index);  // a lost end: the finger starts over
        }
        if (s.count < MaxTouches) {
          s.touches[s.count++] = Touch{ev.fingerId, ev.position, Vector2(0.0f), TouchPhase::Began};
          s.pointer = ev.position;
          if (ev.fingerId == 0) s.primaryPressed = true;
        }
        break;
      case EventKind::Move:
        if (index < 0) break;
        s.touches[index].deltaPosition += ev.position - s.touches[index].position;
        s.touches[index].position = ev.position;
        if (s.touches[index].phase != TouchPhase::Began) s.touches[index].phase = TouchPhase::Moved;
        s.pointer = ev.position;
        break;
      case EventKind::End:
        if (index < 0) break;
        if (s.touches[index].phase == TouchPhase::Began) {
          s.queue[kept++] = ev;
          break;
        }
        s.touches[index].phase = TouchPhase::Ended;
        if (ev.fingerId == 0) s.primaryReleased = true;
        break;
      case EventKind::Pointer:
        break;
    }
  }
  s.queued = kept;
  s.primaryDown = false;
  for (int i = 0; i < s.count; ++i)
    if (s.touches[i].fingerId == 0 && s.touches[i].phase != TouchPhase::Ended) s.primaryDown = true;
}

void Input::Reset() { State() = InputState{}; }

}  // namespace Platform

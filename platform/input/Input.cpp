#include "platform/input/Input.h"

#include "platform/core/EngineWorld.h"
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
constexpr int MaxTyped = 64;  // characters between two frames; more are dropped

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
  // Typing: letter keys as bits (bit 0 for 'a') and characters, each queued in two parts, before the
  // first touch that begins among the queued events and after it.
  bool touchQueued = false;
  unsigned keysQueued[2] = {};
  unsigned keysDown[2] = {};     // this frame's, not yet taken
  char typedQueue[MaxTyped] = {};
  int typedQueued = 0;
  int typedQueuedBeforeTouch = 0;
  char typed[MaxTyped] = {};
  int typedCount = 0;
  int typedBeforeTouch = 0;
  bool partTaken[2] = {};
};

InputState& State() { return InWorld<InputState>(); }

// Kept apart from the per-run state: it follows objects on screen, which count themselves out.
struct BackTargets {
  int count = 0;
};
int& BackTargetCount() { return InWorld<BackTargets>().count; }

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
  if (kind == EventKind::Begin && !s.touchQueued) {
    s.touchQueued = true;
    s.typedQueuedBeforeTouch = s.typedQueued;
  }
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

bool Input::GetKeyDown(char letter) {
  if (letter >= 'A' && letter <= 'Z') letter = static_cast<char>(letter - 'A' + 'a');
  if (letter < 'a' || letter > 'z') return false;
  const InputState& s = State();
  return ((s.keysDown[0] | s.keysDown[1]) & (1u << (letter - 'a'))) != 0;
}

std::string_view Input::typedText() {
  const InputState& s = State();
  return std::string_view(s.typed, static_cast<std::size_t>(s.typedCount));
}

namespace {

// The frame's typing by halves: 0 is what came before its first beginning touch, 1 what came after.
std::string_view TakeTyping(int part) {
  InputState& s = State();
  s.keysDown[part] = 0;
  if (s.partTaken[part]) return {};
  s.partTaken[part] = true;
  const int from = part == 0 ? 0 : s.typedBeforeTouch;
  const int to = part == 0 ? s.typedBeforeTouch : s.typedCount;
  return std::string_view(s.typed + from, static_cast<std::size_t>(to - from));
}

}  // namespace

std::string_view Input::TakeTypingBeforeTouch() { return TakeTyping(0); }
std::string_view Input::TakeTypingAfterTouch() { return TakeTyping(1); }

void Input::PressKey(char letter) {
  if (letter >= 'A' && letter <= 'Z') letter = static_cast<char>(letter - 'A' + 'a');
  InputState& s = State();
  if (letter >= 'a' && letter <= 'z') s.keysQueued[s.touchQueued ? 1 : 0] |= 1u << (letter - 'a');
}

void Input::TypeText(std::string_view text) {
  InputState& s = State();
  for (const char c : text) {
    const bool printable = c >= ' ' && c <= '~';
    if ((printable || c == '\b') && s.typedQueued < MaxTyped) s.typedQueue[s.typedQueued++] = c;
  }
}

int Input::backTargets() { return BackTargetCount(); }
void Input::CountBackTarget(int change) {
  int& count = BackTargetCount();
  count = count + change < 0 ? 0 : count + change;
}

void Input::BeginFrame() {
  InputState& s = State();
  s.backDown = s.backQueued;
  s.backQueued = false;
  for (int part = 0; part < 2; ++part) {
    s.keysDown[part] = s.keysQueued[part];
    s.keysQueued[part] = 0;
    s.partTaken[part] = false;
  }
  for (int i = 0; i < s.typedQueued; ++i) s.typed[i] = s.typedQueue[i];
  s.typedCount = s.typedQueued;
  s.typedBeforeTouch = s.touchQueued ? s.typedQueuedBeforeTouch : s.typedQueued;
  s.typedQueued = 0;
  s.touchQueued = false;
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

#pragma once
// TweenStore: the pool every tween of the game lives in. Slots are reused, so once the pool has grown
// to the largest number of tweens running at once, starting, running and ending tweens allocates
// nothing (except what a caller's own callback captures).
//
// Engine detail: game code uses Tween and TweenHandle; the tween system drives Step.
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/core/Math.h"
#include "platform/scene/Ref.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TweenHandle.h"

namespace Platform {

class GameObject;
class Transform;

class TweenStore {
public:
  enum class Kind : std::uint8_t { Move, LocalMove, Rotate, LocalRotate, Scale, PunchScale, Color, Float };

  struct Record {
    std::uint32_t generation = 1;
    bool alive = false;
    Kind kind = Kind::Float;
    Ease ease = Ease::OutQuad;
    bool hasTarget = false;
    Ref<Object> target;          // the tweened object (or the owner); the tween ends when it goes
    Ref<GameObject> holder;      // the scene object carrying the target, when it is a part of one
    const Object* key = nullptr; // what per-target Complete and Kill match on
    Transform* transform = nullptr;
    Vector4 from{0.0f};
    Vector4 to{0.0f};
    Quaternion rotationFrom{1.0f, 0.0f, 0.0f, 0.0f};
    Quaternion rotationTo{1.0f, 0.0f, 0.0f, 0.0f};
    int vibrato = 10;
    float elasticity = 1.0f;
    float duration = 0.0f;
    float elapsed = 0.0f;
    std::int64_t createdFrame = 0;  // Time::frameCount() when it was created
    std::uint64_t serial = 0;    // order of creation over the whole game
    std::function<void()> onComplete;
    std::function<void(float)> setFloat;
    std::function<void(const Color&)> setColor;
  };

  static TweenStore& Instance();

  // Takes a free slot for a new tween on `target` (nullptr for none) and returns its index; the
  // caller fills the values. The handle is made with HandleOf.
  std::uint32_t Acquire(Kind kind, Object* target, GameObject* holder, Transform* transform, float duration);
  Record& At(std::uint32_t index) { return _records[index]; }
  TweenHandle HandleOf(std::uint32_t index) const { return TweenHandle(index, _records[index].generation); }

  // The live record a handle names, or nullptr.
  Record* Find(const TweenHandle& handle);
  const Record* Find(const TweenHandle& handle) const;

  void Complete(const TweenHandle& handle, bool withCallbacks);
  void Kill(const TweenHandle& handle);
  int CompleteTarget(const Object& target, bool withCallbacks);
  int KillTarget(const Object& target);
  bool IsTweening(const Object& target) const;
  void KillAll();
  // Ends silently every tween whose target is gone.
  void DropOrphans();

  // Advances every running tween by `deltaTime` seconds in frame `frame` (Time::frameCount()); tweens
  // created in that frame (or later) wait for the next one.
  void Step(float deltaTime, std::int64_t frame);

  int ActiveCount() const { return _activeCount; }
  int Capacity() const { return static_cast<int>(_records.size()); }

private:
  friend class EngineWorld;  // one store per world, made by the world
  TweenStore() = default;
  bool TargetLive(const Record& record) const;
  bool Matches(const Record& record, const Object& target) const;
  void Apply(Record& record, float progress);
  void ApplyEnd(Record& record);
  // Ends the tween at `index`: jumps to the end value when `toEnd`, frees the slot, then runs the
  // completion callback when asked (after the slot is free, so the callback may start new tweens).
  void Finish(std::uint32_t index, bool toEnd, bool withCallbacks);
  void Release(std::uint32_t index);

  std::vector<Record> _records;
  std::vector<std::uint32_t> _free;
  std::uint64_t _nextSerial = 1;
  int _activeCount = 0;
};

}  // namespace Platform

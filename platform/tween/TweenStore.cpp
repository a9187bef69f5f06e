/*
 * Keeps tweens as records in a growing vector and runs each from creation to its end. Acquire
 * prepares a slot, Step adds time and hands the progress to Apply, and Finish closes the tween
 * through ApplyEnd, Release and the completion callback, in that order. A slot's generation
 * changes on release, which is how Find turns down handles of earlier tweens. User callbacks can
 * add records and so move the vector, hence loops go by index and fetch the record again on each
 * pass.
 */
#include "platform/tween/TweenStore.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/core/EngineWorld.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Time.h"
#include "platform/scene/Transform.h"
#include "platform/tween/PunchShape.h"

namespace Platform {

namespace {

// Spherical interpolation that always takes the shorter of the two ways between the rotations.
// Works for t outside [0, 1] too (the overshooting easings).
Quaternion SlerpShortest(Quaternion a, Quaternion b, float t) {
  // A quaternion and its negation are the same rotation, so a negative dot product means the long
  // way round; flipping b gives the short one.
  float cosine = glm::dot(a, b);
  if (cosine < 0.0f) {
    b = -b;
    cosine = -cosine;
  }
  // Near-equal rotations have a sine close to 0, and dividing by it would be inexact or give NaN.
  // Above 0.9995 (about 1.8 degrees between the quaternions) a straight blend, normalized, is
  // close enough.
  if (cosine > 0.9995f) {
    const Quaternion mixed(a.w + (b.w - a.w) * t, a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t);
    return glm::normalize(mixed);
  }
  const float angle = std::acos(std::min(cosine, 1.0f));
  const float sine = std::sin(angle);
  const float wa = std::sin((1.0f - t) * angle) / sine;
  const float wb = std::sin(t * angle) / sine;
  return glm::normalize(Quaternion(wa * a.w + wb * b.w, wa * a.x + wb * b.x, wa * a.y + wb * b.y, wa * a.z + wb * b.z));
}

}  // namespace

// The world's tweens. A handle let go after the store has gone finds a fresh, empty one.
TweenStore& TweenStore::Instance() { return InWorld<TweenStore>(); }

// Resets the shared fields but leaves the from/to values, rotations and setters to the caller;
// until those are written, a reused slot still holds the previous tween's numbers. The generation
// is left alone, because Release has already advanced it.
std::uint32_t TweenStore::Acquire(Kind kind, Object* target, GameObject* holder, Transform* transform, float duration) {
  std::uint32_t index;
  if (!_free.empty()) {
    index = _free.back();
    _free.pop_back();
  } else {
    index = static_cast<std::uint32_t>(_records.size());
    _records.emplace_back();
    // Keep room for every slot in the free list, so that releasing never allocates.
    if (_free.capacity() < _records.capacity()) _free.reserve(_records.capacity());
  }
  Record& record = _records[index];
  record.alive = true;
  record.kind = kind;
  record.ease = Ease::OutQuad;
  record.hasTarget = target != nullptr;
  record.target = target;
  record.holder = holder;
  record.key = target;
  record.transform = transform;
  record.vibrato = 10;
  record.elasticity = 1.0f;
  // A negative, infinite or NaN duration becomes 0, and such a tween finishes in the first step
  // that reaches it.
  record.duration = std::isfinite(duration) ? std::max(0.0f, duration) : 0.0f;
  record.elapsed = 0.0f;
  record.createdFrame = Time::frameCount();
  record.serial = _nextSerial++;
  ++_activeCount;
  return index;
}

// Both checks matter: the slot must be in use and its generation must match. A default handle has
// generation 0, which no record carries, so it finds nothing even though its index 0 may exist.
TweenStore::Record* TweenStore::Find(const TweenHandle& handle) {
  if (handle._index >= _records.size()) return nullptr;
  Record& record = _records[handle._index];
  return record.alive && record.generation == handle._generation ? &record : nullptr;
}

const TweenStore::Record* TweenStore::Find(const TweenHandle& handle) const {
  return const_cast<TweenStore*>(this)->Find(handle);
}

bool TweenStore::TargetLive(const Record& record) const {
  if (!record.hasTarget) return true;
  if (!record.target.IsLive()) return false;
  // A holder without a lifeline puts no condition on the tween; otherwise the holder has to be
  // live as well as the target.
  return !record.holder.lifeline() || record.holder.IsLive();
}

bool TweenStore::Matches(const Record& record, const Object& target) const {
  // The key is a bare address, which a new object may get after the old one is destroyed; the
  // liveness test keeps a dead target's tween from matching it.
  return record.alive && record.key == &target && TargetLive(record);
}

void TweenStore::Apply(Record& record, float progress) {
  // Overshooting curves give shares outside 0..1, and glm::mix then extrapolates past the end
  // values. PunchScale uses the raw progress instead.
  const float eased = EvaluateEase(record.ease, progress);
  switch (record.kind) {
    case Kind::Move: record.transform->SetPosition(glm::mix(Vector3(record.from), Vector3(record.to), eased)); break;
    case Kind::LocalMove:
      record.transform->SetLocalPosition(glm::mix(Vector3(record.from), Vector3(record.to), eased));
      break;
    case Kind::Rotate: record.transform->SetRotation(SlerpShortest(record.rotationFrom, record.rotationTo, eased)); break;
    case Kind::LocalRotate:
      record.transform->SetLocalRotation(SlerpShortest(record.rotationFrom, record.rotationTo, eased));
      break;
    case Kind::Scale: record.transform->SetLocalScale(glm::mix(Vector3(record.from), Vector3(record.to), eased)); break;
    case Kind::PunchScale: {
      const float swing = PunchShape::Evaluate(progress, record.vibrato, record.elasticity);
      record.transform->SetLocalScale(Vector3(record.from) + swing * Vector3(record.to));
      break;
    }
    case Kind::Color:
      if (record.setColor) record.setColor(glm::mix(record.from, record.to, eased));
      break;
    case Kind::Float:
      if (record.setFloat) record.setFloat(record.from.x * (1.0f - eased) + record.to.x * eased);
      break;
  }
}

// Writes the stored end value itself rather than a blend, so no rounding is left over. For a
// punch, `to` holds the push vector, so the resting scale is `from`.
void TweenStore::ApplyEnd(Record& record) {
  switch (record.kind) {
    case Kind::Move: record.transform->SetPosition(Vector3(record.to)); break;
    case Kind::LocalMove: record.transform->SetLocalPosition(Vector3(record.to)); break;
    case Kind::Rotate: record.transform->SetRotation(record.rotationTo); break;
    case Kind::LocalRotate: record.transform->SetLocalRotation(record.rotationTo); break;
    case Kind::Scale: record.transform->SetLocalScale(Vector3(record.to)); break;
    case Kind::PunchScale: record.transform->SetLocalScale(Vector3(record.from)); break;
    case Kind::Color:
      if (record.setColor) record.setColor(record.to);
      break;
    case Kind::Float:
      if (record.setFloat) record.setFloat(record.to.x);
      break;
  }
}

void TweenStore::Release(std::uint32_t index) {
  Record& record = _records[index];
  record.alive = false;
  // Outdates every handle to the ended tween: one made with generation 1 no longer matches once
  // the slot is at 2. On wrap-around 0 is skipped, as it is reserved for empty handles.
  if (++record.generation == 0) record.generation = 1;
  record.target.Reset();
  record.holder.Reset();
  record.key = nullptr;
  record.transform = nullptr;
  record.setFloat = nullptr;
  record.setColor = nullptr;
  _free.push_back(index);
  --_activeCount;
}

void TweenStore::Finish(std::uint32_t index, bool toEnd, bool withCallbacks) {
  Record& record = _records[index];
  if (toEnd && TargetLive(record)) ApplyEnd(record);
  // Taken out before Release, since the slot may be handed to a new tween as soon as the callback
  // runs.
  std::function<void()> callback = std::move(record.onComplete);
  record.onComplete = nullptr;
  Release(index);
  // The callback may start tweens, which can move the pool: `record` is not touched from here on.
  if (withCallbacks && callback) callback();
}

void TweenStore::Complete(const TweenHandle& handle, bool withCallbacks) {
  Record* record = Find(handle);
  if (!record) return;
  if (!TargetLive(*record)) {
    Finish(handle._index, false, false);
    return;
  }
  Finish(handle._index, true, withCallbacks);
}

void TweenStore::Kill(const TweenHandle& handle) {
  if (Find(handle)) Finish(handle._index, false, false);
}

int TweenStore::CompleteTarget(const Object& target, bool withCallbacks) {
  // Only the tweens running when the call starts: a callback's new tweens on the target keep running.
  const std::uint64_t startedBefore = _nextSerial;
  int completed = 0;
  for (std::uint32_t i = 0; i < _records.size(); ++i) {
    const Record& record = _records[i];
    // With _nextSerial at 8 on entry, serials up to 7 are completed; a tween that a callback
    // starts gets 8 or more and is skipped, even in a slot just freed.
    if (!Matches(record, target) || record.serial >= startedBefore) continue;
    Finish(i, true, withCallbacks);
    ++completed;
  }
  return completed;
}

int TweenStore::KillTarget(const Object& target) {
  int killed = 0;
  for (std::uint32_t i = 0; i < _records.size(); ++i) {
    if (!Matches(_records[i], target)) continue;
    Finish(i, false, false);
    ++killed;
  }
  return killed;
}

bool TweenStore::IsTweening(const Object& target) const {
  for (const Record& record : _records)
    if (Matches(record, target)) return true;
  return false;
}

// Releases directly instead of through Finish, so no target is written and no callback runs.
void TweenStore::KillAll() {
  for (std::uint32_t i = 0; i < _records.size(); ++i) {
    if (!_records[i].alive) continue;
    _records[i].onComplete = nullptr;
    Release(i);
  }
}

void TweenStore::DropOrphans() {
  for (std::uint32_t i = 0; i < _records.size(); ++i) {
    if (_records[i].alive && !TargetLive(_records[i])) Finish(i, false, false);
  }
}

void TweenStore::Step(float deltaTime, std::int64_t frame) {
  const float dt = std::isfinite(deltaTime) ? std::max(0.0f, deltaTime) : 0.0f;
  // Tweens started while this loop runs (from callbacks) are created in this frame and wait for the next.
  for (std::uint32_t i = 0; i < _records.size(); ++i) {
    Record& record = _records[i];
    if (!record.alive || record.createdFrame >= frame) continue;
    // Has to come before any value is written, because `transform` is a plain pointer that does
    // not notice its object's destruction.
    if (!TargetLive(record)) {
      Finish(i, false, false);
      continue;
    }
    // Capped at the duration: at 0.48 of 0.5 seconds, a step of 0.03 gives 0.5 and the tween
    // finishes.
    record.elapsed = std::min(record.elapsed + dt, record.duration);
    if (record.elapsed >= record.duration) {
      Finish(i, true, true);
      continue;
    }
    // Elapsed is below the duration here, so the divisor is above 0 and the progress below 1.
    Apply(record, record.elapsed / record.duration);
  }
}

}  // namespace Platform

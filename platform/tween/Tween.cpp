/*
 * Creates tweens and forwards the per-target calls to the one TweenStore. Each creating call reads
 * or receives the start value, acquires a slot, fills in the fields its kind uses and returns a
 * handle to that slot. No value is written to the target here; that happens when the store steps
 * or completes the tween. The slot must be filled before anything else acquires one, because
 * acquiring can move the records.
 */
#include "platform/tween/Tween.h"

#include <utility>

#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/tween/TweenStore.h"

namespace Platform {

namespace {

using Kind = TweenStore::Kind;

// Euler angles in degrees to a rotation, read exactly as Transform::SetEulerAngles reads them.
Quaternion FromEuler(const Vector3& degrees) { return Quaternion(glm::radians(degrees)); }

// A tween on a transform: the transform is its target, its object the holder.
std::uint32_t StartOn(Transform& target, Kind kind, float duration) {
  // The transform is passed twice: as the target whose life is watched and matched, and as the
  // pointer the store writes through.
  return TweenStore::Instance().Acquire(kind, &target, &target.gameObject(), &target, duration);
}

// Positions and scales share the four-component from and to fields with colours, so w is padded
// with 0 and dropped again when the value is applied.
TweenHandle Vector(Transform& target, Kind kind, const Vector3& from, const Vector3& to, float duration) {
  TweenStore& store = TweenStore::Instance();
  const std::uint32_t index = StartOn(target, kind, duration);
  store.At(index).from = Vector4(from, 0.0f);
  store.At(index).to = Vector4(to, 0.0f);
  return store.HandleOf(index);
}

TweenHandle Rotation(Transform& target, Kind kind, const Quaternion& from, const Quaternion& to, float duration) {
  TweenStore& store = TweenStore::Instance();
  const std::uint32_t index = StartOn(target, kind, duration);
  store.At(index).rotationFrom = from;
  // The end rotation is written to the transform as stored when the tween finishes, and the
  // interpolation takes its angle from a dot product, so a caller's quaternion is brought to unit
  // length here.
  store.At(index).rotationTo = glm::normalize(to);
  return store.HandleOf(index);
}

// The scene object a target belongs to, when it belongs to one (components, transforms).
GameObject* HolderOf(Object& owner) {
  // For any other kind of object the result is nullptr, and the tween then depends on the life of
  // the owner alone.
  if (auto* component = dynamic_cast<Component*>(&owner)) return &component->gameObject();
  if (auto* transform = dynamic_cast<Transform*>(&owner)) return &transform->gameObject();
  return nullptr;
}

}  // namespace

TweenHandle Tween::Move(Transform& target, Vector3 to, float duration) {
  // The start value is read now, not at the first step, so later changes to the transform do not
  // shift the path.
  return Vector(target, Kind::Move, target.position(), to, duration);
}

TweenHandle Tween::LocalMove(Transform& target, Vector3 to, float duration) {
  return Vector(target, Kind::LocalMove, target.localPosition(), to, duration);
}

TweenHandle Tween::Rotate(Transform& target, Quaternion to, float duration) {
  return Rotation(target, Kind::Rotate, target.rotation(), to, duration);
}

TweenHandle Tween::Rotate(Transform& target, Vector3 eulerDegrees, float duration) {
  return Rotate(target, FromEuler(eulerDegrees), duration);
}

TweenHandle Tween::LocalRotate(Transform& target, Quaternion to, float duration) {
  return Rotation(target, Kind::LocalRotate, target.localRotation(), to, duration);
}

TweenHandle Tween::LocalRotate(Transform& target, Vector3 eulerDegrees, float duration) {
  return LocalRotate(target, FromEuler(eulerDegrees), duration);
}

TweenHandle Tween::Scale(Transform& target, Vector3 to, float duration) {
  return Vector(target, Kind::Scale, target.localScale(), to, duration);
}

TweenHandle Tween::PunchScale(Transform& target, Vector3 punch, float duration, int vibrato, float elasticity) {
  TweenStore& store = TweenStore::Instance();
  const std::uint32_t index = StartOn(target, Kind::PunchScale, duration);
  TweenStore::Record& record = store.At(index);
  // Here from is the rest scale and to is an offset, not a goal: a scale of 1 with a punch of 0.2
  // first peaks at 1.2 and ends at 1.
  record.from = Vector4(target.localScale(), 0.0f);
  record.to = Vector4(punch, 0.0f);
  record.vibrato = vibrato;
  record.elasticity = elasticity;
  return store.HandleOf(index);
}

TweenHandle Tween::ColorOf(Object& owner, Platform::Color from, Platform::Color to, float duration,
                           std::function<void(const Platform::Color&)> setter) {
  TweenStore& store = TweenStore::Instance();
  // No transform is passed, since colour tweens write only through the setter. The owner serves
  // for the life check and for per-target calls.
  const std::uint32_t index = store.Acquire(Kind::Color, &owner, HolderOf(owner), nullptr, duration);
  TweenStore::Record& record = store.At(index);
  record.from = from;
  record.to = to;
  record.setColor = std::move(setter);
  return store.HandleOf(index);
}

TweenHandle Tween::Float(float from, float to, float duration, std::function<void(float)> setter) {
  TweenStore& store = TweenStore::Instance();
  // Without a target the store treats the tween as live until it ends, and Complete, Kill and
  // IsTweening for an object cannot match it; only its handle or KillAll can stop it early.
  const std::uint32_t index = store.Acquire(Kind::Float, nullptr, nullptr, nullptr, duration);
  TweenStore::Record& record = store.At(index);
  // A number travels in x alone; the other components are unused by this kind.
  record.from = Vector4(from, 0.0f, 0.0f, 0.0f);
  record.to = Vector4(to, 0.0f, 0.0f, 0.0f);
  record.setFloat = std::move(setter);
  return store.HandleOf(index);
}

TweenHandle Tween::Float(Object& owner, float from, float to, float duration, std::function<void(float)> setter) {
  TweenStore& store = TweenStore::Instance();
  // Passing the owner makes the tween findable by Kill(owner) and ends it once the owner, or the
  // scene object holding it, is gone.
  const std::uint32_t index = store.Acquire(Kind::Float, &owner, HolderOf(owner), nullptr, duration);
  TweenStore::Record& record = store.At(index);
  record.from = Vector4(from, 0.0f, 0.0f, 0.0f);
  record.to = Vector4(to, 0.0f, 0.0f, 0.0f);
  record.setFloat = std::move(setter);
  return store.HandleOf(index);
}

int Tween::Complete(const Object& target, bool withCallbacks) {
  return TweenStore::Instance().CompleteTarget(target, withCallbacks);
}

int Tween::Kill(const Object& target) { return TweenStore::Instance().KillTarget(target); }

bool Tween::IsTweening(const Object& target) { return TweenStore::Instance().IsTweening(target); }

int Tween::ActiveCount() { return TweenStore::Instance().ActiveCount(); }

void Tween::KillAll() { TweenStore::Instance().KillAll(); }

}  // namespace Platform

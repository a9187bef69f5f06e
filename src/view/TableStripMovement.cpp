#include "view/TableStripMovement.h"

#include <cmath>
#include <limits>

#include "platform/core/Exceptions.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Time.h"
#include "platform/tween/Tween.h"
#include "services/PauseManager.h"

namespace VelmoraView {

using Platform::Transform;
using Platform::Vector3;

TableStripMovement::StripSlot::StripSlot(Transform& item, Platform::BezierPath& path, float startDistance)
    : _item(&item), _path(&path), _distance(startDistance) {}

void TableStripMovement::StripSlot::Move(float deltaTime) {
  const float length = _path->Length();
  const float advanced = _distance + deltaTime;
  // Below the length and not negative, the remainder is the value itself: the call is spared.
  _distance = length > 0.0f ? (advanced >= 0.0f && advanced < length ? advanced : std::fmod(advanced, length)) : 0.0f;
  if (_distance < 0.0f) _distance += length;
  Vector3 point(0.0f);
  Platform::Quaternion rotation(1.0f, 0.0f, 0.0f, 0.0f);
  _path->GetPointAndRotationAtDistance(_distance, point, rotation);
  _item->SetPosition(point);
  rotation.x = 0.0f;
  rotation.z = 0.0f;
  const float norm = std::sqrt(rotation.w * rotation.w + rotation.y * rotation.y);
  _item->SetRotation(norm > 0.0f ? Platform::Quaternion(rotation.w / norm, 0.0f, rotation.y / norm, 0.0f)
                                 : Platform::Quaternion(1.0f, 0.0f, 0.0f, 0.0f));
}

void TableStripMovement::StripSlot::Bind(Transform& other) {
  _bindedTransform = &other;
  other.SetParent(_item, true);
  Platform::Tween::LocalMove(other, Vector3(0.0f), BindDuration);
}

bool TableStripMovement::StripSlot::Unbind(Transform& other) {
  if (_bindedTransform.Get() != &other) return false;
  other.SetParent(nullptr, true);
  _bindedTransform = nullptr;
  return true;
}

TableStripMovement::TableStripMovement(Platform::BezierPath* path, Platform::PrefabPtr tableSlot, float speed,
                                       float maxDistance)
    : _speed(speed), _tableSlot(std::move(tableSlot)), _path(path), _maxDistance(maxDistance) {}

Platform::BezierPath& TableStripMovement::Path() const {
  if (!_path) throw Platform::NullReferenceException("The belt has no path");
  return *_path;
}

void TableStripMovement::Init(int count) {
  if (!_tableSlot) throw Platform::NullReferenceException("The belt has no slot template");
  Platform::BezierPath& path = Path();
  _items.clear();
  _items.reserve(count > 0 ? static_cast<std::size_t>(count) : 0u);
  const float length = path.Length();
  for (int i = 0; i < count; ++i) {
    Platform::GameObject* copy = Platform::Instantiate(*_tableSlot, &transform());
    StripSlot slot(copy->transform(), path, (length / static_cast<float>(count)) * static_cast<float>(i));
    slot.Move(0.0f);
    _items.push_back(slot);
  }
}

void TableStripMovement::Update() {
  if (PauseManagerUtil::PauseManager::IsPaused()) return;
  const float delta = _speed * Platform::Time::deltaTime();
  for (StripSlot& slot : _items) slot.Move(delta);
}

TableStripMovement::StripSlot* TableStripMovement::GetNearestSlot(Vector3 fromPosition, float& minDistance) {
  const Vector3 onPath = Path().GetClosestPointOnPath(fromPosition);
  minDistance = std::numeric_limits<float>::max();
  StripSlot* chosen = nullptr;
  for (StripSlot& slot : _items) {
    if (!slot.IsFree()) continue;
    const float distance = glm::distance(slot.Position(), onPath);
    if (distance < minDistance) {
      minDistance = distance;
      chosen = &slot;
    }
  }
  return chosen;
}

bool TableStripMovement::TryAddByDistance(Transform& item) {
  float distance = 0.0f;
  StripSlot* slot = GetNearestSlot(item.position(), distance);
  if (!slot || distance > _maxDistance) return false;
  slot->Bind(item);
  return true;
}

void TableStripMovement::AddForce(Transform& item) {
  float distance = 0.0f;
  StripSlot* slot = GetNearestSlot(item.position(), distance);
  if (!slot) throw Platform::InvalidOperationException("Can't add item to strip");
  slot->Bind(item);
}

void TableStripMovement::Remove(Transform& item) {
  for (StripSlot& slot : _items) {
    if (slot.Unbind(item)) return;
  }
  throw Platform::InvalidOperationException("Item not found");
}

}  // namespace VelmoraView

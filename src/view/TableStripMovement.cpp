#include "view/TableStripMovement.h"

#include <cmath>
#include <limits>

#include "platform/core/Exceptions.h"
#include "platform/render/RenderSystem.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Time.h"
#include "platform/tween/Tween.h"
#include "services/PauseManager.h"

namespace VelmoraView {

using Platform::Transform;
using Platform::Vector3;

TableStripMovement::StripSlot::StripSlot(Transform& item, Platform::BezierPath& path, float startDistance)
    : _item(&item), _path(&path), _distance(startDistance) {}

namespace {

// The turn about the vertical axis that points +Z along the level part of `direction`; false when the
// direction is (nearly) vertical. The half angle's cosine and sine are proportional to (1 + c, s) for
// the full angle's (c, s); near the back, where 1 + c loses its digits, to (|s|, sign(s) (1 - c)).
bool Heading(Vector3 direction, Platform::Quaternion& heading) {
  const float level = std::sqrt(direction.x * direction.x + direction.z * direction.z);
  if (!(level > 1e-6f)) return false;
  const float c = direction.z / level;
  const float s = direction.x / level;
  const float w = c >= 0.0f ? 1.0f + c : std::abs(s);
  const float y = c >= 0.0f ? s : std::copysign(1.0f - c, s);
  const float norm = std::sqrt(w * w + y * y);
  heading = Platform::Quaternion(w / norm, 0.0f, y / norm, 0.0f);
  return true;
}

}  // namespace

void TableStripMovement::StripSlot::Move(float deltaTime) {
  Frame frame;
  frame.curve = &_path->curve();
  Move(deltaTime, frame);
}

void TableStripMovement::StripSlot::Move(float deltaTime, const Frame& frame, bool lazy) {
  const Platform::ClosedBezierCurve& curve = *frame.curve;
  const float length = curve.Length();
  const float advanced = _distance + deltaTime;
  // Below the length and not negative, the remainder is the value itself: the call is spared.
  _distance = length > 0.0f ? (advanced >= 0.0f && advanced < length ? advanced : std::fmod(advanced, length)) : 0.0f;
  if (_distance < 0.0f) _distance += length;
  if (lazy && IsFree() && frame.belt && _item->parent() == frame.belt) {
    _unplacedFrame = &frame;
    return;
  }
  Place(frame);
}

Platform::Transform& TableStripMovement::StripSlot::Placed() const {
  // Placed with the frame it moved in, so the slot stands exactly where placing it then would have put it.
  if (_unplacedFrame) Place(*_unplacedFrame);
  return *_item;
}

void TableStripMovement::StripSlot::Place(const Frame& frame) const {
  _unplacedFrame = nullptr;
  const Platform::ClosedBezierCurve& curve = *frame.curve;
  Vector3 point(0.0f);
  Vector3 direction(0.0f, 0.0f, 1.0f);
  curve.SampleAtDistance(_distance, _span, point, direction);
  Platform::Quaternion heading(1.0f, 0.0f, 0.0f, 0.0f);
  const bool turns = Heading(direction, heading);
  if (!frame.belt || _item->parent() != frame.belt) {
    if (turns) {
      _item->SetPositionAndRotation(point, heading);
    } else {
      _item->SetPosition(point);
    }
    return;
  }
  // What SetPosition and SetRotation work out, with the belt's side of it done once a frame.
  _item->SetLocalPosition(Vector3(frame.worldToBelt * Platform::Vector4(point, 1.0f)));
  if (turns) _item->SetLocalRotation(frame.turnToBelt * glm::normalize(heading));
}

void TableStripMovement::StripSlot::Bind(Transform& other) {
  _bindedTransform = &other;
  other.SetParent(&Placed(), true);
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
  // Kept in the component: a slot left unplaced is placed later with the frame it last moved in.
  StripSlot::Frame& frame = _frame;
  frame.curve = &Path().curve();
  frame.belt = &transform();
  frame.worldToBelt = transform().worldToLocalMatrix();
  frame.turnToBelt = glm::inverse(transform().rotation());
  // While nothing is drawn, a slot that carries nothing is placed only when looked at.
  const bool lazy = !Platform::RenderSystem::FramesAreDrawn();
  for (StripSlot& slot : _items) slot.Move(delta, frame, lazy);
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

#pragma once
// The moving belt of a conveyor table: a ring of evenly spaced slots gliding along a closed path at a
// constant speed. A dish is put on the belt by binding it to a free slot near it and rides with that
// slot (as its child) until it is taken off.
#include <vector>
#include "platform/math/BezierPath.h"
#include "platform/scene/Component.h"
#include "platform/scene/Prefab.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Transform.h"

namespace VelmoraView {

class TableStripMovement : public Platform::Component {
public:
  class StripSlot {
  public:
    StripSlot(Platform::Transform& item, Platform::BezierPath& path, float startDistance);

    // Free when nothing is bound or the bound dish's object has been destroyed.
    bool IsFree() const { return !_bindedTransform.IsLive(); }
    float Distance() const { return _distance; }
    Platform::Vector3 Position() const { return Placed().position(); }
    Platform::Transform& Item() const { return Placed(); }
    Platform::Transform* Binded() const { return _bindedTransform.Get(); }

    // Advances along the path (wrapping) and places the slot object there, turned about the
    // vertical axis only, facing the level part of the direction of travel.
    void Move(float deltaTime);
    // What every slot of a frame shares: the path's curve and the way from the world into the space
    // of the belt, the slots' parent.
    struct Frame {
      const Platform::ClosedBezierCurve* curve = nullptr;
      const Platform::Transform* belt = nullptr;
      Platform::Matrix4 worldToBelt{1.0f};
      Platform::Quaternion turnToBelt{1.0f, 0.0f, 0.0f, 0.0f};
    };
    // The same for one frame of the belt. With `lazy`, a slot that carries nothing only advances and
    // is placed when it is next looked at (nothing else reads it while frames are not drawn).
    void Move(float deltaTime, const Frame& frame, bool lazy = false);
    // The dish becomes a child of the slot, keeping its world position, and glides onto it.
    void Bind(Platform::Transform& other);
    // Detaches the dish to the scene root when it is the bound one.
    bool Unbind(Platform::Transform& other);

  private:
    // The slot object, placed first where the slot has got to when its placement was left for later.
    Platform::Transform& Placed() const;
    void Place(const Frame& frame) const;

    Platform::Transform* _item;
    Platform::BezierPath* _path;
    Platform::Ref<Platform::Transform> _bindedTransform;
    float _distance;
    mutable int _span = -1;  // where on the curve's distance table the slot was found last
    mutable const Frame* _unplacedFrame = nullptr;  // the belt's frame of the last move, while not placed there
  };

  static constexpr float BindDuration = 0.5f;

  TableStripMovement() = default;
  TableStripMovement(Platform::BezierPath* path, Platform::PrefabPtr tableSlot, float speed = 1.0f,
                     float maxDistance = 0.5f);

  // Builds `count` slots spread evenly over the path. Called once by the table.
  void Init(int count);
  // Binds the dish to the nearest free slot when that slot lies within the reach; false otherwise.
  bool TryAddByDistance(Platform::Transform& item);
  // Binds the dish to the nearest free slot at any distance; "Can't add item to strip" when none is free.
  void AddForce(Platform::Transform& item);
  // "Item not found" when no slot holds the dish.
  void Remove(Platform::Transform& item);
  // The nearest free slot to the path point closest to `fromPosition`, and its distance; nullptr when
  // every slot is taken. On a tie the earlier slot wins.
  StripSlot* GetNearestSlot(Platform::Vector3 fromPosition, float& minDistance);

  const std::vector<StripSlot>& Items() const { return _items; }
  float Speed() const { return _speed; }
  float MaxDistance() const { return _maxDistance; }

protected:
  void Update() override;

private:
  Platform::BezierPath& Path() const;

  float _speed = 1.0f;
  Platform::PrefabPtr _tableSlot;
  Platform::Ref<Platform::BezierPath> _path;
  float _maxDistance = 0.5f;
  std::vector<StripSlot> _items;
  StripSlot::Frame _frame;  // the last frame's, kept for the slots placed later
};

}  // namespace VelmoraView

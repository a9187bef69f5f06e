#pragma once
// The shared base of guests and chairs that light up while the player chooses where to seat a guest.
// Drawing is the outline renderers' business; this only switches them.
#include <vector>

#include "platform/core/Pool.h"
#include "platform/render/Outline.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "view/IOutlineObject.h"

namespace VelmoraView {

class OutlineObject : public Platform::Component, public virtual IOutlineObject {
public:
  OutlineObject() = default;
  explicit OutlineObject(std::vector<Platform::Outline*> outlines);
  OutlineObject(Platform::Outline* const* first, Platform::Outline* const* last);

  void SetOutlines(std::vector<Platform::Outline*> outlines);
  void EnableOutline() override;
  void DisableOutline() override;
  // True once the component has been destroyed (a plain holder uses it to tell a guest that left).
  bool IsOutlineDestroyed() const { return _destroyed; }
  // True while at least one outline renderer is switched on.
  bool IsOutlined() const;

protected:
  void OnDestroy() override;

private:
  void Switch(bool on);

  std::vector<Platform::Ref<Platform::Outline>, Platform::Detail::PoolAllocator<Platform::Ref<Platform::Outline>>> _outlines;  // from the pools: guests bring one
  bool _destroyed = false;
};

}  // namespace VelmoraView

#pragma once
// The number in a chef's bubble; the bubble is hidden at 0.
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"

namespace VelmoraView {

class ChefDialogView : public Platform::Component {
public:
  ChefDialogView() = default;
  ChefDialogView(Platform::Canvas* canvas, Platform::Text* dirtyCount) : _canvas(canvas), _dirtyCount(dirtyCount) {}

  void Render(int dirtyCount);

  bool BubbleShown() const;
  const Platform::Text* Label() const { return _dirtyCount.Get(); }

private:
  Platform::Ref<Platform::Canvas> _canvas;
  Platform::Ref<Platform::Text> _dirtyCount;
};

}  // namespace VelmoraView

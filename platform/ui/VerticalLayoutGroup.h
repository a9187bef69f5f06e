#pragma once
// VerticalLayoutGroup: stacks the active children that have a RectTransform from the top down, inside
// this element's rectangle less the padding, with `spacing` between them; their anchors and
// anchoredPosition are then ignored.
//
// Widths: with childControlWidth each child gets the whole inner width; otherwise it keeps its own
// (sizeDelta.x) and sits left, centred or right after childAlignment. Heights: with childControlHeight
// a child with a Text takes the text's preferred height, any other child keeps sizeDelta.y; with
// childForceExpandHeight as well, the leftover height is shared out equally. Without the force, a
// stack shorter than the inner height sits at the top, middle or bottom after childAlignment.
#include "platform/scene/Component.h"
#include "platform/ui/TextAnchor.h"

namespace Platform {

struct Padding {
  float left = 0.0f;
  float right = 0.0f;
  float top = 0.0f;
  float bottom = 0.0f;
};

class VerticalLayoutGroup : public Component {
public:
  float spacing() const { return _spacing; }
  void SetSpacing(float spacing) { _spacing = spacing; }
  const Padding& padding() const { return _padding; }
  void SetPadding(Padding padding) { _padding = padding; }
  TextAnchor childAlignment() const { return _childAlignment; }
  void SetChildAlignment(TextAnchor alignment) { _childAlignment = alignment; }
  bool childControlWidth() const { return _childControlWidth; }
  void SetChildControlWidth(bool value) { _childControlWidth = value; }
  bool childControlHeight() const { return _childControlHeight; }
  void SetChildControlHeight(bool value) { _childControlHeight = value; }
  bool childForceExpandHeight() const { return _childForceExpandHeight; }
  void SetChildForceExpandHeight(bool value) { _childForceExpandHeight = value; }

private:
  float _spacing = 0.0f;
  Padding _padding;
  TextAnchor _childAlignment = TextAnchor::UpperLeft;
  bool _childControlWidth = true;
  bool _childControlHeight = false;
  bool _childForceExpandHeight = false;
};

}  // namespace Platform

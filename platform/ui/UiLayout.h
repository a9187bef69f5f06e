#pragma once
// UiLayout: the interface's layout pass. It walks every enabled root canvas in draw order, computes
// each RectTransform's rectangle (and a world canvas's placement), and either lists what to draw or
// collects the elements under a pointer. The interface system runs it at the end of every frame for
// the renderer; hit tests run it again so they see the current layout. Nothing allocates once the
// lists have grown to their working size.
#include <vector>

#include "platform/core/Math.h"
#include "platform/ui/UIHit.h"
#include "platform/ui/UiDrawItem.h"

namespace Platform {

class UiLayout {
public:
  // Lays out and rebuilds the draw list.
  static void BuildDrawList();
  // What to draw, back to front, as of the last BuildDrawList.
  static const std::vector<UiDrawItem>& drawList();
  // Lays out only.
  static void Refresh();
  // Lays out and lists the elements under a screen point, front to back.
  static void Hit(Vector2 pointer, std::vector<UIHit>& out);
  // Number of passes run so far; an element laid out by the latest pass carries this number.
  static unsigned currentPass();
  // Drops the draw list (scene unload: its pointers would dangle).
  static void ClearDrawList();
  // Whether the interface system lays out and lists what to draw at the end of every frame (the
  // default). A run that draws nothing turns it off; whoever then reads a layout calls Refresh first.
  static void SetFrameLayout(bool everyFrame);
  static bool frameLayout();
};

}  // namespace Platform

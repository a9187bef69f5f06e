/*
 * Shows the bubble for any count other than 0 and updates its text even when hiding it; a missing
 * label or canvas is skipped.
 */
#include "view/ChefDialogView.h"

#include <string>

#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"

namespace VelmoraView {

void ChefDialogView::Render(int dirtyCount) {
  if (_dirtyCount) _dirtyCount->SetText(std::to_string(dirtyCount));
  if (_canvas) _canvas->SetEnabled(dirtyCount != 0);
}

bool ChefDialogView::BubbleShown() const { return _canvas && _canvas->enabled(); }

}  // namespace VelmoraView

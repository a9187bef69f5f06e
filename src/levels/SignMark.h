#pragma once
// SignMark: a price sign over a buy spot among the floating marks. A sign stays where it stands; the
// guests' marks and the coin popups rise above its plate, badge and word where they would cover them.
#include "levels/MarkLayout.h"
#include "platform/physics/Camera.h"
#include "platform/scene/Component.h"
#include "platform/ui/Canvas.h"

namespace VelmoraLevels {

class SignMark : public Platform::Component {
public:
  explicit SignMark(Platform::Canvas* canvas) : _canvas(canvas) {}

  bool Shows() const { return _canvas && _canvas->isActiveAndEnabled(); }
  // The sign's parts on the screen: its plate (part 0) and each shown element laid directly on it.
  int PartCount() const;
  bool Part(int index, const Platform::Camera& camera, MarkLayout::ScreenRect& rect) const;

protected:
  void OnEnable() override;
  void OnDisable() override;

private:
  Platform::Canvas* _canvas;
};

}  // namespace VelmoraLevels

#pragma once
// The chair-group bubble over a waiting guest: the group's icon, and a red shake when the player picks
// a chair outside the group.
#include <string>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"

namespace VelmoraView {

class RequiredChairView : public Platform::Component {
public:
  RequiredChairView() = default;
  RequiredChairView(Platform::Canvas* canvas, Platform::Image* background, Platform::Image* icon);

  void Render(const std::string& icon);
  void Hide();
  void ShowWarning();
  bool IsShown() const { return _canvas && _canvas->enabled(); }
  Platform::Image* Background() const { return _background.Get(); }
  Platform::Image* IconImage() const { return _icon.Get(); }

protected:
  void Awake() override;

private:
  Platform::Ref<Platform::Canvas> _canvas;
  Platform::Ref<Platform::Image> _background;
  Platform::Ref<Platform::Image> _icon;
};

}  // namespace VelmoraView

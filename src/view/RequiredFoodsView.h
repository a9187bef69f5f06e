#pragma once
// The bubble above a seated guest: the wanted dish's icon or the number of dishes still wanted, and a
// radial timer of the dish being eaten. Mirrored on the left half of the floor.
#include <string>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace VelmoraView {

class RequiredFoodsView : public Platform::Component {
public:
  struct Settings {
    Platform::Image* dialog = nullptr;
    Platform::Image* icon = nullptr;
    Platform::Image* timer = nullptr;
    Platform::Text* valueText = nullptr;
  };

  RequiredFoodsView() = default;
  explicit RequiredFoodsView(Settings settings);

  void Init(const std::string& icon);
  void Init(int foodCount);
  void UpdateFoodCount(int value);
  void UpdateTimer(float normalizedValue);
  void Show();
  void Hide();
  void SetupDialogIcon();

  bool IsShown() const;
  Platform::Text* ValueText() const { return _valueText.Get(); }
  Platform::Image* Icon() const { return _icon.Get(); }
  Platform::Image* Timer() const { return _timer.Get(); }
  Platform::Image* Dialog() const { return _dialog.Get(); }

protected:
  void Awake() override;

private:
  Platform::Ref<Platform::Image> _dialog;
  Platform::Ref<Platform::Image> _icon;
  Platform::Ref<Platform::Image> _timer;
  Platform::Ref<Platform::Text> _valueText;
  Platform::Ref<Platform::Canvas> _selfCanvas;
};

}  // namespace VelmoraView

#pragma once
// One row of the level selection screen: picture, name, price, and the locked, buyable and bought
// states with the buy and enter buttons. A bought row shows no price; the open level's row says so.
#include <memory>
#include "levels/IDataProvider.h"
#include "platform/core/Event.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace VelmoraLevels::View {

class LevelItemView : public Platform::Component {
public:
  static constexpr const char* LockedName = "???";

  struct Settings {
    Platform::Image* icon = nullptr;
    Platform::Text* name = nullptr;
    Platform::Text* price = nullptr;
    Platform::Image* lockedImage = nullptr;
    Platform::Image* youHereImage = nullptr;
    Platform::Text* youHereLabel = nullptr;  // the marker's words, shown with it
    Platform::Image* lockMask = nullptr;
    Platform::Button* unlockButton = nullptr;
    Platform::Button* selectButton = nullptr;
  };

  LevelItemView() = default;
  explicit LevelItemView(const Settings& settings);

  Platform::Sink<LevelItemView&> UnlockClicked() { return _unlockClicked; }
  Platform::Sink<LevelItemView&> SelectClicked() { return _selectClicked; }
  // A tap on the unlock button while the player cannot afford the level.
  Platform::Sink<LevelItemView&> UnlockRefused() { return _unlockRefused; }

  // The level shown in this row (kept by the screen that built the row).
  const Data::IDataProvider* DataProvider() const { return _dataProvider; }

  void Init(const Data::IDataProvider& dataProvider);
  void RenderLocked();
  void RenderAviable();
  void RenderUnlocked();
  void SetInteractable(bool value);

  // Whether this row's level is the open scene (plain equality of the scene paths).
  bool IsOpenScene() const;

  Platform::Button* UnlockButton() const { return _unlockButton.Get(); }
  Platform::Button* SelectButton() const { return _selectButton.Get(); }
  Platform::Text* NameLabel() const { return _name.Get(); }
  Platform::Text* PriceLabel() const { return _price.Get(); }
  Platform::Image* LockedImage() const { return _lockedImage.Get(); }
  Platform::Image* YouHereImage() const { return _youHereImage.Get(); }
  Platform::Text* YouHereLabel() const { return _youHereLabel.Get(); }
  Platform::Image* LockMask() const { return _lockMask.Get(); }
  Platform::Image* Icon() const { return _icon.Get(); }

protected:
  void OnEnable() override;
  void OnDisable() override;

private:
  const Data::IDataProvider& Level() const;

  Platform::Ref<Platform::Image> _icon;
  Platform::Ref<Platform::Text> _name;
  Platform::Ref<Platform::Text> _price;
  Platform::Ref<Platform::Image> _lockedImage;
  Platform::Ref<Platform::Image> _youHereImage;
  Platform::Ref<Platform::Text> _youHereLabel;
  Platform::Ref<Platform::Image> _lockMask;
  Platform::Ref<Platform::Button> _unlockButton;
  Platform::Ref<Platform::Button> _selectButton;
  const Data::IDataProvider* _dataProvider = nullptr;
  // The name's colour in full view: the row template's own, so names stay readable on the row.
  Platform::Color _nameColor{1.0f};
  Platform::Connection _unlockClick;
  Platform::Connection _unlockRefusedClick;
  Platform::Connection _selectClick;
  Platform::Event<LevelItemView&> _unlockClicked;
  Platform::Event<LevelItemView&> _selectClicked;
  Platform::Event<LevelItemView&> _unlockRefused;
};

}  // namespace VelmoraLevels::View

#pragma once
// The level selection screen: one row per level of the database, bought in order from the top; the
// first level is owned from the start. The world is paused while it is open.
#include <memory>
#include <vector>
#include "levels/ILevelPaySource.h"
#include "levels/ISelectLevelsCanvasHandler.h"
#include "levels/LevelItemView.h"
#include "levels/LevelsDataBase.h"
#include "platform/core/BigInteger.h"
#include "platform/scene/Component.h"
#include "platform/scene/Prefab.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Button.h"

namespace VelmoraLevels {

class SelectLevelsCanvas : public Platform::Component {
public:
  struct Settings {
    std::shared_ptr<const Data::LevelsDataBase> dataBase;
    Platform::PrefabPtr viewTemplate;  // root carries a LevelItemView
    Platform::Transform* container = nullptr;
    Platform::Component* handlerRef = nullptr;  // must implement ISelectLevelsCanvasHandler
    Platform::Button* closeButton = nullptr;
  };

  SelectLevelsCanvas() = default;
  explicit SelectLevelsCanvas(Settings settings);

  // Pauses the world, then hands the pay source to the handler.
  void Init(std::shared_ptr<ILevelPaySource> levelPaySource);
  void UpdateContentInteractable(const Platform::BigInteger& money);
  // Resumes the world and destroys the screen.
  void OnCloseButtonClicked();

  const std::vector<View::LevelItemView*>& Views() const { return _views; }
  Platform::Button* CloseButton() const { return _closeButton.Get(); }

protected:
  void OnEnable() override;
  void OnDisable() override;

private:
  ISelectLevelsCanvasHandler& Handler() const;

  std::shared_ptr<const Data::LevelsDataBase> _dataBase;
  Platform::PrefabPtr _viewTemplate;
  Platform::Ref<Platform::Transform> _container;
  Platform::Ref<Platform::Component> _handlerRef;
  Platform::Ref<Platform::Button> _closeButton;
  std::vector<View::LevelItemView*> _views;
  Platform::Ref<ISelectLevelsCanvasHandler> _handler;
  std::vector<Platform::Connection> _rowConnections;
  Platform::Connection _closeClick;
};

}  // namespace VelmoraLevels

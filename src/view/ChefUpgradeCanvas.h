#pragma once
// The chef upgrade screen: the chef's portrait and name, a vertical list of rows (cooking time, a
// spacer, one row per recipe) and a close button. One instance per open screen; closing raises Closed
// and destroys the screen with its rows.
#include <memory>
#include <string>
#include <vector>
#include "platform/core/BigInteger.h"
#include "platform/core/Event.h"
#include "platform/scene/Component.h"
#include "platform/scene/Prefab.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "view/ICookTimeDataProvider.h"
#include "view/ICookTimeUpgradeView.h"
#include "view/IRecipeItemDataProvider.h"
#include "view/IRecipeItemView.h"
#include "view/IUpgradeItemView.h"

namespace VelmoraView {

class ChefUpgradeCanvas : public Platform::Component {
public:
  struct Settings {
    Platform::Image* chefImage = nullptr;
    Platform::Text* chefName = nullptr;
    Platform::PrefabPtr recipeTemplate;       // root carries a RecipeItemView
    Platform::PrefabPtr spaceLineTemplate;
    Platform::PrefabPtr cookTimeUpgradeTemplate;  // root carries a CookTimeUpgradeView
    Platform::Transform* itemContainer = nullptr;
    Platform::Button* closeButton = nullptr;
  };

  ChefUpgradeCanvas() = default;
  explicit ChefUpgradeCanvas(Settings settings);

  Platform::Sink<ChefUpgradeCanvas&> Closed() { return _closed; }

  void Init(const std::string& chefName, const std::string& chefIcon);
  void CreateSpaceLine();
  IRecipeItemView& CreateRecipeItem(const std::string& icon, const std::string& name,
                                    std::shared_ptr<IRecipeItemDataProvider> dataProvider);
  ICookTimeUpgradeView& CreateCookTimeUpgrade(std::shared_ptr<ICookTimeDataProvider> dataProvider);
  // Every row, in creation order, is interactable exactly when the balance covers its price (and,
  // while the screen is focused on one row, only that row).
  void UpdateContentInteractable(const Platform::BigInteger& softCurrency);
  // Keeps every row but `row` unusable while the tutorial asks for that row's button; nullptr ends it.
  void FocusOn(const IUpgradeItemView* row);

  // The cooking-time row and the first recipe row, or nullptr before they are made.
  IUpgradeItemView* CookTimeRow() const;
  IUpgradeItemView* FirstRecipeRow() const;
  // The button a row shows now (a recipe row's unlock or upgrade button), or nullptr when it shows none.
  static Platform::RectTransform* ShownButton(const IUpgradeItemView& row);

  // The close step: Closed, then the screen's object is destroyed.
  void Close();

  Platform::Button* CloseButton() const { return _closeButton.Get(); }
  Platform::Transform* ItemContainer() const { return _itemContainer.Get(); }
  int RowCount() const { return static_cast<int>(_views.size()); }

protected:
  void OnEnable() override;
  void OnDisable() override;

private:
  Platform::GameObject* CreateRow(const Platform::PrefabPtr& prefab, const char* what);

  Platform::Ref<Platform::Image> _chefImage;
  Platform::Ref<Platform::Text> _chefName;
  Platform::PrefabPtr _template;
  Platform::PrefabPtr _spaceLineTemplate;
  Platform::PrefabPtr _cookTimeUpgradeTemplate;
  Platform::Ref<Platform::Transform> _itemContainer;
  Platform::Ref<Platform::Button> _closeButton;
  std::vector<Platform::Ref<IUpgradeItemView>> _views;
  const IUpgradeItemView* _focus = nullptr;
  Platform::BigInteger _balance;  // of the last UpdateContentInteractable
  Platform::Connection _closeClick;
  Platform::Event<ChefUpgradeCanvas&> _closed;
};

}  // namespace VelmoraView

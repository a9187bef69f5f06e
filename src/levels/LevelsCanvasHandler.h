#pragma once
// Buys and enters levels from the selection screen's rows.
#include <memory>
#include <vector>
#include "levels/ISelectLevelsCanvasHandler.h"
#include "levels/LevelItemView.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace VelmoraLevels {

class LevelsCanvasHandler : public Platform::Component, public ISelectLevelsCanvasHandler {
public:
  void Init(const std::vector<View::LevelItemView*>& views) override;
  void Init(std::shared_ptr<ILevelPaySource> paySource) override;
  // Every row's unlock button is interactable exactly when the money covers the row's price.
  void UpdateContentInteractable(const Platform::BigInteger& money) override;
  // Pays (nothing when the store already holds the level), records the level as bought, shows it
  // bought (with a celebration) and makes the next row buyable.
  void OnUnlockButtonClicked(View::LevelItemView& view) override;
  // Resumes the world and opens the row's level in place of this scene. A level that is refused
  // (a file with faults) leaves this scene and the screen as they were, with a red cross at the tap.
  void OnSelectButtonClicked(View::LevelItemView& view) override;
  // Not enough coins: the tap-error cross where the finger lifted.
  void OnUnlockRefused(View::LevelItemView& view) override;

private:
  // A red cross at the tap.
  static void ShowRefusal();
  static void Celebrate(const View::LevelItemView& view);

  std::vector<Platform::Ref<View::LevelItemView>> _views;
  std::shared_ptr<ILevelPaySource> _paySource;
};

}  // namespace VelmoraLevels

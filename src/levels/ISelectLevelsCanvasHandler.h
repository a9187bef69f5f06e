#pragma once
// What the level selection screen hands its rows and clicks to.
#include <memory>
#include <vector>
#include "levels/ILevelPaySource.h"
#include "platform/core/BigInteger.h"

namespace VelmoraLevels {

namespace View {
class LevelItemView;
}

class ISelectLevelsCanvasHandler {
public:
  virtual ~ISelectLevelsCanvasHandler() = default;
  virtual void Init(const std::vector<View::LevelItemView*>& views) = 0;
  virtual void Init(std::shared_ptr<ILevelPaySource> paySource) = 0;
  virtual void UpdateContentInteractable(const Platform::BigInteger& money) = 0;
  virtual void OnUnlockButtonClicked(View::LevelItemView& view) = 0;
  virtual void OnSelectButtonClicked(View::LevelItemView& view) = 0;
  // A tap on a row's unlock button while the player cannot afford it.
  virtual void OnUnlockRefused(View::LevelItemView& view) = 0;
};

}  // namespace VelmoraLevels

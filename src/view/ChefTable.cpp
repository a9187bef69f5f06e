/*
 * Turns the triggers a chef announces into props on the table. While enabled it listens to
 * ChefAnimation, looks each name up in the map that Awake fills, hides all props and calls the
 * matching method to show one.
 */
#include "view/ChefTable.h"

#include "platform/scene/GameObject.h"
#include "view/ChefAnimation.h"

namespace VelmoraView {

ChefTable::ChefTable(ChefAnimation* chefAnimation, Platform::GameObject* bowl, Platform::GameObject* fish,
                     Platform::GameObject* sculptPiece)
    : _chefAnimation(chefAnimation), _bowl(bowl), _fish(fish), _sculptPiece(sculptPiece) {}

void ChefTable::Awake() {
  _triggerActions = {{ChefAnimation::Params::Cutting, &ChefTable::Cutting},
                     {ChefAnimation::Params::Mixing, &ChefTable::Mixing},
                     {ChefAnimation::Params::Sculpt, &ChefTable::Sculpt}};
  _allObjects = {_bowl, _fish, _sculptPiece};
}

void ChefTable::OnEnable() {
  if (!_chefAnimation) return;
  _triggerSet = _chefAnimation->TriggerSet().Connect([this](const std::string& trigger) { OnTriggerSet(trigger); });
}

void ChefTable::OnDisable() { _triggerSet.Reset(); }

void ChefTable::OnTriggerSet(const std::string& trigger) {
  auto action = _triggerActions.find(trigger);
  // Has to come before DisableAll: Cooked is not in the map, and hiding first would empty the
  // table whenever the chef cooks.
  if (action == _triggerActions.end()) return;
  // Hides before the action shows; the other way round the new prop would vanish too.
  DisableAll();
  (this->*(action->second))();
}

void ChefTable::Cutting() {
  if (_fish) _fish->SetActive(true);
}

void ChefTable::Mixing() {
  if (_bowl) _bowl->SetActive(true);
}

void ChefTable::Sculpt() {
  if (_sculptPiece) _sculptPiece->SetActive(true);
}

void ChefTable::DisableAll() {
  for (auto& prop : _allObjects) {
    if (prop) prop->SetActive(false);
  }
}

}  // namespace VelmoraView

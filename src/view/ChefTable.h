#pragma once
// A chef's work table: shows the prop of the idle motion its chef is doing (fish for cutting, the
// bowl for mixing, the shaped piece for sculpting). Other triggers leave the props as they are.
#include <array>
#include <map>
#include <string>
#include "platform/core/Event.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace VelmoraView {

class ChefAnimation;

class ChefTable : public Platform::Component {
public:
  ChefTable() = default;
  ChefTable(ChefAnimation* chefAnimation, Platform::GameObject* bowl, Platform::GameObject* fish,
            Platform::GameObject* sculptPiece);

protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

private:
  void OnTriggerSet(const std::string& trigger);
  void Cutting();
  void Mixing();
  void Sculpt();
  void DisableAll();

  Platform::Ref<ChefAnimation> _chefAnimation;
  Platform::Ref<Platform::GameObject> _bowl;
  Platform::Ref<Platform::GameObject> _fish;
  Platform::Ref<Platform::GameObject> _sculptPiece;
  std::map<std::string, void (ChefTable::*)(), std::less<>> _triggerActions;
  std::array<Platform::Ref<Platform::GameObject>, 3> _allObjects;
  Platform::Connection _triggerSet;
};

}  // namespace VelmoraView

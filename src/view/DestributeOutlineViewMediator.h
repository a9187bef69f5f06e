#pragma once
// Lights the selected guest and exactly the chairs it may use; clears everything once it is seated;
// refreshes the chair outlines every half second as chairs fill and empty.
#include <string>
#include <vector>

#include "platform/core/Event.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "view/IChairList.h"
#include "view/IGuestDestributor.h"

namespace VelmoraView {

class DestributeOutlineViewMediator : public Platform::Component {
public:
  static constexpr float RefreshSeconds = 0.5f;

  DestributeOutlineViewMediator() = default;
  // Both are scene objects, taken as their interfaces when the component is created.
  DestributeOutlineViewMediator(Platform::Object* destributor, Platform::Object* chairList);

  void OnGuestSelected(IGuestOutlineObject& guest);
  void OnGuestBinded(IOutlineObject& guest);
  void UpdateAllOutlines();

protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

private:
  Platform::Coroutine UpdateOutlineWithDelay(float seconds);
  void DisableAllChairs();
  static bool Allows(const std::vector<std::string>& allowed, const std::string& guid);

  Platform::Ref<Platform::Object> _destributorInterface;
  Platform::Ref<Platform::Object> _chairListInterface;
  Platform::Ref<IGuestDestributor> _guestDestributor;
  Platform::Ref<IChairList> _chairList;
  Platform::Ref<IGuestOutlineObject> _lastGuest;
  std::vector<std::string> _allowed;  // reused by every pass
  bool _created = false;
  Platform::Connection _selected;
  Platform::Connection _binded;
};

}  // namespace VelmoraView

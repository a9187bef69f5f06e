#pragma once
// A burst where a guest stood when its patience ran out; it stays there while the guest walks away.
#include "platform/core/Event.h"
#include "platform/scene/Component.h"
#include "platform/scene/Prefab.h"
#include "platform/scene/Ref.h"
#include "view/ITimeoutEvents.h"

namespace VelmoraView {

class GuestAngryEffect : public Platform::Component {
public:
  GuestAngryEffect() = default;
  GuestAngryEffect(ITimeoutEvents* timeout, Platform::PrefabPtr effectTemplate, Platform::Transform* spawnPoint)
      : _timeout(timeout), _effectTemplate(std::move(effectTemplate)), _spawnPoint(spawnPoint) {}

  void OnTimeoutCompleted();

protected:
  void OnEnable() override;
  void OnDisable() override;

private:
  Platform::Ref<ITimeoutEvents> _timeout;
  Platform::PrefabPtr _effectTemplate;
  Platform::Ref<Platform::Transform> _spawnPoint;
  Platform::Connection _completed;
  int _effectCount = 0;
};

}  // namespace VelmoraView

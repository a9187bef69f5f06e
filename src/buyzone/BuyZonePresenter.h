#pragma once
// A purchasable spot on the floor: owns its zone model, shows its price, and once bought (now or in
// an earlier game) hands the unlock to what stands behind it.
#include <memory>
#include <string>
#include "buyzone/BuyZone.h"
#include "buyzone/IPaySource.h"
#include "buyzone/UnlockableObject.h"
#include "currency/SerializableBigInteger.h"
#include "platform/core/Event.h"
#include "platform/scene/Ref.h"
#include "services/GUIDComponent.h"

namespace VelmoraBuyZone {

class BuyZoneView;

class BuyZonePresenter : public GUIDUtils::GUIDComponent {
public:
  struct Settings {
    std::string guid;
    VelmoraCurrency::Utils::SerializableBigInteger cost;
    BuyZoneView* view = nullptr;
    UnlockableObject* unlockableObject = nullptr;
    Platform::Transform* unlockableRoot = nullptr;  // the zone's own object when empty
    bool alwaysUnlocked = false;
  };

  BuyZonePresenter() = default;
  explicit BuyZonePresenter(Settings settings);

  // Raised after the unlockable object has run: onLoad false for a purchase, true for a restored one.
  Platform::Sink<BuyZonePresenter&, bool> Unlocked() { return _unlocked; }

  const Platform::BigInteger& Cost() const;
  bool IsUnlocked() const;
  // The price the zone was designed with (what its sign shows until it is bought).
  const VelmoraCurrency::Utils::SerializableBigInteger& DesignedCost() const { return _cost; }
  // Where what the zone buys appears (the zone's own object unless another place was given).
  Platform::Transform* UnlockableRoot() const;

  // Pays through the source and saves; the model's errors pass through and a failure saves nothing.
  void Buy(IPaySource& paySource);
  // Shows whether the balance affords the zone; nothing for an unlocked zone.
  void UpdateView(const Platform::BigInteger& currency);

protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;

private:
  BuyZone& Model() const;
  void OnUnlocked(bool onLoad);

  VelmoraCurrency::Utils::SerializableBigInteger _cost;
  Platform::Ref<BuyZoneView> _view;
  Platform::Ref<UnlockableObject> _unlockableObject;
  Platform::Ref<Platform::Transform> _unlockableRoot;
  bool _alwaysUnlocked = false;
  std::unique_ptr<BuyZone> _buyZone;
  Platform::Connection _modelUnlocked;
  Platform::Event<BuyZonePresenter&, bool> _unlocked;
};

}  // namespace VelmoraBuyZone

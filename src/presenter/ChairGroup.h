#pragma once
// A designer-made group of chair zones. As soon as the first chair of the group exists, the group is
// offered once to the guest factory, so new guests may insist on sitting in it.
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Event.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "services/GUIDComponent.h"

namespace VelmoraPresenter {

class ChairPresenter;
class ChairPresenterList;
class GuestFactorySettings;

class ChairGroup : public Platform::Component {
public:
  // The chair-group record a guest insists on. The empty value (no GUIDs, no icon) means any chair.
  struct Data {
    Data() = default;
    Data(std::string icon, std::vector<std::string> chairGuid) : GUIDs(std::move(chairGuid)), Icon(std::move(icon)) {}
    bool IsEmpty() const { return !GUIDs.has_value() && Icon.empty(); }

    std::optional<std::vector<std::string>> GUIDs;
    std::string Icon;  // a sprite name
  };

  struct Settings {
    ChairPresenterList* chairs = nullptr;
    GuestFactorySettings* factorySettings = nullptr;
    std::string groupIcon;
    std::vector<GUIDUtils::GUIDComponent*> chairBuyZones;
  };

  ChairGroup() = default;
  explicit ChairGroup(Settings settings);


protected:
  void OnEnable() override;
  void OnDisable() override;

private:
  void OnChairUnlocked(ChairPresenter& chair, const std::string& guid);

  Platform::Ref<ChairPresenterList> _chairs;
  Platform::Ref<GuestFactorySettings> _factorySettings;
  std::string _groupIcon;
  std::vector<Platform::Ref<GUIDUtils::GUIDComponent>> _chairBuyZones;
  bool _groupAdded = false;
  Platform::Connection _unlocked;
};

}  // namespace VelmoraPresenter

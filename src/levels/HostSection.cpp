// The zone kind "host": a host at its podium where the zone stands, who seats the longest-waiting
// guest every few seconds (HostPresenter). The zone is held back until every chair zone of the floor
// is bought; a tap on the host opens its upgrade screen, whose one row buys a quicker pace.
//   {"guid": "r1-zone-host", "kind": "host", "price": "12k", "position": [-4.5, 0, -6.5], "facing": 0,
//    "pace": {"guid": "r1-host-pace", "levels": [{"seconds": 6}, {"price": "15k", "seconds": 4.5}, ...]}}
#include <map>

#include "levels/GuestSection.h"
#include "levels/IconPainter.h"
#include "levels/LevelContext.h"
#include "services/TapTarget.h"
#include "levels/LevelFormat.h"
#include "levels/LevelJson.h"
#include "levels/LevelSections.h"
#include "levels/LookData.h"
#include "levels/TemplateParts.h"
#include "levels/TimeLevels.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "presenter/HostPresenter.h"
#include "presenter/HostUpgradeHandler.h"
#include "presenter/PriceData.h"
#include "presenter/UnlockableHostPresenter.h"
#include "presenter/ZoneAfterZones.h"
#include "services/ScreenRaycaster.h"
#include "view/UpgradeScreenTemplates.h"

namespace VelmoraLevels {

namespace {

using Platform::Color;
using Platform::GameObject;
using Platform::JsonValue;
using Platform::Vector3;

constexpr const char* HostKind = "host";
constexpr const char* HostIcon = "Host";

// The host at its podium as the looks give it (a figure in a dark suit with a red bow tie), the pace
// it keeps, and the capsule a tap on it hits.
Platform::PrefabPtr HostTemplate(const TimeLevels& pace) {
  auto prefab = std::make_shared<Platform::Prefab>();
  prefab->name = "Host";
  prefab->build = [pace](GameObject& root) {
    std::vector<VelmoraPresenter::PriceData<float>> levels;
    for (const CookingLevelDesc& level : pace.levels) {
      levels.emplace_back(VelmoraCurrency::Utils::SerializableBigInteger(level.price), level.seconds);
    }
    auto* time = root.AddComponent<VelmoraPresenter::CookingTimePresenter>(pace.guid, std::move(levels));
    TemplateParts::Figure(root, LookData::Shipped().Host(), false, [](FigurePart::Paint) { return Color(1.0f); });
    root.AddComponent<VelmoraPresenter::HostPresenter>(time);
    auto* collider = root.AddComponent<Platform::CapsuleCollider>();
    root.AddComponent<VelmoraPresenter::TapTarget>();
    collider->center = Vector3(0.0f, 0.9f, 0.2f);
    collider->radius = 0.5f;
    collider->height = 1.8f;
  };
  return prefab;
}

class HostSection : public LevelSection {
public:
  std::vector<std::string> Members() const override { return {}; }

  void Register(LevelContext& context) override {
    ZoneKind kind;
    kind.name = HostKind;
    kind.members = LevelFormat::Members("/zones/*:host");
    kind.icon = "BuyHost";
    kind.word = "HOST";
    kind.celebrated = true;
    IconPainter::Register(kind.icon, [] { return IconPainter::Host(); });
    IconPainter::Register(HostIcon, [] { return IconPainter::Host(); });
    kind.validate = [this](const JsonValue& zone, const std::string& path, LevelContext& c) { ValidateZone(zone, path, c); };
    kind.build = [this](const JsonValue& zone, LevelContext& c, GameObject& object) { return BuildZone(zone, c, object); };
    context.AddZoneKind(std::move(kind));
  }

  void Validate(LevelContext& context) override { (void)context; }

  void Build(LevelContext& context) override {
    if (_unlocks.empty()) return;
    auto* slots = dynamic_cast<VelmoraPresenter::WaitingSlotList*>(Find(context, "waitingSlots"));
    auto* chairs = dynamic_cast<VelmoraPresenter::ChairPresenterList*>(Find(context, "chairList"));
    for (auto* unlock : _unlocks) unlock->SetFloor(slots, chairs);

    // Every chair zone first: the host takes over the seating of a floor that is complete.
    std::vector<VelmoraBuyZone::BuyZonePresenter*> chairZones;
    const JsonValue& zones = context.Level().Member("zones");
    for (const JsonValue& zone : zones.Items()) {
      if (const JsonValue* kind = zone.Find("kind"); kind && kind->AsString() == "chair") {
        if (auto* presenter = context.FindZone(zone.Member("guid").AsString())) chairZones.push_back(presenter);
      }
    }
    GameObject* hosts = GameObject::Create("Hosts");
    for (const std::string& guid : _zoneGuids) {
      hosts->AddComponent<VelmoraPresenter::ZoneAfterZones>(context.FindZone(guid), chairZones);
    }
    hosts->AddComponent<VelmoraPresenter::HostUpgradeHandler>(Platform::FindObjectOfType<VelmoraPresenter::ScreenRaycaster>(),
                                                              context.wallet, VelmoraView::UpgradeScreenTemplates::Screen(),
                                                              "Host", HostIcon);
  }

private:
  static Platform::Object* Find(LevelContext& context, const char* name) {
    auto found = context.objects.find(name);
    return found == context.objects.end() ? nullptr : found->second;
  }

  void ValidateZone(const JsonValue& zone, const std::string& path, LevelContext& context) {
    if (!context.Level().Find("guests")) {
      context.Fault(LevelJson::Child(path, "kind"), "expected a level with \"guests\" for a host, who seats them");
    }
    if (!_paces.empty()) context.Fault(LevelJson::Child(path, "kind"), "expected at most one host zone in a level");
    float facing = 0.0f;
    LevelJson::Float(zone, path, "facing", facing, context.Faults(), false, -360.0f, 360.0f);
    TimeLevels pace;
    if (!ReadTimeLevels(zone, path, "pace", "seating time", "/zones/*/pace", pace, context)) return;
    std::string guid;
    if (const JsonValue* id = zone.Find("guid"); id && id->GetKind() == JsonValue::Kind::String) guid = id->AsString();
    _paces[guid] = {std::move(pace), facing};
  }

  ZoneUnlock BuildZone(const JsonValue& zone, LevelContext& context, GameObject& zoneObject) {
    (void)context;
    const auto& [pace, facing] = _paces.at(zone.Member("guid").AsString());
    GameObject* place = GameObject::Create("HostPlace", &zoneObject.transform());
    place->transform().SetLocalEulerAngles(Vector3(0.0f, facing, 0.0f));
    auto* unlock = zoneObject.AddComponent<VelmoraPresenter::UnlockableHostPresenter>(HostTemplate(pace));
    _unlocks.push_back(unlock);
    _zoneGuids.push_back(zone.Member("guid").AsString());
    return ZoneUnlock{unlock, &place->transform()};
  }

  std::map<std::string, std::pair<TimeLevels, float>> _paces;  // by zone GUID: the pace and the facing
  std::vector<VelmoraPresenter::UnlockableHostPresenter*> _unlocks;
  std::vector<std::string> _zoneGuids;
};

}  // namespace

std::unique_ptr<LevelSection> CreateHostSection() { return std::make_unique<HostSection>(); }

}  // namespace VelmoraLevels

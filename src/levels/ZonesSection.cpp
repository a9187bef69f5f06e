// "zones": every buy zone of the floor. Common members: "guid" (its store key), "kind" (what stands
// behind it), "price" (suffix form, above zero), "alwaysUnlocked", "position" (the marker on the
// floor); each kind adds members of its own.

#include "buyzone/BuyZoneEffect.h"
#include "buyzone/BuyZonePresenter.h"
#include "buyzone/BuyZoneView.h"
#include "levels/KitchenTemplates.h"
#include "levels/LevelContext.h"
#include "levels/LevelFormat.h"
#include "levels/LevelJson.h"
#include "levels/LevelSections.h"
#include "levels/SignMark.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "tools/WorldCanvasInitializer.h"
#include "view/LookToCamera.h"
#include "services/TapTarget.h"
#include "view/SignArrangement.h"

namespace VelmoraLevels {

namespace {

using Platform::GameObject;
using Platform::JsonValue;
using Platform::Vector3;

// Turns the level's "zones" array into pads that can be bought, in two passes. Validate reads each
// object entry into a ZoneDesc and reports faults; Build then creates a scene object per
// description, in the same order. What stands behind a zone comes from its ZoneKind, looked up
// during Validate, so the kinds must be registered before that. A description points at its JSON
// and its kind instead of copying them, so both must stay alive and in place until Build is done.
// Build also counts on a level without faults, because an entry of unknown kind stays listed with
// a null kind.
struct ZoneDesc {
  const JsonValue* json = nullptr;
  const ZoneKind* kind = nullptr;
  std::string guid;
  // Kept as text because it is used twice: printed on the sign as written, and parsed into the
  // cost the presenter charges.
  std::string price;
  bool alwaysUnlocked = false;
  Vector3 position{0.0f};
};

// The room kept free at the ends of the price plate, in its own units (a hundredth of a metre).
constexpr float PlateMargin = 4.0f;

class ZonesSection : public LevelSection {
public:
  std::vector<std::string> Members() const override { return {"zones"}; }

  void Validate(LevelContext& context) override {
    const JsonValue* zones = LevelJson::Array(context.Level(), "", "zones", "an array of buy zones", context.Faults(), true, 0);
    if (!zones) return;
    for (std::size_t i = 0; i < zones->Size(); ++i) ReadZone(zones->Items()[i], LevelJson::Child("/zones", i), context);
  }

  void Build(LevelContext& context) override {
    GameObject* root = GameObject::Create("Zones");
    // Published before the loop, so a kind's build callback can already reach the root through the
    // context. The zone taps section later adds its handler to this object.
    context.zonesRoot = root;
    for (const ZoneDesc& zone : _zones) context.zones.push_back(BuildZone(zone, *root, context));
  }

private:
  void ReadZone(const JsonValue& json, const std::string& path, LevelContext& context) {
    LevelFaults& faults = context.Faults();
    // Such an entry leaves neither a description nor a pad, so positions in _zones can differ from
    // the indices in the file.
    if (!json.IsObject()) {
      context.Fault(path, "expected a buy zone (an object), got " + LevelJson::Describe(json));
      return;
    }
    ZoneDesc zone;
    zone.json = &json;
    std::string kindName;
    if (LevelJson::String(json, path, "kind", kindName, faults, true)) {
      zone.kind = context.FindZoneKind(kindName);
      if (!zone.kind) {
        context.Fault(LevelJson::Child(path, "kind"),
                      "expected one of the zone kinds " + context.ZoneKindList() + ", got \"" + kindName + "\"");
      }
    }
    // Starts from the members common to all zones; the kind's own are appended to this local copy,
    // so one zone's additions do not leak into the next.
    std::vector<std::string_view> known = LevelFormat::Members("/zones/*");
    // The members of an unknown kind cannot be checked.
    if (zone.kind) {
      known.insert(known.end(), zone.kind->members.begin(), zone.kind->members.end());
      CheckMembers(json, path, known, context);
    }
    // The order of the two calls matters: a malformed guid is not declared at all, and one that
    // DeclareGuid turns down is not declared as a zone either.
    if (LevelJson::Identifier(json, path, "guid", zone.guid, faults) &&
        context.DeclareGuid(zone.guid, LevelJson::Child(path, "guid"))) {
      context.Declare("zone", zone.guid, LevelJson::Child(path, "guid"));
    }
    LevelJson::Price(json, path, "price", zone.price, faults, true, "a price in suffix form above zero");
    LevelJson::Bool(json, path, "alwaysUnlocked", zone.alwaysUnlocked, faults);
    LevelJson::Vector3(json, path, "position", zone.position, faults, true);
    // The kind's check is optional and runs even when common members had faults, so one pass can
    // report both.
    if (zone.kind && zone.kind->validate) zone.kind->validate(json, path, context);
    // Pads are kept as points on the floor plane, with the height dropped: a position of (3, 0,
    // -2) is stored as (3, -2).
    context.zonePads.push_back(Platform::Vector2(zone.position.x, zone.position.z));
    _zones.push_back(std::move(zone));
  }

  // Reports a separate fault for each member whose name is not in `known`. The fault lists the
  // accepted names, joined by commas without a leading one, as in "guid, kind".
  static void CheckMembers(const JsonValue& json, const std::string& path, const std::vector<std::string_view>& known,
                           LevelContext& context) {
    for (std::size_t i = 0; i < json.Size(); ++i) {
      const std::string& name = json.MemberName(i);
      bool isKnown = false;
      for (std::string_view k : known) isKnown = isKnown || k == name;
      if (isKnown) continue;
      std::string list;
      for (std::string_view k : known) list += (list.empty() ? "" : ", ") + std::string(k);
      context.Fault(LevelJson::Child(path, name), "expected no member of this name in a zone of this kind (known members: " + list + ")");
    }
  }

  // The price plate, in the sign's units (a hundredth of a metre), and the round badge on its top
  // edge with the picture of what the zone buys.
  static constexpr float PlateWidth = 108.0f;
  static constexpr float PlateHeight = 54.0f;
  static constexpr float PriceFontSize = 35.0f;
  // Badge and picture are squares: a 54 unit icon in the middle of a 66 unit disc would leave a
  // rim of 6 on each side.
  static constexpr float BadgeSize = 66.0f;
  static constexpr float BadgeOverlap = 14.0f;
  static constexpr float IconSize = 54.0f;
  static constexpr float WordHeight = 28.0f;
  static constexpr float WordOverlap = 8.0f;  // the ribbon tucks under the plate's lower edge

  static void BuildBadge(GameObject& sign, const std::string& icon) {
    GameObject* badge = GameObject::Create("Badge", &sign.transform());
    auto* rect = badge->AddComponent<Platform::RectTransform>();
    rect->SetAnchors(Platform::Vector2(0.5f, 1.0f), Platform::Vector2(0.5f, 1.0f));
    // The pivot at the bottom centre sits on the plate's top edge, lowered by the overlap: of the
    // 66 units, 14 cover the plate and 52 rise above it.
    rect->SetPivot(Platform::Vector2(0.5f, 0.0f));
    rect->SetAnchoredPosition(Platform::Vector2(0.0f, -BadgeOverlap));
    rect->SetSizeDelta(Platform::Vector2(BadgeSize));
    auto* disc = badge->AddComponent<Platform::Image>();
    disc->SetSprite("Circle");
    disc->SetColor(Platform::Color(0.99f, 0.95f, 0.86f, 1.0f));
    disc->SetRaycastTarget(false);
    GameObject* picture = GameObject::Create("Icon", &badge->transform());
    picture->AddComponent<Platform::RectTransform>()->SetSizeDelta(Platform::Vector2(IconSize));
    auto* image = picture->AddComponent<Platform::Image>();
    image->SetSprite(icon);
    image->SetRaycastTarget(false);
  }

  // A ribbon under the plate naming what the zone buys.
  static void BuildWord(GameObject& sign, const std::string& word) {
    GameObject* ribbon = GameObject::Create("Word", &sign.transform());
    auto* rect = ribbon->AddComponent<Platform::RectTransform>();
    rect->SetAnchors(Platform::Vector2(0.5f, 0.0f), Platform::Vector2(0.5f, 0.0f));
    // Mirrors the badge: the pivot is at the top centre, on the plate's lower edge. Raised by 8,
    // the 28 unit ribbon overlaps the plate by 8 and hangs 20 below it.
    rect->SetPivot(Platform::Vector2(0.5f, 1.0f));
    rect->SetAnchoredPosition(Platform::Vector2(0.0f, WordOverlap));
    rect->SetSizeDelta(Platform::Vector2(PlateWidth, WordHeight));
    auto* back = ribbon->AddComponent<Platform::Image>();
    back->SetSprite("RoundedRect");
    back->SetColor(Platform::Color(0.99f, 0.95f, 0.86f, 1.0f));
    back->SetRaycastTarget(false);
    GameObject* label = GameObject::Create("Text", &ribbon->transform());
    auto* labelRect = label->AddComponent<Platform::RectTransform>();
    labelRect->Stretch();
    // Takes the margin off both ends, leaving 108 - 8 = 100 units for the word; a longer word
    // shrinks to fit.
    labelRect->SetSizeDelta(Platform::Vector2(-2.0f * PlateMargin, 0.0f));
    auto* text = label->AddComponent<Platform::Text>();
    text->SetFontSize(22.0f);
    text->SetBold(true);
    text->SetShrinkToFit(true);
    text->SetColor(Platform::Color(0.25f, 0.18f, 0.12f, 1.0f));
    text->SetText(word);
  }

  // Creates the visible parts under the zone's object (pad, mask, sign) and ends with the view,
  // which takes the canvas, price text, mask and marker and so must come after them.
  static VelmoraBuyZone::BuyZoneView& BuildLook(GameObject& object, const std::string& price, const std::string& icon,
                                                const std::string& word) {
    GameObject* marker = GameObject::Create("Marker", &object.transform());
    marker->transform().SetLocalPosition(Vector3(0.0f, 0.03f, 0.0f));
    marker->transform().SetLocalScale(Vector3(2.0f * LevelContext::ZonePadRadius, 0.06f, 2.0f * LevelContext::ZonePadRadius));
    marker->AddComponent<Platform::MeshRenderer>(Platform::MeshKind::Cylinder, Platform::Color(1.0f, 0.8f, 0.25f, 1.0f));
    // A white plus on the pad: something can be bought here.
    for (const Vector3 bar : {Vector3(0.5f, 1.2f, 0.12f), Vector3(0.12f, 1.2f, 0.5f)}) {
      GameObject* plus = GameObject::Create("Plus", &marker->transform());
      plus->transform().SetLocalPosition(Vector3(0.0f, 0.5f, 0.0f));
      // The bar inherits the marker's scale, so its lengths are fractions of the pad: 0.5 is half
      // the pad's diameter scale, and the height of 1.2 becomes 1.2 * 0.06 = 0.072. One bar is
      // long in x, the other in z, which makes the cross.
      plus->transform().SetLocalScale(bar);
      plus->AddComponent<Platform::MeshRenderer>(Platform::MeshKind::Cube, Platform::Color(1.0f, 0.97f, 0.88f, 1.0f))->castShadows = false;
    }

    GameObject* mask = GameObject::Create("Mask", &object.transform());
    mask->transform().SetLocalPosition(Vector3(0.0f, 0.07f, 0.0f));
    // Turned by 90 degrees about x, the upright sprite lies flat over the pad.
    mask->transform().SetLocalEulerAngles(Vector3(90.0f, 0.0f, 0.0f));
    auto* maskLook = mask->AddComponent<Platform::SpriteRenderer>(Platform::Color(0.0f, 0.0f, 0.0f, 0.55f), Platform::Vector2(1.15f));

    GameObject* sign = GameObject::Create("Sign", &object.transform());
    // The price floats over the pad, turned to the camera whichever way it looks, narrower than the
    // gap between two pads.
    sign->transform().SetLocalPosition(Vector3(0.0f, 0.7f, 0.0f));
    // Makes one sign unit a hundredth of a metre: the 108 by 54 plate measures 1.08 m by 0.54 m in
    // the world.
    sign->transform().SetLocalScale(Vector3(0.01f));
    sign->AddComponent<VelmoraView::LookToCamera>(true);
    sign->AddComponent<Platform::RectTransform>()->SetSizeDelta(Platform::Vector2(PlateWidth, PlateHeight));
    auto* canvas = sign->AddComponent<Platform::Canvas>();
    canvas->SetRenderMode(Platform::RenderMode::WorldSpace);
    // The sign takes no raycasts, so it does not catch taps meant for the zone; those go to the
    // box collider that BuildZone adds.
    canvas->SetReceivesRaycasts(false);
    sign->AddComponent<VelmoraUtils::WorldCanvasInitializer>();
    auto* backdrop = sign->AddComponent<Platform::Image>();
    backdrop->SetColor(Platform::Color(0.14f, 0.13f, 0.18f, 0.9f));
    backdrop->SetSprite("RoundedRect");
    backdrop->SetRaycastTarget(false);
    sign->AddComponent<SignMark>(canvas);
    // The arrangement looks the badge up by its name, so BuildBadge must run first and the name
    // "Badge" must match there. Without an icon the sign gets neither.
    if (!icon.empty()) {
      BuildBadge(*sign, icon);
      sign->AddComponent<VelmoraView::SignArrangement>(sign->transform().Find("Badge")->gameObject().GetComponent<Platform::RectTransform>(),
                                                       BadgeOverlap);
    }
    if (!word.empty()) BuildWord(*sign, word);
    GameObject* label = GameObject::Create("Price", &sign->transform());
    auto* labelRect = label->AddComponent<Platform::RectTransform>();
    labelRect->Stretch();
    // The price gets the same 100 units of width as the word on the ribbon.
    labelRect->SetSizeDelta(Platform::Vector2(-2.0f * PlateMargin, 0.0f));
    auto* text = label->AddComponent<Platform::Text>();
    // As large as a four-figure price ("6.5k") fits across the plate, so a phone reads it; a longer
    // price ("123.456k") is drawn smaller to stay on its plate.
    text->SetFontSize(PriceFontSize);
    text->SetBold(true);
    text->SetShrinkToFit(true);
    text->SetColor(Platform::Color(1.0f, 0.88f, 0.35f, 1.0f));
    text->SetText(price);
    return *object.AddComponent<VelmoraBuyZone::BuyZoneView>(canvas, text, maskLook, marker);
  }

  // Assembles one zone: the object behind it, then its look, then the presenter that ties both
  // together, and last the effect and the tap parts. The collider's centre at half its height
  // makes it stand on the floor, from 0 to 0.3.
  static VelmoraBuyZone::BuyZonePresenter* BuildZone(const ZoneDesc& zone, GameObject& root, LevelContext& context) {
    GameObject* object = GameObject::Create("Zone " + zone.guid, &root.transform());
    // Placed before the kind builds, so the callback finds the zone's object where it will stay.
    object->transform().SetPosition(zone.position);
    // What stands behind the zone exists before the zone presenter that unlocks it.
    ZoneUnlock unlock = zone.kind->build(*zone.json, context, *object);
    VelmoraBuyZone::BuyZoneView& view = BuildLook(*object, zone.price, zone.kind->icon, zone.kind->word);
    VelmoraBuyZone::BuyZonePresenter::Settings settings;
    settings.guid = zone.guid;
    // Parsed from the very text shown on the sign, so the two agree: "6.5k" is charged as 6500.
    settings.cost = VelmoraCurrency::Utils::SerializableBigInteger(zone.price);
    settings.view = &view;
    settings.unlockableObject = unlock.unlockable;
    settings.unlockableRoot = unlock.root;
    settings.alwaysUnlocked = zone.alwaysUnlocked;
    // The settings are moved away here and must not be read afterwards. The tap target below keeps
    // the presenter's pointer and asks it at the time of a tap, so a purchase takes effect without
    // any update there.
    auto* presenter = object->AddComponent<VelmoraBuyZone::BuyZonePresenter>(std::move(settings));
    object->AddComponent<VelmoraBuyZone::BuyZoneEffect>(KitchenTemplates::BuyBurst(), &object->transform(),
                                                         zone.kind->celebrated);
    // What a tap on the zone hits.
    object->AddComponent<Platform::BoxCollider>(Vector3(1.3f, 0.3f, 1.3f), Vector3(0.0f, 0.15f, 0.0f));
    // A tap beside the pad buys the spot while it is for sale; a bought one's pad answers nothing.
    object->AddComponent<VelmoraPresenter::TapTarget>([presenter] { return !presenter->IsUnlocked(); });
    return presenter;
  }

  // Filled by Validate in file order and read by Build. Validate appends without clearing, so it
  // is meant to run once per section.
  std::vector<ZoneDesc> _zones;
};

}  // namespace

std::unique_ptr<LevelSection> CreateZonesSection() { return std::make_unique<ZonesSection>(); }

}  // namespace VelmoraLevels

// "guests" and the zone kinds "waitingSlot" and "chair": where guests appear and leave, the chair
// groups, the factory's curves and rates, the pay-rate tables. A waiting slot stands where its zone
// stands; a chair too, turned by the zone's "facing" (degrees about the vertical axis). Every member,
// its type and range is described in content/levels/README.md ("Guests"), the members read at each
// place are listed in LevelFormat.cpp.
//
// A level without "guests" (a kitchen on its own) may have neither chairs nor waiting slots.
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "buyzone/BuyZonePresenter.h"
#include "levels/GuestDesc.h"
#include "levels/GuestTemplates.h"
#include "levels/KitchenTemplates.h"
#include "levels/LevelContext.h"
#include "levels/LevelFormat.h"
#include "levels/LevelJson.h"
#include "levels/LevelSections.h"
#include "levels/GuestSection.h"

#include "levels/IconPainter.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "presenter/BoxArea.h"
#include "presenter/ChairGroup.h"
#include "presenter/ChairPresenterList.h"
#include "presenter/ChairPresenterReference.h"
#include "presenter/ChefPresenterInitialization.h"
#include "presenter/GuestDistributor.h"
#include "presenter/GuestDistributorExceptionHandler.h"
#include "presenter/GuestFactory.h"
#include "presenter/GuestFactoryMediator.h"
#include "presenter/GuestFactorySettings.h"
#include "presenter/CookingQueue.h"
#include "presenter/FullBeltClearing.h"
#include "presenter/LevelProgress.h"
#include "presenter/TableParts.h"
#include "presenter/WaitingSlotList.h"
#include "services/ScreenRaycaster.h"
#include "view/DestributeOutlineViewMediator.h"

namespace VelmoraLevels {

namespace {

using Platform::GameObject;
using Platform::JsonValue;
using VelmoraPresenter::RangeCurve;

// Reads the guests' part of a level and builds what runs them: waiting slots, chairs, chair
// groups, progress, pay tables and the guest factory. Register adds the two zone kinds, whose
// callbacks share this section's state: validating a chair zone records its GUID, and building a
// zone creates the slot list or chair reference on first use. Validate then checks "guests"
// against those recorded zones and fills the description. Build wires the components together from
// it, so zones must be validated before this section's Validate, and the zones, kitchen and camera
// built before its Build.
constexpr const char* WaitingSlotKind = "waitingSlot";
constexpr const char* ChairKind = "chair";
constexpr const char* ChairZoneName = "chairZone";

bool IsNumber(const JsonValue& value) { return value.GetKind() == JsonValue::Kind::Number; }

// Keys of a curve: [time, value] pairs joined by straight lines, or [time, value, in, out].
bool ReadCurve(const JsonValue& value, const std::string& path, Platform::AnimationCurve& out, LevelFaults& faults) {
  // An empty array is refused, so a curve that was read has at least one key.
  if (!value.IsArray() || value.Size() == 0) {
    faults.Add(path, "expected a curve: an array of keys [time, value], got " + LevelJson::Describe(value));
    return false;
  }
  std::vector<Platform::Keyframe> keys;
  // Runs parallel to `keys` and marks the ones whose tangents came from the file, which the second
  // pass must leave alone.
  std::vector<bool> explicitTangents;
  for (std::size_t i = 0; i < value.Size(); ++i) {
    const JsonValue& key = value.Items()[i];
    bool good = key.IsArray() && (key.Size() == 2 || key.Size() == 4);
    for (std::size_t k = 0; good && k < key.Size(); ++k) good = IsNumber(key.Items()[k]) && std::isfinite(key.Items()[k].AsFloat());
    if (!good) {
      faults.Add(LevelJson::Child(path, i), "expected a key [time, value] or [time, value, inTangent, outTangent], got " + LevelJson::Describe(key));
      return false;
    }
    Platform::Keyframe frame(key.Items()[0].AsFloat(), key.Items()[1].AsFloat());
    if (key.Size() == 4) {
      frame.inTangent = key.Items()[2].AsFloat();
      frame.outTangent = key.Items()[3].AsFloat();
    }
    // Times must strictly rise. Two keys at the same time would make the slopes below divide by
    // zero.
    if (!keys.empty() && frame.time <= keys.back().time) {
      faults.Add(LevelJson::Child(path, i), "expected a key later than the one before it");
      return false;
    }
    keys.push_back(frame);
    explicitTangents.push_back(key.Size() == 4);
  }
  // Slopes need the next key as well, hence a second pass. For [0, 1], [0.5, 2], [1, 2] the middle
  // key gets 2 going in and 0 going out, which makes both segments straight. The first key has no
  // segment before it and uses its outgoing slope, 2, on both sides; the last uses its incoming
  // one, 0. A single key gets 0 for both.
  for (std::size_t i = 0; i < keys.size(); ++i) {
    if (explicitTangents[i]) continue;
    const float in = i > 0 ? (keys[i].value - keys[i - 1].value) / (keys[i].time - keys[i - 1].time) : 0.0f;
    const float outSlope = i + 1 < keys.size() ? (keys[i + 1].value - keys[i].value) / (keys[i + 1].time - keys[i].time) : 0.0f;
    keys[i].inTangent = i > 0 ? in : outSlope;
    keys[i].outTangent = i + 1 < keys.size() ? outSlope : in;
  }
  // Written only after each key has passed, so a failed read leaves the caller's curve as it was.
  out = Platform::AnimationCurve(std::move(keys));
  return true;
}

// The values one factory curve may take. The upper bound is part of the range; the lower one only
// when `minIncluded` is set. `what` is the wording put into the fault.
struct CurveRule {
  const char* name;
  float min;
  float max;
  bool minIncluded;
  const char* what;
};

// The order must match `targets` in ReadCurves, which pairs the two by index. A row added or moved
// here needs the same change there.
constexpr CurveRule CurveRules[] = {
    {"spawnDelay", 0.0f, 3600.0f, false, "seconds above 0 and at most 3600"},
    {"foodCount", 1.0f, 100.0f, true, "a dish count of 1 to 100"},
    {"guestTimeout", 0.0f, 3600.0f, false, "seconds above 0 and at most 3600"},
    {"vipChance", 0.0f, 1.0f, true, "a chance in 0..1"},
    {"requiredChairRate", 0.0f, 1.0f, true, "a chance in 0..1"},
};

// Checks the value over every progress and blend (the blend's ends bound it, the progress is sampled).
bool CurveInRange(const RangeCurve& curve, const CurveRule& rule, float& bad) {
  // Progress goes from 0 to 1 in steps of 0.01, both ends included, and each step is tried at both
  // ends of the blend. The first value out of range goes to `bad` for the fault message.
  for (int i = 0; i <= 100; ++i) {
    const float p = static_cast<float>(i) / 100.0f;
    for (float blend : {0.0f, 1.0f}) {
      const float v = curve.Evaluate(p, blend);
      // A spawn delay of 0 fails here because its lower bound is excluded, while a VIP chance of 0
      // passes.
      const bool low = rule.minIncluded ? v < rule.min : v <= rule.min;
      // The finite check is needed for NaN, which compares false with both bounds and would
      // otherwise pass.
      if (!std::isfinite(v) || low || v > rule.max) {
        bad = v;
        return false;
      }
    }
  }
  return true;
}

// Reads one curve by its mode: the mode decides whether the ends are numbers or key arrays and
// whether "lower" is needed. The result is built in a local and handed over only when all of it is
// good.
bool ReadRangeCurve(const JsonValue& json, const std::string& path, RangeCurve& out, LevelFaults& faults) {
  if (!LevelJson::ExpectObject(json, path, faults, LevelFormat::Members("/guests/curves/*"))) return false;
  std::string mode;
  if (!LevelJson::String(json, path, "mode", mode, faults, true)) return false;
  RangeCurve curve;
  if (mode == "constant") curve.mode = RangeCurve::Mode::Constant;
  else if (mode == "curve") curve.mode = RangeCurve::Mode::Curve;
  else if (mode == "twoCurves") curve.mode = RangeCurve::Mode::TwoCurves;
  else if (mode == "twoConstants") curve.mode = RangeCurve::Mode::TwoConstants;
  else {
    faults.Add(LevelJson::Child(path, "mode"), "expected one of \"constant\", \"curve\", \"twoCurves\", \"twoConstants\", got \"" + mode + "\"");
    return false;
  }
  if (!LevelJson::Float(json, path, "multiplier", curve.multiplier, faults, false, -1e6f, 1e6f)) return false;
  const bool curves = curve.mode == RangeCurve::Mode::Curve || curve.mode == RangeCurve::Mode::TwoCurves;
  const bool needsLower = curve.mode == RangeCurve::Mode::TwoCurves || curve.mode == RangeCurve::Mode::TwoConstants;
  bool good = true;
  for (const char* end : {"lower", "upper"}) {
    const bool lower = std::string(end) == "lower";
    const JsonValue* value = json.Find(end);
    const std::string endPath = LevelJson::Child(path, end);
    if (!value) {
      // "upper" is needed in each mode, "lower" only in the two that blend between ends. A "lower"
      // given in another mode is not needed but is still parsed, and a malformed one is a fault.
      if (!lower || needsLower) {
        faults.Add(endPath, std::string("expected ") + (curves ? "a curve" : "a number") + ", got nothing");
        good = false;
      }
      continue;
    }
    if (curves) {
      // ReadCurve comes before `&& good` so that a bad lower curve does not keep faults in the
      // upper one from being reported.
      good = ReadCurve(*value, endPath, lower ? curve.lowerCurve : curve.upperCurve, faults) && good;
    } else if (!IsNumber(*value) || !std::isfinite(value->AsFloat())) {
      faults.Add(endPath, "expected a number, got " + LevelJson::Describe(*value));
      good = false;
    } else {
      (lower ? curve.lowerConstant : curve.upperConstant) = value->AsFloat();
    }
  }
  if (good) out = std::move(curve);
  return good;
}

// Reads a floor area; `place` is the pattern under which LevelFormat lists the members allowed
// here, while `path` names the actual element in faults.
bool ReadArea(const JsonValue& json, const std::string& path, std::string_view place, AreaDesc& out, LevelFaults& faults) {
  if (!LevelJson::ExpectObject(json, path, faults, LevelFormat::Members(place))) return false;
  bool good = LevelJson::Vector3(json, path, "position", out.position, faults, true);
  const JsonValue* size = LevelJson::Require(json, path, "size", "the area size [x, z]", faults);
  if (!size) return false;
  bool sizeGood = size->IsArray() && size->Size() == 2;
  for (std::size_t i = 0; sizeGood && i < 2; ++i) {
    const JsonValue& v = size->Items()[i];
    // Whole numbers from 0 to 1000 pass, so 4 and 4.0 are fine and 2.5 is not. The range check
    // also keeps the cast to int within bounds. Zero is allowed: the area is then a line or a
    // point.
    sizeGood = IsNumber(v) && v.AsFloat() >= 0.0f && std::floor(v.AsFloat()) == v.AsFloat() && v.AsFloat() <= 1000.0f;
    if (sizeGood) out.size[static_cast<int>(i)] = static_cast<int>(v.AsFloat());
  }
  if (!sizeGood) faults.Add(LevelJson::Child(path, "size"), "expected two whole numbers of 0 or more [x, z], got " + LevelJson::Describe(*size));
  return good && sizeGood;
}

// Reads a chance curve and its rates. A bad row does not end the loop, so one pass reports the
// faults of the whole table, and the return value is false if any part failed.
bool ReadPayTable(const JsonValue& json, const std::string& path, PayTableDesc& out, LevelFaults& faults) {
  if (!LevelJson::ExpectObject(json, path, faults, LevelFormat::Members("/guests/payRates/*"))) return false;
  bool good = true;
  if (const JsonValue* chance = LevelJson::Require(json, path, "chance", "a chance curve over progress", faults)) {
    good = ReadCurve(*chance, LevelJson::Child(path, "chance"), out.chance, faults) && good;
  } else {
    good = false;
  }
  const JsonValue* rates = LevelJson::Array(json, path, "rates", "an array of pay rates", faults, true, 0);
  if (!rates) return false;
  float sum = 0.0f;
  for (std::size_t i = 0; i < rates->Size(); ++i) {
    const JsonValue& row = rates->Items()[i];
    const std::string rowPath = LevelJson::Child(LevelJson::Child(path, "rates"), i);
    if (!LevelJson::ExpectObject(row, rowPath, faults, LevelFormat::Members("/guests/payRates/*/rates/*"))) {
      good = false;
      continue;
    }
    int value = 1;
    float chance = 0.0f;
    const bool rowGood = LevelJson::Int(row, rowPath, "value", value, faults, true, 1) &&
                         LevelJson::Float(row, rowPath, "chance", chance, faults, true, 0.0f, 1.0f);
    if (rowGood) {
      sum += chance;
      // The chances share one total of 1, with a little slack for float rounding. Rows of 0.5, 0.3
      // and 0.2 pass; 0.7 followed by 0.4 makes 1.1, and the fault is put on the second row. A
      // total below 1 is accepted.
      if (sum > 1.0f + 1e-6f) {
        faults.Add(LevelJson::Child(rowPath, "chance"), "expected the chances of the rates to add up to 1 at most");
        good = false;
      }
      out.rates.emplace_back(value, chance);
    }
    good = good && rowGood;
  }
  return good;
}

class GuestSection : public LevelSection {
public:
  std::vector<std::string> Members() const override { return {"guests"}; }

  // The callbacks below capture `this`, so the section must outlive the zone kinds it adds to the
  // context.
  void Register(LevelContext& context) override {
    ZoneKind slot;
    slot.name = WaitingSlotKind;
    slot.members = LevelFormat::Members("/zones/*:waitingSlot");
    slot.icon = "BuyWaitingSlot";
    slot.word = "QUEUE";
    IconPainter::Register(slot.icon, [] { return IconPainter::NewWaitingSlot(); });
    // The slot list is what the zone unlocks into, at the zone's own transform. The first slot
    // zone built creates the list, and later ones get the same one.
    slot.build = [this](const JsonValue&, LevelContext&, GameObject& zoneObject) {
      return ZoneUnlock{&SlotList(), &zoneObject.transform()};
    };
    context.AddZoneKind(std::move(slot));

    ZoneKind chair;
    chair.name = ChairKind;
    chair.members = LevelFormat::Members("/zones/*:chair");
    chair.icon = "BuyChair";
    chair.word = "CHAIR";
    IconPainter::Register(chair.icon, [] { return IconPainter::NewChair(); });
    chair.validate = [this](const JsonValue& zone, const std::string& path, LevelContext& ctx) {
      std::string guid;
      if (const JsonValue* id = zone.Find("guid"); id && id->GetKind() == JsonValue::Kind::String) guid = id->AsString();
      float facing = 0.0f;
      LevelJson::Float(zone, path, "facing", facing, ctx.Faults(), false, -360.0f, 360.0f);
      // Declaring the GUID is what lets ReadGroups accept it later as a member of a chair group.
      if (!guid.empty()) ctx.Declare(ChairZoneName, guid, path);
      // Pushed even when the GUID is missing, since the size of this list is the chair count used
      // for the guest places.
      _chairZones.push_back(guid);
    };
    chair.build = [this](const JsonValue& zone, LevelContext& ctx, GameObject& zoneObject) {
      float facing = 0.0f;
      // Read again from the zone, because validation checked the angle without keeping it. A zone
      // without "facing" gets 0.
      if (const JsonValue* f = zone.Find("facing"); f && IsNumber(*f)) facing = f->AsFloat();
      // Only the chair turns: the zone's marker and price sign keep facing the camera.
      GameObject* seat = GameObject::Create("ChairPlace", &zoneObject.transform());
      seat->transform().SetLocalEulerAngles(Platform::Vector3(0.0f, facing, 0.0f));
      return ZoneUnlock{&ChairReference(ctx), &seat->transform()};
    };
    context.AddZoneKind(std::move(chair));
  }

  void Validate(LevelContext& context) override {
    LevelFaults& faults = context.Faults();
    const int waitingSlots = CountZones(context, WaitingSlotKind);
    // Set before any early return, because the floor section sizes the navmesh crowd from it even
    // in a level without guests. The chair half counts what the chair kind's validate callback has
    // recorded so far.
    context.guestPlaces = static_cast<int>(_chairZones.size()) + waitingSlots;
    const JsonValue* guests = context.Level().Find("guests");
    if (!guests) {
      // A level without guests (a kitchen on its own) has neither chairs nor waiting slots.
      if (!_chairZones.empty() || waitingSlots > 0) {
        context.Fault("/guests", "expected the guests (an object) in a level with chairs or waiting slots, got nothing");
      }
      return;
    }
    // From here on Build has work to do; without "guests" it returns at once.
    _present = true;
    if (!LevelJson::ExpectObject(*guests, "/guests", faults, LevelFormat::Members("/guests"))) {
      return;
    }
    ReadAreas(*guests, "spawnAreas", _desc.spawnAreas, faults);
    ReadAreas(*guests, "exitAreas", _desc.exitAreas, faults);
    ReadGroups(*guests, context);
    LevelJson::Float(*guests, "/guests", "requiredFoodRate", _desc.requiredFoodRate, faults, false, 0.0f, 1.0f);
    LevelJson::Float(*guests, "/guests", "requiredProgressForTimeout", _desc.requiredProgressForTimeout, faults, false, 0.0f, 1.0f);
    ReadCurves(*guests, faults);
    ReadPayRates(*guests, faults);
    ReadReach(*guests, faults);
    // One "speed" serves ordinary and VIP guests alike. When it is left out or refused, both looks
    // keep their defaults.
    float speed = _desc.ordinaryLook.speed;
    if (LevelJson::PositiveFloat(*guests, "/guests", "speed", speed, faults, false)) {
      _desc.ordinaryLook.speed = speed;
      _desc.vipLook.speed = speed;
    }
    if (_chairZones.empty()) context.Fault("/zones", "expected at least one zone of kind \"chair\"");
    if (waitingSlots == 0) context.Fault("/zones", "expected at least one zone of kind \"waitingSlot\"");
  }

  void Build(LevelContext& context) override {
    if (!_present) return;
    GameObject& root = Root();
    // Stored in the context by the cooking section's Build, which therefore has to run first;
    // otherwise this is null.
    auto* chefs = dynamic_cast<VelmoraPresenter::ChefPresenterInitialization*>(Find(context, "chefInitialization"));

    VelmoraPresenter::LevelProgress::Settings progressSettings;
    progressSettings.chefInitialization = chefs;
    // Progress is measured over the chair zones, looked up by GUID, so the zones have to be in the
    // context by now.
    for (const std::string& guid : _chairZones) progressSettings.buyZones.push_back(context.FindZone(guid));
    auto* progress = root.AddComponent<VelmoraPresenter::LevelProgress>(std::move(progressSettings));

    VelmoraPresenter::GuestFactorySettings::Settings factorySettings;
    factorySettings.progress = progress;
    factorySettings.requiredFoodRate = _desc.requiredFoodRate;
    factorySettings.requiredProgressForTimeout = _desc.requiredProgressForTimeout;
    factorySettings.spawnDelayByProgress = _desc.spawnDelay;
    factorySettings.foodCountByProgress = _desc.foodCount;
    factorySettings.guestTimeoutByProgress = _desc.guestTimeout;
    factorySettings.vipChanceByProgress = _desc.vipChance;
    factorySettings.requiredChairRateByProgress = _desc.requiredChairRate;
    // The settings hold the progress component, and the mediator, groups and factory below hold
    // the settings. That fixes the order in which they are created.
    auto* settings = root.AddComponent<VelmoraPresenter::GuestFactorySettings>(std::move(factorySettings));
    root.AddComponent<VelmoraPresenter::GuestFactoryMediator>(chefs, settings);

    // The chair list sits on the same object as the chair reference. Asking through ChairReference
    // also creates that object if no chair zone has been built yet.
    GameObject& chairsObject = ChairReference(context).gameObject();
    auto* chairList = chairsObject.AddComponent<VelmoraPresenter::ChairPresenterList>();
    for (std::size_t i = 0; i < _desc.chairGroups.size(); ++i) {
      const ChairGroupDesc& group = _desc.chairGroups[i];
      VelmoraPresenter::ChairGroup::Settings groupSettings;
      groupSettings.chairs = chairList;
      groupSettings.factorySettings = settings;
      groupSettings.groupIcon = group.icon;
      // The painter gets its own copy of the icon name, so it does not depend on `_desc` when it
      // is called. The colour is looked up from that name.
      IconPainter::Register(group.icon, [icon = group.icon] { return IconPainter::ChairGroup(IconPainter::PaletteColor(icon)); });
      for (const std::string& guid : group.chairs) groupSettings.chairBuyZones.push_back(context.FindZone(guid));
      GameObject* groupObject = GameObject::Create("ChairGroup " + group.icon, &root.transform());
      groupObject->AddComponent<VelmoraPresenter::ChairGroup>(std::move(groupSettings));
    }

    VelmoraPresenter::GuestFactory::Settings factory;
    factory.slotsList = &SlotList();
    factory.spawnAreas = Areas(root, "SpawnArea", _desc.spawnAreas);
    factory.exitAreas = Areas(root, "ExitArea", _desc.exitAreas);
    // The last argument tells the two templates apart: false for an ordinary guest, true for a
    // VIP. Each also has its own pay table.
    factory.templates = {GuestTemplates::Guest(_desc.ordinaryLook, _desc.ordinaryPay, false)};
    factory.vipTemplates = {GuestTemplates::Guest(_desc.vipLook, _desc.vipPay, true)};
    factory.settings = settings;

    // The camera section creates the raycaster, so that section must be built before this one for
    // the search to find it.
    auto* raycaster = Platform::FindObjectOfType<VelmoraPresenter::ScreenRaycaster>();
    auto* handler = root.AddComponent<VelmoraPresenter::GuestDistributorExceptionHandler>();
    auto* distributor = root.AddComponent<VelmoraPresenter::GuestDistributor>(raycaster, handler);
    root.AddComponent<VelmoraView::DestributeOutlineViewMediator>(distributor, chairList);
    // A full belt whose dishes no seated guest takes gives up a dish, in a puff (see FullBeltClearing).
    root.AddComponent<VelmoraPresenter::FullBeltClearing>(
        context.tableParts, chairList, dynamic_cast<VelmoraPresenter::CookingQueue*>(Find(context, "cookingQueue")),
        KitchenTemplates::DiscardPuff());
    // Published by name for other sections to look up, as this one does with "chefInitialization"
    // and "cookingQueue". Renaming a key breaks such a lookup without a compile error, since a
    // name that is not found only gives null.
    context.objects["guestDistributor"] = distributor;
    context.objects["chairList"] = chairList;
    context.objects["waitingSlots"] = &SlotList();
    context.objects["levelProgress"] = progress;

    // The factory comes last, when the slot list, areas, templates and settings handed to it all
    // exist.
    GameObject* factoryObject = GameObject::Create("GuestFactory", &root.transform());
    context.objects["guestFactory"] = factoryObject->AddComponent<VelmoraPresenter::GuestFactory>(std::move(factory));
  }

private:
  // Counts straight from the JSON, so it does not depend on which zones have been validated.
  // Anything malformed (no array, an element that is not an object, a kind that is not a string)
  // is passed over and not counted.
  static int CountZones(LevelContext& context, const char* kindName) {
    int count = 0;
    if (const JsonValue* zones = context.Level().Find("zones"); zones && zones->IsArray()) {
      for (const JsonValue& zone : zones->Items()) {
        const JsonValue* kind = zone.IsObject() ? zone.Find("kind") : nullptr;
        if (kind && kind->GetKind() == JsonValue::Kind::String && kind->AsString() == kindName) ++count;
      }
    }
    return count;
  }

  // Gives null for an unknown name. The callers then apply dynamic_cast, which keeps null as null
  // and also gives null for an object of another type.
  static Platform::Object* Find(LevelContext& context, const char* name) {
    auto it = context.objects.find(name);
    return it == context.objects.end() ? nullptr : it->second;
  }

  // Created on first use, because a zone's build callback may need it before this section's own
  // Build runs.
  GameObject& Root() {
    if (!_root) _root = GameObject::Create("Guests");
    return *_root;
  }

  VelmoraPresenter::WaitingSlotList& SlotList() {
    if (!_slots) {
      GameObject* object = GameObject::Create("WaitingSlots", &Root().transform());
      _slots = object->AddComponent<VelmoraPresenter::WaitingSlotList>(GuestTemplates::WaitingSlot());
    }
    return *_slots;
  }

  // `context` and `_reach` matter only on the first call; later calls return the same component.
  // The table parts and the wallet must therefore be in the context before the first chair zone is
  // built, and the reach must have been read.
  VelmoraPresenter::ChairPresenterReference& ChairReference(LevelContext& context) {
    if (!_chairs) {
      GameObject* object = GameObject::Create("Chairs", &Root().transform());
      _chairs = object->AddComponent<VelmoraPresenter::ChairPresenterReference>(GuestTemplates::Chair(_reach), context.tableParts,
                                                                                context.wallet);
    }
    return *_chairs;
  }

  // Makes one object per area under the guests' root, in file order, and returns the components
  // for the factory to use.
  static std::vector<VelmoraPresenter::BoxArea*> Areas(GameObject& root, const char* name, const std::vector<AreaDesc>& areas) {
    std::vector<VelmoraPresenter::BoxArea*> built;
    for (const AreaDesc& area : areas) {
      GameObject* object = GameObject::Create(name, &root.transform());
      object->transform().SetPosition(area.position);
      built.push_back(object->AddComponent<VelmoraPresenter::BoxArea>(area.size));
    }
    return built;
  }

  void ReadAreas(const JsonValue& guests, const char* member, std::vector<AreaDesc>& out, LevelFaults& faults) {
    const JsonValue* areas = LevelJson::Array(guests, "/guests", member, "an array of floor areas", faults, true, 1);
    if (!areas) return;
    const std::string path = LevelJson::Child("/guests", member);
    for (std::size_t i = 0; i < areas->Size(); ++i) {
      AreaDesc area;
      if (ReadArea(areas->Items()[i], LevelJson::Child(path, i), path + "/*", area, faults)) out.push_back(area);
    }
  }

  // Groups are optional. A group whose "chairs" cannot be read is dropped, while a single bad GUID
  // is reported and skipped and the rest of its group is kept.
  void ReadGroups(const JsonValue& guests, LevelContext& context) {
    LevelFaults& faults = context.Faults();
    const JsonValue* groups = LevelJson::Array(guests, "/guests", "chairGroups", "an array of chair groups", faults, false, 0);
    if (!groups) return;
    for (std::size_t i = 0; i < groups->Size(); ++i) {
      const JsonValue& json = groups->Items()[i];
      const std::string path = LevelJson::Child("/guests/chairGroups", i);
      if (!LevelJson::ExpectObject(json, path, faults, LevelFormat::Members("/guests/chairGroups/*"))) continue;
      ChairGroupDesc group;
      LevelJson::String(json, path, "icon", group.icon, faults, true);
      const JsonValue* chairs = LevelJson::Array(json, path, "chairs", "an array of chair zone GUIDs", faults, true, 1);
      if (!chairs) continue;
      for (std::size_t c = 0; c < chairs->Size(); ++c) {
        const JsonValue& id = chairs->Items()[c];
        const std::string idPath = LevelJson::Child(LevelJson::Child(path, "chairs"), c);
        // The type is tested first, so AsString is reached only for a string. A GUID that belongs
        // to a zone of another kind is not declared under this name and is refused too.
        if (id.GetKind() != JsonValue::Kind::String || !context.IsDeclared(ChairZoneName, id.AsString())) {
          context.Fault(idPath, "expected the GUID of a zone of kind \"chair\", got " + LevelJson::Describe(id));
          continue;
        }
        group.chairs.push_back(id.AsString());
      }
      _desc.chairGroups.push_back(std::move(group));
    }
  }

  void ReadCurves(const JsonValue& guests, LevelFaults& faults) {
    const JsonValue* curves = LevelJson::Require(guests, "/guests", "curves", "the factory's curves (an object)", faults);
    if (!curves || !LevelJson::ExpectObject(*curves, "/guests/curves", faults, LevelFormat::Members("/guests/curves"))) {
      return;
    }
    // Same order as CurveRules: index 0 is the spawn delay in both, index 4 the required chair
    // rate.
    RangeCurve* targets[] = {&_desc.spawnDelay, &_desc.foodCount, &_desc.guestTimeout, &_desc.vipChance, &_desc.requiredChairRate};
    for (std::size_t i = 0; i < std::size(CurveRules); ++i) {
      const CurveRule& rule = CurveRules[i];
      const std::string path = LevelJson::Child("/guests/curves", rule.name);
      const JsonValue* json = LevelJson::Require(*curves, "/guests/curves", rule.name, "a curve over progress", faults);
      RangeCurve curve;
      if (!json || !ReadRangeCurve(*json, path, curve, faults)) continue;
      float bad = 0.0f;
      // Range is checked on the local curve, so a refused one never reaches the description and
      // the remaining curves are still read.
      if (!CurveInRange(curve, rule, bad)) {
        faults.Add(path, std::string("expected ") + rule.what + " at every progress, got " + std::to_string(bad));
        continue;
      }
      *targets[i] = std::move(curve);
    }
  }

  void ReadPayRates(const JsonValue& guests, LevelFaults& faults) {
    const JsonValue* rates = LevelJson::Require(guests, "/guests", "payRates", "the pay-rate tables (an object)", faults);
    if (!rates || !LevelJson::ExpectObject(*rates, "/guests/payRates", faults, LevelFormat::Members("/guests/payRates"))) return;
    if (const JsonValue* ordinary = LevelJson::Require(*rates, "/guests/payRates", "ordinary", "a pay-rate table", faults)) {
      ReadPayTable(*ordinary, "/guests/payRates/ordinary", _desc.ordinaryPay, faults);
    }
    if (const JsonValue* vip = LevelJson::Require(*rates, "/guests/payRates", "vip", "a pay-rate table", faults)) {
      ReadPayTable(*vip, "/guests/payRates/vip", _desc.vipPay, faults);
    }
  }

  void ReadReach(const JsonValue& guests, LevelFaults& faults) {
    const JsonValue* reach = guests.Find("chairReach");
    // Optional: without "chairReach" the defaults of ChairZoneDesc apply. Once the object is
    // given, both its members are required.
    if (!reach || !LevelJson::ExpectObject(*reach, "/guests/chairReach", faults, LevelFormat::Members("/guests/chairReach"))) return;
    LevelJson::Vector3(*reach, "/guests/chairReach", "center", _reach.reachCenter, faults, true);
    LevelJson::Vector3(*reach, "/guests/chairReach", "size", _reach.reachSize, faults, true);
  }

  // Whether the level has a "guests" member at all, even a faulty one.
  bool _present = false;
  GuestsDesc _desc;
  // Only the reach is used from this: one trigger box shared by all chairs of the level. Each
  // chair's GUID and facing come from its zone.
  ChairZoneDesc _reach;
  std::vector<std::string> _chairZones;  // chair zone GUIDs in file order
  // This and the two pointers below are null until their accessor first runs, so go through Root,
  // SlotList and ChairReference and do not read them directly.
  GameObject* _root = nullptr;
  VelmoraPresenter::WaitingSlotList* _slots = nullptr;
  VelmoraPresenter::ChairPresenterReference* _chairs = nullptr;
};

}  // namespace

std::unique_ptr<LevelSection> CreateGuestSection() { return std::make_unique<GuestSection>(); }

}  // namespace VelmoraLevels

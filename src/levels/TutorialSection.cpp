// "tutorial": the first-play stages of the level, in order, each a condition and an optional view.
//   "tutorial": {"stages": [
//     {"name": "BuyChair", "condition": {"kind": "buyZone", "zone": "<guid>"}, "view": {"kind": "arrow", "zone": "<guid>"}},
//     {"name": "SeatGuest", "condition": {"kind": "chairBind"}, "view": {"kind": "guestSelect"}},
//     {"name": "UpgradeRecipe", "condition": {"kind": "chefUpgrade"}, "view": {"kind": "chefFoodUpgrade", "chefZone": "<guid>"}},
//     {"name": "UpgradeCookTime", "condition": {"kind": "chefCookTimeUpgrade"},
//      "view": {"kind": "chefCookTimeUpgrade", "chefZone": "<guid>"}}]}
// Condition kinds: buyZone (the zone bought), chairBind (a guest on the newest chair), guestSelected
// (a waiting guest selected), chefUpgrade (the first chef's first recipe upgraded), chefCookTimeUpgrade
// (its cooking time upgraded). View kinds: arrow (over a zone, or at a point "at"), guestSelect (the
// scripted guest), chefFoodUpgrade and chefCookTimeUpgrade (hints over the chef standing at "chefZone").
#include <string>
#include <vector>

#include "analytics/TutorialAnalytics.h"
#include "buyzone/BuyZonePresenter.h"
#include "levels/GuestTemplates.h"
#include "levels/LevelContext.h"
#include "levels/LevelFormat.h"
#include "levels/LevelJson.h"
#include "levels/MetaSections.h"
#include "levels/TutorialTemplates.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "presenter/ArrowTutorialView.h"
#include "presenter/BoxArea.h"
#include "presenter/BuyZoneCondition.h"
#include "presenter/ChairBindConditionReference.h"
#include "presenter/ChefCookTimeUpgradeCondition.h"
#include "presenter/ChefUpgradeCondition.h"
#include "presenter/ChefUpgradeHandler.h"
#include "presenter/ChefUpgradeTutorialView.h"
#include "presenter/GuestDistributor.h"
#include "presenter/GuestFactory.h"
#include "presenter/GuestSelectTutorialView.h"
#include "presenter/WaitingSlotList.h"
#include "tutorial/TutorialBehaviour.h"

namespace VelmoraLevels {

namespace {

using Platform::JsonValue;

// One shape for conditions and views alike; the kind decides which of the other fields are filled.
struct PartDesc {
  std::string kind;
  std::string zone;          // buyZone condition, arrow view, chef views (chefZone)
  bool hasPoint = false;     // arrow view at a point
  Platform::Vector3 point{0.0f};
};

struct StageDesc {
  std::string name;
  PartDesc condition;
  bool hasView = false;
  PartDesc view;
};

// A kind added here needs its own branch in BuildCondition, whose last return takes whatever is
// left as the cooking-time condition.
constexpr const char* ConditionKinds[] = {"buyZone", "chairBind", "guestSelected", "chefUpgrade", "chefCookTimeUpgrade"};
// BuildView likewise ends in a catch-all, the cooking-time hint. "chefCookTimeUpgrade" stands in
// both lists, so ReadPart has to be told which one it is reading.
constexpr const char* ViewKinds[] = {"arrow", "guestSelect", "chefFoodUpgrade", "chefCookTimeUpgrade"};

template <std::size_t N>
bool Known(const std::string& kind, const char* const (&kinds)[N]) {
  for (const char* k : kinds) {
    if (kind == k) return true;
  }
  return false;
}

// Quotes the kinds for a fault message: arrow and guestSelect come out as "arrow", "guestSelect",
// the comma going before all but the first.
template <std::size_t N>
std::string List(const char* const (&kinds)[N]) {
  std::string list;
  for (const char* k : kinds) list += (list.empty() ? "\"" : ", \"") + std::string(k) + "\"";
  return list;
}

// Looks up an object that another section left in the context. The answer is null both when the
// name is missing and when the object there is of another type.
template <class T>
T* Shared(LevelContext& context, const char* name) {
  auto it = context.objects.find(name);
  return it == context.objects.end() ? nullptr : dynamic_cast<T*>(it->second);
}

// Validate turns the JSON into stage descriptions and Build turns those into scene objects, so
// Validate has to run first. Build also takes the chefs, chairs, guests and zones from the context
// or the scene, so the sections that make them must have built before it.
class TutorialSection : public LevelSection {
public:
  std::vector<std::string> Members() const override { return {"tutorial"}; }

  void Validate(LevelContext& context) override {
    const JsonValue* tutorial = context.Level().Find("tutorial");
    if (!tutorial) return;  // a level without tutorial
    if (!LevelJson::ExpectObject(*tutorial, "/tutorial", context.Faults(), LevelFormat::Members("/tutorial"))) return;
    // An empty list of stages is accepted here, unlike the levels of an upgradable time, which
    // need at least one.
    const JsonValue* stages = LevelJson::Array(*tutorial, "/tutorial", "stages", "a list of stages", context.Faults(), true, 0);
    if (!stages) return;
    for (std::size_t i = 0; i < stages->Size(); ++i) ReadStage(stages->Items()[i], LevelJson::Child("/tutorial/stages", i), context);
  }

  void Build(LevelContext& context) override {
    // A level without the member gets no tutorial object. One with an empty list still gets the
    // root and a behaviour with no stages.
    if (_stages.empty() && !context.Level().Find("tutorial")) return;
    Platform::GameObject* root = Platform::GameObject::Create("Tutorial");
    std::vector<VelmoraTutorial::TutorialBehaviour::TutorialStageFactory> factories;
    for (const StageDesc& stage : _stages) {
      Platform::GameObject* object = Platform::GameObject::Create("Stage " + stage.name, &root->transform());
      // The condition is made before the view because the guest view is handed it.
      Platform::Component* condition = BuildCondition(stage.condition, *object, context);
      Platform::Component* view = stage.hasView ? BuildView(stage.view, *object, condition, context) : nullptr;
      factories.emplace_back(stage.name, condition, view);
    }
    // The behaviour comes first, as the analytics component is given a pointer to it. The
    // factories are moved in and must not be used afterwards.
    auto* behaviour = root->AddComponent<VelmoraTutorial::TutorialBehaviour>(std::move(factories));
    root->AddComponent<VelmoraAnalytics::TutorialAnalytics>(behaviour);
    context.objects["tutorial"] = behaviour;
  }

private:
  // Keeps a stage when its name, condition and view, if it has one, all read well. With a bad kind
  // in the second of three stages, the first and third are stored and the second leaves a fault.
  void ReadStage(const JsonValue& value, const std::string& path, LevelContext& context) {
    if (!LevelJson::ExpectObject(value, path, context.Faults(), LevelFormat::Members("/tutorial/stages/*"))) return;
    StageDesc stage;
    bool good = LevelJson::Identifier(value, path, "name", stage.name, context.Faults());
    const JsonValue* condition = LevelJson::Require(value, path, "condition", "the stage's condition (an object)", context.Faults());
    // The null check guards the dereference, and good comes last so that a bad name doesn't stop
    // the condition from being read.
    good = condition && ReadPart(*condition, LevelJson::Child(path, "condition"), true, stage.condition, context) && good;
    if (const JsonValue* view = value.Find("view")) {
      stage.hasView = true;
      good = ReadPart(*view, LevelJson::Child(path, "view"), false, stage.view, context) && good;
    }
    if (good) _stages.push_back(std::move(stage));
  }

  // Reads the kind first, since it decides which other member is needed. Unlike ReadStage, it
  // stops at the first fault of its part.
  static bool ReadPart(const JsonValue& value, const std::string& path, bool isCondition, PartDesc& out, LevelContext& context) {
    if (!LevelJson::ExpectObject(value, path, context.Faults(), LevelFormat::Members(isCondition ? "/tutorial/stages/*/condition" : "/tutorial/stages/*/view"))) return false;
    if (!LevelJson::String(value, path, "kind", out.kind, context.Faults(), true)) return false;
    const bool known = isCondition ? Known(out.kind, ConditionKinds) : Known(out.kind, ViewKinds);
    if (!known) {
      context.Fault(LevelJson::Child(path, "kind"), std::string("expected one of ") +
                                                        (isCondition ? List(ConditionKinds) : List(ViewKinds)) + ", got \"" + out.kind + "\"");
      return false;
    }
    const bool needsZone = out.kind == "buyZone";
    // As a condition "chefCookTimeUpgrade" watches the first chef and needs no zone; as a view it
    // must know the chef to stand over.
    const bool needsChefZone = out.kind == "chefFoodUpgrade" || (!isCondition && out.kind == "chefCookTimeUpgrade");
    const bool isArrow = out.kind == "arrow";
    // A point wins over a zone: when "at" is given, "zone" is neither read nor checked.
    if (isArrow && value.Find("at")) {
      out.hasPoint = LevelJson::Vector3(value, path, "at", out.point, context.Faults(), true);
      return out.hasPoint;
    }
    const char* member = needsChefZone ? "chefZone" : "zone";
    // The remaining kinds, such as chairBind and guestSelect, are complete with their kind alone.
    if (!(needsZone || needsChefZone || isArrow)) return true;
    if (!LevelJson::String(value, path, member, out.zone, context.Faults(), true)) return false;
    // An undeclared GUID has to stop here, because BuildCondition uses the zone it finds without a
    // null check.
    if (!context.IsDeclared("zone", out.zone)) {
      context.Fault(LevelJson::Child(path, member), "expected the GUID of a zone of this level, got \"" + out.zone + "\"");
      return false;
    }
    return true;
  }

  // Null when the context finds no such zone.
  static Platform::Transform* ZoneTransform(const std::string& guid, LevelContext& context) {
    VelmoraBuyZone::BuyZonePresenter* zone = context.FindZone(guid);
    return zone ? &zone->transform() : nullptr;
  }

  // The condition doesn't always sit on the stage's object: buyZone goes on the zone's own object,
  // and guestSelected is the existing distributor itself, with no component added. Code that moves
  // or destroys a stage object can't count on its condition going along.
  static Platform::Component* BuildCondition(const PartDesc& part, Platform::GameObject& object, LevelContext& context) {
    auto* chefs = Shared<VelmoraPresenter::ChefPresenterInitialization>(context, "chefInitialization");
    if (part.kind == "buyZone") {
      // The condition reads the zone on its own object.
      return context.FindZone(part.zone)->gameObject().AddComponent<VelmoraPresenter::BuyZoneCondition>();
    }
    if (part.kind == "chairBind") {
      return object.AddComponent<VelmoraPresenter::ChairBindConditionReference>(
          Shared<VelmoraPresenter::ChairPresenterList>(context, "chairList"));
    }
    if (part.kind == "guestSelected") return Shared<VelmoraPresenter::GuestDistributor>(context, "guestDistributor");
    if (part.kind == "chefUpgrade") return object.AddComponent<VelmoraPresenter::ChefUpgradeCondition>(chefs);
    return object.AddComponent<VelmoraPresenter::ChefCookTimeUpgradeCondition>(chefs);
  }

  static Platform::Component* BuildView(const PartDesc& part, Platform::GameObject& object, Platform::Component* condition,
                                        LevelContext& context) {
    if (part.kind == "arrow") {
      // The arrow hangs from the stage's object when a point is given, moved there first, and
      // otherwise from the zone's transform.
      Platform::Transform* root = &object.transform();
      if (part.hasPoint) {
        object.transform().SetPosition(part.point);
      } else {
        root = ZoneTransform(part.zone, context);
      }
      return object.AddComponent<VelmoraPresenter::ArrowTutorialView>(TutorialTemplates::Arrow(), root);
    }
    if (part.kind == "guestSelect") {
      // The cast gives null unless the stage's condition is chairBind, so this view belongs with
      // that condition.
      return BuildGuestView(object, dynamic_cast<VelmoraPresenter::ChairBindConditionReference*>(condition), context);
    }
    // The two chef hints take the same settings and differ just in the component class chosen at
    // the end.
    VelmoraPresenter::ChefUpgradeTutorialView::Settings s;
    s.maskCanvasTemplate = TutorialTemplates::ChefOverlay();
    s.arrowTemplate = TutorialTemplates::Arrow();
    s.arrowRoot = ZoneTransform(part.zone, context);
    s.chefUpgradeMediator = Shared<VelmoraPresenter::ChefUpgradeHandler>(context, "chefUpgradeHandler");
    s.chefInitialization = Shared<VelmoraPresenter::ChefPresenterInitialization>(context, "chefInitialization");
    s.currencyPresenter = context.wallet;
    if (part.kind == "chefFoodUpgrade") return object.AddComponent<VelmoraPresenter::ChefFoodUpgradeTutorialView>(s);
    return object.AddComponent<VelmoraPresenter::ChefCookTimeTotorialUpgradeView>(s);
  }

  // Gathers what the scripted guest needs from two sources: the distributor and factory by name
  // from the context, the slot list and areas by searching the scene. The latter must therefore
  // exist by now.
  static Platform::Component* BuildGuestView(Platform::GameObject& object,
                                             VelmoraPresenter::ChairBindConditionReference* chairCondition,
                                             LevelContext& context) {
    VelmoraPresenter::GuestSelectTutorialView::Settings s;
    s.chairCondition = chairCondition;
    s.distributor = Shared<VelmoraPresenter::GuestDistributor>(context, "guestDistributor");
    s.arrow = TutorialTemplates::Arrow();
    s.factory = Shared<VelmoraPresenter::GuestFactory>(context, "guestFactory");
    s.slotList = Platform::FindObjectOfType<VelmoraPresenter::WaitingSlotList>(true);
    // The scripted guest looks like any guest and pays the plain rate.
    PayTableDesc pay;
    pay.rates = {VelmoraPresenter::PayRateSetting(1, 1.0f)};
    s.guestTemplate = GuestTemplates::Guest(GuestLookDesc{}, pay, false);
    std::vector<VelmoraPresenter::BoxArea*> areas;
    Platform::FindObjectsOfType<VelmoraPresenter::BoxArea>(areas, true);
    // The areas are told apart by exact object name, so renaming them where they are built cuts
    // them off here. All exits are kept but just the first spawn area found: two of both give two
    // exits and one spawn point.
    for (VelmoraPresenter::BoxArea* area : areas) {
      if (area->gameObject().Name() == "ExitArea") s.exitAreas.push_back(area);
      if (area->gameObject().Name() == "SpawnArea" && !s.spawnPoint) s.spawnPoint = &area->transform();
    }
    return object.AddComponent<VelmoraPresenter::GuestSelectTutorialView>(std::move(s));
  }

  // Filled by Validate in file order, which Build keeps. Nothing empties it, so a second Validate
  // on the same section would add the stages again.
  std::vector<StageDesc> _stages;
};

}  // namespace

// A fresh section starts with an empty stage list, so levels don't share stages.
std::unique_ptr<LevelSection> CreateTutorialSection() { return std::make_unique<TutorialSection>(); }

}  // namespace VelmoraLevels

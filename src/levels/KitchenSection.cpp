// "chefs": every chef of the level with its recipes and cooking-time levels. The chefs stand behind
// buy zones of the kind "chef" (member "chef": the chef's id); this section makes their templates.
#include <map>
#include <optional>

#include "levels/IconPainter.h"
#include "levels/KitchenDesc.h"
#include "levels/KitchenTemplates.h"
#include "levels/LevelContext.h"
#include "levels/LevelFormat.h"
#include "levels/LevelJson.h"
#include "levels/LevelSections.h"
#include "levels/TimeLevels.h"
#include "platform/scene/GameObject.h"
#include "presenter/UnlockableChefPresenter.h"

namespace VelmoraLevels {

namespace {

using Platform::JsonValue;

// Validate reads the chefs into _chefs, ValidateZone ties a chef to at most one zone, and
// BuildZone makes the chef's spot. Zones must be validated after Validate has run, since they look
// up ids declared there, and built only when no fault was found: a faulty chef can be declared and
// yet not stored.
class KitchenSection : public LevelSection {
public:
  std::vector<std::string> Members() const override { return {"chefs"}; }

  void Register(LevelContext& context) override {
    ZoneKind kind;
    kind.name = "chef";
    kind.members = LevelFormat::Members("/zones/*:chef");
    kind.icon = "BuyChef";
    kind.word = "CHEF";
    kind.celebrated = true;
    IconPainter::Register(kind.icon, [] { return IconPainter::NewChef(); });
    // The callbacks hold `this`, so the section must outlive the context's use of its zone kinds.
    kind.validate = [this](const JsonValue& zone, const std::string& path, LevelContext& c) { ValidateZone(zone, path, c); };
    kind.build = [this](const JsonValue& zone, LevelContext& c, Platform::GameObject& object) { return BuildZone(zone, c, object); };
    context.AddZoneKind(std::move(kind));
  }

  void Validate(LevelContext& context) override {
    const JsonValue* chefs = LevelJson::Array(context.Level(), "", "chefs", "an array of chefs", context.Faults(), true, 1);
    if (!chefs) return;
    for (std::size_t i = 0; i < chefs->Size(); ++i) ReadChef(chefs->Items()[i], LevelJson::Child("/chefs", i), context);
  }

  // A chef is built with its zone, in BuildZone; one that no zone names gets no spot.
  void Build(LevelContext& context) override { (void)context; }

private:
  // Reads on after a fault so that one pass can report several: each reader stands left of `&&
  // good`, where it runs even when good is already false. The results of icon, rotationY, color
  // and counter are not looked at, so a fault there does not keep the chef out of _chefs.
  void ReadChef(const JsonValue& json, const std::string& path, LevelContext& context) {
    LevelFaults& faults = context.Faults();
    if (!LevelJson::ExpectObject(json, path, faults, LevelFormat::Members("/chefs/*"))) {
      return;
    }
    ChefDesc chef;
    bool good = LevelJson::Identifier(json, path, "id", chef.id, faults);
    // The chef counts as declared from here on, even if a later member is faulty, so its zone does
    // not draw a second fault for an unknown chef.
    if (good) good = context.Declare("chef", chef.id, LevelJson::Child(path, "id"));
    good = LevelJson::String(json, path, "name", chef.name, faults, true) && good;
    LevelJson::String(json, path, "icon", chef.icon, faults, false);
    good = LevelJson::Vector3(json, path, "position", chef.position, faults, true) && good;
    LevelJson::Float(json, path, "rotationY", chef.rotationY, faults, false, -360.0f, 360.0f);
    LevelJson::Color(json, path, "color", chef.color, faults);
    LevelJson::Vector3(json, path, "counter", chef.counter, faults, false);
    good = ReadCookingTime(json, path, chef, context) && good;
    good = ReadRecipes(json, path, chef, context) && good;
    // The key is copied before the chef is moved, since a pair builds its first member first.
    if (good) _chefs.emplace(chef.id, std::move(chef));
  }

  // Fills the chef even on a false result; ReadChef then keeps it out of _chefs.
  bool ReadCookingTime(const JsonValue& chefJson, const std::string& chefPath, ChefDesc& chef, LevelContext& context) {
    TimeLevels time;
    const bool good = ReadTimeLevels(chefJson, chefPath, "cookingTime", "cooking time", "/chefs/*/cookingTime", time, context);
    chef.cookingTimeGuid = std::move(time.guid);
    chef.cookingLevels = std::move(time.levels);
    return good;
  }

  // Keeps the file's order, since the first recipe is the default. A faulty one is dropped, which
  // could move another to the front, but the false result then keeps the whole chef out.
  bool ReadRecipes(const JsonValue& chefJson, const std::string& chefPath, ChefDesc& chef, LevelContext& context) {
    LevelFaults& faults = context.Faults();
    const std::string path = LevelJson::Child(chefPath, "recipes");
    const JsonValue* recipes =
        LevelJson::Array(chefJson, chefPath, "recipes", "an array of recipes (the first is the default one)", faults, true, 1);
    if (!recipes) return false;
    bool good = true;
    std::map<std::string, std::string> seen;
    for (std::size_t i = 0; i < recipes->Size(); ++i) {
      const std::string at = LevelJson::Child(path, i);
      const JsonValue& json = recipes->Items()[i];
      if (!LevelJson::ExpectObject(json, at, faults, LevelFormat::Members("/chefs/*/recipes/*"))) {
        good = false;
        continue;
      }
      RecipeDesc recipe;
      bool recipeGood = LevelJson::Identifier(json, at, "itemID", recipe.itemID, faults);
      if (recipeGood) {
        // emplace leaves the earlier entry alone, so for items a, b, a the third fails and `seen`
        // still gives the path of the first. The map lives for one call, so this test does not
        // compare chefs with each other.
        if (!seen.emplace(recipe.itemID, at).second) {
          context.Fault(LevelJson::Child(at, "itemID"), "expected an item ID not used before by this chef, got \"" +
                                                            recipe.itemID + "\" (first at " + seen[recipe.itemID] + ")");
          recipeGood = false;
        } else {
          context.DeclareItemID(recipe.itemID, LevelJson::Child(at, "itemID"));
        }
      }
      recipeGood = LevelJson::String(json, at, "name", recipe.name, faults, true) && recipeGood;
      LevelJson::String(json, at, "icon", recipe.icon, faults, false);
      recipeGood = ReadShape(json, at, recipe, faults) && recipeGood;
      LevelJson::Color(json, at, "color", recipe.color, faults);
      recipeGood = ReadRecipeLevels(json, at, recipe, context) && recipeGood;
      if (recipeGood) chef.recipes.push_back(std::move(recipe));
      good = good && recipeGood;
    }
    return good;
  }

  // "shape": how the dish looks; round when left out.
  static bool ReadShape(const JsonValue& json, const std::string& recipePath, RecipeDesc& recipe, LevelFaults& faults) {
    std::string name;
    // Absence is settled here, so the read below can treat the member as required.
    if (!json.Find("shape")) return true;
    if (!LevelJson::String(json, recipePath, "shape", name, faults, true)) return false;
    const std::optional<DishShape> shape = IconPainter::ShapeNamed(name);
    if (!shape) {
      faults.Add(LevelJson::Child(recipePath, "shape"), "expected one of " + IconPainter::ShapeNames() + ", got \"" + name + "\"");
      return false;
    }
    recipe.shape = *shape;
    return true;
  }

  bool ReadRecipeLevels(const JsonValue& json, const std::string& recipePath, RecipeDesc& recipe, LevelContext& context) {
    LevelFaults& faults = context.Faults();
    const JsonValue* levels = LevelJson::Array(json, recipePath, "levels", "at least one recipe level", faults, true, 1);
    if (!levels) return false;
    bool good = true;
    for (std::size_t i = 0; i < levels->Size(); ++i) {
      const std::string at = LevelJson::Child(LevelJson::Child(recipePath, "levels"), i);
      const JsonValue& level = levels->Items()[i];
      if (!LevelJson::ExpectObject(level, at, faults, LevelFormat::Members("/chefs/*/recipes/*/levels/*"))) {
        good = false;
        continue;
      }
      // A level may leave out its price: {"value": "5"} becomes the pair ("0", "5").
      std::string price = "0";
      std::string value;
      bool levelGood = LevelJson::Price(level, at, "price", price, faults, false, "a price in suffix form");
      levelGood = LevelJson::Price(level, at, "value", value, faults, true, "a dish price in suffix form above zero") && levelGood;
      // Price to reach first, dish price second: both are strings, so a swap would compile
      // unnoticed.
      if (levelGood) recipe.levels.emplace_back(price, value);
      good = good && levelGood;
    }
    return good;
  }

  void ValidateZone(const JsonValue& zone, const std::string& path, LevelContext& context) {
    std::string id;
    if (!LevelJson::Identifier(zone, path, "chef", id, context.Faults())) return;
    if (!context.IsDeclared("chef", id)) {
      context.Fault(LevelJson::Child(path, "chef"), "expected the id of a chef of this level, got \"" + id + "\"");
      return;
    }
    // The first zone keeps the chef, and a second one is a fault that names both; otherwise
    // BuildZone would put two spots at one position.
    if (!_zoneOfChef.emplace(id, path).second) {
      context.Fault(LevelJson::Child(path, "chef"),
                    "expected a chef behind no other zone, got \"" + id + "\" (also behind " + _zoneOfChef[id] + ")");
    }
  }

  // `at` throws if the chef was never stored, so this relies on ReadChef and ValidateZone having
  // passed.
  ZoneUnlock BuildZone(const JsonValue& zone, LevelContext& context, Platform::GameObject& zoneObject) {
    const ChefDesc& chef = _chefs.at(zone.Member("chef").AsString());
    // Created without a parent, so the position is the chef's own place in the level, not an
    // offset from its buy zone.
    Platform::GameObject* spot = Platform::GameObject::Create("Chef spot " + chef.id);
    spot->transform().SetPosition(chef.position);
    spot->transform().SetEulerAngles(Platform::Vector3(0.0f, chef.rotationY, 0.0f));
    ZoneUnlock unlock;
    unlock.unlockable = zoneObject.AddComponent<VelmoraPresenter::UnlockableChefPresenter>(KitchenTemplates::Chef(chef), context.wallet);
    unlock.root = &spot->transform();
    return unlock;
  }

  // By chef id, holding those for which ReadChef stayed good.
  std::map<std::string, ChefDesc> _chefs;
  // Chef id to the path of the zone that claimed it first, for the message about a second one.
  std::map<std::string, std::string> _zoneOfChef;
};

}  // namespace

std::unique_ptr<LevelSection> CreateKitchenSection() { return std::make_unique<KitchenSection>(); }

}  // namespace VelmoraLevels

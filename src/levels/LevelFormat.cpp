/*
 * Holds a table of the member names known at each object place in the level file, levels.json and
 * looks.json, and answers lookups in it. Objects gives the whole table, and Members searches that
 * same table for one place and hands back its names. The table is built on the first call of
 * either and then stays unchanged, so the references returned remain valid until the program ends.
 * Nothing here opens a file or checks a value; it deals in names only.
 */
#include "levels/LevelFormat.h"

#include <stdexcept>
#include <string>

namespace VelmoraLevels {

const std::vector<LevelFormat::Object>& LevelFormat::Objects() {
  static const std::vector<Object> objects = {
      {"/floor", {"size", "color", "walkable", "obstacles"}},
      {"/floor/walkable/*", {"center", "size"}},
      {"/floor/obstacles/*", {"center", "size"}},
      {"/camera", {"position", "lookAt", "fieldOfView"}},
      {"/wallet", {"currencyID"}},
      {"/chefs/*", {"id", "name", "icon", "position", "rotationY", "color", "counter", "cookingTime", "recipes"}},
      {"/chefs/*/cookingTime", {"guid", "levels"}},
      {"/chefs/*/cookingTime/levels/*", {"price", "seconds"}},
      {"/chefs/*/recipes/*", {"itemID", "name", "icon", "shape", "color", "levels"}},
      {"/chefs/*/recipes/*/levels/*", {"price", "value"}},
      {"/belt", {"parts"}},
      {"/belt/parts/*", {"capacity", "speed", "maxDistance", "path"}},
      {"/zones/*", {"guid", "kind", "price", "alwaysUnlocked", "position"}},
      {"/zones/*:chef", {"chef"}},
      {"/zones/*:tableSection", {"section"}},
      {"/zones/*/section", {"position", "size", "color"}},
      {"/zones/*:waitingSlot", {}},
      {"/zones/*:chair", {"facing"}},
      {"/zones/*:host", {"facing", "pace"}},
      {"/zones/*/pace", {"guid", "levels"}},
      {"/zones/*/pace/levels/*", {"price", "seconds"}},
      {"/tableGroups/*", {"necessary", "optional", "unlockTable"}},
      {"/guests",
       {"spawnAreas", "exitAreas", "chairGroups", "requiredFoodRate", "requiredProgressForTimeout", "curves", "payRates",
        "chairReach", "speed"}},
      {"/guests/spawnAreas/*", {"position", "size"}},
      {"/guests/exitAreas/*", {"position", "size"}},
      {"/guests/chairGroups/*", {"icon", "chairs"}},
      {"/guests/curves", {"spawnDelay", "foodCount", "guestTimeout", "vipChance", "requiredChairRate"}},
      {"/guests/curves/*", {"mode", "multiplier", "lower", "upper"}},
      {"/guests/payRates", {"ordinary", "vip"}},
      {"/guests/payRates/*", {"chance", "rates"}},
      {"/guests/payRates/*/rates/*", {"value", "chance"}},
      {"/guests/chairReach", {"center", "size"}},
      {"/levelSelect", {"progressToShow", "costToAttention"}},
      {"/tutorial", {"stages"}},
      {"/tutorial/stages/*", {"name", "condition", "view"}},
      {"/tutorial/stages/*/condition", {"kind", "zone"}},
      {"/tutorial/stages/*/view", {"kind", "zone", "at", "chefZone"}},
      {"levels.json:/", {"levels"}},
      {"levels.json:/levels/*", {"id", "name", "icon", "price", "scene"}},
      {"looks.json:/", {"guests", "chefs", "host", "dishes", "furniture", "particles"}},
      {"looks.json:/guests", {"agent", "figure", "shirt", "shirts", "hair", "skins", "vipShirt", "vipGold"}},
      {"looks.json:/guests/figure/*",
       {"name", "under", "mesh", "paint", "shade", "color", "position", "scale", "rotation", "shadows", "vip", "ring"}},
      {"looks.json:/guests/figure/*/ring", {"count", "radius"}},
      {"looks.json:/chefs", {"figure"}},
      {"looks.json:/chefs/figure/*",
       {"name", "under", "mesh", "paint", "shade", "color", "position", "scale", "rotation", "shadows", "ring"}},
      {"looks.json:/chefs/figure/*/ring", {"count", "radius"}},
      {"looks.json:/host", {"figure"}},
      {"looks.json:/host/figure/*", {"name", "under", "mesh", "color", "position", "scale", "rotation", "shadows", "ring"}},
      {"looks.json:/host/figure/*/ring", {"count", "radius"}},
      {"looks.json:/dishes", {"plate", "roll", "nigiri", "slices", "bowl", "round"}},
      {"looks.json:/dishes/*/*",
       {"name", "under", "mesh", "paint", "shade", "color", "position", "scale", "rotation", "shadows", "ring"}},
      {"looks.json:/dishes/*/*/ring", {"count", "radius"}},
      {"looks.json:/furniture", {"chair", "waitingSlot", "workTable"}},
      {"looks.json:/furniture/*/*", {"name", "under", "mesh", "color", "position", "scale", "rotation", "shadows", "ring"}},
      {"looks.json:/furniture/*/*/ring", {"count", "radius"}},
      {"looks.json:/guests/agent", {"acceleration", "angularSpeed", "radius", "stoppingDistance"}},
      {"looks.json:/particles", {"AngryBurst", "PaySparkle", "BuyBurst", "CookPoof", "DiscardPuff"}},
      {"looks.json:/particles/*",
       {"count", "lifetime", "speed", "sizeStart", "sizeEnd", "colorStart", "colorEnd", "gravity", "drag", "shape",
        "coneAngle", "radius", "playOnAwake", "stopAction"}},
  };
  return objects;
}

const std::vector<std::string_view>& LevelFormat::Members(std::string_view place) {
  for (const Object& object : Objects()) {
    // The first match wins, so a second entry for the same place would never be reached; new
    // members belong in the existing entry.
    if (object.place == place) return object.members;
  }
  // A logic_error, because an unlisted place is a mistake in the calling code and not a fault in
  // the file. LevelFileException is a runtime_error, so handlers for that do not catch this one.
  throw std::logic_error("no members are listed for the level-file place " + std::string(place));
}

}  // namespace VelmoraLevels

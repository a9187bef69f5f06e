/*
 * Reads one upgradable time from level JSON into a guid and a list of priced levels, noting faults
 * in the context as it goes. A missing object or list ends the reading at once, while a bad level
 * is left out and the rest are still read, so one pass reports the faults of all levels. On false,
 * the result may be partly filled.
 */
#include "levels/TimeLevels.h"

#include "levels/LevelContext.h"
#include "levels/LevelFormat.h"
#include "levels/LevelJson.h"
#include "model/CookingTime.h"

namespace VelmoraLevels {

namespace {

// "cooking time" -> "cooking-time", as it reads before a noun.
std::string Hyphenated(std::string noun) {
  for (char& c : noun) c = c == ' ' ? '-' : c;
  return noun;
}

}  // namespace

bool ReadTimeLevels(const Platform::JsonValue& owner, const std::string& ownerPath, const char* member, const std::string& noun,
                    const std::string& place, TimeLevels& out, LevelContext& context) {
  LevelFaults& faults = context.Faults();
  const std::string path = LevelJson::Child(ownerPath, member);
  const Platform::JsonValue* json = LevelJson::Require(owner, ownerPath, member, "the " + noun + " (an object)", faults);
  if (!json || !LevelJson::ExpectObject(*json, path, faults, LevelFormat::Members(place))) return false;
  bool good = LevelJson::Identifier(*json, path, "guid", out.guid, faults);
  if (good) context.DeclareGuid(out.guid, LevelJson::Child(path, "guid"));
  const Platform::JsonValue* levels = LevelJson::Array(*json, path, "levels", "at least one " + Hyphenated(noun) + " level", faults, true, 1);
  if (!levels) return false;
  for (std::size_t i = 0; i < levels->Size(); ++i) {
    const std::string at = LevelJson::Child(LevelJson::Child(path, "levels"), i);
    const Platform::JsonValue& level = levels->Items()[i];
    if (!LevelJson::ExpectObject(level, at, faults, LevelFormat::Members(place + "/levels/*"))) {
      good = false;
      continue;
    }
    CookingLevelDesc read;
    // The price may be left out, as for a first level that costs nothing; it then stays "0".
    read.price = "0";
    bool levelGood = LevelJson::Price(level, at, "price", read.price, faults, false, "a price in suffix form");
    // The read stands before the &&, so a bad price doesn't hide a bad time.
    levelGood = LevelJson::PositiveFloat(level, at, "seconds", read.seconds, faults, true) && levelGood;
    // Written as a negated range so that NaN fails as well. The fault text repeats the limits and
    // has to change with them.
    if (levelGood && !(read.seconds >= VelmoraModel::CookingTime::MinSeconds && read.seconds <= VelmoraModel::CookingTime::MaxSeconds)) {
      faults.Add(LevelJson::Child(at, "seconds"), "expected a " + noun + " of 0.1 to 3600 seconds, got " + level.Member("seconds").NumberText());
      levelGood = false;
    }
    if (levelGood) out.levels.push_back(read);
    good = good && levelGood;
  }
  return good;
}

}  // namespace VelmoraLevels

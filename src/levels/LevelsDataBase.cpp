/*
 * Turns the text of the level database into an immutable list of levels and answers lookups in it.
 * LoadDefault reads the file and passes its text to FromText, which checks size, syntax and counts
 * before ReadLevel takes the entries one by one. Faults of the entries are gathered and thrown
 * together, so a database is either returned whole or not at all.
 */
#include "levels/LevelsDataBase.h"

#include <set>

#include "levels/IconPainter.h"
#include "levels/LevelFaults.h"
#include "levels/LevelFileException.h"
#include "levels/LevelFormat.h"
#include "levels/LevelJson.h"
#include "levels/LevelLimits.h"
#include "levels/LevelLoader.h"
#include "platform/core/Exceptions.h"
#include "platform/core/FileAccess.h"
#include "platform/json/JsonReader.h"

namespace VelmoraLevels::Data {

// FromText demands at least one level, so the exception can only meet a database that was made
// another way.
const LevelData& LevelsDataBase::First() const {
  if (_data.empty()) throw Platform::InvalidOperationException("The level database holds no level");
  return _data.front();
}

// Compares the paths as exact text and returns null when none matches. The pointer leads into the
// database's own list, so it must not outlive the database.
const LevelData* LevelsDataBase::FindByScene(const std::string& scenePath) const {
  for (const LevelData& level : _data) {
    if (level.GetSceneReference().ScenePath() == scenePath) return &level;
  }
  return nullptr;
}

namespace {

bool ReadLevel(const Platform::JsonValue& entry, const std::string& path, LevelFaults& faults,
               std::set<std::string>& ids, std::vector<LevelData>& out) {
  if (!LevelJson::ExpectObject(entry, path, faults, LevelFormat::Members("levels.json:/levels/*"))) return false;
  std::string id, name, icon, price, scene;
  bool good = LevelJson::Identifier(entry, path, "id", id, faults);
  // The call stands before "&& good" so that it runs even after an earlier fault; the other way
  // round, a bad id would hide a bad name.
  good = LevelJson::String(entry, path, "name", name, faults, true) && good;
  good = LevelJson::String(entry, path, "icon", icon, faults, true) && good;
  good = LevelJson::Price(entry, path, "price", price, faults, false, "a price in the suffix form (0 or more)") && good;
  good = LevelJson::String(entry, path, "scene", scene, faults, true) && good;
  // A scene that could not be read is still empty here and is skipped, which spares it a second
  // fault.
  if (!scene.empty() && !VelmoraLevels::LevelLoader::IsLevelPath(scene)) {
    faults.Add(LevelJson::Child(path, "scene"), "expected a level path of the form content/levels/<name>.json, got \"" +
                                                    scene + "\"");
    good = false;
  }
  // The id is recorded even when the entry has other faults, so a later entry that repeats it is
  // still reported.
  if (!id.empty() && !ids.insert(id).second) {
    faults.Add(LevelJson::Child(path, "id"), "expected an ID not used by an earlier level, got \"" + id + "\"");
    good = false;
  }
  // Only a faultless entry registers its picture and joins the list. The painter copies the icon
  // name because the local string is gone when it runs later.
  if (good) {
    // The restaurant's picture on the selection screen.
    IconPainter::Register(icon, [icon] { return IconPainter::Restaurant(IconPainter::PaletteColor(icon)); });
    out.emplace_back(id, name, icon, VelmoraCurrency::Utils::SerializableBigInteger(price), SceneReference(scene));
  }
  return good;
}

}  // namespace

std::shared_ptr<const LevelsDataBase> LevelsDataBase::FromText(const std::string& fileName, std::string_view text) {
  // Checked before parsing, so an oversized text costs no parsing work.
  LevelLimits::RequireSize(fileName, text.size());
  Platform::JsonValue root;
  try {
    root = Platform::JsonReader::Parse(text);
  } catch (const std::exception& error) {
    throw LevelFileException(fileName, std::string("expected JSON: ") + error.what());
  }
  LevelFaults faults(fileName);
  std::vector<LevelData> levels;
  // The counts come first, and when they fail the entries are not walked at all.
  if (LevelLimits::CheckCounts(root, faults) && LevelJson::ExpectObject(root, "", faults, LevelFormat::Members("levels.json:/"))) {
    if (const Platform::JsonValue* list = LevelJson::Array(root, "", "levels", "a list of at least one level", faults, true, 1)) {
      std::set<std::string> ids;
      for (std::size_t i = 0; i < list->Size(); ++i) {
        ReadLevel(list->Items()[i], LevelJson::Child("/levels", i), faults, ids, levels);
      }
    }
  }
  // The result of ReadLevel is not used above: one fault in any entry rejects the whole list here.
  if (!faults.Empty()) throw LevelFileException(faults);
  return std::make_shared<const LevelsDataBase>(std::move(levels));
}

std::shared_ptr<const LevelsDataBase> LevelsDataBase::LoadDefault() {
  const std::filesystem::path file = VelmoraLevels::LevelLoader::ContentRoot() / FileName;
  std::string text;
  try {
    // The list is held to the level files' limit, and a FIFO or device is refused by its type.
    text = Platform::FileAccess::ReadRegular(file, LevelLimits::MaxFileBytes);
  } catch (const Platform::FileAccessError& refused) {
    // Turned into the exception that FromText throws, so callers handle an unreadable file and a
    // faulty one alike.
    throw LevelFileException(FileName, std::string("expected a readable level database (") + refused.what() + ")");
  }
  return FromText(FileName, text);
}

}  // namespace VelmoraLevels::Data

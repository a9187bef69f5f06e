/*
 * Turns the text of the looks file into a LookData and hands out its parts by name. FromText
 * parses the JSON and passes each section to a reader, which writes into the result and adds what
 * it finds wrong to one shared LevelFaults. Reading goes on after a fault, so a single exception
 * at the end can report them all, and no partly read LookData reaches a caller. Shipped does this
 * for the game's own file and keeps the result for each path, under a lock. The content root it
 * reads from belongs to the engine world and must be set before the first call that should see it.
 */
#include "levels/LookData.h"

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <mutex>
#include <sstream>
#include <stdexcept>

#include "levels/LevelFaults.h"
#include "levels/LevelFileException.h"
#include "levels/LevelFormat.h"
#include "levels/LevelJson.h"
#include "levels/LevelLimits.h"
#include "platform/core/EngineWorld.h"
#include "platform/core/FileAccess.h"
#include "levels/LevelLoader.h"
#include "platform/json/JsonReader.h"

namespace VelmoraLevels {

using Platform::JsonValue;

namespace {

// A burst of more would cost more than a frame can spare.
constexpr int MaxParticles = 500;

// A list of at least one colour.
bool Colors(const JsonValue& object, const std::string& path, std::string_view member, std::vector<Platform::Color>& out,
            LevelFaults& faults) {
  const JsonValue* list = LevelJson::Array(object, path, member, "a list of at least one colour", faults, true, 1);
  if (!list) return false;
  bool good = true;
  const std::string listPath = LevelJson::Child(path, member);
  for (std::size_t i = 0; i < list->Size(); ++i) {
    Platform::Color color(1.0f);
    // A bad colour is left out and reading goes on, so later bad entries are reported too. The
    // shorter list does no harm, because a fault makes FromText throw.
    if (LevelJson::ColorValue(list->Items()[i], LevelJson::Child(listPath, i), color, faults)) {
      out.push_back(color);
    } else {
      good = false;
    }
  }
  return good;
}

// LevelJson::Color accepts an absent member, as the optional colours of particles and parts need,
// so the Require call here is what turns absence into a fault.
bool RequiredColor(const JsonValue& object, const std::string& path, std::string_view member, Platform::Color& out,
                   LevelFaults& faults) {
  if (!LevelJson::Require(object, path, member, "a colour of three or four numbers from 0 to 1", faults)) return false;
  return LevelJson::Color(object, path, member, out, faults);
}

// Two numbers, the lower first: [min, max].
bool Range(const JsonValue& object, const std::string& path, std::string_view member, float& min, float& max,
           LevelFaults& faults) {
  const JsonValue* value = object.Find(member);
  // An absent range is no fault: min and max keep the values the caller's settings started with.
  if (!value) return true;
  // The loop tests `good` before it indexes, so anything but a two-item array never reaches
  // Items()[i].
  bool good = value->IsArray() && value->Size() == 2;
  float read[2] = {0.0f, 0.0f};
  for (std::size_t i = 0; good && i < 2; ++i) {
    const JsonValue& item = value->Items()[i];
    good = item.GetKind() == JsonValue::Kind::Number;
    if (good) read[i] = item.AsFloat();
    good = good && read[i] >= 0.0f;
  }
  // The order is checked only here: [2, 1] passes the loop and fails now, while [1, 1] is accepted
  // as a fixed value. Both outputs are written after this point, so a fault never leaves one of
  // them changed without the other.
  if (!good || read[0] > read[1]) {
    faults.Add(LevelJson::Child(path, member),
               "expected two numbers of 0 or more, the lower first, got " + LevelJson::Describe(*value));
    return false;
  }
  min = read[0];
  max = read[1];
  return true;
}

// Turns a string member into an enum value by an exact, case-sensitive match against `choices`. An
// absent member leaves `out` as it was and counts as success, so a caller that needs the member
// must check for it separately, as ReadPart does for the mesh.
template <class Enum>
bool Choice(const JsonValue& object, const std::string& path, std::string_view member, Enum& out, LevelFaults& faults,
            std::initializer_list<std::pair<std::string_view, Enum>> choices, std::string_view what) {
  std::string text;
  const JsonValue* value = object.Find(member);
  if (!value) return true;
  if (!LevelJson::String(object, path, member, text, faults, true)) return false;
  for (const auto& [name, choice] : choices) {
    if (text == name) {
      out = choice;
      return true;
    }
  }
  // `what` is only the wording of the fault: a new entry in `choices` must be added to the
  // caller's text as well, unless the text is built from the list as PaintNames does.
  faults.Add(LevelJson::Child(path, member), "expected " + std::string(what) + ", got " + LevelJson::Describe(*value));
  return false;
}

// In the lines below each read stands to the left of `&& good`, so it runs even after an earlier
// failure. With the operands swapped, the first fault would short-circuit the rest and hide their
// faults.
bool ReadParticles(const JsonValue& object, const std::string& path, Platform::ParticleSettings& out, LevelFaults& faults) {
  if (!LevelJson::ExpectObject(object, path, faults, LevelFormat::Members("looks.json:/particles/*"))) return false;
  using Platform::ParticleShape;
  using Platform::ParticleStopAction;
  bool good = LevelJson::Int(object, path, "count", out.count, faults, true, 1);
  // Tested only when the count itself read well, so one bad count does not earn two faults. 500
  // passes and 501 is a fault.
  if (good && out.count > MaxParticles) {
    faults.Add(LevelJson::Child(path, "count"), "expected at most " + std::to_string(MaxParticles) + " particles, got " +
                                                     std::to_string(out.count));
    good = false;
  }
  good = Range(object, path, "lifetime", out.lifetimeMin, out.lifetimeMax, faults) && good;
  good = Range(object, path, "speed", out.speedMin, out.speedMax, faults) && good;
  good = LevelJson::Float(object, path, "sizeStart", out.sizeStart, faults, false, 0.0f, 10.0f) && good;
  good = LevelJson::Float(object, path, "sizeEnd", out.sizeEnd, faults, false, 0.0f, 10.0f) && good;
  good = LevelJson::Color(object, path, "colorStart", out.colorStart, faults) && good;
  good = LevelJson::Color(object, path, "colorEnd", out.colorEnd, faults) && good;
  good = LevelJson::Vector3(object, path, "gravity", out.gravity, faults, false) && good;
  good = LevelJson::Float(object, path, "drag", out.drag, faults, false, 0.0f, 100.0f) && good;
  good = Choice(object, path, "shape", out.shape, faults,
                {{"sphere", ParticleShape::Sphere}, {"hemisphere", ParticleShape::Hemisphere}, {"cone", ParticleShape::Cone}},
                "\"sphere\", \"hemisphere\" or \"cone\"") &&
         good;
  good = LevelJson::Float(object, path, "coneAngle", out.coneAngle, faults, false, 0.0f, 180.0f) && good;
  good = LevelJson::Float(object, path, "radius", out.radius, faults, false, 0.0f, 100.0f) && good;
  good = LevelJson::Bool(object, path, "playOnAwake", out.playOnAwake, faults) && good;
  good = Choice(object, path, "stopAction", out.stopAction, faults,
                {{"none", ParticleStopAction::None}, {"disable", ParticleStopAction::Disable},
                 {"destroy", ParticleStopAction::Destroy}},
                "\"none\", \"disable\" or \"destroy\"") &&
         good;
  return good;
}

// The most copies one ring may ask for: 24 passes, 25 is a fault.
constexpr int MaxRing = 24;

// The paints a figure may use, with their names in the file.
using Paints = std::initializer_list<std::pair<std::string_view, FigurePart::Paint>>;

// Builds the list of choices for a fault's text: shirt and skin become "shirt", "skin", each in
// quotes with a comma before all but the first. An empty list gives an empty text.
std::string PaintNames(Paints paints) {
  std::string names;
  for (const auto& [name, paint] : paints) names += (names.empty() ? "\"" : ", \"") + std::string(name) + "\"";
  return names;
}

// Reads one part. `earlier` holds the parts before it in the same list, so `under` can only point
// backwards: a parent is always made before its child and no cycle can form. `place` is the list's
// place in LevelFormat, from which the allowed members are looked up.
bool ReadPart(const JsonValue& object, const std::string& path, std::string_view place, Paints paints,
              const std::vector<FigurePart>& earlier, FigurePart& out, LevelFaults& faults) {
  if (!LevelJson::ExpectObject(object, path, faults, LevelFormat::Members(std::string(place) + "/*"))) return false;
  using Platform::MeshKind;
  bool good = LevelJson::String(object, path, "name", out.name, faults, true);
  // Choice takes an absent mesh as success and would silently leave the default cube, so absence
  // is caught here.
  if (!object.Find("mesh")) {
    faults.Add(LevelJson::Child(path, "mesh"), "expected a mesh, got nothing");
    good = false;
  }
  good = Choice(object, path, "mesh", out.mesh, faults,
                {{"cube", MeshKind::Cube}, {"sphere", MeshKind::Sphere}, {"cylinder", MeshKind::Cylinder},
                 {"capsule", MeshKind::Capsule}, {"cone", MeshKind::Cone}, {"torus", MeshKind::Torus}},
                "\"cube\", \"sphere\", \"cylinder\", \"capsule\", \"cone\" or \"torus\"") &&
         good;
  const bool painted = object.Find("paint") != nullptr;
  const bool coloured = object.Find("color") != nullptr;
  // Equal flags mean that both members are given or neither is; exactly one must be there to
  // decide the part's colour.
  if (painted == coloured) {
    faults.Add(path, "expected either a paint or a color");
    good = false;
  }
  // With no paint in the file the part keeps Paint::Own and uses its color. An empty `paints`, as
  // the host and the furniture pass, matches no name, so their parts can only be given a color.
  good = Choice(object, path, "paint", out.paint, faults, paints, "one of " + PaintNames(paints)) && good;
  good = LevelJson::Float(object, path, "shade", out.shade, faults, false, 0.0f, 2.0f) && good;
  good = LevelJson::Color(object, path, "color", out.color, faults) && good;
  good = LevelJson::Bool(object, path, "vip", out.vipOnly, faults) && good;
  good = LevelJson::Bool(object, path, "shadows", out.shadows, faults) && good;
  if (const JsonValue* under = object.Find("under")) {
    std::string name;
    if (LevelJson::String(object, path, "under", name, faults, true)) {
      // Searches from the back so that the nearest part wins when names repeat: with arm, hand,
      // arm before it, "arm" gives index 2, not 0. The counter runs one above the index because an
      // unsigned value cannot go below zero to end the loop.
      for (std::size_t i = earlier.size(); i > 0 && out.under < 0; --i) {
        if (earlier[i - 1].name == name) out.under = static_cast<int>(i - 1);
      }
      if (out.under < 0) {
        // Still -1 means no earlier part has the name. The first part of a list always ends here
        // if it gives `under`, as does a part that names itself or a later one.
        faults.Add(LevelJson::Child(path, "under"), "expected the name of an earlier part, got " + LevelJson::Describe(*under));
        good = false;
      } else if (earlier[static_cast<std::size_t>(out.under)].ringCount > 0) {
        // A ring stands for several copies under one name, so the name would not settle which copy
        // is the parent.
        faults.Add(LevelJson::Child(path, "under"), "expected a part that is not a ring, got " + LevelJson::Describe(*under));
        good = false;
      } else if (earlier[static_cast<std::size_t>(out.under)].vipOnly && !out.vipOnly) {
        // A part that every guest has would be left without its parent on an ordinary guest. The
        // other way round, a VIP-only part under a common one, is accepted.
        faults.Add(LevelJson::Child(path, "under"), "expected a part every guest has (this part is not only the VIP's), got " +
                                                         LevelJson::Describe(*under));
        good = false;
      }
    } else {
      good = false;
    }
  }
  good = LevelJson::Vector3(object, path, "position", out.position, faults, true) && good;
  good = LevelJson::Vector3(object, path, "scale", out.scale, faults, true) && good;
  // Records that a rotation was given, not that it differs from zero: [0, 0, 0] also sets it.
  out.turned = object.Find("rotation") != nullptr;
  good = LevelJson::Vector3(object, path, "rotation", out.rotation, faults, false) && good;
  // Without this member ringCount stays 0, which is how the check of `under` above and
  // CheckWorkTable recognise a single part.
  if (const JsonValue* ring = object.Find("ring")) {
    const std::string ringPath = LevelJson::Child(path, "ring");
    if (LevelJson::ExpectObject(*ring, ringPath, faults, LevelFormat::Members(std::string(place) + "/*/ring"))) {
      good = LevelJson::Int(*ring, ringPath, "count", out.ringCount, faults, true, 1) && good;
      if (out.ringCount > MaxRing) {
        faults.Add(LevelJson::Child(ringPath, "count"), "expected at most " + std::to_string(MaxRing) + " copies, got " +
                                                             std::to_string(out.ringCount));
        good = false;
      }
      good = LevelJson::PositiveFloat(*ring, ringPath, "radius", out.ringRadius, faults, true) && good;
    } else {
      good = false;
    }
  }
  return good;
}

// The "figure" list of the object at `path` ("/guests", "/chefs").
// The list `member` of the object at `path`, whose parts are the format's place `place`.
bool ReadFigure(const JsonValue& object, const std::string& path, std::string_view member, const std::string& place,
                Paints paints, LevelFaults& faults, std::vector<FigurePart>& out) {
  const JsonValue* list = LevelJson::Array(object, path, member, "a list of at least one part", faults, true, 1);
  if (!list) return false;
  const std::string listPath = LevelJson::Child(path, member);
  bool good = true;
  for (std::size_t i = 0; i < list->Size(); ++i) {
    FigurePart part;
    const std::string partPath = LevelJson::Child(listPath, i);
    // `out` doubles as the list of earlier parts: the current part is added only afterwards, so at
    // this moment it holds exactly those with a lower index, and an index found in it stays right
    // in the finished list.
    if (!ReadPart(list->Items()[i], partPath, place, paints, out, part, faults)) {
      good = false;
    } else if (i == 0 && (part.vipOnly || part.under >= 0)) {
      // The rest of the figure depends on the body, so a first part marked vip is a fault even
      // when each of its members read well.
      faults.Add(partPath, "expected the body, a part every figure has on its root");
      good = false;
    }
    out.push_back(std::move(part));  // a faulty part too: it keeps the later parts' places
  }
  return good;
}

// Without a guests object there is nothing to go on with, so this returns early. Inside it, a
// fault in one member does not keep the others from being checked.
bool ReadGuests(const JsonValue& root, LevelFaults& faults, GuestLooks& out) {
  const JsonValue* guests = LevelJson::Require(root, "", "guests", "the guests' looks", faults);
  if (!guests || !LevelJson::ExpectObject(*guests, "/guests", faults, LevelFormat::Members("looks.json:/guests"))) return false;
  bool good = true;
  if (const JsonValue* agent = LevelJson::Require(*guests, "/guests", "agent", "the guests' agent settings", faults)) {
    const std::string path = "/guests/agent";
    if (LevelJson::ExpectObject(*agent, path, faults, LevelFormat::Members("looks.json:/guests/agent"))) {
      good = LevelJson::PositiveFloat(*agent, path, "acceleration", out.acceleration, faults, true) && good;
      good = LevelJson::PositiveFloat(*agent, path, "angularSpeed", out.angularSpeed, faults, true) && good;
      good = LevelJson::PositiveFloat(*agent, path, "radius", out.radius, faults, true) && good;
      good = LevelJson::Float(*agent, path, "stoppingDistance", out.stoppingDistance, faults, true, 0.0f, 10.0f) && good;
    } else {
      good = false;
    }
  } else {
    good = false;
  }
  using Paint = FigurePart::Paint;
  // These four names are the only paints a guest's part may ask for; "coat" or "dish" here is a
  // fault although the enum has both.
  good = ReadFigure(*guests, "/guests", "figure", "looks.json:/guests/figure", {{"shirt", Paint::Shirt}, {"skin", Paint::Skin}, {"hair", Paint::Hair}, {"vipGold", Paint::VipGold}},
                    faults, out.figure) &&
         good;
  good = RequiredColor(*guests, "/guests", "shirt", out.shirt, faults) && good;
  // The lists must not be empty, because guests take their colours from them in turn and a turn
  // needs something to pick.
  good = Colors(*guests, "/guests", "shirts", out.shirts, faults) && good;
  good = Colors(*guests, "/guests", "hair", out.hair, faults) && good;
  good = Colors(*guests, "/guests", "skins", out.skins, faults) && good;
  good = RequiredColor(*guests, "/guests", "vipShirt", out.vipShirt, faults) && good;
  good = RequiredColor(*guests, "/guests", "vipGold", out.vipGold, faults) && good;
  return good;
}

bool ReadChefs(const JsonValue& root, LevelFaults& faults, ChefLooks& out) {
  const JsonValue* chefs = LevelJson::Require(root, "", "chefs", "the chefs' looks", faults);
  if (!chefs || !LevelJson::ExpectObject(*chefs, "/chefs", faults, LevelFormat::Members("looks.json:/chefs"))) return false;
  return ReadFigure(*chefs, "/chefs", "figure", "looks.json:/chefs/figure", {{"coat", FigurePart::Paint::Coat}}, faults,
                    out.figure);
}

// Every list of the object `member` of the root ("dishes", "furniture"), by name.
bool ReadFigures(const JsonValue& root, std::string_view member, Paints paints, LevelFaults& faults,
                 std::map<std::string, std::vector<FigurePart>, std::less<>>& out) {
  const std::string path = LevelJson::Child("", member);
  const std::string place = "looks.json:" + path;
  const JsonValue* object = LevelJson::Require(root, "", member, "an object of lists of parts", faults);
  if (!object || !LevelJson::ExpectObject(*object, path, faults, LevelFormat::Members(place))) return false;
  bool good = true;
  // Walks the names the format knows, not those in the file, so a list the file leaves out is met
  // here and reported.
  for (std::string_view name : LevelFormat::Members(place)) {
    // The index operator makes the entry before the list is read, so a name is in the map even
    // when its list was faulty; only the returned value tells whether it can be used.
    good = ReadFigure(*object, path, name, place + "/*", paints, faults, out[std::string(name)]) && good;
  }
  return good;
}

// The chef's motions show the table's props: each a single part on the table's root.
void CheckWorkTable(const std::vector<FigurePart>& parts, LevelFaults& faults) {
  for (const char* prop : LookData::WorkTableProps) {
    bool found = false;
    // The name alone is not enough: a Bowl hung from another part or made as a ring does not
    // count. Where names repeat, one part that fits is enough, and each missing prop gets its own
    // fault.
    for (const FigurePart& part : parts) found = found || (part.name == prop && part.under < 0 && part.ringCount == 0);
    if (!found) faults.Add("/furniture/workTable", std::string("expected a part named \"") + prop + "\" on the table's root");
  }
}

}  // namespace

LookData LookData::FromText(const std::string& fileName, std::string_view text) {
  // Checked before parsing, so the parser is not given a text over the limit.
  LevelLimits::RequireSize(fileName, text.size());
  JsonValue root;
  try {
    root = Platform::JsonReader::Parse(text);
  } catch (const std::exception& error) {
    // Broken JSON leaves no tree to read on from, so this fault is thrown at once and alone
    // instead of being collected.
    throw LevelFileException(fileName, std::string("expected JSON: ") + error.what());
  }
  LevelFaults faults(fileName);
  LookData looks;
  if (LevelJson::ExpectObject(root, "", faults, LevelFormat::Members("looks.json:/"))) {
    // The results of most readers are dropped on purpose: their faults are already in `faults`,
    // which alone decides the outcome below.
    ReadGuests(root, faults, looks._guests);
    ReadChefs(root, faults, looks._chefs);
    if (const JsonValue* host = LevelJson::Require(root, "", "host", "the host's looks", faults)) {
      if (LevelJson::ExpectObject(*host, "/host", faults, LevelFormat::Members("looks.json:/host"))) {
        ReadFigure(*host, "/host", "figure", "looks.json:/host/figure", {}, faults, looks._host);
      }
    }
    ReadFigures(root, "dishes", {{"dish", FigurePart::Paint::Dish}}, faults, looks._dishes);
    // The props are checked only when all the furniture read well. That way `at` finds the table
    // the format lists, and a broken list does not also bring faults about missing props.
    if (ReadFigures(root, "furniture", {}, faults, looks._furniture)) CheckWorkTable(looks._furniture.at("workTable"), faults);
    const JsonValue* particles = LevelJson::Require(root, "", "particles", "the particle presets", faults);
    if (particles && LevelJson::ExpectObject(*particles, "/particles", faults, LevelFormat::Members("looks.json:/particles"))) {
      for (std::string_view name : LevelFormat::Members("looks.json:/particles")) {
        const JsonValue* preset = LevelJson::Require(*particles, "/particles", name, "a particle preset", faults);
        // Made anew for each preset, so a member left out falls back to the defaults and not to
        // the value of the preset before.
        Platform::ParticleSettings settings;
        if (preset && ReadParticles(*preset, LevelJson::Child("/particles", name), settings, faults)) {
          looks._particles.emplace(std::string(name), settings);
        }
      }
    }
  }
  // The one gate for all collected faults. Past it every required list and preset has been read,
  // which the lookups by name rely on.
  if (!faults.Empty()) throw LevelFileException(faults);
  return looks;
}

namespace {
// Kept in the engine world rather than in a global, so setting the root in one world leaves the
// others alone.
struct LooksPlace {
  std::filesystem::path root;
};

std::filesystem::path& LooksRoot() { return Platform::InWorld<LooksPlace>().root; }
}  // namespace

// Affects later calls only: a reference already taken from Shipped goes on showing the looks of
// the old directory.
void LookData::SetContentRoot(std::filesystem::path root) { LooksRoot() = std::move(root); }

// Worked out at each call, so while no root is set here a change of the level loader's directory
// is followed.
std::filesystem::path LookData::ContentRoot() { return LooksRoot().empty() ? LevelLoader::ContentRoot() : LooksRoot(); }

const LookData& LookData::Shipped() {
  // Kept for the process and shared by its engine worlds, each file read once: what it holds never
  // changes. A test that points the game at another content directory gets that one's.
  static std::mutex lock;
  static std::map<std::string, std::unique_ptr<const LookData>> read;
  // The path as spelled is the key below, so two spellings of one directory are read and kept
  // separately.
  const std::filesystem::path file = ContentRoot() / FileName;
  // Held through reading and parsing as well, so two threads that ask for the same file at once
  // read it only once; the second waits and finds it ready.
  std::lock_guard<std::mutex> guard(lock);
  // A new path gets a null entry here. If reading or checking throws, the entry stays null and the
  // next call tries the file again.
  std::unique_ptr<const LookData>& looks = read[file.string()];
  if (!looks) {
    std::string text;
    try {
      // A regular file under the level files' cap: a FIFO or a device here must not hang the start.
      text = Platform::FileAccess::ReadRegular(file, LevelLimits::MaxFileBytes);
    } catch (const Platform::FileAccessError& refused) {
      // Gives a refused read the same exception type as faulty content, so a caller has one type
      // to catch for both.
      throw LevelFileException(FileName, std::string("expected a readable looks file (") + refused.what() + ")");
    }
    looks = std::make_unique<const LookData>(FromText(FileName, text));
  }
  // The reference stays valid for the rest of the process: entries are never removed or replaced,
  // and each LookData sits in its own allocation whatever the map does.
  return *looks;
}

// The map's std::less<> lets find take the string_view without building a string. An unknown name
// is a mistake in the calling code, not in the file, hence logic_error; a default-made LookData
// throws for every name.
const std::vector<FigurePart>& LookData::Dish(std::string_view name) const {
  const auto found = _dishes.find(name);
  if (found == _dishes.end()) throw std::logic_error("the looks have no dish " + std::string(name));
  return found->second;
}

const std::vector<FigurePart>& LookData::Furniture(std::string_view name) const {
  const auto found = _furniture.find(name);
  if (found == _furniture.end()) throw std::logic_error("the looks have no furniture " + std::string(name));
  return found->second;
}

// The preset returned is the shared one, const for that reason; a caller that wants to vary it
// must work on a copy.
const Platform::ParticleSettings& LookData::Particles(std::string_view name) const {
  const auto found = _particles.find(name);
  if (found == _particles.end()) throw std::logic_error("the looks have no particle preset " + std::string(name));
  return found->second;
}

}  // namespace VelmoraLevels

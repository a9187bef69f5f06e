#include "levels/LookData.h"

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <stdexcept>

#include "levels/LevelFaults.h"
#include "levels/LevelFileException.h"
#include "levels/LevelFormat.h"
#include "levels/LevelJson.h"
#include "levels/LevelLimits.h"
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
    if (LevelJson::ColorValue(list->Items()[i], LevelJson::Child(listPath, i), color, faults)) {
      out.push_back(color);
    } else {
      good = false;
    }
  }
  return good;
}

bool RequiredColor(const JsonValue& object, const std::string& path, std::string_view member, Platform::Color& out,
                   LevelFaults& faults) {
  if (!LevelJson::Require(object, path, member, "a colour of three or four numbers from 0 to 1", faults)) return false;
  return LevelJson::Color(object, path, member, out, faults);
}

// Two numbers, the lower first: [min, max].
bool Range(const JsonValue& object, const std::string& path, std::string_view member, float& min, float& max,
           LevelFaults& faults) {
  const JsonValue* value = object.Find(member);
  if (!value) return true;
  bool good = value->IsArray() && value->Size() == 2;
  float read[2] = {0.0f, 0.0f};
  for (std::size_t i = 0; good && i < 2; ++i) {
    const JsonValue& item = value->Items()[i];
    good = item.GetKind() == JsonValue::Kind::Number;
    if (good) read[i] = item.AsFloat();
    good = good && read[i] >= 0.0f;
  }
  if (!good || read[0] > read[1]) {
    faults.Add(LevelJson::Child(path, member),
               "expected two numbers of 0 or more, the lower first, got " + LevelJson::Describe(*value));
    return false;
  }
  min = read[0];
  max = read[1];
  return true;
}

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
  faults.Add(LevelJson::Child(path, member), "expected " + std::string(what) + ", got " + LevelJson::Describe(*value));
  return false;
}

bool ReadParticles(const JsonValue& object, const std::string& path, Platform::ParticleSettings& out, LevelFaults& faults) {
  if (!LevelJson::ExpectObject(object, path, faults, LevelFormat::Members("looks.json:/particles/*"))) return false;
  using Platform::ParticleShape;
  using Platform::ParticleStopAction;
  bool good = LevelJson::Int(object, path, "count", out.count, faults, true, 1);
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
  good = RequiredColor(*guests, "/guests", "shirt", out.shirt, faults) && good;
  good = Colors(*guests, "/guests", "shirts", out.shirts, faults) && good;
  good = Colors(*guests, "/guests", "hair", out.hair, faults) && good;
  good = Colors(*guests, "/guests", "skins", out.skins, faults) && good;
  good = RequiredColor(*guests, "/guests", "vipShirt", out.vipShirt, faults) && good;
  good = RequiredColor(*guests, "/guests", "vipGold", out.vipGold, faults) && good;
  return good;
}

}  // namespace

LookData LookData::FromText(const std::string& fileName, std::string_view text) {
  LevelLimits::RequireSize(fileName, text.size());
  JsonValue root;
  try {
    root = Platform::JsonReader::Parse(text);
  } catch (const std::exception& error) {
    throw LevelFileException(fileName, std::string("expected JSON: ") + error.what());
  }
  LevelFaults faults(fileName);
  LookData looks;
  if (LevelJson::ExpectObject(root, "", faults, LevelFormat::Members("looks.json:/"))) {
    ReadGuests(root, faults, looks._guests);
    const JsonValue* particles = LevelJson::Require(root, "", "particles", "the particle presets", faults);
    if (particles && LevelJson::ExpectObject(*particles, "/particles", faults, LevelFormat::Members("looks.json:/particles"))) {
      for (std::string_view name : LevelFormat::Members("looks.json:/particles")) {
        const JsonValue* preset = LevelJson::Require(*particles, "/particles", name, "a particle preset", faults);
        Platform::ParticleSettings settings;
        if (preset && ReadParticles(*preset, LevelJson::Child("/particles", name), settings, faults)) {
          looks._particles.emplace(std::string(name), settings);
        }
      }
    }
  }
  if (!faults.Empty()) throw LevelFileException(faults);
  return looks;
}

namespace {
std::filesystem::path& LooksRoot() {
  static std::filesystem::path root;
  return root;
}
}  // namespace

void LookData::SetContentRoot(std::filesystem::path root) { LooksRoot() = std::move(root); }

std::filesystem::path LookData::ContentRoot() { return LooksRoot().empty() ? LevelLoader::ContentRoot() : LooksRoot(); }

const LookData& LookData::Shipped() {
  // Kept for the process; a test that points the game at another content directory gets that one's.
  static std::map<std::string, std::unique_ptr<const LookData>> read;
  const std::filesystem::path file = ContentRoot() / FileName;
  std::unique_ptr<const LookData>& looks = read[file.string()];
  if (!looks) {
    std::error_code error;
    const std::uintmax_t bytes = std::filesystem::file_size(file, error);
    if (error) throw LevelFileException(FileName, "expected a readable looks file at " + file.string());
    LevelLimits::RequireSize(FileName, bytes);
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    looks = std::make_unique<const LookData>(FromText(FileName, text.str()));
  }
  return *looks;
}

const Platform::ParticleSettings& LookData::Particles(std::string_view name) const {
  const auto found = _particles.find(name);
  if (found == _particles.end()) throw std::logic_error("the looks have no particle preset " + std::string(name));
  return found->second;
}

}  // namespace VelmoraLevels

#pragma once
// The looks and tuning of the figures and effects that a level file does not set, read from
// content/looks/looks.json: how the guests walk (their agent settings; the speed is the level's), the
// colours they take in turn, and the particle presets of the guests, the chairs and the kitchen.
// The file is checked like a level file before anything uses it: a fault names the file, the JSON
// path and what was expected (LevelFileException). Its members are the looks.json places of
// LevelFormat, described in content/levels/README.md.
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Math.h"
#include "platform/particles/ParticleSettings.h"

namespace VelmoraLevels {

struct GuestLooks {
  float acceleration = 0.0f;
  float angularSpeed = 0.0f;
  float radius = 0.0f;
  float stoppingDistance = 0.0f;
  // Ordinary guests take turns: their own `shirt`, then each of `shirts`; `hair` and `skins` each by
  // their own turn. A VIP wears `vipShirt` with a sash and a crown of `vipGold`.
  Platform::Color shirt{1.0f};
  Platform::Color vipShirt{1.0f};
  std::vector<Platform::Color> shirts;
  std::vector<Platform::Color> hair;
  std::vector<Platform::Color> skins;
  Platform::Color vipGold{1.0f};
};

class LookData {
public:
  // The file under the content directory.
  static constexpr const char* FileName = "looks/looks.json";
  // The presets the game uses; the file must give each one and no other.
  static constexpr const char* AngryBurst = "AngryBurst";
  static constexpr const char* PaySparkle = "PaySparkle";
  static constexpr const char* BuyBurst = "BuyBurst";
  static constexpr const char* CookPoof = "CookPoof";

  // Reads and checks the text of a looks file named `fileName` (for the faults).
  static LookData FromText(const std::string& fileName, std::string_view text);
  // The game's file, read once per content directory.
  static const LookData& Shipped();
  // The looks are the game's whatever level is played: a tool that builds a level from a folder of
  // its own (the layout check, a generated floor) points the level loader there and the looks at
  // the game's content directory. Empty (the default): the level loader's content directory.
  static void SetContentRoot(std::filesystem::path root);
  static std::filesystem::path ContentRoot();

  const GuestLooks& Guests() const { return _guests; }
  // A preset the file gave (every name above is there once the file is read).
  const Platform::ParticleSettings& Particles(std::string_view name) const;

private:
  GuestLooks _guests;
  std::map<std::string, Platform::ParticleSettings, std::less<>> _particles;
};

}  // namespace VelmoraLevels

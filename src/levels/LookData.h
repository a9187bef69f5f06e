#pragma once
// The looks and tuning of the figures and effects that a level file does not set, read from
// content/looks/looks.json: the figures of the guests, the chefs, the host and the dishes, the furniture, how the guests walk (their agent
// settings; the speed is the level's), the colours they take in turn, and the particle presets of the
// guests, the chairs and the kitchen.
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
#include "platform/render/MeshKind.h"

namespace VelmoraLevels {

// One part of a figure: a shape in the space of the figure's root or of an earlier part.
struct FigurePart {
  // What colours the part: a colour of its own, or one of the guest's turn.
  enum class Paint { Own, Shirt, Skin, Hair, VipGold, Coat, Dish };

  std::string name;
  Platform::MeshKind mesh = Platform::MeshKind::Cube;
  Paint paint = Paint::Own;
  Platform::Color color{1.0f};
  float shade = 1.0f;  // the paint's red, green and blue are multiplied by it
  int under = -1;  // the nearest earlier part of the name it hangs from; -1: the figure's root
  Platform::Vector3 position{0.0f};
  Platform::Vector3 scale{1.0f};
  bool turned = false;
  Platform::Vector3 rotation{0.0f};  // degrees, when `turned`
  bool vipOnly = false;
  bool shadows = true;  // whether it casts a shadow
  // ringCount copies around the parent's vertical axis, ringRadius out, at the height of position.y.
  int ringCount = 0;
  float ringRadius = 0.0f;
};

struct GuestLooks {
  // The parts in the order they are made; the first is the body the animations move.
  std::vector<FigurePart> figure;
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

struct ChefLooks {
  // The parts in the order they are made; the first carries the chef's animator.
  std::vector<FigurePart> figure;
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
  static constexpr const char* DiscardPuff = "DiscardPuff";
  static constexpr const char* WorkTableProps[] = {"Bowl", "Fish", "SculptPiece"};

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
  const ChefLooks& Chefs() const { return _chefs; }
  // The host at its podium: the figure's parts, then the podium's.
  const std::vector<FigurePart>& Host() const { return _host; }
  // The parts of a dish on the belt: "plate" under every dish, then one of the forms "roll",
  // "nigiri", "slices", "bowl" and "round" (every one is there once the file is read).
  const std::vector<FigurePart>& Dish(std::string_view name) const;
  // The parts of a piece of furniture: "chair", "waitingSlot", "workTable" (the chef's table with
  // its board and the props its motions show: parts of these names on the table's root).
  const std::vector<FigurePart>& Furniture(std::string_view name) const;
  // A preset the file gave (every name above is there once the file is read).
  const Platform::ParticleSettings& Particles(std::string_view name) const;

private:
  GuestLooks _guests;
  ChefLooks _chefs;
  std::vector<FigurePart> _host;
  std::map<std::string, std::vector<FigurePart>, std::less<>> _dishes;
  std::map<std::string, std::vector<FigurePart>, std::less<>> _furniture;
  std::map<std::string, Platform::ParticleSettings, std::less<>> _particles;
};

}  // namespace VelmoraLevels

#pragma once
// IconPainter: the small pictures of the interface, painted in code when a level is built: a dish on
// its plate in the dish's shape and colour, a chef's face under the hat, a chair of a group's colour,
// a restaurant front, the wallet's coin, a padlock, and what each kind of buy spot adds. Each is added to the sprite library under the name the level data gives, unless
// a picture of that name is already there (a captured food icon, for one).
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/Math.h"
#include "platform/render/PngFile.h"

namespace VelmoraLevels {

// How a dish looks, on the belt and in its icon.
enum class DishShape { Roll, Nigiri, Slices, Bowl, Round };

class IconPainter {
public:
  static constexpr int Size = 96;

  // The shape a recipe's "shape" member names: "roll", "nigiri", "slices", "bowl" or "round".
  static std::optional<DishShape> ShapeNamed(std::string_view name);
  // The name a level file gives the shape ("roll", ...).
  static std::string_view NameOf(DishShape shape);
  // Those names, quoted and separated by commas, for the loader's messages.
  static std::string ShapeNames();
  // A colour of a small palette picked by the name: the same name always gets the same colour.
  static Platform::Color PaletteColor(const std::string& name);

  static Platform::Bitmap Dish(DishShape shape, Platform::Color color);
  static Platform::Bitmap Chef(Platform::Color coat);
  static Platform::Bitmap ChairGroup(Platform::Color color);
  static Platform::Bitmap Restaurant(Platform::Color awning);
  // The wallet's coin, the padlock of a restaurant out of reach.
  static Platform::Bitmap Coin();
  static Platform::Bitmap Padlock();
  // What a buy spot on the floor adds: a chair, a place in the queue, a chef, a piece of the belt.
  static Platform::Bitmap NewChair();
  static Platform::Bitmap NewWaitingSlot();
  static Platform::Bitmap NewChef();
  static Platform::Bitmap NewTableSection();
  // The host: a figure in a dark suit with a red bow tie, an arm held out to the tables.
  static Platform::Bitmap Host();

  // Adds `image` as sprite `name` unless that name is taken or empty.
  static void Register(const std::string& name, const Platform::Bitmap& image);
  // The same with the painting left until the sprite is first drawn (a run that draws nothing paints
  // nothing).
  static void Register(const std::string& name, std::function<Platform::Bitmap()> paint);
};

}  // namespace VelmoraLevels

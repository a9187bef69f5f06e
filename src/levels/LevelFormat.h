#pragma once
// The members the loader reads in every object of a level file (and of the level list and the looks
// file, places "levels.json:..." and "looks.json:..."), by the
// object's place in the file: "/floor" the floor, "/chefs/*" any chef, "/chefs/*/recipes/*" any of its
// recipes, "/zones/*:chef" what a zone of kind "chef" adds to the members of every zone. The sections
// check each object against its list, so a member missing from the list is a fault with its JSON path.
// content/levels/README.md describes each place in a table of its own; a test keeps the two equal.
// The level's own top-level members are the sections' (LevelBuilder::TopLevelMembers).
#include <string_view>
#include <vector>

namespace VelmoraLevels {

class LevelFormat {
public:
  struct Object {
    std::string_view place;
    std::vector<std::string_view> members;
  };

  // Every place, in the order of the README.
  static const std::vector<Object>& Objects();
  // The members at `place`; a place that is not listed is a fault of the game (std::logic_error).
  static const std::vector<std::string_view>& Members(std::string_view place);
};

}  // namespace VelmoraLevels

#pragma once
// Builds a level scene from a level file: every section checks its part of the file, all faults are
// collected, and only a file without faults is built, section by section in the order added.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>
#include "levels/LevelSection.h"
#include "platform/json/JsonValue.h"

namespace VelmoraLevels {

class LevelBuilder {
public:
  using SectionFactory = std::function<std::unique_ptr<LevelSection>()>;

  // The order of adding is the order of validation and building.
  void Add(SectionFactory factory) { _factories.push_back(std::move(factory)); }

  // The game's sections in their order (see StandardLevelSections).
  static LevelBuilder Standard();

  // Checks the file and throws one LevelFileException with every fault; otherwise builds the scene.
  void Build(const std::string& fileName, const Platform::JsonValue& level) const;
  // The same from the file's text; a text that is no JSON is a LevelFileException too.
  void BuildFromText(const std::string& fileName, std::string_view text) const;
  // Only the checks: every fault as "<file>: <path>: <message>" (empty when the file is good).
  std::vector<std::string> Check(const std::string& fileName, std::string_view text) const;
  // The top-level members of a level file that the sections read, in the sections' order.
  std::vector<std::string> TopLevelMembers() const;

private:
  std::vector<std::unique_ptr<LevelSection>> CreateSections() const;

  std::vector<SectionFactory> _factories;
};

}  // namespace VelmoraLevels

/*
 * Takes a level from text to scene in fixed stages: parse, count limits, top-level names, then one
 * pass each of Register, Validate and Build over sections made for that call. The sections work on
 * one shared LevelContext, which gathers their faults, declared names and built objects. Build
 * throws when the checks have left a fault, so no section builds from a faulty level. Check runs
 * the same checks without the building pass and returns the faults as lines of text.
 */
#include "levels/LevelBuilder.h"

#include <exception>

#include "levels/LevelContext.h"
#include "levels/LevelFileException.h"
#include "levels/LevelJson.h"
#include "levels/LevelLimits.h"
#include "platform/json/JsonReader.h"
#include "platform/scene/Resources.h"
#include "services/CrossCanvas.h"
#include "services/CrossTemplates.h"

namespace VelmoraLevels {

namespace {

// An unknown name does not end the loop, so a level with two misspelt members reports both in one
// run.
void CheckTopLevel(const std::vector<std::string>& known, LevelContext& context) {
  const Platform::JsonValue& level = context.Level();
  if (!level.IsObject()) {
    context.Fault("", "expected the level to be an object, got " + LevelJson::Describe(level));
    return;
  }
  for (std::size_t i = 0; i < level.Size(); ++i) {
    const std::string& name = level.MemberName(i);
    bool isKnown = false;
    for (const std::string& k : known) isKnown = isKnown || k == name;
    if (isKnown) continue;
    std::string list;
    for (const std::string& k : known) list += (list.empty() ? "" : ", ") + k;
    context.Fault(LevelJson::Child("", name), "expected no member of this name in a level (known members: " + list + ")");
  }
}

// The size is checked first, so an oversized text is not parsed at all. RequireSize stands outside
// the try, so what it throws is not reworded as a JSON error.
Platform::JsonValue ParseLevel(const std::string& fileName, std::string_view text) {
  LevelLimits::RequireSize(fileName, text.size());
  try {
    return Platform::JsonReader::Parse(text);
  } catch (const std::exception& error) {
    throw LevelFileException(fileName, std::string("expected a JSON text: ") + error.what());
  }
}

}  // namespace

std::vector<std::unique_ptr<LevelSection>> LevelBuilder::CreateSections() const {
  std::vector<std::unique_ptr<LevelSection>> sections;
  sections.reserve(_factories.size());
  for (const SectionFactory& factory : _factories) sections.push_back(factory());
  return sections;
}

std::vector<std::string> LevelBuilder::TopLevelMembers() const {
  std::vector<std::string> known;
  for (const auto& section : CreateSections()) {
    for (std::string& member : section->Members()) known.push_back(std::move(member));
  }
  return known;
}

void LevelBuilder::Build(const std::string& fileName, const Platform::JsonValue& level) const {
  std::vector<std::unique_ptr<LevelSection>> sections = CreateSections();
  LevelContext context(fileName, level);
  // A file far too big is refused before any section looks at it.
  if (!LevelLimits::CheckCounts(level, context.Faults())) throw LevelFileException(context.Faults());
  // TopLevelMembers makes a second set of sections just to ask for their names, so each factory
  // runs twice per Build and must return a new section every time.
  CheckTopLevel(TopLevelMembers(), context);
  if (!level.IsObject()) throw LevelFileException(context.Faults());
  // All sections register before the first one validates, so an early section can check against
  // what a later one registered.
  for (auto& section : sections) section->Register(context);
  for (auto& section : sections) section->Validate(context);
  if (!context.Faults().Empty()) throw LevelFileException(context.Faults());
  // The tap-error cross of the zone taps; content may have registered its own.
  if (!Platform::Resources::Load(VelmoraPresenter::CrossCanvas::LoadPath)) VelmoraPresenter::RegisterCrossTemplates();
  for (auto& section : sections) section->Build(context);
}

void LevelBuilder::BuildFromText(const std::string& fileName, std::string_view text) const {
  Build(fileName, ParseLevel(fileName, text));
}

std::vector<std::string> LevelBuilder::Check(const std::string& fileName, std::string_view text) const {
  std::vector<std::string> lines;
  Platform::JsonValue level;
  try {
    level = ParseLevel(fileName, text);
  } catch (const LevelFileException& error) {
    lines.emplace_back(error.what());
    return lines;
  }
  std::vector<std::unique_ptr<LevelSection>> sections = CreateSections();
  LevelContext context(fileName, level);
  // When the counts are refused the sections are not run, and the list holds only the faults found
  // up to there.
  if (LevelLimits::CheckCounts(level, context.Faults())) {
    CheckTopLevel(TopLevelMembers(), context);
    if (level.IsObject()) {
      for (auto& section : sections) section->Register(context);
      for (auto& section : sections) section->Validate(context);
    }
  }
  for (const LevelFault& fault : context.Faults().All()) lines.push_back(context.Faults().Line(fault));
  if (!context.Faults().UnlistedLine().empty()) lines.push_back(context.Faults().UnlistedLine());
  return lines;
}

}  // namespace VelmoraLevels

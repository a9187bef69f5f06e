// The level-file README and the loader describe the same format: every place the loader checks has a
// table in content/levels/README.md listing exactly the members the loader reads there, and back.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "levels/LevelBuilder.h"
#include "levels/LevelFormat.h"
#include "levels/LevelLoader.h"

namespace {

using Members = std::set<std::string>;
using Tables = std::map<std::string, Members>;

// "`name`" → "name"; anything else as it stands.
std::string Unquote(std::string cell) {
  // A cell of spaces alone gives npos here and becomes empty, which keeps substr from throwing.
  const std::size_t first = cell.find_first_not_of(' ');
  const std::size_t last = cell.find_last_not_of(' ');
  cell = first == std::string::npos ? "" : cell.substr(first, last - first + 1);
  // The size check stops a lone backtick from counting as both the opening and the closing one.
  if (cell.size() >= 2 && cell.front() == '`' && cell.back() == '`') cell = cell.substr(1, cell.size() - 2);
  return cell;
}

// A heading that names a place: "### `/chefs/*`: a chef" → "/chefs/*".
bool PlaceOfHeading(const std::string& line, std::string& place) {
  if (line.empty() || line[0] != '#') return false;
  const std::size_t open = line.find('`');
  // A missing opening backtick passes its npos on, so the single test below covers both backticks.
  const std::size_t close = open == std::string::npos ? open : line.find('`', open + 1);
  if (close == std::string::npos) return false;
  // Written even when the answer is false: "## Not a place `note`" leaves "note" here. ReadTables
  // therefore passes a separate string and copies it only on success.
  place = line.substr(open + 1, close - open - 1);
  return place.rfind("/", 0) == 0 || place.rfind("levels.json:", 0) == 0 || place.rfind("looks.json:", 0) == 0;
}

// Each place heading with the first-column names of the first table under it (none when the heading
// has no table before the next heading).
Tables ReadTables(std::istream& in) {
  Tables tables;
  std::string line, place;
  // tableDone starts true so that rows ahead of the first place heading are skipped. inTable tells
  // a table's header from its later rows.
  bool inTable = false, tableDone = true;
  while (std::getline(in, line)) {
    std::string heading;
    if (!line.empty() && line[0] == '#') {
      tableDone = true;
      inTable = false;
      if (PlaceOfHeading(line, heading)) {
        place = heading;
        // Creates an empty entry, so a place without a table reads as one with no members and not
        // as an undescribed place.
        tables[place];
        tableDone = false;
      }
      continue;
    }
    if (tableDone) continue;
    const bool row = line.rfind("|", 0) == 0;
    if (!row) {
      // Lines before the table are passed over, but the first line after it that is no row ends
      // it, so a second table under the same heading adds nothing.
      if (inTable) tableDone = true;
      continue;
    }
    const bool header = !inTable;
    inTable = true;
    if (header || line.rfind("|---", 0) == 0) continue;
    // For "| `x` | one |" the second bar is at 6, so five characters from 1 are cut, " `x` ", and
    // Unquote makes "x" of them.
    tables[place].insert(Unquote(line.substr(1, line.find('|', 1) - 1)));
  }
  return tables;
}

Tables ReadmeTables() {
  const std::filesystem::path readme = VelmoraLevels::LevelLoader::ContentRoot() / "levels" / "README.md";
  std::ifstream in(readme);
  // An unreadable file is recorded as a failure, but the function still returns, with no tables.
  EXPECT_TRUE(in) << "cannot read " << readme;
  return ReadTables(in);
}

Tables LoaderTables() {
  Tables tables;
  for (const VelmoraLevels::LevelFormat::Object& object : VelmoraLevels::LevelFormat::Objects()) {
    Members& members = tables[std::string(object.place)];
    for (std::string_view member : object.members) members.emplace(member);
  }
  // The top-level names come from the builder, not from the list of objects, and are merged into
  // whatever that list holds for "/".
  Members& top = tables["/"];
  for (const std::string& member : VelmoraLevels::LevelBuilder::Standard().TopLevelMembers()) top.insert(member);
  return tables;
}

// A set iterates in sorted order, so equal sets give equal text whatever order the README or the
// loader uses, and a mismatch prints readable lists.
std::string Joined(const Members& members) {
  std::string text;
  for (const std::string& m : members) text += (text.empty() ? "" : ", ") + m;
  return "{" + text + "}";
}

TEST(LevelFormat, TheReadmeTablesListExactlyTheMembersTheLoaderReads) {
  const Tables readme = ReadmeTables();
  const Tables loader = LoaderTables();
  // With an empty or nearly empty loader list the loop below would have little to compare and
  // pass; this stops the test first.
  ASSERT_GT(loader.size(), 10u);
  for (const auto& [place, members] : loader) {
    const auto found = readme.find(place);
    if (found == readme.end()) {
      ADD_FAILURE() << "the README has no table for " << place << " " << Joined(members);
      continue;
    }
    EXPECT_EQ(Joined(found->second), Joined(members)) << "README table of " << place << " vs the loader's list";
  }
  for (const auto& [place, members] : readme) {
    EXPECT_TRUE(loader.count(place)) << "the README describes " << place << ", which the loader does not read";
  }
}

TEST(LevelFormat, TheReadmeReaderTakesTheFirstTableUnderEachPlace) {
  std::istringstream text(
      "# Levels\n"
      "### `/a`\n"
      "| member | meaning |\n|---|---|\n| `x` | one |\n| `y` | two |\n\n"
      "| kind | other table |\n|---|---|\n| `z` | not a member |\n"
      "### `/b`: no members\n"
      "Some text.\n"
      "## Not a place `note`\n"
      "| member |\n|---|\n| `w` |\n");
  const Tables tables = ReadTables(text);
  // "z" stands in a second table and "w" under a heading that names no place, so both are left
  // out, while "/b" stays with an empty set.
  EXPECT_EQ(tables, (Tables{{"/a", {"x", "y"}}, {"/b", {}}}));
}

TEST(LevelFormat, AnUnlistedPlaceIsAFaultOfTheGame) {
  EXPECT_THROW(VelmoraLevels::LevelFormat::Members("/chefs/*/hats"), std::logic_error);
}

}  // namespace

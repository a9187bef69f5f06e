#pragma once
// What a seeded bot run of the built game ends with. The game is deterministic for a seed, so these
// figures change only when the game itself changes (its rules, prices, levels or the bot), never by
// making it faster. After such a change, scripts/pin-seeded-runs writes the new figures here; each
// line is the run of:
//   velmora --headless --bot --minutes M --seed S --report json --data-dir "$(mktemp -d)"
namespace VelmoraTests {

struct SeededRunResult {
  int seed;
  int minutes;
  const char* coins;  // the wallet at the end, as the report writes it
  int guestsServed;
  int guestsAngry;
  int zonesBought;
  int restaurantsOwned;
};

inline constexpr SeededRunResult SeededRunResults[] = {
    {3, 60, "58321", 531, 10, 6, 3},
    {1, 60, "11709", 565, 3, 4, 3},
    {7, 10, "775", 91, 0, 12, 1},
};

}  // namespace VelmoraTests

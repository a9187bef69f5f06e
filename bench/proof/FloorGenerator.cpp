/*
 * Puts together a complete level file as one string, its size following from the chair count.
 * Small helpers turn numbers, positions and zones into JSON fragments; Make gathers the zones
 * first, then sets them and the fixed guest block into the surrounding document. Text is inserted
 * without escaping, so ids and names must already be valid inside JSON quotes.
 */
#include "FloorGenerator.h"

#include <cstdio>

namespace VelmoraProofBench {
namespace {

std::string Num(double value) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%.2f", value);
  return buffer;
}

std::string Vec(double x, double y, double z) { return "[" + Num(x) + ", " + Num(y) + ", " + Num(z) + "]"; }

// `extra` is pasted straight after the position, so it has to bring its own leading comma, as in
// `, "facing": 180`.
std::string Zone(const std::string& guid, const char* kind, const std::string& position, const std::string& extra = "") {
  return "{\"guid\": \"" + guid + "\", \"kind\": \"" + kind + "\", \"price\": \"1\", \"alwaysUnlocked\": true, \"position\": " +
         position + extra + "}";
}

// Guests of the first restaurant's kind; the curves matter little since every chair and slot is taken.
const char* const Guests = R"("guests": {
  "spawnAreas": [{"position": [-4, 0, -9], "size": [1, 1]}],
  "exitAreas": [{"position": [4, 0, -9], "size": [1, 1]}],
  "requiredFoodRate": 0.25, "requiredProgressForTimeout": 0.3,
  "curves": {
    "spawnDelay": {"mode": "twoConstants", "lower": 3, "upper": 4},
    "foodCount": {"mode": "twoConstants", "lower": 1, "upper": 2.9},
    "guestTimeout": {"mode": "twoConstants", "lower": 20, "upper": 30},
    "vipChance": {"mode": "twoConstants", "lower": 0, "upper": 0.1},
    "requiredChairRate": {"mode": "twoConstants", "lower": 0, "upper": 0}
  },
  "payRates": {
    "ordinary": {"chance": [[0, 0.1], [1, 0.1]], "rates": [{"value": 2, "chance": 1}]},
    "vip": {"chance": [[0, 1], [1, 1]], "rates": [{"value": 3, "chance": 1}]}
  }
})";

}  // namespace

GeneratedFloor FloorGenerator::Make(int chairs) {
  GeneratedFloor floor;
  floor.chairs = chairs;
  floor.beltCapacity = 2 * chairs;
  // Rounded up, because an odd chair goes to the front: 7 chairs make 4 in front and 3 behind.
  const int perSide = (chairs + 1) / 2;
  const double spacing = 1.2;
  // The chairs, chef, obstacle and floor width are all placed from this value. Ten chairs give 5 *
  // 1.2 / 2 + 1 = 4, hence a floor 20 wide.
  const double halfBelt = perSide * spacing / 2.0 + 1.0;  // the belt's long sides run from -halfBelt to halfBelt
  const double width = 2.0 * halfBelt + 12.0;

  std::string zones;
  // The comma goes before each zone but the first, since JSON allows none after the last.
  auto add = [&zones](const std::string& zone) { zones += (zones.empty() ? "    " : ",\n    ") + zone; };
  // The "cook" here has to match the chef's id in the text below.
  add(Zone("gen-zone-chef", "chef", Vec(-halfBelt - 2.5, 0, -2.0), ", \"chef\": \"cook\""));
  for (int i = 0; i < 5; ++i) add(Zone("gen-zone-slot-" + std::to_string(i), "waitingSlot", Vec(-2.4 + 1.2 * i, 0, -8)));
  for (int i = 0; i < chairs; ++i) {
    const bool front = i % 2 == 0;  // front chairs stand on the camera's side and face +z
    // i / 2 is an integer division, so chairs 0 and 1 share an x on opposite sides of the belt.
    // With ten chairs the pairs run from -2.4 to 2.4.
    const double x = -halfBelt + 1.0 + spacing * (i / 2) + spacing / 2.0;
    add(Zone("gen-zone-chair-" + std::to_string(i), "chair", Vec(x, 0, front ? -2.6 : 2.6), front ? "" : ", \"facing\": 180"));
  }

  // The obstacle reaches 0.5 past each belt end and to z = -1.5 and 1.5, which covers the belt's
  // sides at -1 and 1 but leaves the chairs at -2.6 and 2.6 clear.
  floor.text = std::string("{\n  \"name\": \"Generated floor of ") + std::to_string(chairs) + " chairs\",\n" +
               "  \"floor\": {\"size\": [" + Num(width) + ", 22], \"walkable\": [{\"center\": [0, 0, 0], \"size\": [" +
               Num(width - 1.0) + ", 0, 21]}],\n" + "    \"obstacles\": [{\"center\": [0, 0.5, 0], \"size\": [" +
               Num(2.0 * halfBelt + 1.0) + ", 1, 3]}]},\n" +
               "  \"camera\": {\"position\": [0, 16, -14], \"lookAt\": [0, 0, 1]},\n" +
               "  \"wallet\": {\"currencyID\": \"GenCurrency\"},\n" +
               "  \"chefs\": [{\"id\": \"cook\", \"name\": \"Cook\", \"position\": " + Vec(-halfBelt - 2.5, 0, 0) +
               ", \"rotationY\": 90,\n" +
               "    \"cookingTime\": {\"guid\": \"gen-cooktime\", \"levels\": [{\"price\": \"0\", \"seconds\": 2}]},\n" +
               "    \"recipes\": [{\"itemID\": \"gen-rice\", \"name\": \"Rice\", \"levels\": [{\"price\": \"0\", \"value\": \"5\"}]},\n" +
               "                {\"itemID\": \"" + UncookedItemID +
               "\", \"name\": \"Never\", \"levels\": [{\"price\": \"1M\", \"value\": \"9\"}]}]}],\n" +
               "  \"belt\": {\"parts\": [{\"capacity\": " + std::to_string(floor.beltCapacity) +
               ", \"speed\": 1.0, \"path\": [" + Vec(-halfBelt, 0.9, -1) + ", " + Vec(halfBelt, 0.9, -1) + ", " +
               Vec(halfBelt, 0.9, 1) + ", " + Vec(-halfBelt, 0.9, 1) + "]}]},\n" +
               "  \"zones\": [\n" + zones + "\n  ],\n  " + Guests + "\n}\n";
  return floor;
}

}  // namespace VelmoraProofBench

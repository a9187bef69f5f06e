/*
 * Writes the report's fields as one JSON object, in a fixed order that matches the example in the
 * header.
 */
#include "RunReport.h"

#include "platform/json/JsonWriter.h"

namespace VelmoraApp {

std::string RunReport::ToJsonLine() const {
  Platform::JsonWriter w;
  w.BeginObject();
  w.Key("level");
  w.String(level);
  w.Key("game_seconds");
  w.Double(gameSeconds);
  w.Key("wall_seconds");
  w.Double(wallSeconds);
  w.Key("first_frame_seconds");
  w.Double(firstFrameSeconds);
  w.Key("frames");
  w.Int(frames);
  w.Key("coins");
  // A string, not a number: many JSON readers hold numbers as doubles and would round an amount
  // above 2^53.
  w.String(coins);
  w.Key("guests_served");
  w.Int(guestsServed);
  w.Key("guests_angry");
  w.Int(guestsAngry);
  w.Key("zones_bought");
  w.Int(zonesBought);
  w.Key("zones_total");
  w.Int(zonesTotal);
  w.Key("tutorial_complete");
  w.Bool(tutorialComplete);
  w.Key("restaurants_owned");
  w.Int(restaurantsOwned);
  w.Key("guests_seated_by_host");
  w.Int(guestsSeatedByHost);
  w.EndObject();
  return w.Take();
}

}  // namespace VelmoraApp

/*
 * Builds trace text in memory and parses it with the real PlayTrace reader, so tests need no file.
 * Line() and Purchase() each return one JSON object ending in a newline; tests join them in time
 * order and hand the result to Read().
 */
#pragma once
// Small trace fixtures: sample and purchase lines as RunTracer writes them.
#include <sstream>
#include <string>

#include "balance/PlayTrace.h"

namespace BalanceTest {

inline const char* Level1 = "content/levels/restaurant1.json";
inline const char* Level2 = "content/levels/restaurant2.json";

struct SampleLine {
  double t = 0.0;
  std::string coins = "0";
  std::string cheapest = "10";  // "" writes null
  int served = 0;
  int angry = 0;
  int zones = 1;
  int total = 4;
  std::string level = Level1;
  double waited = 0.0;  // seconds since something was last affordable
};

// Strings go in unescaped, so a quote in a level name would break the JSON. Numbers use the
// stream's default six digits: 1234.567 is written as 1234.57.
inline std::string Line(const SampleLine& s) {
  std::ostringstream out;
  out << "{\"t\":" << s.t << ",\"level\":\"" << s.level << "\",\"coins\":\"" << s.coins << "\",\"cheapest\":"
      << (s.cheapest.empty() ? std::string("null") : "\"" + s.cheapest + "\"") << ",\"served\":" << s.served
      << ",\"angry\":" << s.angry << ",\"zones\":" << s.zones << ",\"zones_total\":" << s.total << ",\"waited\":" << s.waited << "}\n";
  return out.str();
}

inline std::string Purchase(double t, const std::string& zone, const std::string& level = Level1) {
  std::ostringstream out;
  out << "{\"t\":" << t << ",\"level\":\"" << level << "\",\"zone\":\"" << zone << "\"}\n";
  return out.str();
}

inline VelmoraApp::Balance::PlayTrace Read(const std::string& text) {
  std::istringstream in(text);
  return VelmoraApp::Balance::PlayTrace::Read(in);
}

}  // namespace BalanceTest

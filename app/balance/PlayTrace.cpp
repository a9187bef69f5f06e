/*
 * Parses a JSON-lines trace into samples and zone purchases. PlayTrace::Read takes one object per
 * line, tells the two kinds apart and hands each to its reader, which fetches members through
 * small checking helpers. The first bad line throws a std::runtime_error that carries its number,
 * so a caller gets a whole trace or none.
 */
#include "balance/PlayTrace.h"

#include <istream>
#include <stdexcept>

#include "platform/core/FloatText.h"
#include "platform/json/JsonReader.h"

namespace VelmoraApp::Balance {
namespace {

using Platform::JsonValue;

[[noreturn]] void Fail(int line, const std::string& what) {
  throw std::runtime_error("trace line " + std::to_string(line) + ": " + what);
}

const JsonValue& Need(const JsonValue& object, const char* name, JsonValue::Kind kind, int line) {
  const JsonValue* value = object.Find(name);
  if (!value || value->GetKind() != kind) Fail(line, std::string("expected the member \"") + name + "\" of the right kind");
  return *value;
}

double Seconds(const JsonValue& object, int line, const char* name = "t") {
  const std::string& text = Need(object, name, JsonValue::Kind::Number, line).NumberText();
  double value = 0.0;
  if (!Platform::ParseFloat(text, value) || value < 0.0) Fail(line, "expected a time of 0 or more, got " + text);
  return value;
}

// Amounts are written as strings, so that values too large for an ordinary number keep all their
// digits.
Platform::BigInteger Amount(const JsonValue& value, const char* name, int line) {
  Platform::BigInteger amount;
  if (!Platform::BigInteger::TryParse(value.AsString(), amount)) {
    Fail(line, std::string("expected \"") + name + "\" in decimal digits, got \"" + value.AsString() + "\"");
  }
  return amount;
}

int Count(const JsonValue& object, const char* name, int line) {
  int value = 0;
  try {
    value = Need(object, name, JsonValue::Kind::Number, line).AsInt();
  } catch (const std::runtime_error&) {
    // A runtime_error, such as the one from Need, passes through with its own message. Other
    // conversion errors become -1 and share the message for negative numbers below.
    throw;
  } catch (const std::exception&) {
    value = -1;
  }
  if (value < 0) Fail(line, std::string("expected \"") + name + "\" as a whole number of 0 or more");
  return value;
}

TraceSample ReadSample(const JsonValue& json, int line) {
  TraceSample s;
  s.seconds = Seconds(json, line);
  s.level = Need(json, "level", JsonValue::Kind::String, line).AsString();
  s.coins = Amount(Need(json, "coins", JsonValue::Kind::String, line), "coins", line);
  const JsonValue* cheapest = json.Find("cheapest");
  // The member must be there even when it has no amount: null is accepted and leaves s.cheapest as
  // it was, a missing member is an error.
  if (!cheapest || (!cheapest->IsNull() && cheapest->GetKind() != JsonValue::Kind::String)) {
    Fail(line, "expected \"cheapest\" as decimal digits or null");
  }
  if (!cheapest->IsNull()) s.cheapest = Amount(*cheapest, "cheapest", line);
  s.served = Count(json, "served", line);
  s.angry = Count(json, "angry", line);
  s.zones = Count(json, "zones", line);
  s.zonesTotal = Count(json, "zones_total", line);
  if (s.zones > s.zonesTotal) Fail(line, "more zones bought than the level has");
  s.waited = Seconds(json, line, "waited");
  return s;
}

ZonePurchase ReadPurchase(const JsonValue& json, int line) {
  ZonePurchase p;
  p.seconds = Seconds(json, line);
  p.level = Need(json, "level", JsonValue::Kind::String, line).AsString();
  p.zone = Need(json, "zone", JsonValue::Kind::String, line).AsString();
  return p;
}

}  // namespace

PlayTrace PlayTrace::Read(std::istream& in) {
  PlayTrace trace;
  std::string text;
  int line = 0;
  while (std::getline(in, text)) {
    ++line;
    // Blank lines are skipped but still counted, so the numbers in errors match the file.
    if (text.find_first_not_of(" \t\r") == std::string::npos) continue;
    JsonValue json;
    try {
      json = Platform::JsonReader::Parse(text);
    } catch (const std::exception& e) {
      Fail(line, std::string("not JSON: ") + e.what());
    }
    if (!json.IsObject()) Fail(line, "expected an object");
    // Only purchases have "zone"; samples carry "zones", which is a different member.
    if (json.Find("zone")) {
      trace.purchases.push_back(ReadPurchase(json, line));
    } else {
      trace.samples.push_back(ReadSample(json, line));
    }
  }
  return trace;
}

}  // namespace VelmoraApp::Balance

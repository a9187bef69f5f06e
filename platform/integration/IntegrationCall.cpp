/*
 * Turns a call on the integration layer into a record, and the record into one JSON object. The
 * Make functions fill the fields their kind uses, and ToJson picks the fields to write by that
 * same kind. A new argument therefore has to be added in both, and a new kind in CallName as well.
 */
#include "platform/integration/IntegrationCall.h"

#include <utility>

#include "platform/json/JsonWriter.h"

namespace Platform {

std::string_view IntegrationCall::CallName() const {
  switch (kind) {
    case Kind::LevelStart: return "LevelStart";
    case Kind::LevelFinished: return "LevelFinished";
    case Kind::TutorialStep: return "TutorialStep";
    case Kind::CheckAndFixDependencies: return "CheckAndFixDependenciesAsync";
  }
  // Reached only when kind holds a value outside the enumerators, since each of them returns
  // above.
  return "Unknown";
}

std::string IntegrationCall::ToJson() const {
  JsonWriter writer;
  writer.BeginObject();
  writer.Key("call");
  writer.String(CallName());
  // Each value must directly follow its key. A tutorial step "Move" with number 2 gives
  // {"call":"TutorialStep","name":"Move","number":2}.
  switch (kind) {
    case Kind::LevelStart:
      writer.Key("level");
      writer.String(level);
      writer.Key("measureFps");
      writer.Bool(measureFps);
      writer.Key("skin");
      writer.String(skin);
      writer.Key("gameType");
      writer.String(gameType);
      break;
    case Kind::LevelFinished:
      writer.Key("level");
      writer.String(level);
      writer.Key("result");
      writer.String(ToString(result));
      writer.Key("reason");
      writer.String(reason);
      writer.Key("enemy");
      writer.String(enemy);
      writer.Key("gameType");
      writer.String(gameType);
      break;
    case Kind::TutorialStep:
      writer.Key("name");
      writer.String(name);
      writer.Key("number");
      writer.Int(number);
      break;
    case Kind::CheckAndFixDependencies:
      break;
  }
  writer.EndObject();
  return writer.Take();
}

// The strings are taken by value and moved in, so a temporary is not copied. Fields not set here
// keep their defaults, and ToJson leaves them out for this kind.
IntegrationCall IntegrationCall::MakeLevelStart(std::string level, bool measureFps, std::string skin,
                                                std::string gameType) {
  IntegrationCall call;
  call.kind = Kind::LevelStart;
  call.level = std::move(level);
  call.measureFps = measureFps;
  call.skin = std::move(skin);
  call.gameType = std::move(gameType);
  return call;
}

IntegrationCall IntegrationCall::MakeLevelFinished(std::string level, LevelResult result, std::string reason,
                                                   std::string enemy, std::string gameType) {
  IntegrationCall call;
  call.kind = Kind::LevelFinished;
  call.level = std::move(level);
  call.result = result;
  call.reason = std::move(reason);
  call.enemy = std::move(enemy);
  call.gameType = std::move(gameType);
  return call;
}

IntegrationCall IntegrationCall::MakeTutorialStep(std::string name, int number) {
  IntegrationCall call;
  call.kind = Kind::TutorialStep;
  call.name = std::move(name);
  call.number = number;
  return call;
}

IntegrationCall IntegrationCall::MakeDependencyCheck() {
  IntegrationCall call;
  call.kind = Kind::CheckAndFixDependencies;
  return call;
}

}  // namespace Platform

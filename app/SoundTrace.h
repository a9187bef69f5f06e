#pragma once
// SoundTrace: writes each effect the game asks for to a JSON-lines file, with the game time:
//   {"t":4.73,"sound":"DishPlaced"}
// A developer's check that the effects come at their moments (a test compares it with what the
// audio device was given). It only listens; it never changes the game.
#include <cstdio>
#include <string>

#include "platform/core/Event.h"
#include "platform/json/JsonWriter.h"
#include "platform/scene/System.h"

namespace VelmoraApp {

class SoundTrace final : public Platform::System {
public:
  // Writes to `file` (created or truncated).
  explicit SoundTrace(const std::string& file);
  ~SoundTrace() override;
  SoundTrace(const SoundTrace&) = delete;
  SoundTrace& operator=(const SoundTrace&) = delete;

  bool ok() const { return _out != nullptr; }
  void OnQuit() override;

private:
  std::FILE* _out = nullptr;
  Platform::JsonWriter _writer;
  Platform::Connection _played;
};

}  // namespace VelmoraApp

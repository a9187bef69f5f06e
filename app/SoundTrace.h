#pragma once
// SoundTrace: writes each effect the game asks for to a JSON-lines file, with the game time, and,
// when the audio device took it, the device frame (sample) at which the mixer starts it:
//   {"t":4.73,"sound":"DishPlaced","frame":208512}
// A developer's check that the effects come at their moments (a test compares it with what the
// audio device was given). Each line is written before the device can play the effect. It only
// listens; it never changes the game.
#include <memory>
#include <string>

#include "platform/core/Event.h"
#include "platform/core/OutputFile.h"
#include "platform/json/JsonWriter.h"
#include "platform/scene/System.h"

namespace VelmoraApp {

class SoundTrace final : public Platform::System {
public:
  explicit SoundTrace(std::shared_ptr<Platform::OutputFile> out);
  ~SoundTrace() override;
  SoundTrace(const SoundTrace&) = delete;
  SoundTrace& operator=(const SoundTrace&) = delete;

private:
  std::shared_ptr<Platform::OutputFile> _out;
  Platform::JsonWriter _writer;
  Platform::Connection _played;
};

}  // namespace VelmoraApp

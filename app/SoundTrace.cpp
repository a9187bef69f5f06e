/*
 * Turns each Played event into one JSON line, through a handler connected for as long as the
 * object lives.
 */
#include "SoundTrace.h"

#include <utility>

#include "platform/audio/Audio.h"
#include "platform/scene/Time.h"

namespace VelmoraApp {

SoundTrace::SoundTrace(std::shared_ptr<Platform::OutputFile> out) : _out(std::move(out)) {
  _played = Platform::Audio::Played().Connect([this](Platform::Sound sound) {
    _writer.Clear();
    _writer.BeginObject();
    _writer.Key("t");
    _writer.Double(Platform::Time::timeAsDouble());
    _writer.Key("sound");
    _writer.String(Platform::SoundName(sound));
    // A negative start frame leaves the key out of the line.
    if (const long long frame = Platform::Audio::StartFrame(); frame >= 0) {
      _writer.Key("frame");
      _writer.Int(frame);
    }
    _writer.EndObject();
    _out->WriteLine(_writer.Text());
  });
}

// The handler uses this object's writer and file, so it is disconnected before any member goes.
SoundTrace::~SoundTrace() { _played.Reset(); }

}  // namespace VelmoraApp

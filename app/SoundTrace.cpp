/*
 * Subscribes to the audio layer's played event and writes each sound as one JSON object per line,
 * stamped with the game time.
 */
#include "SoundTrace.h"

#include "platform/audio/Audio.h"
#include "platform/scene/Time.h"

namespace VelmoraApp {

SoundTrace::SoundTrace(const std::string& file) : _out(std::fopen(file.c_str(), "w")) {
  if (!_out) return;
  _played = Platform::Audio::Played().Connect([this](Platform::Sound sound) {
    _writer.Clear();
    _writer.BeginObject();
    _writer.Key("t");
    _writer.Double(Platform::Time::timeAsDouble());
    _writer.Key("sound");
    _writer.String(Platform::SoundName(sound));
    _writer.EndObject();
    std::fputs(_writer.Text().c_str(), _out);
    std::fputc('\n', _out);
  });
}

SoundTrace::~SoundTrace() {
  // Disconnected first, because the handler writes through _out and must not run once it is
  // closed.
  _played.Reset();
  if (_out) std::fclose(_out);
}

void SoundTrace::OnQuit() {
  if (_out) std::fflush(_out);
}

}  // namespace VelmoraApp

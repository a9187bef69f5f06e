#pragma once
// SoundButton: the on-screen switch for the sound (effects and music), for a player without an M
// key. A tap turns the sound off or on (SoundSetting, so the save keeps it); the button shows the
// state as it is, whoever changed it (the M key, `--mute`): a note and "ON" on green while the sound
// plays, the note struck through and "OFF" on grey while it is off.
#include "platform/core/Event.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace Platform {
class Button;
class Text;
class Transform;
}  // namespace Platform

namespace VelmoraPresenter {

class SoundButton : public Platform::Component {
public:
  static constexpr float Size = 170.0f;  // canvas units, square
  // On a landscape window: the button's height and its distance from the top (128 units is 46 px on
  // a phone on its side).
  static constexpr float LandscapeHeight = 128.0f;
  static constexpr float LandscapeMargin = 10.0f;

  SoundButton() = default;
  SoundButton(Platform::Button* button, Platform::Text* word, Platform::Text* stroke);

  // The button at the top left of a screen canvas.
  static SoundButton* Create(Platform::Transform& canvas);

  // What the button shows now: "ON" or "OFF".
  bool ShowsMuted() const { return _shownMuted; }

protected:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

private:
  void Render(bool muted);

  Platform::Ref<Platform::Button> _button;
  Platform::Ref<Platform::Text> _word;
  Platform::Ref<Platform::Text> _stroke;
  Platform::Connection _click;
  bool _shownMuted = false;
  bool _rendered = false;
};

}  // namespace VelmoraPresenter

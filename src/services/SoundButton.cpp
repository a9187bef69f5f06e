/*
 * Builds a button with three text children and keeps its look in step with the audio's mute state.
 * A click only calls SoundSetting::Toggle; it paints nothing itself. Update compares the mute
 * state with the one last drawn and calls Render when they differ, so clicks and outside changes
 * take the same path to the screen.
 */
#include "services/SoundButton.h"

#include "platform/audio/Audio.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiObjects.h"
#include "services/SoundSetting.h"

namespace VelmoraPresenter {
namespace {

// A note, struck through while the sound is off.
constexpr const char* Note = "\u266A";
const Platform::Color OnColor(0.25f, 0.62f, 0.45f, 1.0f);
const Platform::Color OffColor(0.42f, 0.42f, 0.46f, 1.0f);

}  // namespace

SoundButton::SoundButton(Platform::Button* button, Platform::Text* word, Platform::Text* stroke)
    : _button(button), _word(word), _stroke(stroke) {}

SoundButton* SoundButton::Create(Platform::Transform& canvas) {
  Platform::Button* button = Platform::UiObjects::CreateButton("SoundButton", canvas, Platform::Vector2(Size));
  auto* rect = button->gameObject().GetComponent<Platform::RectTransform>();
  // Anchors and pivot are all the top left corner, so the offset below puts the button's own
  // corner 30 units to the right of the canvas corner and 40 units down.
  rect->SetAnchors(Platform::Vector2(0.0f, 1.0f), Platform::Vector2(0.0f, 1.0f));
  rect->SetPivot(Platform::Vector2(0.0f, 1.0f));
  rect->SetAnchoredPosition(Platform::Vector2(30.0f, -40.0f));
  Platform::Text* icon = Platform::UiObjects::CreateText("Icon", button->transform(), Platform::Vector2(Size, 100.0f), Note);
  icon->rectTransform()->SetAnchoredPosition(Platform::Vector2(0.0f, 26.0f));
  icon->SetFontSize(84.0f);
  // The three texts lie over the button and take no raycasts, so a tap on them is left to the
  // button.
  icon->SetRaycastTarget(false);
  Platform::Text* word = Platform::UiObjects::CreateText("State", button->transform(), Platform::Vector2(Size, 60.0f), "ON");
  word->rectTransform()->SetAnchoredPosition(Platform::Vector2(0.0f, -54.0f));
  word->SetFontSize(44.0f);
  word->SetBold(true);
  word->SetRaycastTarget(false);
  // A diagonal line drawn as text: the interface draws its rectangles upright only.
  Platform::Text* stroke = Platform::UiObjects::CreateText("Stroke", button->transform(), Platform::Vector2(Size, 110.0f), "\u2572");
  stroke->rectTransform()->SetAnchoredPosition(Platform::Vector2(0.0f, 26.0f));
  stroke->SetFontSize(100.0f);
  stroke->SetBold(true);
  stroke->SetColor(Platform::Color(0.9f, 0.22f, 0.18f, 1.0f));
  stroke->SetRaycastTarget(false);
  return button->gameObject().AddComponent<SoundButton>(button, word, stroke);
}

void SoundButton::OnEnable() {
  // Kept in _click so that OnDisable can drop it; the next enabling connects again.
  if (_button) _click = _button->onClick().Connect([] { SoundSetting::Toggle(); });
  // Forces a repaint. Without it, a button enabled again with the mute state unchanged would leave
  // Update early and skip Render.
  _rendered = false;
  Update();
}

void SoundButton::OnDisable() { _click.Reset(); }

// The state is looked at every frame, so a change from anywhere shows at once.
void SoundButton::Update() {
  const bool muted = Platform::Audio::IsMuted();
  if (_rendered && muted == _shownMuted) return;
  Render(muted);
}

void SoundButton::Render(bool muted) {
  _shownMuted = muted;
  _rendered = true;
  // Each part is tested on its own, so a missing one does not keep the others from being updated.
  if (_stroke) _stroke->gameObject().SetActive(muted);
  if (_word) _word->SetText(muted ? "OFF" : "ON");
  if (_button && _button->targetGraphic()) _button->targetGraphic()->SetColor(muted ? OffColor : OnColor);
}

}  // namespace VelmoraPresenter

/*
 * Builds a canvas with a burst of coloured pieces and moves them by hand each frame. Play creates
 * the objects and the seed, Start gives each piece its velocity, size and colour, and Update
 * applies gravity and drag, fades the pieces and finally destroys the root with everything under
 * it.
 */
#include "services/Celebration.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/Audio.h"
#include "platform/core/EngineWorld.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Time.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiObjects.h"

namespace VelmoraPresenter {

namespace {

using Platform::Color;
using Platform::Vector2;

constexpr float Gravity = -2600.0f;    // reference units per second²
constexpr float SpeedMin = 900.0f;
constexpr float SpeedMax = 1900.0f;
constexpr float FadeSeconds = 0.5f;
const Vector2 PieceSize(34.0f, 20.0f);

const Color Palette[] = {{0.95f, 0.3f, 0.3f, 1.0f},  {1.0f, 0.8f, 0.2f, 1.0f}, {0.3f, 0.75f, 0.4f, 1.0f},
                         {0.3f, 0.6f, 0.95f, 1.0f},  {0.75f, 0.45f, 0.9f, 1.0f}, {1.0f, 0.55f, 0.15f, 1.0f}};

// The engine world's count of celebrations: each one's pieces fly their own way.
struct Celebrations {
  std::uint32_t count = 0;
};

}  // namespace

Celebration& Celebration::Play(Vector2 screenPoint) {
  Platform::Audio::Play(Platform::Sound::Celebration);
  Platform::GameObject* root = Platform::GameObject::Create("Celebration");
  root->SetLayer(Platform::UiObjects::Layer);
  root->AddComponent<Platform::RectTransform>()->Stretch();
  auto* canvas = root->AddComponent<Platform::Canvas>();
  canvas->SetRenderMode(Platform::RenderMode::ScreenSpaceOverlay);
  canvas->SetSortingOrder(SortingOrder);
  canvas->SetReceivesRaycasts(false);
  Platform::RectTransform* burst = Platform::UiObjects::CreateElement("Burst", root->transform(), Vector2(0.0f));
  burst->SetCanvasPosition(screenPoint);
  auto* celebration = root->AddComponent<Celebration>();
  // The count is raised before it is multiplied, so successive celebrations get different seeds
  // and the first does not start from zero.
  celebration->_seed = 2654435761u * ++Platform::InWorld<Celebrations>().count;
  for (int i = 0; i < PieceCount; ++i) {
    Piece& piece = celebration->_pieces[static_cast<std::size_t>(i)];
    piece.image = Platform::UiObjects::CreateImage("Piece", burst->transform(), PieceSize);
    piece.image->SetRaycastTarget(false);
    piece.rect = piece.image->rectTransform();
  }
  return *celebration;
}

float Celebration::NextUnit() {
  _seed = _seed * 1664525u + 1013904223u;
  // Dropping the low 8 bits leaves 24, which a float holds exactly; the largest value, 0xFFFFFF,
  // gives 1.0, so both ends are possible.
  return static_cast<float>(_seed >> 8) / static_cast<float>(0xFFFFFF);
}

// The angle is a quarter turn plus or minus 1.1 radians, about 27 to 153 degrees, so each piece
// starts with some upward speed.
void Celebration::Launch(Piece& piece, int index) {
  // Mostly upwards, fanned out to both sides, so the pieces rise and then rain down.
  const float angle = 0.5f * 3.14159265f + (NextUnit() - 0.5f) * 2.2f;
  const float speed = SpeedMin + (SpeedMax - SpeedMin) * NextUnit();
  piece.position = Vector2(0.0f);
  piece.velocity = Vector2(std::cos(angle), std::sin(angle)) * speed;
  piece.color = Palette[static_cast<std::size_t>(index) % (sizeof(Palette) / sizeof(Palette[0]))];
  // Varies only the width: 0.6 to 1.4 times 34, or 20.4 to 47.6 units.
  const float stretch = 0.6f + 0.8f * NextUnit();
  piece.rect->SetSizeDelta(Vector2(PieceSize.x * stretch, PieceSize.y));
  piece.rect->SetAnchoredPosition(piece.position);
  piece.image->SetColor(piece.color);
}

// Launching uses the seed and the image pointers, which Play fills in only after adding the
// component.
void Celebration::Start() {
  for (int i = 0; i < PieceCount; ++i) Launch(_pieces[static_cast<std::size_t>(i)], i);
}

void Celebration::Update() {
  // The cap keeps a long frame from throwing the pieces far in one step: a stall of 0.5 s counts
  // as 0.1 s, for the age as well.
  const float dt = std::min(Platform::Time::unscaledDeltaTime(), 0.1f);
  _age += dt;
  if (_age >= Seconds) {
    Platform::Destroy(&gameObject());
    return;
  }
  // Stays at 1 until 1.1 s, then falls in a straight line: 0.5 at 1.35 s, 0 at 1.6 s.
  const float alpha = std::clamp((Seconds - _age) / FadeSeconds, 0.0f, 1.0f);
  for (Piece& piece : _pieces) {
    if (!piece.rect || piece.rect->IsDestroyed()) continue;
    piece.velocity.y += Gravity * dt;
    piece.velocity.x *= 1.0f - std::min(1.0f, 1.5f * dt);  // the air slows the sideways drift
    piece.position += piece.velocity * dt;
    piece.rect->SetAnchoredPosition(piece.position);
    Color c = piece.color;
    c.a *= alpha;
    piece.image->SetColor(c);
  }
}

}  // namespace VelmoraPresenter

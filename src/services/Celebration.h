#pragma once
// Celebration: a shower of confetti over the whole screen, with the celebration sound, for the purchases
// that change the game (a chef, a piece of belt, a restaurant). Each celebration stands on a screen canvas of its own, above
// the dialogs, catches no tap, runs on the interface's clock (a dialog may have paused the world
// behind it) and removes itself once the last piece has fallen.
#include <array>
#include <cstdint>

#include "platform/core/Math.h"
#include "platform/scene/Component.h"

namespace Platform {
class Image;
class RectTransform;
}  // namespace Platform

namespace VelmoraPresenter {

class Celebration : public Platform::Component {
public:
  static constexpr int PieceCount = 64;
  static constexpr float Seconds = 1.6f;
  static constexpr int SortingOrder = 900;  // over the dialogs, under the tap-error cross

  // Starts a celebration bursting from a screen point (pixels, origin at the bottom left).
  static Celebration& Play(Platform::Vector2 screenPoint);

  float age() const { return _age; }

protected:
  void Start() override;
  void Update() override;

private:
  struct Piece {
    Platform::RectTransform* rect = nullptr;
    Platform::Image* image = nullptr;
    Platform::Vector2 position{0.0f};  // reference units from the burst's centre
    Platform::Vector2 velocity{0.0f};
    Platform::Color color{1.0f};
  };

  void Launch(Piece& piece, int index);
  float NextUnit();  // in [0, 1]

  std::array<Piece, PieceCount> _pieces{};
  float _age = 0.0f;
  // Its own small generator: confetti never takes a draw from the game's random sequence.
  std::uint32_t _seed = 1;
};

}  // namespace VelmoraPresenter

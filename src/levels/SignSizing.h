#pragma once
// SignSizing: the price signs of the buy spots grown in the world, each as far as its price needs to be
// read on the screen (SmallestText pixels high, a phone's smallest legible text), but never so far that
// it reaches a neighbouring sign, a chair of another spot or the edge of the floor's part of the
// screen; never smaller than built. Sized again after every fit of the camera and whenever a spot is
// bought (its sign goes, its chair comes).
#include <vector>

#include "platform/core/Event.h"
#include "platform/core/Math.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace Platform {
class Camera;
class Transform;
}  // namespace Platform
namespace VelmoraBuyZone {
class BuyZonePresenter;
}
namespace VelmoraUtils {
class CameraFovByResolution;
}

namespace VelmoraLevels {

class SignSizing : public Platform::Component {
public:
  // Pixels the price is drawn at least, where the neighbours leave room (with a pixel to spare over
  // the phone's 11).
  static constexpr float SmallestText = 12.0f;
  // The most a sign grows.
  static constexpr float LargestGrowth = 2.0f;

  SignSizing() = default;
  explicit SignSizing(VelmoraUtils::CameraFovByResolution* fit) : _fit(fit) {}

  // Sizes every sign now.
  void SizeSigns();

protected:
  void Start() override;
  void LateUpdate() override;
  void OnDestroy() override;

private:
  struct Sign;
  // A spot's sign as built.
  struct Built {
    Platform::Ref<VelmoraBuyZone::BuyZonePresenter> zone;
    Platform::Ref<Platform::Transform> plate;
    Platform::Vector3 scale{1.0f};
  };

  Platform::Ref<VelmoraUtils::CameraFovByResolution> _fit;
  std::vector<Built> _built;
  Platform::Connection _fitted;
  std::vector<Platform::Connection> _bought;
  // Frames until the next sizing; 0 when none is due. Sizing waits a frame so every sign has taken
  // its arrangement for the view.
  int _due = 0;
};

}  // namespace VelmoraLevels

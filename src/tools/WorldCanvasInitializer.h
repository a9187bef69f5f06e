#pragma once
// Gives a world-space canvas its camera when created: the scene's main camera, remembered for every
// later canvas until that camera is gone.
#include "platform/physics/Camera.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Canvas.h"

namespace VelmoraUtils {

class WorldCanvasInitializer : public Platform::Component {
public:
  static Platform::Camera* StoredCamera();

protected:
  void Awake() override;

private:
  Platform::Ref<Platform::Canvas> _canvas;
  // The camera the engine world's world canvases face, found once.
  struct StoredCameraRef {
    Platform::Ref<Platform::Camera> camera;
  };
  static Platform::Ref<Platform::Camera>& Stored();
};

}  // namespace VelmoraUtils

// "camera": the main camera over the floor, and the raycaster every world tap goes through.
#include "levels/LevelContext.h"
#include "levels/LevelFormat.h"
#include "levels/LevelJson.h"
#include "levels/LevelSections.h"
#include "platform/physics/Camera.h"
#include "buyzone/BuyZonePresenter.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "presenter/ChefPresenter.h"
#include "presenter/WaitingSlot.h"
#include "services/ScreenRaycaster.h"
#include "tools/CameraFovByResolution.h"

namespace VelmoraLevels {

namespace {

// The corners of what the player taps and reads: every zone's pad and sign, every chef with the tag
// over its head, every waiting slot with its guest.
void PlayedPoints(std::vector<Platform::Vector3>& points) {
  const auto add = [&](Platform::Vector3 at, float half, float height) {
    for (int i = 0; i < 8; ++i) {
      points.push_back(at + Platform::Vector3((i & 1) ? half : -half, (i & 2) ? height : 0.0f, (i & 4) ? half : -half));
    }
  };
  std::vector<VelmoraBuyZone::BuyZonePresenter*> zones;
  Platform::FindObjectsOfType(zones, true);
  for (const auto* zone : zones) add(zone->transform().position(), 0.75f, 1.5f);
  std::vector<VelmoraPresenter::ChefPresenter*> chefs;
  Platform::FindObjectsOfType(chefs, true);
  for (const auto* chef : chefs) add(chef->transform().position(), 0.6f, 3.0f);
  std::vector<VelmoraPresenter::WaitingSlot*> slots;
  Platform::FindObjectsOfType(slots, true);
  for (const auto* slot : slots) add(slot->transform().position(), 0.6f, 2.4f);
}

class CameraSection : public LevelSection {
public:
  std::vector<std::string> Members() const override { return {"camera"}; }

  void Validate(LevelContext& context) override {
    const Platform::JsonValue* camera = LevelJson::Require(context.Level(), "", "camera", "the camera (an object)", context.Faults());
    if (!camera || !LevelJson::ExpectObject(*camera, "/camera", context.Faults(), LevelFormat::Members("/camera"))) return;
    LevelJson::Vector3(*camera, "/camera", "position", _position, context.Faults(), true);
    LevelJson::Vector3(*camera, "/camera", "lookAt", _lookAt, context.Faults(), true);
    LevelJson::Float(*camera, "/camera", "fieldOfView", _fieldOfView, context.Faults(), false, 10.0f, 120.0f);
    if (_position == _lookAt) context.Fault("/camera/lookAt", "expected a point other than the camera's position");
  }

  void Build(LevelContext& context) override {
    (void)context;
    Platform::GameObject* object = Platform::GameObject::Create("Main Camera");
    object->SetTag(Platform::Camera::MainCameraTag);
    object->transform().SetPosition(_position);
    object->transform().LookAt(_lookAt);
    auto* camera = object->AddComponent<Platform::Camera>();
    camera->fieldOfView = _fieldOfView;
    // The level's angle is the one designed for a 1080 x 1920 screen; other shapes are fitted to it.
    auto* fit = object->AddComponent<VelmoraUtils::CameraFovByResolution>(_fieldOfView);
    fit->SetFrameSource(&PlayedPoints);
    // The raycaster takes the main camera when it is created, so it comes after the camera.
    object->AddComponent<VelmoraPresenter::ScreenRaycaster>();
  }

private:
  Platform::Vector3 _position{0.0f, 15.0f, -10.0f};
  Platform::Vector3 _lookAt{0.0f};
  float _fieldOfView = 50.0f;
};

}  // namespace

std::unique_ptr<LevelSection> CreateCameraSection() { return std::make_unique<CameraSection>(); }

}  // namespace VelmoraLevels

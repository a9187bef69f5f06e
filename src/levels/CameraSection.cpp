// "camera": the main camera over the floor, and the raycaster every world tap goes through.
#include <algorithm>

#include "levels/LevelContext.h"
#include "levels/LevelFormat.h"
#include "levels/LevelJson.h"
#include "levels/LevelSections.h"
#include "levels/SignSizing.h"
#include "platform/physics/Camera.h"
#include "buyzone/BuyZonePresenter.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "presenter/TableParts.h"
#include "platform/math/BezierPath.h"
#include "platform/physics/BoxCollider.h"
#include "platform/ui/RectTransform.h"
#include "services/ScreenRaycaster.h"
#include "tools/CameraFovByResolution.h"

namespace VelmoraLevels {

namespace {

// A chef with the tag over its head, and a guest with the marks over its head (metres).
constexpr float ChefHeight = 3.0f;
constexpr float GuestHeight = 2.4f;

// How far a price sign reaches from its middle, in metres: half its plate's width sideways, and up
// and down half its height with what hangs above and below the plate (the badge, the word).
struct Reach {
  float side = 0.0f, above = 0.0f, below = 0.0f;
};

Reach SignReach(const Platform::Transform& sign) {
  Reach reach;
  const auto* plate = sign.gameObject().GetComponent<Platform::RectTransform>();
  if (!plate) return reach;
  const Platform::Vector2 half = 0.5f * plate->sizeDelta();
  reach.side = half.x;
  reach.above = reach.below = half.y;
  for (int i = 0; i < sign.childCount(); ++i) {
    const auto* part = sign.GetChild(i)->gameObject().GetComponent<Platform::RectTransform>();
    if (!part) continue;
    reach.side = std::max(reach.side, 0.5f * part->sizeDelta().x);
    // The badge over the top edge moves to the left edge in a turned view: room for both.
    if (part->anchorMin().y >= 1.0f) {
      reach.side = std::max(reach.side, half.x + part->anchoredPosition().y + part->sizeDelta().y * (1.0f - part->pivot().y));
      reach.above = std::max(reach.above, half.y + part->anchoredPosition().y + part->sizeDelta().y * (1.0f - part->pivot().y));
    }
    if (part->anchorMax().y <= 0.0f) {
      reach.below = std::max(reach.below, half.y + part->sizeDelta().y * part->pivot().y - part->anchoredPosition().y);
    }
  }
  const Platform::Vector3 scale = sign.lossyScale();
  const float s = std::max(scale.x, scale.y);
  reach.side *= s;
  reach.above *= s;
  reach.below *= s;
  return reach;
}

// The corners of what the player taps and reads, from the level as built (zones not bought yet
// included): every zone's pad and price sign, the figure that comes with it (a waiting or seated
// guest, or a chef with the tag over its head where the zone's chef stands), and the belt.
void FloorFrame(std::vector<Platform::Vector3>& points) {
  using Platform::Vector3;
  const auto box = [&](Vector3 at, Vector3 half, float low, float high) {
    for (int i = 0; i < 8; ++i) {
      points.push_back(at + Vector3((i & 1) ? half.x : -half.x, (i & 2) ? high : low, (i & 4) ? half.z : -half.z));
    }
  };
  std::vector<VelmoraBuyZone::BuyZonePresenter*> zones;
  Platform::FindObjectsOfType(zones, true);
  for (const auto* zone : zones) {
    const Vector3 at = zone->transform().position();
    if (const auto* pad = zone->GetComponent<Platform::BoxCollider>()) {
      Vector3 min, max;
      pad->GetWorldBounds(min, max);
      box(0.5f * (min + max), 0.5f * (max - min), -0.5f * (max.y - min.y), 0.5f * (max.y - min.y));
    }
    if (const Platform::Transform* sign = zone->transform().Find("Sign")) {
      // The sign turns to the camera: the room it may take whichever way it faces.
      const Reach reach = SignReach(*sign);
      box(sign->position(), Vector3(reach.side), -reach.below, reach.above);
    }
    const Platform::Transform* root = zone->UnlockableRoot();
    const bool elsewhere = root && root != &zone->transform() && !root->gameObject().GetComponent<VelmoraPresenter::TableParts>();
    if (elsewhere) box(root->position(), Vector3(0.6f), 0.0f, ChefHeight);
    else box(at, Vector3(0.5f), 0.0f, GuestHeight);
  }
  std::vector<Platform::BezierPath*> belts;
  Platform::FindObjectsOfType(belts, true);
  for (const Platform::BezierPath* belt : belts) {
    const float length = belt->Length();
    for (float d = 0.0f; d < length; d += 0.5f) points.push_back(belt->GetPointAtDistance(d));
  }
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
    // The level's angle is kept; where the camera stands is fitted to the screen's shape.
    auto* fit = object->AddComponent<VelmoraUtils::CameraFovByResolution>(_fieldOfView);
    fit->SetFrameSource(&FloorFrame);
    // The price signs grown to be read at the size the floor is drawn.
    object->AddComponent<SignSizing>(fit);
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

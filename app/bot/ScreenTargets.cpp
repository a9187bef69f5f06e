/*
 * Turns a world object or an interface button into a pixel that a touch can land on, and checks
 * what that touch would hit before giving the point out. World objects go from collider to sample
 * points, through Project to pixels and through Clear, which turns down points on the interface or
 * on a conflicting object. Buttons go from the middle of their rectangle to an interface raycast.
 * An empty result means that no usable point was found for the current frame's camera and layout.
 * The member vectors are scratch space that the next call refills.
 */
#include "bot/ScreenTargets.h"

#include <vector>

#include "buyzone/BuyZonePresenter.h"
#include "platform/physics/Camera.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Screen.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"
#include "presenter/ChairPresenter.h"
#include "presenter/ChefPresenter.h"
#include "presenter/HostPresenter.h"
#include "presenter/GuestPresenter.h"
#include "presenter/HostPresenter.h"

namespace VelmoraApp {
namespace {

// Keeps a one pixel margin: in a window 800 px wide, x passes from 1 to 799, both included.
bool OnScreen(Platform::Vector2 p) {
  return p.x >= 1.0f && p.y >= 1.0f && p.x <= static_cast<float>(Platform::Screen::width()) - 1.0f &&
         p.y <= static_cast<float>(Platform::Screen::height()) - 1.0f;
}

bool IsSelfOrChildOf(const Platform::GameObject& object, const Platform::GameObject& parent) {
  return &object == &parent || object.transform().IsChildOf(parent.transform());
}

}  // namespace

bool ScreenTargets::ActsOnTouch(const Platform::GameObject& object) {
  // A guest component settles the answer alone, so a guest that is not waiting gives false
  // whatever else the object carries.
  if (const auto* guest = object.GetComponent<VelmoraPresenter::GuestPresenter>()) return guest->IsWaiting();
  if (object.GetComponent<VelmoraPresenter::ChairPresenter>() || object.GetComponent<VelmoraPresenter::ChefPresenter>() ||
      object.GetComponent<VelmoraPresenter::HostPresenter>()) {
    return true;
  }
  if (const auto* zone = object.GetComponent<VelmoraBuyZone::BuyZonePresenter>()) return !zone->IsUnlocked();
  return false;
}

std::optional<Platform::Vector2> ScreenTargets::Project(Platform::Vector3 world) {
  const Platform::Camera* camera = Platform::Camera::main();
  if (!camera) return std::nullopt;
  const Platform::Vector3 p = camera->WorldToScreenPoint(world);
  // A point behind the camera can still project to x and y inside the window, so the depth is
  // tested before they are used.
  if (p.z <= 0.0f) return std::nullopt;
  const Platform::Vector2 screen(p.x, p.y);
  if (!OnScreen(screen)) return std::nullopt;
  return screen;
}

// Needs a main camera, which WorldPoint makes sure of before it calls this.
bool ScreenTargets::Clear(Platform::Vector2 point, const Platform::GameObject& target, const Conflict& conflict) {
  if (Platform::EventSystem::IsPointerOverUi(point)) return false;
  const Platform::Camera* camera = Platform::Camera::main();
  // The whole ray counts, not just the nearest hit: the target may lie behind an object that does
  // not conflict and still pass.
  const auto& hits = Platform::Physics::RaycastAll(camera->ScreenPointToRay(Platform::Vector3(point, 0.0f)));
  bool hitsTarget = false;
  for (const Platform::RaycastHit& hit : hits) {
    const Platform::GameObject& object = hit.collider->gameObject();
    // The target is recognised before the conflict test, so a test that would also match the
    // target, as ActsOnTouch can, does not turn it down. An empty test lets every other object
    // pass.
    if (&object == &target) {
      hitsTarget = true;
    } else if (conflict && conflict(object)) {
      return false;
    }
  }
  return hitsTarget;
}

std::optional<Platform::Vector2> ScreenTargets::WorldPoint(const Platform::GameObject& target, const Conflict& conflict) {
  if (!Platform::Camera::main()) return std::nullopt;
  target.GetComponents(_colliders);
  _points.clear();
  for (const Platform::Collider* collider : _colliders) {
    if (!collider->isActiveAndEnabled()) continue;
    const Platform::Transform& t = collider->transform();
    const Platform::Vector3 c = collider->center;
    // The middle first, then around it: a neighbour may stand in front of one side.
    static const Platform::Vector3 offsets[] = {{0, 0, 0},     {0.3f, 0, 0},  {-0.3f, 0, 0}, {0, 0.3f, 0},
                                                {0, -0.3f, 0}, {0, 0, 0.3f},  {0, 0, -0.3f}, {0.3f, 0.3f, 0},
                                                {-0.3f, 0.3f, 0}};
    // The offsets are in the collider's local space and grow with its transform: at scale 2, 0.3
    // becomes 0.6 in the world. An offset that falls outside a small collider does no harm, as
    // Clear then misses the target there.
    for (const Platform::Vector3& o : offsets) _points.push_back(t.TransformPoint(c + o));
  }
  for (const Platform::Vector3& world : _points) {
    const std::optional<Platform::Vector2> screen = Project(world);
    if (screen && Clear(*screen, target, conflict)) return screen;
  }
  return std::nullopt;
}

std::optional<Platform::Vector2> ScreenTargets::ButtonPoint(const Platform::Button& button) {
  if (!button.isActiveAndEnabled() || !button.IsInteractable()) return std::nullopt;
  const auto* rect = button.GetComponent<Platform::RectTransform>();
  if (!rect || !rect->isLaidOut() || !rect->canvas()) return std::nullopt;
  Platform::Vector3 corners[4];
  rect->GetWorldCorners(corners);
  // Corners 0 and 2 are opposite ones: (100, 40) and (300, 80) give (200, 60). On a world canvas
  // this middle still needs the camera; on the others it is taken as pixels already.
  const Platform::Vector3 middle = (corners[0] + corners[2]) * 0.5f;
  std::optional<Platform::Vector2> point;
  if (rect->canvas()->renderMode() == Platform::RenderMode::WorldSpace) {
    point = Project(middle);
  } else if (OnScreen(Platform::Vector2(middle.x, middle.y))) {
    point = Platform::Vector2(middle.x, middle.y);
  }
  if (!point) return std::nullopt;
  // The press must land on this button, not on something drawn over it.
  Platform::EventSystem::RaycastAll(*point, _uiHits);
  if (_uiHits.empty() || !_uiHits.front().gameObject) return std::nullopt;
  // The front hit may be a child of the button, such as its label, and still counts as the button.
  if (!IsSelfOrChildOf(*_uiHits.front().gameObject, button.gameObject())) return std::nullopt;
  return point;
}

}  // namespace VelmoraApp

#include "levels/SignSizing.h"

#include <algorithm>
#include <string>

#include "buyzone/BuyZonePresenter.h"
#include "buyzone/BuyZoneView.h"
#include "currency/BigIntegerExtention.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextMeasure.h"
#include "presenter/ChairPresenter.h"
#include "tools/CameraFovByResolution.h"

namespace VelmoraLevels {

using Platform::Vector2;
using Platform::Vector3;

namespace {

// A rectangle on the screen, in pixels.
struct Box {
  Vector2 min{1e9f}, max{-1e9f};
  void Add(Vector2 p) {
    min = glm::min(min, p);
    max = glm::max(max, p);
  }
};

// The sign's plate with its badge and word, in the plate's own units about its middle.
void SignExtent(const Platform::Transform& sign, Vector2& low, Vector2& high) {
  const auto* plate = sign.gameObject().GetComponent<Platform::RectTransform>();
  const Vector2 size = plate ? plate->sizeDelta() : Vector2(0.0f);
  low = -0.5f * size;
  high = 0.5f * size;
  for (int i = 0; i < sign.childCount(); ++i) {
    const Platform::GameObject& part = sign.GetChild(i)->gameObject();
    const auto* rect = part.GetComponent<Platform::RectTransform>();
    if (!rect || !part.ActiveSelf()) continue;
    const Vector2 span = (rect->anchorMax() - rect->anchorMin()) * size;
    const Vector2 extent = span + rect->sizeDelta();
    const Vector2 pivot = -0.5f * size + rect->anchorMin() * size + span * rect->pivot() + rect->anchoredPosition();
    low = glm::min(low, pivot - extent * rect->pivot());
    high = glm::max(high, pivot + extent * (Vector2(1.0f) - rect->pivot()));
  }
}

// How far a sign at `centre` reaching `low`/`high` (pixels about its centre, at its built size) may
// grow before it meets `other`: the larger of the growths that keep it apart along either axis.
float RoomBefore(Vector2 centre, Vector2 low, Vector2 high, const Box& other) {
  float room = 0.0f;
  if (other.min.x >= centre.x && high.x > 0.0f) room = std::max(room, (other.min.x - centre.x) / high.x);
  if (other.max.x <= centre.x && low.x < 0.0f) room = std::max(room, (other.max.x - centre.x) / low.x);
  if (other.min.y >= centre.y && high.y > 0.0f) room = std::max(room, (other.min.y - centre.y) / high.y);
  if (other.max.y <= centre.y && low.y < 0.0f) room = std::max(room, (other.max.y - centre.y) / low.y);
  return room;
}

}  // namespace

struct SignSizing::Sign {
  const VelmoraBuyZone::BuyZonePresenter* zone;
  Platform::Transform* transform;
  Vector3 builtScale;
  Vector2 centre, low, high;  // on the screen at the built size
  float needed;               // the growth its price asks for
};

void SignSizing::Start() {
  if (_fit) _fitted = _fit->Fitted().Connect([this] { _due = 2; });
  std::vector<VelmoraBuyZone::BuyZonePresenter*> zones;
  Platform::FindObjectsOfType(zones, true);
  for (VelmoraBuyZone::BuyZonePresenter* zone : zones) {
    _bought.push_back(zone->Unlocked().Connect([this](VelmoraBuyZone::BuyZonePresenter&, bool) { _due = 2; }));
    const auto* view = zone->GetComponent<VelmoraBuyZone::BuyZoneView>();
    const Platform::Text* price = view ? view->Label() : nullptr;
    Platform::Transform* plate = price ? price->transform().parent() : nullptr;
    if (plate) _built.push_back(Built{zone, plate, plate->localScale()});
  }
  _due = 2;
}

void SignSizing::OnDestroy() {
  _fitted = Platform::Connection();
  _bought.clear();
}

void SignSizing::LateUpdate() {
  if (_due == 0) return;
  if (--_due == 0) SizeSigns();
}

void SignSizing::SizeSigns() {
  const Platform::Camera* camera = Platform::Camera::main();
  if (!camera) return;
  const VelmoraUtils::ScreenArea area =
      _fit ? _fit->FloorArea()
           : VelmoraUtils::ScreenArea{0.0f, 0.0f, static_cast<float>(camera->pixelWidth()), static_cast<float>(camera->pixelHeight())};
  const auto screen = [camera](Vector3 world) {
    const Vector3 p = camera->WorldToScreenPoint(world);
    return Vector2(p.x, p.y);
  };

  std::vector<Sign> signs;
  for (const Built& built : _built) {
    const VelmoraBuyZone::BuyZonePresenter* zone = built.zone.Get();
    Platform::Transform* plate = built.plate.Get();
    const auto* view = zone ? zone->GetComponent<VelmoraBuyZone::BuyZoneView>() : nullptr;
    const Platform::Text* price = view ? view->Label() : nullptr;
    if (!plate || !price) continue;
    Sign sign{zone, plate, built.scale, {}, {}, {}, 1.0f};
    // Measured at the built size.
    plate->SetLocalScale(built.scale);
    Vector2 low, high;
    SignExtent(*plate, low, high);
    sign.centre = screen(plate->position());
    Box extent;
    for (const Vector2 corner : {low, high, Vector2(low.x, high.y), Vector2(high.x, low.y)}) {
      extent.Add(screen(plate->TransformPoint(Vector3(corner, 0.0f))));
    }
    sign.low = extent.min - sign.centre;
    sign.high = extent.max - sign.centre;
    // The price as drawn: its type's height on the screen, smaller when it is shrunk to the plate.
    const auto* plateRect = plate->gameObject().GetComponent<Platform::RectTransform>();
    const auto* labelRect = price->GetComponent<Platform::RectTransform>();
    if (plateRect && labelRect) {
      const Vector2 box = plateRect->sizeDelta() + labelRect->sizeDelta();
      // The price it shows while the spot is for sale (a bought spot's sign is hidden, and grows as
      // if it still showed it, so its neighbours keep their room should it be measured).
      const std::string shown = VelmoraCurrency::Utils::BigIntegerExtention::FormatWithSuffix(zone->DesignedCost().BigInteger());
      const float width = Platform::TextMeasure::Measure(shown, price->fontSize(), price->bold()).x;
      const float share = Platform::Text::FittedPixelSize(price->fontSize(), width, box.x) / price->fontSize();
      const float unit = glm::length(screen(plate->TransformPoint(Vector3(0.0f, 0.5f * box.y, 0.0f))) -
                                     screen(plate->TransformPoint(Vector3(0.0f, -0.5f * box.y, 0.0f)))) / box.y;
      const float drawn = price->fontSize() * share * unit;
      if (drawn > 0.0f) sign.needed = std::clamp(SmallestText / drawn, 1.0f, LargestGrowth);
    }
    signs.push_back(sign);
  }

  // The chairs that stand, each of its own spot.
  std::vector<VelmoraPresenter::ChairPresenter*> chairs;
  Platform::FindObjectsOfType(chairs, true);
  std::vector<std::pair<const std::string*, Box>> standing;
  for (const VelmoraPresenter::ChairPresenter* chair : chairs) {
    const auto* body = chair->GetComponent<Platform::BoxCollider>();
    if (!body || !chair->gameObject().ActiveInHierarchy()) continue;
    Vector3 min, max;
    body->GetWorldBounds(min, max);
    Box box;
    for (int i = 0; i < 8; ++i) {
      box.Add(screen(Vector3((i & 1) ? max.x : min.x, (i & 2) ? max.y : min.y, (i & 4) ? max.z : min.z)));
    }
    standing.emplace_back(&chair->GUID(), box);
  }

  for (std::size_t i = 0; i < signs.size(); ++i) {
    Sign& sign = signs[i];
    float growth = 1e9f;  // as far as the neighbours and the screen let it
    for (std::size_t j = 0; j < signs.size(); ++j) {
      if (j == i) continue;
      // Both may grow by as much: the growth that still keeps them apart along either axis.
      const Sign& other = signs[j];
      float apart = 0.0f;
      const Vector2 gap = other.centre - sign.centre;
      if (gap.x > 0.0f) apart = std::max(apart, gap.x / (sign.high.x - other.low.x));
      if (gap.x < 0.0f) apart = std::max(apart, gap.x / (sign.low.x - other.high.x));
      if (gap.y > 0.0f) apart = std::max(apart, gap.y / (sign.high.y - other.low.y));
      if (gap.y < 0.0f) apart = std::max(apart, gap.y / (sign.low.y - other.high.y));
      growth = std::min(growth, apart);
    }
    for (const auto& [guid, box] : standing) {
      if (*guid != sign.zone->GUID()) growth = std::min(growth, RoomBefore(sign.centre, sign.low, sign.high, box));
    }
    // Inside the floor's part of the screen.
    if (sign.high.x > 0.0f) growth = std::min(growth, (area.right - sign.centre.x) / sign.high.x);
    if (sign.low.x < 0.0f) growth = std::min(growth, (area.left - sign.centre.x) / sign.low.x);
    if (sign.high.y > 0.0f) growth = std::min(growth, (area.top - sign.centre.y) / sign.high.y);
    if (sign.low.y < 0.0f) growth = std::min(growth, (area.bottom - sign.centre.y) / sign.low.y);
    // A little to spare against rounding, and never below the built size.
    growth = std::max(1.0f, std::min(sign.needed, 0.98f * growth));
    sign.transform->SetLocalScale(sign.builtScale * growth);
  }
}

}  // namespace VelmoraLevels

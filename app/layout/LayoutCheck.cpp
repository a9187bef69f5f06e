/*
 * Measures a staged level through its main camera and turns whatever reads or plays badly into
 * lines of text. LayoutCheck::Run builds one Checker, which first reads the zones' facts from the
 * level's JSON and then gathers signs, pads and chairs from the live scene as screen rectangles
 * and world boxes. The checks work from those gathered lists, so gathering has to come first;
 * chefs, waiting slots and belt paths are looked up when their check runs. Screen questions are
 * settled in pixels, questions of reach and standing room in world space, and each finding goes
 * through Fault into one shared list.
 */
#include "layout/LayoutCheck.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <memory>

#include "buyzone/BuyZonePresenter.h"
#include "buyzone/BuyZoneView.h"
#include "currency/BigIntegerExtention.h"
#include "levels/KitchenTemplates.h"
#include "platform/math/BezierPath.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Camera.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Geometry.h"
#include "platform/render/FontCache.h"
#include "platform/render/TextLayout.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "presenter/ChairPresenter.h"
#include "presenter/ChefPresenter.h"
#include "presenter/TableParts.h"
#include "presenter/Trigger.h"
#include "presenter/WaitingSlot.h"

namespace VelmoraApp {

namespace {

using Platform::Vector2;
using Platform::Vector3;
namespace Geometry = Platform::Geometry;

// How far the belt's path is walked between two looks at a dish's place.
constexpr float PathStep = 0.05f;
// Where a waiting guest stands: the figure's tap capsule, as a box.
const Vector3 GuestHalfSize(0.3f, 0.9f, 0.3f);

// Fills a pattern with one or two numbers. A pattern that uses only the first leaves b unread, and
// text past 159 characters is cut off rather than overrunning the buffer.
std::string Format(const char* pattern, double a, double b = 0.0) {
  char text[160];
  std::snprintf(text, sizeof text, pattern, a, b);
  return text;
}

// A rectangle on the screen in pixels, origin at the bottom left.
struct ScreenRect {
  Vector2 min{0.0f}, max{0.0f};
  bool inFront = true;  // false when part of it lies behind the camera

  Vector2 Center() const { return 0.5f * (min + max); }
};

// The smallest upright rectangle round the projected points. One point at or behind the camera
// clears inFront for the whole rectangle, and RequireOnScreen then rejects it whatever its pixels
// say.
ScreenRect Project(const Platform::Camera& camera, const Vector3* points, int count) {
  ScreenRect rect;
  for (int i = 0; i < count; ++i) {
    const Vector3 p = camera.WorldToScreenPoint(points[i]);
    if (p.z <= 0.0f) rect.inFront = false;
    const Vector2 flat(p.x, p.y);
    // The first point replaces the zero defaults; merging with them would stretch every rectangle
    // to the screen's corner.
    rect.min = i == 0 ? flat : glm::min(rect.min, flat);
    rect.max = i == 0 ? flat : glm::max(rect.max, flat);
  }
  return rect;
}

ScreenRect ProjectBox(const Platform::Camera& camera, const Geometry::OrientedBox& box) {
  Vector3 corners[8];
  for (int i = 0; i < 8; ++i) {
    // The three low bits of i pick the side on each axis, so the eight values give the eight
    // corners: i = 5 is binary 101 and gives (1, -1, 1).
    const Vector3 sign((i & 1) ? 1.0f : -1.0f, (i & 2) ? 1.0f : -1.0f, (i & 4) ? 1.0f : -1.0f);
    // The half sizes are applied along the box's own axes before those axes turn them into the
    // world, so a rotated box keeps its shape.
    corners[i] = box.center + box.axes * (sign * box.halfExtents);
  }
  return Project(camera, corners, 8);
}

// An upright box for a collider that is not a box itself, such as a chef's capsule. The axes keep
// their default because world bounds already run along the world's axes.
Geometry::OrientedBox BoundsBox(const Platform::Collider& collider) {
  Vector3 min, max;
  collider.GetWorldBounds(min, max);
  Geometry::OrientedBox box;
  box.center = 0.5f * (min + max);
  box.halfExtents = 0.5f * (max - min);
  return box;
}

// The overlap of two rectangles, or zero when they only touch (within a pixel).
Vector2 Overlap(const ScreenRect& a, const ScreenRect& b) {
  // Negative on an axis where the two lie apart. Spans 0..100 and 90..200 share 10 px; both axes
  // must share more than 1 px, or the result is zero on both, which lets callers test x alone.
  const Vector2 overlap = glm::min(a.max, b.max) - glm::max(a.min, b.min);
  return overlap.x > 1.0f && overlap.y > 1.0f ? overlap : Vector2(0.0f);
}

Geometry::Shape BoxShape(const Geometry::OrientedBox& box) {
  Geometry::Shape shape;
  shape.kind = Geometry::ShapeKind::Box;
  shape.box = box;
  return shape;
}

Geometry::Shape Ball(Vector3 center, float radius) {
  Geometry::Shape shape;
  shape.kind = Geometry::ShapeKind::Sphere;
  shape.sphere.center = center;
  shape.sphere.radius = radius;
  return shape;
}

// What the level file says of a zone that the scene does not keep.
struct ZoneFacts {
  std::string price;
  bool alwaysUnlocked = false;
  int firstPart = 0;  // the belt part running when the zone is first offered
};

// Gathers facts by guid from two places in the level: prices and the unlocked flag from the zones,
// the first belt part from the table groups. Fields that are absent or of another kind fall back
// to defaults instead of throwing.
std::map<std::string, ZoneFacts> ReadZoneFacts(const Platform::JsonValue& level) {
  std::map<std::string, ZoneFacts> facts;
  const auto text = [](const Platform::JsonValue* v) {
    return v && v->GetKind() == Platform::JsonValue::Kind::String ? v->AsString() : std::string();
  };
  if (const Platform::JsonValue* zones = level.Find("zones"); zones && zones->IsArray()) {
    for (const Platform::JsonValue& zone : zones->Items()) {
      if (!zone.IsObject()) continue;
      ZoneFacts& f = facts[text(zone.Find("guid"))];
      // A price may be written as a number or as a string. Both are kept as text, because
      // GatherZones hands it to a parser of suffixed big integers.
      f.price = zone.Find("price") && zone.Find("price")->GetKind() == Platform::JsonValue::Kind::Number
                    ? zone.Find("price")->NumberText()
                    : text(zone.Find("price"));
      const Platform::JsonValue* always = zone.Find("alwaysUnlocked");
      f.alwaysUnlocked = always && always->GetKind() == Platform::JsonValue::Kind::Bool && always->AsBool();
    }
  }
  // Each group that switches the table moves every later group onto the next part.
  if (const Platform::JsonValue* groups = level.Find("tableGroups"); groups && groups->IsArray()) {
    int part = 0;
    for (const Platform::JsonValue& group : groups->Items()) {
      if (!group.IsObject()) continue;
      const Platform::JsonValue* unlock = group.Find("unlockTable");
      // The count goes up before this group's own lists are read, so the zones of the switching
      // group already get the new part: flags false, true, false give parts 0, 1, 1.
      if (unlock && unlock->GetKind() == Platform::JsonValue::Kind::Bool && unlock->AsBool()) ++part;
      for (const char* list : {"necessary", "optional"}) {
        const Platform::JsonValue* guids = group.Find(list);
        if (!guids || !guids->IsArray()) continue;
        // Indexing adds an entry for a guid that the zones did not list. A guid named in several
        // groups keeps the part of the last one.
        for (const Platform::JsonValue& guid : guids->Items()) facts[text(&guid)].firstPart = part;
      }
    }
  }
  return facts;
}

// What a tap on a zone hits.
struct Pad {
  std::string guid;
  ScreenRect rect;
  Geometry::OrientedBox box;
};

// One zone's price sign, measured in two scales: plate and label are in pixels, labelHeight and
// fontSize in the plate's units. CheckPrices uses the label's height in both to turn the font size
// into pixels.
struct Sign {
  std::string guid;
  ScreenRect plate;   // the plate and what is drawn on it, on the screen
  ScreenRect label;   // the room the price is laid out in
  float labelHeight;  // in the plate's own units
  float fontSize;
  bool bold;
  bool saysWhat;  // a picture or a word of what the zone buys
  std::string price;  // what the sign shows
};

// The sign's badge shows a picture, or its ribbon a word.
bool SaysWhatItBuys(const Platform::Transform& plate) {
  // The parts are found by child name, and a missing link anywhere in the chain counts as showing
  // nothing, not as an error.
  const Platform::Transform* badge = plate.Find("Badge");
  const Platform::Transform* icon = badge ? badge->Find("Icon") : nullptr;
  const auto* image = icon ? icon->gameObject().GetComponent<Platform::Image>() : nullptr;
  if (image && !image->sprite().empty()) return true;
  const Platform::Transform* ribbon = plate.Find("Word");
  const Platform::Transform* word = ribbon ? ribbon->Find("Text") : nullptr;
  const auto* text = word ? word->gameObject().GetComponent<Platform::Text>() : nullptr;
  return text && !text->text().empty();
}

// A chair as both the player and the dishes meet it: box is the body that takes up room, trigger
// the separate volume that dishes must pass through. The guid is matched against those of signs,
// pads and zone facts.
struct Chair {
  std::string guid;
  ScreenRect rect;
  Geometry::OrientedBox box;
  Geometry::Shape trigger;
};

// Holds the state of a single check. It keeps references to the stage and the camera, so both must
// outlive it; touch may be null, which leaves out the phone sizes.
class Checker {
public:
  Checker(const LevelStage& stage, const Platform::Camera& camera, const LayoutCheck::Touch* touch)
      : _stage(stage), _camera(camera), _touch(touch), _facts(ReadZoneFacts(stage.Level())) {
    _prefix = stage.FileName() + " at " + std::to_string(stage.Settings().width) + "x" +
              std::to_string(stage.Settings().height) + ": ";
  }

  std::vector<std::string> Run() {
    GatherZones();
    GatherChairs();
    CheckOverlaps();
    CheckPrices();
    CheckSigns();
    CheckChairs();
    CheckOnScreen();
    // A member is not moved on return by itself, so the move is spelled out. It hands the list
    // away, which makes Run good for one call per Checker.
    return std::move(_faults);
  }

private:
  void Fault(const std::string& what) { _faults.push_back(_prefix + what); }

  // Pixels covered by a label stretched over its plate, where inset is the label's size difference
  // from the plate. A 200 x 100 plate with an inset of (-20, -10) gives half sizes of 90 x 45
  // round the plate's centre.
  ScreenRect PlateRect(const Platform::Transform& sign, Vector2 size, Vector2 inset) const {
    const Vector2 half = 0.5f * size + 0.5f * inset;
    return ProjectSignArea(sign, -half, half);
  }

  // A rectangle of the sign's plane (its own units, origin at its centre) on the screen.
  ScreenRect ProjectSignArea(const Platform::Transform& sign, Vector2 min, Vector2 max) const {
    // All four corners are projected, not just two, because a sign tilted or turned to the camera
    // does not stay a rectangle on screen.
    const Vector3 corners[4] = {sign.TransformPoint(Vector3(min.x, min.y, 0.0f)), sign.TransformPoint(Vector3(min.x, max.y, 0.0f)),
                                sign.TransformPoint(Vector3(max.x, max.y, 0.0f)), sign.TransformPoint(Vector3(max.x, min.y, 0.0f))};
    return Project(_camera, corners, 4);
  }

  // The plate with everything drawn on it that reaches past it (the badge of what the zone buys),
  // placed by the elements' anchors inside the plate as the interface lays them out.
  ScreenRect WholeSign(const Platform::Transform& sign, Vector2 size) const {
    // Starting from the plate itself means children can only enlarge the area; one lying wholly
    // inside changes nothing.
    Vector2 min = -0.5f * size, max = 0.5f * size;
    for (int i = 0; i < sign.childCount(); ++i) {
      const auto* rect = sign.GetChild(i)->gameObject().GetComponent<Platform::RectTransform>();
      if (!rect || !sign.GetChild(i)->gameObject().ActiveSelf()) continue;
      // The area between the anchors, zero when both anchors are the same point; the element's
      // size is then its sizeDelta alone.
      const Vector2 span = (rect->anchorMax() - rect->anchorMin()) * size;
      const Vector2 extent = span + rect->sizeDelta();
      // Where the element's pivot falls, measured from the plate's centre. On a 200 x 100 plate, a
      // 40 x 40 badge anchored at (1, 1) with a centred pivot and no offset has it at (100, 50),
      // so the area grows to 120 across and 70 up.
      const Vector2 pivot = -0.5f * size + rect->anchorMin() * size + span * rect->pivot() + rect->anchoredPosition();
      min = glm::min(min, pivot - extent * rect->pivot());
      max = glm::max(max, pivot + extent * (Vector2(1.0f) - rect->pivot()));
    }
    return ProjectSignArea(sign, min, max);
  }

  void GatherZones() {
    std::vector<VelmoraBuyZone::BuyZonePresenter*> zones;
    Platform::FindObjectsOfType(zones, true);
    for (const VelmoraBuyZone::BuyZonePresenter* zone : zones) {
      const auto facts = _facts.find(zone->GUID());
      auto* view = zone->GetComponent<VelmoraBuyZone::BuyZoneView>();
      const Platform::Text* text = view ? view->Label() : nullptr;
      auto* pad = zone->GetComponent<Platform::BoxCollider>();
      // A zone without a label, a pad collider or a plate round the label goes into neither list.
      if (!text || !pad || !text->transform().parent()) continue;
      const Geometry::OrientedBox padBox = pad->WorldShape().box;
      // Stored before the test for zones unlocked from the start: their pads still take up floor
      // that no other zone's chair may stand on. CheckOnScreen does its own filtering.
      _pads.push_back(Pad{zone->GUID(), ProjectBox(_camera, padBox), padBox});
      // A zone bought at the first start never shows its sign.
      if (facts == _facts.end() || facts->second.alwaysUnlocked) continue;
      const Platform::Transform& plate = *text->transform().parent();
      const auto* plateRect = plate.gameObject().GetComponent<Platform::RectTransform>();
      const auto* labelRect = text->GetComponent<Platform::RectTransform>();
      if (!plateRect || !labelRect) continue;
      const Vector2 size = plateRect->sizeDelta();
      Sign sign;
      sign.guid = zone->GUID();
      sign.saysWhat = SaysWhatItBuys(plate);
      sign.plate = WholeSign(plate, size);
      sign.label = PlateRect(plate, size, labelRect->sizeDelta());
      // The same sum as the height in PlateRect, but left in the plate's units: 100 with an inset
      // of -10 gives 90. The two must agree, or the pixel size of the font comes out wrong.
      sign.labelHeight = size.y + labelRect->sizeDelta().y;
      sign.fontSize = text->fontSize();
      sign.bold = text->bold();
      // Parsed and formatted again with the game's own big integer helpers, so the text measured
      // is the shortened form and not the spelling in the level file.
      const std::string price = VelmoraCurrency::Utils::BigIntegerExtention::FormatWithSuffix(
          VelmoraCurrency::Utils::BigIntegerExtention::ToBigIntegerFromSuffixFormat(facts->second.price));
      sign.price = price;
      _signs.push_back(sign);
      // Collected across the whole level, because each sign is tested with every sign's price and
      // not just its own.
      _prices.push_back(price);
    }
  }

  void GatherChairs() {
    std::vector<VelmoraPresenter::ChairPresenter*> chairs;
    Platform::FindObjectsOfType(chairs, true);
    for (const VelmoraPresenter::ChairPresenter* chair : chairs) {
      auto* body = chair->GetComponent<Platform::BoxCollider>();
      auto* trigger = chair->GetComponentInChildren<VelmoraPresenter::Trigger>(true);
      auto* reach = trigger ? trigger->GetComponent<Platform::BoxCollider>() : nullptr;
      // Both colliders are needed: the body for standing room and the screen, the trigger's box
      // for reaching dishes.
      if (!body || !reach) continue;
      Chair c;
      c.guid = chair->GUID();
      c.box = body->WorldShape().box;
      c.rect = ProjectBox(_camera, c.box);
      c.trigger = reach->WorldShape();
      _chairs.push_back(c);
    }
  }

  void ReportOverlap(const std::string& a, const std::string& b, Vector2 overlap) {
    Fault(a + " and " + b + " overlap on screen" + Format(" (by %.0f x %.0f px)", overlap.x, overlap.y));
  }

  void CheckOverlaps() {
    for (std::size_t i = 0; i < _signs.size(); ++i) {
      // Starting at i + 1 compares each pair once and keeps a sign from being compared with
      // itself.
      for (std::size_t j = i + 1; j < _signs.size(); ++j) {
        const Vector2 overlap = Overlap(_signs[i].plate, _signs[j].plate);
        if (overlap.x > 0.0f) ReportOverlap("the price sign of " + _signs[i].guid, "the price sign of " + _signs[j].guid, overlap);
      }
    }
    for (std::size_t i = 0; i < _chairs.size(); ++i) {
      for (std::size_t j = i + 1; j < _chairs.size(); ++j) {
        const Vector2 overlap = Overlap(_chairs[i].rect, _chairs[j].rect);
        if (overlap.x > 0.0f) ReportOverlap("the chair of " + _chairs[i].guid, "the chair of " + _chairs[j].guid, overlap);
      }
      for (const Sign& sign : _signs) {
        // A chair shares its guid with the zone that sells it, so that zone's own sign may cover
        // it.
        if (sign.guid == _chairs[i].guid) continue;
        const Vector2 overlap = Overlap(_chairs[i].rect, sign.plate);
        if (overlap.x > 0.0f) ReportOverlap("the chair of " + _chairs[i].guid, "the price sign of " + sign.guid, overlap);
      }
    }
  }

  // Each sign must hold the widest of the level's prices: the price shrinks to its plate's width,
  // but no further than a legible share of its size. On a touch screen, the price the sign shows must
  // be drawn at least the phone's smallest text.
  void CheckPrices() {
    if (_signs.empty()) return;
    // Made only once there is a sign to measure, then kept, so that the signs share its atlases.
    if (!_fonts) _fonts = std::make_unique<Platform::FontCache>();
    Platform::TextLayout layout;
    for (const Sign& sign : _signs) {
      const Vector2 box = sign.label.max - sign.label.min;
      // Pixels per plate unit times the font size: a label 90 units high that covers 45 px draws a
      // font size of 40 at 20 px.
      const float pixelSize = sign.fontSize * box.y / sign.labelHeight;
      // Written as a negated comparison so that a NaN, as from zero pixels over zero units, is
      // skipped too; a plain test for less than 1 would let it through.
      if (!(pixelSize >= 1.0f)) continue;
      // The fraction of full size left once a price is fitted to the label's width. A price fitted
      // from 20 px down to 12 px has a share of 0.6.
      const auto share = [&](const std::string& price) {
        const float width = layout.Measure(_fonts->Atlas(pixelSize, sign.bold), price, pixelSize).x;
        return Platform::Text::FittedPixelSize(pixelSize, width, box.x) / pixelSize;
      };
      float smallest = 1.0f;
      std::string widest;
      for (const std::string& price : _prices) {
        // The initializer limits s to this test. Only a strictly smaller share is taken, so of
        // equally wide prices the first is named.
        if (const float s = share(price); s < smallest) {
          smallest = s;
          widest = price;
        }
      }
      // The phone test looks at the price this sign really shows, while the share test below takes
      // the worst price of the level. At 20 px and a share of 0.5 the price is drawn 10 px high,
      // under the default 11.
      const float drawn = pixelSize * share(sign.price);
      if (_touch && drawn < _touch->smallestText) {
        Fault("the price sign of " + sign.guid + Format(" draws its price %.1f px high", drawn) +
              Format(" (a phone wants at least %.0f px)", _touch->smallestText));
      }
      if (smallest < LayoutCheck::SmallestLegibleShare) {
        Fault("the price sign of " + sign.guid + " is too narrow for \"" + widest + "\"" +
              Format(": it would be drawn at %.0f%% of its size (at least %.0f%% is legible)", 100.0 * smallest,
                     100.0 * LayoutCheck::SmallestLegibleShare));
      }
    }
  }

  void CheckSigns() {
    for (const Sign& sign : _signs) {
      if (!sign.saysWhat) Fault("the price sign of " + sign.guid + " shows no picture and no word of what it buys");
    }
  }

  std::vector<const Platform::BezierPath*> BeltParts() const {
    std::vector<const Platform::BezierPath*> parts;
    if (const auto* table = Platform::FindObjectOfType<VelmoraPresenter::TableParts>(true)) {
      for (int i = 0; i < table->PartCount(); ++i) {
        const VelmoraPresenter::TablePresenter* part = table->Part(i);
        // A part without a path keeps its place as null, since the index is the part number that
        // firstPart counts in.
        parts.push_back(part ? part->GetComponent<Platform::BezierPath>() : nullptr);
      }
    }
    return parts;
  }

  void CheckChairs() {
    using VelmoraLevels::KitchenTemplates;
    const std::vector<const Platform::BezierPath*> parts = BeltParts();
    for (const Chair& chair : _chairs) {
      const auto facts = _facts.find(chair.guid);
      const int first = facts == _facts.end() ? 0 : facts->second.firstPart;
      // Belt parts from before the chair could be bought are passed over: with three parts and a
      // first part of 1, parts 1 and 2 are checked. A chair without facts is checked against them
      // all.
      for (int p = first; p < static_cast<int>(parts.size()); ++p) {
        if (!parts[static_cast<std::size_t>(p)]) continue;
        const Platform::BezierPath& path = *parts[static_cast<std::size_t>(p)];
        const float length = path.Length();
        bool reached = false, onBelt = false;
        // Far larger than real distances, so the first sample replaces both. All four results are
        // gathered over the entire path before anything is reported.
        float nearest = 1e9f, gap = 1e9f;
        for (float d = 0.0f; d < length; d += PathStep) {
          const Vector3 point = path.GetPointAtDistance(d);
          // Dishes ride above the path, so reach is measured from this raised point, while the
          // belt tests below use the path point itself.
          const Vector3 dish = point + Vector3(0.0f, KitchenTemplates::DishColliderHeight, 0.0f);
          reached = reached || Geometry::Overlap(chair.trigger, Ball(dish, KitchenTemplates::DishColliderRadius));
          // Measured from the dish's centre; the message takes off the dish's radius to give the
          // space left between dish and trigger. It is what tells the designer how far to move the
          // chair.
          nearest = std::min(nearest, glm::length(dish - Geometry::ClosestPointOnBox(chair.trigger.box, dish)));
          onBelt = onBelt || Geometry::Overlap(BoxShape(chair.box), Ball(point, KitchenTemplates::BeltHalfWidth));
          // How far the seat stands from the belt's edge, on the floor: what the player sees.
          const Vector3 seat = Geometry::ClosestPointOnBox(chair.box, point);
          // Height is dropped, so a tall or raised seat is not counted as farther away. Taking off
          // half the belt's width moves the measure from the middle line to the edge: 0.9 m from
          // the path with a half width of 0.4 would leave 0.5 m.
          gap = std::min(gap, glm::length(Platform::Vector2(seat.x - point.x, seat.z - point.z)) - KitchenTemplates::BeltHalfWidth);
        }
        const std::string part = "belt part " + std::to_string(p);
        if (!reached) {
          Fault("the chair of " + chair.guid + " cannot take dishes from " + part +
                Format(": its eating trigger is %.2f m from the dishes' path", nearest - KitchenTemplates::DishColliderRadius));
        }
        if (onBelt) Fault("the chair of " + chair.guid + " stands on " + part);
        // Asked only of a chair that reaches the dishes and is clear of the belt, so one misplaced
        // chair is not also reported for its gap.
        if (reached && !onBelt && gap > LayoutCheck::LargestBeltGap) {
          Fault("the chair of " + chair.guid + " stands " + Format("%.2f m", gap) + " from the edge of " + part +
                Format(" (at most %.2f m looks like a seat at the belt)", LayoutCheck::LargestBeltGap));
        }
      }
      for (const Pad& pad : _pads) {
        // A chair may stand on the pad of its own zone. The test is made in world space, so things
        // that merely line up from the camera's view do not count.
        if (pad.guid != chair.guid && Geometry::Overlap(BoxShape(chair.box), BoxShape(pad.box))) {
          Fault("the chair of " + chair.guid + " stands on the pad of " + pad.guid);
        }
      }
    }
  }

  // Reports at most one kind of fault for being off screen, and goes on to the tap rules only for
  // what is wholly visible. Pass tapped as false for things that are only read.
  void RequireOnScreen(const std::string& what, const ScreenRect& rect, bool tapped) {
    const float w = static_cast<float>(_stage.Settings().width), h = static_cast<float>(_stage.Settings().height);
    // Touching the window's edge still passes: a rectangle that ends exactly at the width is on
    // screen.
    if (!rect.inFront || rect.min.x < 0.0f || rect.min.y < 0.0f || rect.max.x > w || rect.max.y > h) {
      Fault(what + " is not wholly on screen" +
            Format(" (it spans %.0f..%.0f px across", rect.min.x, rect.max.x) + Format(", %.0f..%.0f px up)", rect.min.y, rect.max.y));
      return;
    }
    // Only the centre is tried against the interface, so a target whose edge alone is covered
    // passes.
    if (tapped && Platform::EventSystem::IsPointerOverUi(rect.Center())) Fault(what + " lies under the interface, where taps do not reach the floor");
    const Vector2 size = rect.max - rect.min;
    // The shorter side decides: 60 x 40 px fails the default 44 although it is wide enough.
    if (tapped && _touch && std::min(size.x, size.y) < _touch->smallestTarget) {
      Fault(what + Format(" is a %.0f x %.0f px target", size.x, size.y) +
            Format(" (a finger wants at least %.0f px each way)", _touch->smallestTarget));
    }
  }

  void CheckOnScreen() {
    for (const Sign& sign : _signs) {
      RequireOnScreen("the price sign of " + sign.guid, sign.plate, false);
    }
    for (const Pad& pad : _pads) {
      const auto facts = _facts.find(pad.guid);
      // Zones unlocked from the start are left out, as their pads are not there to be bought, and
      // so are pads with no facts.
      if (facts != _facts.end() && !facts->second.alwaysUnlocked) RequireOnScreen("the pad of " + pad.guid, pad.rect, true);
    }
    for (const Chair& chair : _chairs) RequireOnScreen("the chair of " + chair.guid, chair.rect, true);
    std::vector<VelmoraPresenter::ChefPresenter*> chefs;
    Platform::FindObjectsOfType(chefs, true);
    for (const VelmoraPresenter::ChefPresenter* chef : chefs) {
      if (const auto* body = chef->GetComponent<Platform::CapsuleCollider>()) {
        RequireOnScreen("the chef " + chef->gameObject().name(), ProjectBox(_camera, BoundsBox(*body)), true);
      }
    }
    std::vector<VelmoraPresenter::WaitingSlot*> slots;
    Platform::FindObjectsOfType(slots, true);
    for (const VelmoraPresenter::WaitingSlot* slot : slots) {
      Geometry::OrientedBox guest;
      // The slot's position is taken as the guest's feet. Raising the centre by the half height of
      // 0.9 makes the box run from the floor to 1.8 above it.
      guest.center = slot->transform().position() + Vector3(0.0f, GuestHalfSize.y, 0.0f);
      guest.halfExtents = GuestHalfSize;
      // The message names the slot's parent when it has one, and falls back to the slot's own
      // name.
      const Platform::Transform* zone = slot->transform().parent();
      RequireOnScreen("a guest waiting at " + (zone ? zone->gameObject().name() : slot->gameObject().name()),
                      ProjectBox(_camera, guest), true);
    }
  }

  const LevelStage& _stage;
  const Platform::Camera& _camera;
  const LayoutCheck::Touch* _touch;
  std::map<std::string, ZoneFacts> _facts;
  std::string _prefix;
  std::vector<Sign> _signs;
  std::vector<Pad> _pads;
  std::vector<std::string> _prices;
  std::vector<Chair> _chairs;
  std::unique_ptr<Platform::FontCache> _fonts;
  std::vector<std::string> _faults;
};

}  // namespace

std::vector<std::string> LayoutCheck::Run(const LevelStage& stage, const Touch* touch) {
  const Platform::Camera* camera = Platform::Camera::main();
  // Nothing can be projected without a camera, so this single fault stands in for all the checks.
  if (!camera) return {stage.FileName() + ": the level has no camera to look through"};
  return Checker(stage, *camera, touch).Run();
}

}  // namespace VelmoraApp

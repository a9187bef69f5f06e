// "name" and "floor": the ground the restaurant stands on and where guests may walk.
#include <algorithm>

#include "levels/LevelContext.h"
#include "levels/LevelFormat.h"
#include "levels/LevelJson.h"
#include "levels/LevelSections.h"
#include "levels/RoomTemplates.h"
#include "platform/navigation/NavMesh.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/GameObject.h"

namespace VelmoraLevels {

namespace {

// Reads the level's name and floor and turns them into the ground plane, its collider, the room
// around it and the navmesh. Validate parses the JSON into the members and reports faults; Build
// works from those members alone. Build also passes the floor size and walkable boxes on through
// the context, and takes two things from it: the guest places, counted when GuestSection
// validates, and the zone pads. Both must be filled in before Build runs, because the navmesh is
// made from them once, at its end.
class FloorSection : public LevelSection {
public:
  std::vector<std::string> Members() const override { return {"name", "floor"}; }

  void Validate(LevelContext& context) override {
    const Platform::JsonValue& level = context.Level();
    LevelFaults& faults = context.Faults();
    LevelJson::String(level, "", "name", _name, faults, false);
    const Platform::JsonValue* floor = LevelJson::Require(level, "", "floor", "the floor (an object)", faults);
    if (!floor || !LevelJson::ExpectObject(*floor, "/floor", faults, LevelFormat::Members("/floor"))) return;
    const Platform::JsonValue* size = LevelJson::Array(*floor, "/floor", "size", "the floor size [width, depth]", faults, true, 2);
    if (size) {
      // Exactly two entries are accepted, so [12, 8, 3] is a fault. The loop stops at the first
      // bad entry, and one fault then covers the whole array.
      bool good = size->Size() == 2;
      for (std::size_t i = 0; good && i < 2; ++i) {
        good = size->Items()[i].GetKind() == Platform::JsonValue::Kind::Number && size->Items()[i].AsFloat() > 0.0f;
        if (good) _size[static_cast<int>(i)] = size->Items()[i].AsFloat();
      }
      if (!good) context.Fault("/floor/size", "expected two numbers above zero [width, depth], got " + LevelJson::Describe(*size));
    }
    LevelJson::Color(*floor, "/floor", "color", _color, faults);
    ReadBoxes(*floor, "walkable", context, _walkable, true);
    ReadBoxes(*floor, "obstacles", context, _obstacles, false);
  }

  void Build(LevelContext& context) override {
    context.floorSize = _size;
    context.walkable = _walkable;
    Platform::GameObject* floor = Platform::GameObject::Create(_name.empty() ? "Floor" : "Floor " + _name);
    floor->transform().SetLocalScale(Platform::Vector3(_size.x, 1.0f, _size.y));
    auto* look = floor->AddComponent<Platform::MeshRenderer>(Platform::MeshKind::Plane, _color);
    look->castShadows = false;
    // The box is 0.02 high and centred 0.01 below the plane, so its top lies exactly at y = 0. Its
    // width and depth of 1 are stretched to the floor size by the object's scale.
    floor->AddComponent<Platform::BoxCollider>(Platform::Vector3(1.0f, 0.02f, 1.0f), Platform::Vector3(0.0f, -0.01f, 0.0f));
    RoomTemplates::Build(_size, _color);
    BuildNavMesh(context.guestPlaces, context.zonePads);
  }

private:
  // Room in the crowd for a guest walking to every chair and slot while the one before walks out.
  static int CrowdSize(int guestPlaces) {
    // With 40 guest places the crowd holds at least 80 agents; a small level keeps the navmesh's
    // own default.
    return std::max(Platform::NavMeshBuildSource{}.maxAgents, 2 * guestPlaces);
  }

  void ReadBoxes(const Platform::JsonValue& floor, const char* member, LevelContext& context, std::vector<WalkableBox>& out,
                 bool required) {
    const std::string path = LevelJson::Child("/floor", member);
    const std::string place = path + "/*";
    // A required list needs at least one box, an optional one may be empty. Walkable boxes are
    // required, obstacles are not.
    const Platform::JsonValue* boxes =
        LevelJson::Array(floor, "/floor", member, "an array of boxes {\"center\", \"size\"}", context.Faults(), required,
                         required ? 1 : 0);
    if (!boxes) return;
    for (std::size_t i = 0; i < boxes->Size(); ++i) {
      const std::string at = LevelJson::Child(path, i);
      const Platform::JsonValue& box = boxes->Items()[i];
      if (!LevelJson::ExpectObject(box, at, context.Faults(), LevelFormat::Members(place))) continue;
      WalkableBox read;
      bool good = LevelJson::Vector3(box, at, "center", read.center, context.Faults(), true);
      // The read stands left of `good`, so a bad center does not stop the size from being checked
      // and reported too.
      good = LevelJson::Vector3(box, at, "size", read.size, context.Faults(), true) && good;
      // Only width and depth are checked: the height of a walkable box is dropped when the navmesh
      // is built.
      if (good && (read.size.x <= 0.0f || read.size.z <= 0.0f)) {
        context.Fault(LevelJson::Child(at, "size"), "expected a box wider and deeper than zero");
        good = false;
      }
      if (good) out.push_back(read);
    }
  }

  // A guest walks around a buy zone's pad and the price over it, on a ring wider than the pad by
  // more than the navmesh's outline may stray from a circle (about a cell and a half); it still
  // crosses the pad it is sent to (its chair's or slot's), at a cost.
  static constexpr float PadMargin = 0.2f;

  void BuildNavMesh(int guestPlaces, const std::vector<Platform::Vector2>& pads) const {
    Platform::NavMeshBuildSource source;
    source.maxAgents = CrowdSize(guestPlaces);
    // Costly, not blocked: a guest can still reach the chair or slot that stands on the pad.
    for (const Platform::Vector2& pad : pads) source.AddCostlyDisc(pad, LevelContext::ZonePadRadius + PadMargin);
    for (const WalkableBox& box : _walkable) {
      source.AddRectangle(Platform::Vector2(box.center.x, box.center.z), Platform::Vector2(box.size.x, box.size.z));
    }
    for (const WalkableBox& box : _obstacles) source.AddObstacle(box.center, box.size);
    Platform::NavMesh::Build(source);
  }

  std::string _name;
  // These values stand when the file leaves a member out or its value is refused.
  Platform::Vector2 _size{10.0f, 10.0f};
  Platform::Color _color{0.86f, 0.8f, 0.7f, 1.0f};
  std::vector<WalkableBox> _walkable;
  std::vector<WalkableBox> _obstacles;
};

}  // namespace

std::unique_ptr<LevelSection> CreateFloorSection() { return std::make_unique<FloorSection>(); }

}  // namespace VelmoraLevels

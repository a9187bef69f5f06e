// "belt": the conveyor tables in upgrade order, each with its capacity, speed, reach and closed path.
// Zones of the kind "tableSection" stand for pieces of the table ("section": where the piece stands).
#include "levels/IconPainter.h"
#include "levels/KitchenTemplates.h"
#include "levels/LevelContext.h"
#include "levels/LevelFormat.h"
#include "levels/LevelJson.h"
#include "levels/LevelSections.h"
#include "platform/math/BezierPath.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/GameObject.h"
#include "presenter/TableParts.h"
#include "presenter/TablePresenter.h"
#include "presenter/TableSectionReference.h"
#include "view/TableStripMovement.h"

namespace VelmoraLevels {

namespace {

using Platform::JsonValue;
using Platform::Vector3;

// One table part as read from the file. The initial values stand wherever the file gives none of
// its own.
struct PartDesc {
  int capacity = 1;
  float speed = 1.0f;
  float maxDistance = 0.5f;
  std::vector<Vector3> path;
};

// A piece of table that a zone unlocks. The position marks its underside: BuildZone raises the box
// by half its height.
struct SectionDesc {
  Vector3 position{0.0f};
  Vector3 size{1.0f, 0.9f, 1.0f};
  Platform::Color color{0.62f, 0.45f, 0.3f, 1.0f};
};

// Validate fills the part list and Build turns it into objects, so Validate has to run first.
// Register adds a zone kind whose two callbacks share ReadSection, and the pieces it builds hang
// on the table that Build stores in the context.
class BeltSection : public LevelSection {
public:
  std::vector<std::string> Members() const override { return {"belt"}; }

  void Register(LevelContext& context) override {
    ZoneKind kind;
    kind.name = "tableSection";
    kind.members = LevelFormat::Members("/zones/*:tableSection");
    kind.icon = "BuyTableSection";
    kind.word = "MORE BELT";
    kind.celebrated = true;
    IconPainter::Register(kind.icon, [] { return IconPainter::NewTableSection(); });
    // With no output pointer, ReadSection only reports faults and the values it read are dropped;
    // BuildZone reads the zone again.
    kind.validate = [](const JsonValue& zone, const std::string& path, LevelContext& c) { ReadSection(zone, path, c, nullptr); };
    kind.build = [](const JsonValue& zone, LevelContext& c, Platform::GameObject& object) { return BuildZone(zone, c, object); };
    context.AddZoneKind(std::move(kind));
  }

  void Validate(LevelContext& context) override {
    LevelFaults& faults = context.Faults();
    const JsonValue* belt = LevelJson::Require(context.Level(), "", "belt", "the belt (an object)", faults);
    // Leaving early keeps the part list empty, and Build would then make a table without parts.
    if (!belt || !LevelJson::ExpectObject(*belt, "/belt", faults, LevelFormat::Members("/belt"))) return;
    const JsonValue* parts = LevelJson::Array(*belt, "/belt", "parts", "an array of table parts", faults, true, 1);
    if (!parts) return;
    // Goes through the parts in file order, because ReadPart compares each capacity with that of
    // the part read before it.
    for (std::size_t i = 0; i < parts->Size(); ++i) ReadPart(parts->Items()[i], LevelJson::Child("/belt/parts", i), context);
  }

  void Build(LevelContext& context) override {
    Platform::GameObject* table = Platform::GameObject::Create("Table");
    std::vector<VelmoraPresenter::TablePresenter*> presenters;
    for (std::size_t i = 0; i < _parts.size(); ++i) {
      const PartDesc& desc = _parts[i];
      // Parts start inactive: each is created when first shown.
      Platform::GameObject* part = Platform::GameObject::Create("Part " + std::to_string(i), &table->transform(), false);
      auto* path = part->AddComponent<Platform::BezierPath>(desc.path);
      // The ribbon and the strip movement use the same path object, so the belt that is drawn
      // follows the line along which things move.
      KitchenTemplates::BuildBeltRibbon(*part, *path);
      auto* strip = part->AddComponent<VelmoraView::TableStripMovement>(path, KitchenTemplates::BeltSlot(), desc.speed,
                                                                        desc.maxDistance);
      presenters.push_back(part->AddComponent<VelmoraPresenter::TablePresenter>(desc.capacity, strip));
    }
    // Published in the context so that BuildZone can use the table as the root of its pieces.
    context.tableParts = table->AddComponent<VelmoraPresenter::TableParts>(presenters);
  }

private:
  void ReadPart(const JsonValue& json, const std::string& path, LevelContext& context) {
    LevelFaults& faults = context.Faults();
    if (!LevelJson::ExpectObject(json, path, faults, LevelFormat::Members("/belt/parts/*"))) return;
    PartDesc part;
    bool good = LevelJson::Int(json, path, "capacity", part.capacity, faults, true, 1);
    // Capacities may stay equal but not fall: 4, 6, 6 passes, while in 4, 6, 5 the third part is
    // refused. The first part has nothing to be compared with, and a capacity that could not be
    // read is not compared.
    if (good && !_parts.empty() && part.capacity < _parts.back().capacity) {
      context.Fault(LevelJson::Child(path, "capacity"), "expected a capacity of at least " + std::to_string(_parts.back().capacity) +
                                                            " (the part before holds that many), got " +
                                                            std::to_string(part.capacity));
      good = false;
    }
    // The reader stands on the left of the "&&" so that it runs even after an earlier failure, and
    // one pass reports the faults of all members.
    good = LevelJson::PositiveFloat(json, path, "speed", part.speed, faults, false) && good;
    good = LevelJson::Float(json, path, "maxDistance", part.maxDistance, faults, false, 0.0f, 1000.0f) && good;
    const JsonValue* points = LevelJson::Array(json, path, "path", "a closed path of at least three points [x, y, z]", faults, true, 3);
    good = good && points;
    if (points) {
      for (std::size_t i = 0; i < points->Size(); ++i) {
        Vector3 point(0.0f);
        // A point that does not parse is left out and reading goes on, so the faults of later
        // points are reported as well.
        if (LevelJson::Vector3Value(points->Items()[i], LevelJson::Child(LevelJson::Child(path, "path"), i), point, faults)) {
          part.path.push_back(point);
        } else {
          good = false;
        }
      }
    }
    // Keep the part even when faulty so the next part's capacity is compared with the right one.
    (void)good;
    _parts.push_back(std::move(part));
  }

  // Reads where and how a zone's piece stands. With a "section" object, position, size and colour
  // come from there; without one, the piece takes the zone's own position and the default size and
  // colour. The output is written only on success, so after a failure the caller's description is
  // unchanged.
  static bool ReadSection(const JsonValue& zone, const std::string& zonePath, LevelContext& context, SectionDesc* out) {
    SectionDesc desc;
    const JsonValue* json = zone.Find("section");
    if (json) {
      const std::string path = LevelJson::Child(zonePath, "section");
      if (!LevelJson::ExpectObject(*json, path, context.Faults(), LevelFormat::Members("/zones/*/section"))) return false;
      bool good = LevelJson::Vector3(*json, path, "position", desc.position, context.Faults(), true);
      good = LevelJson::Vector3(*json, path, "size", desc.size, context.Faults(), false) && good;
      // The result is not used: a faulty colour does not make the section fail here, and any
      // report goes through the faults object.
      LevelJson::Color(*json, path, "color", desc.color, context.Faults());
      if (!good) return false;
    } else {
      desc.position = Vector3(0.0f);
      LevelJson::Vector3(zone, zonePath, "position", desc.position, context.Faults(), false);
    }
    if (out) *out = desc;
    return true;
  }

  // The result of ReadSection is not looked at, so the zone must have passed the validate callback
  // before. A refused section would leave the defaults in place and put the piece at the origin.
  static ZoneUnlock BuildZone(const JsonValue& zone, LevelContext& context, Platform::GameObject& zoneObject) {
    SectionDesc desc;
    ReadSection(zone, "", context, &desc);
    auto piece = std::make_shared<Platform::Prefab>();
    piece->name = "Table section";
    // A box centred on its own origin then rests on the given position: with the default height of
    // 0.9, its centre lies 0.45 above it.
    piece->localPosition = desc.position + Vector3(0.0f, desc.size.y * 0.5f, 0.0f);
    piece->localScale = desc.size;
    const Platform::Color color = desc.color;
    // Captures a copy of the colour, since the prefab can be built after this function and its
    // local description are gone.
    piece->build = [color](Platform::GameObject& root) { root.AddComponent<Platform::MeshRenderer>(Platform::MeshKind::Cube, color); };
    ZoneUnlock unlock;
    unlock.unlockable = zoneObject.AddComponent<VelmoraPresenter::TableSectionReference>(piece);
    // The pieces stand in world space: their root is the table itself.
    unlock.root = context.tableParts ? &context.tableParts->transform() : nullptr;
    return unlock;
  }

  // Filled by Validate in file order and read by Build. Nothing clears it, so one section object
  // serves one level.
  std::vector<PartDesc> _parts;
};

}  // namespace

// The class is local to this file, so other code gets it here and sees only the LevelSection
// interface.
std::unique_ptr<LevelSection> CreateBeltSection() { return std::make_unique<BeltSection>(); }

}  // namespace VelmoraLevels

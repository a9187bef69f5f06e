// "tableGroups": the buy zones offered group by group. Group 0 is shown at the start, the others
// appear one by one as every necessary zone of the group before is bought; a group with
// "unlockTable" switches the belt to its next part when it appears. Zones in no group are always shown.
#include <map>

#include "levels/LevelContext.h"
#include "levels/LevelFormat.h"
#include "levels/LevelJson.h"
#include "levels/LevelSections.h"
#include "platform/scene/GameObject.h"
#include "presenter/TableParts.h"
#include "presenter/TableUpgradeMediator.h"

namespace VelmoraLevels {

namespace {

using Platform::JsonValue;

// One entry of the list as read from the level. Zones stay GUIDs here, because their presenters
// are looked up only in Build.
struct GroupDesc {
  bool unlockTable = false;
  std::vector<std::string> necessary;
  std::vector<std::string> optional;
};

// Works in two steps: Validate reads the groups into _groups and reports faults, then Build swaps
// the GUIDs for presenters and hands all groups, in file order, to one TableUpgradeMediator.
class TableGroupsSection : public LevelSection {
public:
  std::vector<std::string> Members() const override { return {"tableGroups"}; }

  void Validate(LevelContext& context) override {
    const JsonValue* groups =
        LevelJson::Array(context.Level(), "", "tableGroups", "an array of zone groups", context.Faults(), false, 0);
    if (!groups) return;
    int tableSwitches = 0;
    for (std::size_t i = 0; i < groups->Size(); ++i) {
      const std::string path = LevelJson::Child("/tableGroups", i);
      const JsonValue& json = groups->Items()[i];
      // A faulty entry is left out and the loop goes on, so faults in later groups are reported in
      // the same pass.
      if (!LevelJson::ExpectObject(json, path, context.Faults(), LevelFormat::Members("/tableGroups/*"))) continue;
      GroupDesc group;
      LevelJson::Bool(json, path, "unlockTable", group.unlockTable, context.Faults());
      if (group.unlockTable) {
        ++tableSwitches;
        // The switch is a fault here but has already been counted, so it also weighs in
        // CheckTableSwitches.
        if (i == 0) context.Fault(LevelJson::Child(path, "unlockTable"), "expected false for the first group (it is shown at the start)");
      }
      ReadZones(json, path, "necessary", group.necessary, context);
      ReadZones(json, path, "optional", group.optional, context);
      _groups.push_back(std::move(group));
    }
    _tableSwitches = tableSwitches;
    CheckTableSwitches(context);
  }

  // Needs the zones to exist already, which is why the standard order puts this section after the
  // zones section. A level with no groups gets no mediator object.
  void Build(LevelContext& context) override {
    if (_groups.empty()) return;
    std::vector<std::unique_ptr<VelmoraPresenter::TableUpgradeMediator::BuyZoneGroup>> groups;
    for (const GroupDesc& desc : _groups) {
      groups.push_back(std::make_unique<VelmoraPresenter::TableUpgradeMediator::BuyZoneGroup>(
          desc.unlockTable, Zones(desc.necessary, context), Zones(desc.optional, context)));
    }
    Platform::GameObject* object = Platform::GameObject::Create("Table groups");
    object->AddComponent<VelmoraPresenter::TableUpgradeMediator>(context.tableParts, std::move(groups));
  }

private:
  // Appends the usable GUIDs to `out` in file order. A bad item is reported at its own path, such
  // as /tableGroups/1/necessary/0, and skipped without ending the list.
  void ReadZones(const JsonValue& group, const std::string& path, const char* member, std::vector<std::string>& out,
                 LevelContext& context) {
    const JsonValue* zones = LevelJson::Array(group, path, member, "an array of zone GUIDs", context.Faults(), false, 0);
    if (!zones) return;
    const std::string listPath = LevelJson::Child(path, member);
    for (std::size_t i = 0; i < zones->Size(); ++i) {
      const std::string at = LevelJson::Child(listPath, i);
      const JsonValue& item = zones->Items()[i];
      // The kind is tested first, so the item is read as a string only when it is one.
      if (item.GetKind() != JsonValue::Kind::String || !context.IsDeclared("zone", item.AsString())) {
        context.Fault(at, "expected the GUID of a zone of this level, got " + LevelJson::Describe(item));
        continue;
      }
      // The map is shared by all groups and both lists, so a zone repeated within one list is
      // caught as well. emplace leaves an existing entry alone, so the message can name the first
      // place: a zone at /tableGroups/0/necessary/1 and again at /tableGroups/2/optional/0 is
      // reported at the second path and points to the first.
      if (!_groupOfZone.emplace(item.AsString(), at).second) {
        context.Fault(at, "expected a zone in no other group, got \"" + item.AsString() + "\" (also at " +
                              _groupOfZone[item.AsString()] + ")");
        continue;
      }
      out.push_back(item.AsString());
    }
  }

  void CheckTableSwitches(LevelContext& context) const {
    // Each switch moves to the next table part: there must be a part for every switch.
    const JsonValue* belt = context.Level().Find("belt");
    const JsonValue* parts = belt && belt->IsObject() ? belt->Find("parts") : nullptr;
    // Without a list of parts there is nothing to compare with, so the check ends without a fault
    // of its own.
    if (!parts || !parts->IsArray()) return;
    // The first part needs no switch: with 3 parts, 2 switches are accepted and a third is a
    // fault.
    const int available = static_cast<int>(parts->Size()) - 1;
    if (_tableSwitches > available) {
      context.Fault("/tableGroups", "expected at most " + std::to_string(available) +
                                        " groups with \"unlockTable\" (one per table part after the first), got " +
                                        std::to_string(_tableSwitches));
    }
  }

  // Gives one presenter per GUID, in the same order.
  static std::vector<VelmoraBuyZone::BuyZonePresenter*> Zones(const std::vector<std::string>& guids, LevelContext& context) {
    std::vector<VelmoraBuyZone::BuyZonePresenter*> zones;
    for (const std::string& guid : guids) zones.push_back(context.FindZone(guid));
    return zones;
  }

  std::vector<GroupDesc> _groups;
  // Zone GUID to the path where it was first listed; filled by ReadZones to find duplicates.
  std::map<std::string, std::string> _groupOfZone;
  int _tableSwitches = 0;
};

}  // namespace

std::unique_ptr<LevelSection> CreateTableGroupsSection() { return std::make_unique<TableGroupsSection>(); }

}  // namespace VelmoraLevels

// Members of features that come later (guests, chairs, the tutorial). They are accepted with the
// JSON shape they will have and not built yet; the feature's own section takes the member over.
#include "levels/LevelContext.h"
#include "levels/LevelJson.h"
#include "levels/LevelSections.h"

namespace VelmoraLevels {

namespace {

struct ReservedMember {
  const char* name;
  bool isArray;
};

constexpr ReservedMember Reserved[] = {
    {"waitingSlots", true}, {"spawnAreas", true}, {"exitAreas", true}, {"chairs", true},    {"chairGroups", true},
    {"guests", false},      {"payRates", false},  {"progress", false},
};

class ReservedSection : public LevelSection {
public:
  std::vector<std::string> Members() const override {
    std::vector<std::string> names;
    for (const ReservedMember& member : Reserved) names.emplace_back(member.name);
    return names;
  }

  void Validate(LevelContext& context) override {
    for (const ReservedMember& member : Reserved) {
      const Platform::JsonValue* value = context.Level().Find(member.name);
      if (!value) continue;
      const bool good = member.isArray ? value->IsArray() : value->IsObject();
      if (!good) {
        context.Fault(LevelJson::Child("", member.name),
                      std::string("expected ") + (member.isArray ? "an array" : "an object") + ", got " + LevelJson::Describe(*value));
      }
    }
  }

  void Build(LevelContext& context) override { (void)context; }
};

}  // namespace

std::unique_ptr<LevelSection> CreateReservedSection() { return std::make_unique<ReservedSection>(); }

}  // namespace VelmoraLevels

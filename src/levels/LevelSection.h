#pragma once
// One section of a level file: the top-level members it reads, a check of them, and the part of the
// scene it builds. The builder validates every section first and builds them only when no section
// found a fault, in the order the sections were added.
#include <string>
#include <vector>

namespace VelmoraLevels {

class LevelContext;

class LevelSection {
public:
  virtual ~LevelSection() = default;
  // The top-level members of the level file this section reads.
  virtual std::vector<std::string> Members() const = 0;
  // Before any validation: register zone kinds and the like.
  virtual void Register(LevelContext& context) { (void)context; }
  // Reads and checks the section; faults go to context.Faults(). Nothing may be built here.
  virtual void Validate(LevelContext& context) = 0;
  virtual void Build(LevelContext& context) = 0;
};

}  // namespace VelmoraLevels

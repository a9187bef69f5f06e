#pragma once
// The boot scene's one job: when created, open the level played last, or the first level of the
// database on the very first start. A remembered path that does not load (missing, outside the
// game's content, or a faulty file) is logged and replaced by the first level, so a damaged store
// never stops the game. A level the run was started with (LevelLoader::SetRunLevel) is opened
// instead and not remembered as the level to start in; when the database lists it, it and the levels
// before it are added to the inventory of bought levels.
#include <memory>
#include "levels/LevelsDataBase.h"
#include "platform/scene/Component.h"

namespace VelmoraLevels {

class BootLoader : public Platform::Component {
public:
  BootLoader() = default;
  explicit BootLoader(std::shared_ptr<const Data::LevelsDataBase> levels) : _levels(std::move(levels)) {}

protected:
  void Awake() override;

private:
  std::shared_ptr<const Data::LevelsDataBase> _levels;
};

}  // namespace VelmoraLevels

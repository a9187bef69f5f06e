#pragma once
// The small building steps the figure and effect templates share.
#include <functional>
#include <vector>

#include "levels/LookData.h"
#include "platform/core/Math.h"
#include "platform/particles/ParticleSettings.h"
#include "platform/render/MeshKind.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Prefab.h"

namespace VelmoraLevels::TemplateParts {

// A child of `parent` drawn as `mesh` in `color`, at `position` with `scale` in the parent's space.
Platform::GameObject& Shape(Platform::GameObject& parent, const char* name, Platform::MeshKind mesh, Platform::Color color,
                            Platform::Vector3 position, Platform::Vector3 scale);

// The parts of a figure under `root`, as the looks give them (a VIP's own parts only when `vip`);
// `paintOf` answers the colour of each paint but FigurePart::Paint::Own. Answers the first part.
Platform::GameObject& Figure(Platform::GameObject& root, const std::vector<FigurePart>& parts, bool vip,
                             const std::function<Platform::Color(FigurePart::Paint)>& paintOf);

// A template whose copy plays one particle burst.
Platform::PrefabPtr Burst(const char* name, const Platform::ParticleSettings& settings);

}  // namespace VelmoraLevels::TemplateParts

#pragma once
// The small building steps the figure and effect templates share.
#include "platform/core/Math.h"
#include "platform/particles/ParticleSettings.h"
#include "platform/render/MeshKind.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Prefab.h"

namespace VelmoraLevels::TemplateParts {

// A child of `parent` drawn as `mesh` in `color`, at `position` with `scale` in the parent's space.
Platform::GameObject& Shape(Platform::GameObject& parent, const char* name, Platform::MeshKind mesh, Platform::Color color,
                            Platform::Vector3 position, Platform::Vector3 scale);

// A template whose copy plays one particle burst.
Platform::PrefabPtr Burst(const char* name, const Platform::ParticleSettings& settings);

}  // namespace VelmoraLevels::TemplateParts

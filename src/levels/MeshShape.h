#pragma once
// One coloured mesh as a child of a figure being built: the templates' building block for chefs,
// guests, the host and their props.
#include "platform/core/Math.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/GameObject.h"

namespace VelmoraLevels {

inline Platform::GameObject& Shape(Platform::GameObject& parent, const char* name, Platform::MeshKind mesh, Platform::Color color,
                                   Platform::Vector3 position, Platform::Vector3 scale) {
  Platform::GameObject* part = Platform::GameObject::Create(name, &parent.transform());
  part->transform().SetLocalPosition(position);
  part->transform().SetLocalScale(scale);
  part->AddComponent<Platform::MeshRenderer>(mesh, color);
  return *part;
}

}  // namespace VelmoraLevels

#include "levels/TemplateParts.h"

#include <memory>

#include "platform/particles/ParticleSystem.h"
#include "platform/render/MeshRenderer.h"

namespace VelmoraLevels::TemplateParts {

using Platform::GameObject;

GameObject& Shape(GameObject& parent, const char* name, Platform::MeshKind mesh, Platform::Color color, Platform::Vector3 position,
                  Platform::Vector3 scale) {
  GameObject* part = GameObject::Create(name, &parent.transform());
  part->transform().SetLocalPosition(position);
  part->transform().SetLocalScale(scale);
  part->AddComponent<Platform::MeshRenderer>(mesh, color);
  return *part;
}

Platform::PrefabPtr Burst(const char* name, const Platform::ParticleSettings& settings) {
  auto prefab = std::make_shared<Platform::Prefab>();
  prefab->name = name;
  prefab->build = [settings](GameObject& root) { root.AddComponent<Platform::ParticleSystem>(settings); };
  return prefab;
}

}  // namespace VelmoraLevels::TemplateParts

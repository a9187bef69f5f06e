/*
 * Turns part descriptions into coloured mesh objects under a parent, and particle settings into a
 * prefab. Figure walks its list once and hands each part it keeps to Shape, remembering the result
 * by list index so that later parts can hang under it. The order of the list therefore matters: a
 * parent has to come before its children.
 */
#include "levels/TemplateParts.h"

#include <array>
#include <cmath>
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

GameObject& Figure(GameObject& root, const std::vector<FigurePart>& parts, bool vip,
                   const std::function<Platform::Color(FigurePart::Paint)>& paintOf) {
  // What each part became, for the parts hung under it. A dish is made every time a chef finishes one,
  // so up to a few dozen parts this list stays on the stack and a frame of play allocates nothing.
  constexpr std::size_t OnStack = 48;
  std::array<GameObject*, OnStack> onStack{};
  std::vector<GameObject*> onHeap;
  GameObject** made = onStack.data();
  if (parts.size() > OnStack) {
    onHeap.assign(parts.size(), nullptr);
    made = onHeap.data();
  }
  for (std::size_t i = 0; i < parts.size(); ++i) {
    const FigurePart& part = parts[i];
    // A skipped part leaves its entry null, so whatever hangs under a VIP part has to be a VIP
    // part too.
    if (part.vipOnly && !vip) continue;
    GameObject& parent = part.under < 0 ? root : *made[static_cast<std::size_t>(part.under)];
    Platform::Color color = part.color;
    if (part.paint != FigurePart::Paint::Own) {
      const Platform::Color paint = paintOf(part.paint);
      // Shade scales the paint's red, green and blue and keeps its alpha: 0.8 red at shade 0.5
      // gives 0.4. A part with its own colour ignores shade.
      color = part.shade == 1.0f ? paint : Platform::Color(paint.r * part.shade, paint.g * part.shade, paint.b * part.shade, paint.a);
    }
    if (part.ringCount > 0) {
      for (int k = 0; k < part.ringCount; ++k) {
        // Four copies stand at 0, 90, 180 and 270 degrees around the parent; of the part's
        // position just the height counts.
        const float a = 6.2831853f * static_cast<float>(k) / static_cast<float>(part.ringCount);
        const Platform::Vector3 at(part.ringRadius * std::cos(a), part.position.y, part.ringRadius * std::sin(a));
        GameObject& copy = Shape(parent, part.name.c_str(), part.mesh, color, at, part.scale);
        if (!part.shadows) copy.GetComponent<Platform::MeshRenderer>()->castShadows = false;
      }
      // A ring records no object, so nothing can hang under it.
      continue;
    }
    made[i] = &Shape(parent, part.name.c_str(), part.mesh, color, part.position, part.scale);
    if (part.turned) made[i]->transform().SetLocalEulerAngles(part.rotation);
    if (!part.shadows) made[i]->GetComponent<Platform::MeshRenderer>()->castShadows = false;
  }
  // The list must start with a part that is really made: neither a ring nor a VIP part left out.
  return *made[0];
}

Platform::PrefabPtr Burst(const char* name, const Platform::ParticleSettings& settings) {
  auto prefab = std::make_shared<Platform::Prefab>();
  prefab->name = name;
  // The settings are captured by copy, so the prefab can build after the caller's are gone.
  prefab->build = [settings](GameObject& root) { root.AddComponent<Platform::ParticleSystem>(settings); };
  return prefab;
}

}  // namespace VelmoraLevels::TemplateParts

/*
 * Keeps templates by path in one registry per engine world. Load looks there first and turns to
 * the resolver only for a path not found.
 */
#include "platform/scene/Resources.h"

#include <map>

#include "platform/core/EngineWorld.h"

namespace Platform {

namespace {

struct Registry {
  std::map<std::string, PrefabPtr, std::less<>> prefabs;
  Resources::Resolver resolver;
};

Registry& TheRegistry() { return InWorld<Registry>(); }

}  // namespace

// A second template registered at the same path replaces the first.
void Resources::Register(const std::string& path, PrefabPtr prefab) { TheRegistry().prefabs[path] = std::move(prefab); }

void Resources::Unregister(const std::string& path) { TheRegistry().prefabs.erase(path); }

PrefabPtr Resources::Load(const std::string& path) {
  Registry& registry = TheRegistry();
  auto it = registry.prefabs.find(path);
  if (it != registry.prefabs.end()) return it->second;
  if (!registry.resolver) return nullptr;
  PrefabPtr resolved = registry.resolver(path);
  // An empty answer is not stored, so the next Load of that path asks the resolver again.
  if (resolved) registry.prefabs[path] = resolved;
  return resolved;
}

void Resources::SetResolver(Resolver resolver) { TheRegistry().resolver = std::move(resolver); }

void Resources::Clear() {
  TheRegistry().prefabs.clear();
  TheRegistry().resolver = nullptr;
}

}  // namespace Platform

#pragma once
// Resources: templates found by path ("CrossCanvas", "Guests/Vip", ...). Code registers templates it
// builds; a resolver (the content loader) may supply templates for paths not registered.
#include <functional>
#include <memory>
#include <string>

#include "platform/scene/Prefab.h"

namespace Platform {

class Resources {
public:
  using Resolver = std::function<PrefabPtr(const std::string& path)>;

  static void Register(const std::string& path, PrefabPtr prefab);
  static void Unregister(const std::string& path);
  // The template at `path`, or nullptr. A template the resolver supplies is kept for later calls.
  static PrefabPtr Load(const std::string& path);
  static void SetResolver(Resolver resolver);
  // Forgets every template and the resolver (the engine does this on shutdown).
  static void Clear();
};

}  // namespace Platform

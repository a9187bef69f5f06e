#pragma once
// Singleton<T>: a scene component of which one instance is found or made on demand and kept across
// scene loads. Singleton<> (the non-generic base) carries the quitting flag shared by every type. The
// instance and the flag are the current engine world's: each world has its own.
//
//   class LevelLoader : public TypedSingleton::Singleton<LevelLoader> { ... };
//   LevelLoader* loader = LevelLoader::Instance();   // nullptr once the application quits
#include <cstdint>
#include <cxxabi.h>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <string>
#include <typeinfo>
#include <vector>

#include "platform/core/EngineWorld.h"
#include "platform/scene/Application.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Scene.h"

namespace TypedSingleton {

template <class T = void>
class Singleton;

template <>
class Singleton<void> : public Platform::Component {
public:
  // True once the application has begun to quit (in this run of the engine).
  static bool Quitting() {
    const std::uint64_t run = Platform::InWorld<QuittingRun>().run;
    return run != 0 && run == Platform::Application::runId();
  }

protected:
  virtual void OnApplicationQuitting() {}

  void OnApplicationQuit() override {
    Platform::InWorld<QuittingRun>().run = Platform::Application::runId();
    OnApplicationQuitting();
  }

private:
  // The engine run in which quitting began; 0 for none. A new run (Engine::Init) starts unquit.
  struct QuittingRun {
    std::uint64_t run = 0;
  };
};

template <class T>
class Singleton : public Singleton<void> {
public:
  // The live instance: the cached one, else the first found in the scene (extra ones lose their
  // component), else a new object with a fresh T. nullptr once quitting has begun.
  static T* Instance();

protected:
  Singleton() = default;

  // Marks the object to survive scene loads (when persistent), then OnAwake. Does not cache itself.
  void Awake() override {
    if (_persistent) gameObject().DontDestroyOnLoad();
    OnAwake();
  }
  virtual void OnAwake() {}

  bool _persistent = true;

private:
  static std::string TypeName();

  struct Kept {
    Platform::Ref<T> instance;
    std::recursive_mutex lock;  // re-entrant: T's creation step may read Instance
  };
};

template <class T>
T* Singleton<T>::Instance() {
  if (Quitting()) return nullptr;
  Kept& kept = Platform::InWorld<Kept>();
  std::lock_guard<std::recursive_mutex> guard(kept.lock);
  Platform::Ref<T>& _instance = kept.instance;
  if (_instance.IsLive()) return _instance.Get();

  std::vector<T*> found;
  Platform::FindObjectsOfType<T>(found);
  if (!found.empty()) {
    for (std::size_t i = 1; i < found.size(); ++i) Platform::Destroy(found[i]);
    _instance = found[0];
    return found[0];
  }
  Platform::GameObject* object = Platform::GameObject::Create(TypeName());
  T* created = object->AddComponent<T>();
  if (!_instance.IsLive()) _instance = created;  // its creation step may have looked it up already
  return _instance.Get();
}

template <class T>
std::string Singleton<T>::TypeName() {
  int status = 0;
  char* demangled = abi::__cxa_demangle(typeid(T).name(), nullptr, nullptr, &status);
  std::string name = (status == 0 && demangled) ? demangled : typeid(T).name();
  std::free(demangled);
  const auto colon = name.rfind("::");
  return colon == std::string::npos ? name : name.substr(colon + 2);
}

}  // namespace TypedSingleton

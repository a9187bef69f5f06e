#pragma once
// EngineWorld: everything one game keeps while it runs — the scene, the systems, the registries, time,
// input, the screen, the random generator, the store and the game's own run-wide state — in one object
// of which a process may hold several. Each part is a plain struct made on first use and kept until the
// world ends (or, for a part marked `ResetsEachRun`, until the next Engine::Init).
//
// The static faces (Time::deltaTime(), Random::Range, Scene::Current(), ...) read the world that is
// current on the calling thread: the one a Scope entered last, else the thread's own world. So one game
// per thread needs nothing at all, and several games on one thread take turns:
//
//   Platform::EngineWorld a, b;
//   { Platform::EngineWorld::Scope in(a); Platform::Engine::Step(dt); }
//   { Platform::EngineWorld::Scope in(b); Platform::Engine::Step(dt); }
//
// A world is used by one thread at a time.
#include <cstddef>
#include <type_traits>
#include <vector>

namespace Platform {

class EngineWorld;

namespace Detail {
// The world current on this thread; null until the thread first asks for one.
extern constinit thread_local EngineWorld* currentWorld;
}  // namespace Detail

class EngineWorld {
public:
  EngineWorld();
  ~EngineWorld();
  EngineWorld(const EngineWorld&) = delete;
  EngineWorld& operator=(const EngineWorld&) = delete;

  // The world current on this thread.
  static EngineWorld& Current() {
    EngineWorld* current = Detail::currentWorld;
    return current ? *current : ThreadWorld();
  }

  // Makes `world` current on this thread until the scope ends, then the one before it again.
  class Scope {
  public:
    explicit Scope(EngineWorld& world);
    ~Scope();
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;

  private:
    EngineWorld* _previous;
  };

  // This world's T, made (value-initialised) on first use.
  template <class T>
  T& Get();
  // This world's T, or nullptr when it was never made.
  template <class T>
  T* Find() const;

  // The parts whose type says `static constexpr bool ResetsEachRun = true;` are dropped, to be made
  // fresh when next used. Engine::Init calls it as a new run begins.
  void DropRunParts();

  // `end` runs with this world current as the world ends, before any part is destroyed (the last
  // registered first); a function registered twice runs once. The scene uses it to destroy its objects
  // while the registries they leave are still there.
  void AtEnd(void (*end)());

private:
  struct Part {
    void* object = nullptr;
    void (*destroy)(void*) = nullptr;
    bool resetsEachRun = false;
  };

  // The thread's own world, made current on first use.
  static EngineWorld& ThreadWorld();
  static std::size_t NextPartIndex();
  template <class T>
  static std::size_t PartIndex();
  template <class T>
  T& Make(std::size_t index);
  void DestroyPart(std::size_t index);

  std::vector<Part> _parts;         // by part index
  std::vector<std::size_t> _made;   // part indices in the order they were made
  std::vector<void (*)()> _atEnd;
};

// The part T of the world current on this thread.
template <class T>
T& InWorld() {
  return EngineWorld::Current().Get<T>();
}

namespace Detail {
template <class T, class = void>
struct ResetsEachRun : std::false_type {};
template <class T>
struct ResetsEachRun<T, std::void_t<decltype(T::ResetsEachRun)>> : std::bool_constant<T::ResetsEachRun> {};
}  // namespace Detail

template <class T>
std::size_t EngineWorld::PartIndex() {
  static const std::size_t index = NextPartIndex();
  return index;
}

template <class T>
T& EngineWorld::Get() {
  const std::size_t index = PartIndex<T>();
  if (index < _parts.size() && _parts[index].object) return *static_cast<T*>(_parts[index].object);
  return Make<T>(index);
}

template <class T>
T* EngineWorld::Find() const {
  const std::size_t index = PartIndex<T>();
  return index < _parts.size() ? static_cast<T*>(_parts[index].object) : nullptr;
}

template <class T>
T& EngineWorld::Make(std::size_t index) {
  if (index >= _parts.size()) _parts.resize(index + 1);
  T* made = new T();
  // T's constructor may have made other parts and grown the list: index it afresh.
  Part& part = _parts[index];
  part.object = made;
  part.destroy = [](void* object) { delete static_cast<T*>(object); };
  part.resetsEachRun = Detail::ResetsEachRun<T>::value;
  _made.push_back(index);
  return *made;
}

}  // namespace Platform

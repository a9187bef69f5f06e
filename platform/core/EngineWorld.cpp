#include "platform/core/EngineWorld.h"

#include <algorithm>
#include <atomic>
#include <memory>

namespace Platform {

constinit thread_local EngineWorld* Detail::currentWorld = nullptr;

// For code that never enters a world: made on first use, ended with the thread. It is remembered as
// current once made, so a Scope ends back on it.
EngineWorld& EngineWorld::ThreadWorld() {
  thread_local std::unique_ptr<EngineWorld> world = std::make_unique<EngineWorld>();
  Detail::currentWorld = world.get();
  return *world;
}

EngineWorld::EngineWorld() = default;

EngineWorld::~EngineWorld() {
  {
    Scope in(*this);
    while (!_atEnd.empty()) {
      void (*end)() = _atEnd.back();
      _atEnd.pop_back();
      end();
    }
    // The last made first: a part may lean on the parts that were there before it. A destructor that
    // makes a part again gets a fresh one, destroyed in its turn.
    while (!_made.empty()) {
      const std::size_t index = _made.back();
      _made.pop_back();
      DestroyPart(index);
    }
  }
  // The thread's own world ends with the thread, current to the last.
  if (Detail::currentWorld == this) Detail::currentWorld = nullptr;
}

EngineWorld::Scope::Scope(EngineWorld& world) : _previous(Detail::currentWorld) { Detail::currentWorld = &world; }

EngineWorld::Scope::~Scope() { Detail::currentWorld = _previous; }

std::size_t EngineWorld::NextPartIndex() {
  static std::atomic<std::size_t> next{0};
  return next.fetch_add(1, std::memory_order_relaxed);
}

void EngineWorld::DropRunParts() {
  // Newest first, as at the world's end.
  for (std::size_t i = _made.size(); i-- > 0;) {
    const std::size_t index = _made[i];
    if (!_parts[index].resetsEachRun) continue;
    _made.erase(_made.begin() + static_cast<std::ptrdiff_t>(i));
    DestroyPart(index);
    if (i > _made.size()) i = _made.size();  // a destructor may have made or dropped parts
  }
}

void EngineWorld::AtEnd(void (*end)()) {
  if (std::find(_atEnd.begin(), _atEnd.end(), end) == _atEnd.end()) _atEnd.push_back(end);
}

void EngineWorld::DestroyPart(std::size_t index) {
  Part& part = _parts[index];
  void* object = part.object;
  void (*destroy)(void*) = part.destroy;
  part = Part{};
  if (object) destroy(object);
}

}  // namespace Platform

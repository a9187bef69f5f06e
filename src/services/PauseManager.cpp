/*
 * Holds a pause flag and a list of handler pointers per engine world. Pause and Unpause write the
 * flag first and then go through Broadcast, so it is already set when the first handler runs.
 * UnSubscribe reads the broadcast depth to decide whether the list may shrink at once.
 */
#include "services/PauseManager.h"

#include <algorithm>

#include "platform/core/Exceptions.h"
#include "platform/core/EngineWorld.h"

namespace PauseManagerUtil {

PauseManager::State& PauseManager::Pauses() { return Platform::InWorld<State>(); }

bool PauseManager::IsPaused() { return Pauses().isPaused; }

void PauseManager::Subscribe(IPauseHandler* handler) {
  if (handler == nullptr) throw Platform::NullReferenceException();
  Pauses().subscribers.push_back(handler);
}

void PauseManager::UnSubscribe(IPauseHandler* handler) {
  State& s = Pauses();
  const auto found = std::find(s.subscribers.begin(), s.subscribers.end(), handler);
  if (found == s.subscribers.end() || handler == nullptr) return;
  if (s.broadcasting > 0) {
    // The broadcast walks the list by position: leave a hole and close it afterwards.
    *found = nullptr;
    s.removedDuringBroadcast = true;
  } else {
    s.subscribers.erase(found);
  }
}

template <class Call>
void PauseManager::Broadcast(Call call) {
  State& s = Pauses();
  ++s.broadcasting;
  // Runs on a throwing handler too. Only the outermost broadcast closes the holes: when a nested
  // one ends, the depth goes from 2 to 1 and the outer loop still needs its positions.
  struct Guard {
    State& s;
    ~Guard() {
      if (--s.broadcasting == 0 && s.removedDuringBroadcast) {
        s.subscribers.erase(std::remove(s.subscribers.begin(), s.subscribers.end(), nullptr), s.subscribers.end());
        s.removedDuringBroadcast = false;
      }
    }
  } guard{s};
  // Taken once, so handlers appended meanwhile wait; indexing also survives a reallocation by
  // push_back.
  const std::size_t count = s.subscribers.size();
  for (std::size_t i = 0; i < count; ++i) {
    IPauseHandler* handler = s.subscribers[i];
    if (handler != nullptr) call(*handler);
  }
}

void PauseManager::Pause() {
  Pauses().isPaused = true;
  Broadcast([](IPauseHandler& handler) { handler.Pause(); });
}

void PauseManager::Unpause() {
  Pauses().isPaused = false;
  Broadcast([](IPauseHandler& handler) { handler.Unpause(); });
}

}  // namespace PauseManagerUtil

/*
 * Keeps the pause flag and a list of handlers, and tells the handlers of each Pause or Unpause.
 * Broadcast walks the list by position, so while one runs, UnSubscribe and Reset only blank
 * entries, and the outermost broadcast closes the gaps when it ends.
 */
#include "services/PauseManager.h"

#include <algorithm>

#include "platform/core/Exceptions.h"
#include "platform/scene/Engine.h"

namespace PauseManagerUtil {

std::vector<IPauseHandler*> PauseManager::_subscribers;
bool PauseManager::_isPaused = false;
// Depth of nested broadcasts, since a handler may itself call Pause or Unpause.
int PauseManager::_broadcasting = 0;
bool PauseManager::_removedDuringBroadcast = false;

namespace {
// A new run of the engine starts unpaused, with no handler left from the run before.
[[maybe_unused]] const bool ResetsAtEngineStart = (Platform::Engine::AddStartReset(&PauseManager::Reset), true);
}  // namespace

bool PauseManager::IsPaused() { return _isPaused; }

void PauseManager::Subscribe(IPauseHandler* handler) {
  if (handler == nullptr) throw Platform::NullReferenceException();
  _subscribers.push_back(handler);
}

void PauseManager::UnSubscribe(IPauseHandler* handler) {
  const auto found = std::find(_subscribers.begin(), _subscribers.end(), handler);
  // The null test matters during a broadcast, when a search for nullptr would match a hole.
  if (found == _subscribers.end() || handler == nullptr) return;
  if (_broadcasting > 0) {
    // The broadcast walks the list by position: leave a hole and close it afterwards.
    *found = nullptr;
    _removedDuringBroadcast = true;
  } else {
    _subscribers.erase(found);
  }
}

template <class Call>
void PauseManager::Broadcast(Call call) {
  ++_broadcasting;
  // A destructor does the closing, so the count and the list are restored even when a handler
  // throws.
  struct Guard {
    ~Guard() {
      if (--_broadcasting == 0 && _removedDuringBroadcast) {
        _subscribers.erase(std::remove(_subscribers.begin(), _subscribers.end(), nullptr), _subscribers.end());
        _removedDuringBroadcast = false;
      }
    }
  } guard;
  // Handlers added during the walk lie beyond this count. The list never shrinks while a broadcast
  // runs, so each index stays valid even if an append reallocates it.
  const std::size_t count = _subscribers.size();
  for (std::size_t i = 0; i < count; ++i) {
    IPauseHandler* handler = _subscribers[i];
    if (handler != nullptr) call(*handler);
  }
}

void PauseManager::Pause() {
  // Set before the broadcast, so handlers that ask IsPaused see the new state.
  _isPaused = true;
  Broadcast([](IPauseHandler& handler) { handler.Pause(); });
}

void PauseManager::Unpause() {
  _isPaused = false;
  Broadcast([](IPauseHandler& handler) { handler.Unpause(); });
}

void PauseManager::Reset() {
  _isPaused = false;
  if (_broadcasting > 0) {
    std::fill(_subscribers.begin(), _subscribers.end(), nullptr);
    _removedDuringBroadcast = true;
  } else {
    _subscribers.clear();
  }
}

}  // namespace PauseManagerUtil

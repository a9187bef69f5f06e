#pragma once
// The world's one pause flag, and the handlers told when it is set or cleared.
//
// Pause() and Unpause() do not look at the current state: each call notifies every handler, and one
// Unpause after two Pause calls resumes the world. A handler may appear more than once. Handlers may
// subscribe or unsubscribe during a broadcast: one removed is not called after its removal, one added
// is first called by the next broadcast.
#include <vector>

#include "services/IPauseHandler.h"

namespace PauseManagerUtil {

class PauseManager {
public:
  static bool IsPaused();
  // Appends the handler (no duplicate check). The handler must unsubscribe before it is destroyed.
  static void Subscribe(IPauseHandler* handler);
  // Removes the first occurrence, if any.
  static void UnSubscribe(IPauseHandler* handler);
  static void Pause();
  static void Unpause();

private:
  template <class Call>
  static void Broadcast(Call call);

  // The engine world's flag and handlers. A new run of the engine starts unpaused, with no handler
  // left from the run before.
  struct State {
    static constexpr bool ResetsEachRun = true;
    std::vector<IPauseHandler*> subscribers;
    bool isPaused = false;
    int broadcasting = 0;
    bool removedDuringBroadcast = false;
  };
  static State& Pauses();
};

}  // namespace PauseManagerUtil

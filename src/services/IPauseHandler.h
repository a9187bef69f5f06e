#pragma once
// Told when the world is paused and resumed.

namespace PauseManagerUtil {

class IPauseHandler {
public:
  virtual ~IPauseHandler() = default;
  virtual void Pause() = 0;
  virtual void Unpause() = 0;
};

}  // namespace PauseManagerUtil

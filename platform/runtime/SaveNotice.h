#pragma once
// SaveNotice: the small strip at the bottom of the screen that tells the player progress is not
// being saved ("Progress can't be saved: disk full"). It survives level loads; the store system
// shows it while flushes fail and hides it when one succeeds.
#include <string>

#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"

namespace Platform {

class Text;

class SaveNotice {
public:
  static constexpr const char* Prefix = "Progress can't be saved: ";

  // Shows "Progress can't be saved: <problem>", making the strip on first use.
  void Show(const std::string& problem);
  void Hide();

private:
  Ref<GameObject> _root;
  Ref<Text> _label;
};

}  // namespace Platform

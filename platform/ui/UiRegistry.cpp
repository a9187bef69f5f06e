#include "platform/ui/UiRegistry.h"

namespace Platform {

// Never freed: components still alive at process exit may remove themselves after other statics are gone.
std::vector<Canvas*>& UiRegistry::canvases() {
  static auto* list = new std::vector<Canvas*>();
  return *list;
}

std::vector<Button*>& UiRegistry::buttons() {
  static auto* list = new std::vector<Button*>();
  return *list;
}

}  // namespace Platform

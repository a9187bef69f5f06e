#include "platform/ui/UiRegistry.h"

namespace Platform {

std::vector<Canvas*>& UiRegistry::canvases() {
  static std::vector<Canvas*> list;
  return list;
}

std::vector<Button*>& UiRegistry::buttons() {
  static std::vector<Button*> list;
  return list;
}

}  // namespace Platform

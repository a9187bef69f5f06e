#include "platform/ui/UiRegistry.h"

#include "platform/core/EngineWorld.h"

namespace Platform {
namespace {

// The world's lists. Its scene is cleared before they go, so every component has left them by then.
struct UiLists {
  std::vector<Canvas*> canvases;
  std::vector<Button*> buttons;
};

}  // namespace

std::vector<Canvas*>& UiRegistry::canvases() { return InWorld<UiLists>().canvases; }

std::vector<Button*>& UiRegistry::buttons() { return InWorld<UiLists>().buttons; }

}  // namespace Platform

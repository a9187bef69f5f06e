#include "platform/render/Outline.h"

#include "platform/core/EngineWorld.h"
#include "platform/core/LiveList.h"

namespace Platform {
namespace {
// The world's enabled ones.
struct EnabledOutlines {
  LiveList<Outline, ListOrder::Any> list;
};
LiveList<Outline, ListOrder::Any>& All() { return InWorld<EnabledOutlines>().list; }
}

// Also on destruction, in case the object was retired without a last OnDisable.
Outline::~Outline() { All().Remove(*this); }
const std::vector<Outline*>& Outline::all() { return All().items(); }
void Outline::OnEnable() { All().Add(*this); }
void Outline::OnDisable() { All().Remove(*this); }

}  // namespace Platform

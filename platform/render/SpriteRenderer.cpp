#include "platform/render/SpriteRenderer.h"

#include "platform/core/EngineWorld.h"
#include "platform/core/LiveList.h"

namespace Platform {
namespace {
// The world's enabled ones.
struct EnabledSpriteRenderers {
  LiveList<SpriteRenderer, ListOrder::Any> list;
};
LiveList<SpriteRenderer, ListOrder::Any>& All() { return InWorld<EnabledSpriteRenderers>().list; }
}

// Also on destruction, in case the object was retired without a last OnDisable.
SpriteRenderer::~SpriteRenderer() { All().Remove(*this); }
const std::vector<SpriteRenderer*>& SpriteRenderer::all() { return All().items(); }
void SpriteRenderer::OnEnable() { All().Add(*this); }
void SpriteRenderer::OnDisable() { All().Remove(*this); }

}  // namespace Platform

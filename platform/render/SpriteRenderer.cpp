#include "platform/render/SpriteRenderer.h"

#include "platform/core/LiveList.h"

namespace Platform {
namespace {
// Never freed: components may outlive static destruction at exit.
LiveList<SpriteRenderer, ListOrder::Any>& s_all = *new LiveList<SpriteRenderer, ListOrder::Any>();
}

// Also on destruction, in case the object was retired without a last OnDisable.
SpriteRenderer::~SpriteRenderer() { s_all.Remove(*this); }
const std::vector<SpriteRenderer*>& SpriteRenderer::all() { return s_all.items(); }
void SpriteRenderer::OnEnable() { s_all.Add(*this); }
void SpriteRenderer::OnDisable() { s_all.Remove(*this); }

}  // namespace Platform

#include "platform/render/SpriteRenderer.h"

#include "platform/render/RenderList.h"

namespace Platform {
namespace {
// Never freed: components may outlive static destruction at exit.
std::vector<SpriteRenderer*>& s_all = *new std::vector<SpriteRenderer*>();
}

// Also on destruction, in case the object was retired without a last OnDisable.
SpriteRenderer::~SpriteRenderer() { RenderList::Remove(s_all, this, _slot); }
const std::vector<SpriteRenderer*>& SpriteRenderer::all() { return s_all; }
void SpriteRenderer::OnEnable() { RenderList::Add(s_all, this, _slot); }
void SpriteRenderer::OnDisable() { RenderList::Remove(s_all, this, _slot); }

}  // namespace Platform

#include "platform/render/MeshRenderer.h"

#include "platform/render/RenderList.h"

namespace Platform {
namespace {
// Never freed: components may outlive static destruction at exit.
std::vector<MeshRenderer*>& s_all = *new std::vector<MeshRenderer*>();
}

// Also on destruction, in case the object was retired without a last OnDisable.
MeshRenderer::~MeshRenderer() { RenderList::Remove(s_all, this, _slot); }
const std::vector<MeshRenderer*>& MeshRenderer::all() { return s_all; }
void MeshRenderer::OnEnable() { RenderList::Add(s_all, this, _slot); }
void MeshRenderer::OnDisable() { RenderList::Remove(s_all, this, _slot); }

}  // namespace Platform

#include "platform/render/Outline.h"

#include "platform/render/RenderList.h"

namespace Platform {
namespace {
// Never freed: components may outlive static destruction at exit.
std::vector<Outline*>& s_all = *new std::vector<Outline*>();
}

// Also on destruction, in case the object was retired without a last OnDisable.
Outline::~Outline() { RenderList::Remove(s_all, this, _slot); }
const std::vector<Outline*>& Outline::all() { return s_all; }
void Outline::OnEnable() { RenderList::Add(s_all, this, _slot); }
void Outline::OnDisable() { RenderList::Remove(s_all, this, _slot); }

}  // namespace Platform

#include "platform/render/Outline.h"

#include "platform/core/LiveList.h"

namespace Platform {
namespace {
// Never freed: components may outlive static destruction at exit.
LiveList<Outline, ListOrder::Any>& s_all = *new LiveList<Outline, ListOrder::Any>();
}

// Also on destruction, in case the object was retired without a last OnDisable.
Outline::~Outline() { s_all.Remove(*this); }
const std::vector<Outline*>& Outline::all() { return s_all.items(); }
void Outline::OnEnable() { s_all.Add(*this); }
void Outline::OnDisable() { s_all.Remove(*this); }

}  // namespace Platform

#include "platform/render/MeshRenderer.h"

#include <cstring>

#include "platform/core/LiveList.h"

namespace Platform {
namespace {
// Never freed: components may outlive static destruction at exit.
LiveList<MeshRenderer, ListOrder::Any>& s_all = *new LiveList<MeshRenderer, ListOrder::Any>();
std::uint64_t s_stillVersion = 0;

template <class T> bool SameBits(const T& a, const T& b) { return std::memcmp(&a, &b, sizeof(T)) == 0; }
}  // namespace

// Also on destruction, in case the object was retired without a last OnDisable.
MeshRenderer::~MeshRenderer() {
  StopBeingStill();
  s_all.Remove(*this);
}
const std::vector<MeshRenderer*>& MeshRenderer::all() { return s_all.items(); }
std::uint64_t MeshRenderer::stillVersion() { return s_stillVersion; }
void MeshRenderer::OnEnable() { s_all.Add(*this); }
void MeshRenderer::OnDisable() {
  StopBeingStill();
  _unchangedFrames = 0;
  s_all.Remove(*this);
}

void MeshRenderer::StopBeingStill() {
  if (!_still) return;
  _still = false;
  ++s_stillVersion;
}

bool MeshRenderer::NoteDrawnFrame(const Matrix4& model) {
  const bool same = SameBits(model, _drawnModel) && SameBits(color, _drawnColor) && SameBits(emissive, _drawnEmissive) &&
                    mesh == _drawnMesh && castShadows == _drawnCastShadows;
  if (!same) {
    _drawnModel = model;
    _drawnColor = color;
    _drawnEmissive = emissive;
    _drawnMesh = mesh;
    _drawnCastShadows = castShadows;
    _unchangedFrames = 0;
    StopBeingStill();
    return false;
  }
  if (!_still && ++_unchangedFrames >= StillAfterFrames) {
    _still = true;
    ++s_stillVersion;
  }
  return _still;
}

}  // namespace Platform

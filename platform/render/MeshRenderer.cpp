/*
 * Holds the world's enabled mesh renderers and decides when one counts as still. The render system
 * passes each world matrix to NoteDrawnFrame, where a long enough run of matches makes the mesh
 * still. Each switch into or out of that state raises one shared version, so comparing two numbers
 * shows whether the still set may have changed.
 */
#include "platform/render/MeshRenderer.h"

#include <cstring>

#include "platform/core/EngineWorld.h"
#include "platform/core/LiveList.h"

namespace Platform {
namespace {
// The world's enabled renderers, and the count of changes to the still ones among them.
struct MeshRenderers {
  LiveList<MeshRenderer, ListOrder::Any> list;
  std::uint64_t stillVersion = 0;
};
LiveList<MeshRenderer, ListOrder::Any>& All() { return InWorld<MeshRenderers>().list; }
std::uint64_t& StillVersion() { return InWorld<MeshRenderers>().stillVersion; }

// Compares bytes, not values: 0.0 and -0.0 differ, while a NaN matches the same NaN.
template <class T> bool SameBits(const T& a, const T& b) { return std::memcmp(&a, &b, sizeof(T)) == 0; }
}  // namespace

// Also on destruction, in case the object was retired without a last OnDisable.
MeshRenderer::~MeshRenderer() {
  StopBeingStill();
  All().Remove(*this);
}
const std::vector<MeshRenderer*>& MeshRenderer::all() { return All().items(); }
std::uint64_t MeshRenderer::stillVersion() { return StillVersion(); }
void MeshRenderer::OnEnable() { All().Add(*this); }
void MeshRenderer::OnDisable() {
  StopBeingStill();
  _unchangedFrames = 0;
  All().Remove(*this);
}

void MeshRenderer::StopBeingStill() {
  if (!_still) return;
  _still = false;
  ++StillVersion();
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
  // The differing frame leaves the count at 0, so the 120th matching frame after it turns the mesh
  // still and already returns true.
  if (!_still && ++_unchangedFrames >= StillAfterFrames) {
    _still = true;
    ++StillVersion();
  }
  return _still;
}

}  // namespace Platform

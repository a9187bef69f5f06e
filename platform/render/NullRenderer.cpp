/*
 * Stands in for a drawing renderer by keeping only counts and a frame size. The draw calls
 * overwrite their count each time, EndFrame adds one to a running total, and the captures ignore
 * what was drawn and use only a size.
 */
#include "platform/render/NullRenderer.h"

#include <cstdint>
#include <vector>

#include "platform/core/Exceptions.h"
#include "platform/render/PngFile.h"
#include "platform/render/TextLayout.h"

namespace Platform {
namespace {

// Needs positive sizes, which the callers ensure: the constructor and Resize never store any
// other.
bool WriteBlank(const std::string& path, int width, int height) {
  std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4, 0);
  return PngFile::Write(path, width, height, pixels.data());
}

}  // namespace

NullRenderer::NullRenderer(int width, int height) : _width(width), _height(height) {
  if (width <= 0 || height <= 0) throw ArgumentOutOfRangeException("Frame size must be positive");
}

void NullRenderer::Resize(int width, int height) {
  if (width <= 0 || height <= 0) return;  // a minimised window reports 0: keep the last size
  _width = width;
  _height = height;
}

void NullRenderer::BeginFrame() {}

void NullRenderer::DrawScene(const SceneDrawList& scene) { _lastMeshes = static_cast<int>(scene.meshes.size()); }

void NullRenderer::DrawOverlay(const OverlayDrawList& overlay) {
  // Counts quads and texts together, since both add one entry to `order`.
  _lastOverlay = static_cast<int>(overlay.order.size());
}

void NullRenderer::EndFrame() { ++_frames; }

bool NullRenderer::Capture(const std::string& path) { return WriteBlank(path, _width, _height); }

bool NullRenderer::CaptureView(const SceneDrawList&, int width, int height, const std::string& path) {
  // A view without a usable size falls back to the frame's, so a file is still attempted.
  if (width <= 0 || height <= 0) return WriteBlank(path, _width, _height);
  return WriteBlank(path, width, height);
}

Vector2 NullRenderer::MeasureText(std::string_view text, float pixelSize, bool bold) {
  return TextLayout::ApproximateSize(text, pixelSize, bold);
}

}  // namespace Platform

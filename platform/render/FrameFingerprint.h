#pragma once
// FrameFingerprint: a 64-bit digest of everything a frame shows (the world's draw list and the
// interface's, text included). Two frames with the same digest look the same, so a window can keep
// showing the last one instead of drawing it again (a paused screen where nothing moves).
#include <cstdint>

#include "platform/render/OverlayDrawList.h"
#include "platform/render/SceneDrawList.h"

namespace Platform {

std::uint64_t FrameFingerprint(const SceneDrawList& scene, const OverlayDrawList& overlay);

}  // namespace Platform

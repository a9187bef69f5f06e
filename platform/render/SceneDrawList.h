#pragma once
// SceneDrawList: everything the world pass draws in one frame, as plain data. The render system fills
// it from the scene (camera, mesh renderers, outlines, sprites, particles); a renderer only reads it.
// Lists are cleared and refilled every frame, keeping their capacity, so steady frames allocate nothing.
#include <cstdint>
#include <vector>

#include "platform/core/Math.h"
#include "platform/render/MeshKind.h"

namespace Platform {

struct CameraView {
  Matrix4 view{1.0f};
  Matrix4 projection{1.0f};
  Vector3 position{0.0f};
  Color background{0.55f, 0.75f, 0.85f, 1.0f};
};

struct MeshItem {
  MeshKind mesh = MeshKind::Cube;
  Matrix4 model{1.0f};
  Color color{1.0f};
  Color emissive{0.0f};      // added after lighting; alpha unused
  bool castShadow = true;
  // Has stood unchanged for a while (see MeshRenderer::NoteDrawnFrame): the renderer may draw it into
  // a kept picture of the still part of the world instead of every frame.
  bool still = false;
};

// An inverted-hull outline around one mesh: drawn behind it, pushed out by `width` pixels.
struct OutlineItem {
  MeshKind mesh = MeshKind::Cube;
  Matrix4 model{1.0f};
  Color color{1.0f, 0.85f, 0.2f, 1.0f};
  float width = 4.0f;        // pixels at a 1080-pixel-wide frame, scaled with the frame
};

// A flat coloured quad in the world (1 x 1 in its local xy plane), blended over the scene.
struct SpriteItem {
  Matrix4 model{1.0f};
  Color color{0.0f, 0.0f, 0.0f, 0.5f};
  int sortingOrder = 0;
};

// A round camera-facing particle.
struct ParticleItem {
  Vector3 position{0.0f};
  float size = 0.1f;         // world units across
  Color color{1.0f};
};

struct SceneDrawList {
  bool hasCamera = false;    // without a camera nothing of the world is drawn
  CameraView camera;
  // The way sunlight travels: down, and away from a camera that looks along +z, so the faces the
  // player sees are lit and shadows fall behind objects.
  Vector3 lightDirection = glm::normalize(Vector3(-0.35f, -1.0f, 0.45f));
  std::vector<MeshItem> meshes;
  // Changes whenever the set of still meshes changes (MeshRenderer::stillVersion()); a kept picture of
  // them is good while it, the camera, the sun and the frame's size stay.
  std::uint64_t stillVersion = 0;
  std::vector<OutlineItem> outlines;
  std::vector<SpriteItem> sprites;
  std::vector<ParticleItem> particles;

  void Clear() {
    hasCamera = false;
    stillVersion = 0;
    meshes.clear();
    outlines.clear();
    sprites.clear();
    particles.clear();
  }
};

}  // namespace Platform

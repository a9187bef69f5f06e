#pragma once
// GlWorldPass: draws a SceneDrawList with OpenGL 3.3: a shadow map from the sun, lit meshes with soft
// shadows and a contact darkening near the floor, inverted-hull outlines, blended sprites and round
// particles. Needs a current context; the caller binds the target framebuffer and viewport.
//
// The still part of the world (meshes the list marks `still`: the room, the floor, the tables, the
// chairs; most of the picture's pixels and triangles) is drawn once into a kept picture with its
// depth, lit by a sun's map of the still shapes alone, and copied into every frame while the still
// set, the camera, the sun and the size stay. The kept picture's alpha holds how much of each pixel's
// light is the sun's, so the moving shapes' shadows are laid onto it afterwards, only inside the
// screen boxes those shadows can reach; then the moving meshes are drawn, lit by the still casters' map
// and the moving casters' map together.
#include <array>
#include <cstdint>
#include <utility>
#include <vector>

#include "platform/render/GlProgram.h"
#include "platform/render/MeshData.h"
#include "platform/render/SceneDrawList.h"

namespace Platform {

class GlWorldPass {
public:
  GlWorldPass();
  ~GlWorldPass();
  GlWorldPass(const GlWorldPass&) = delete;
  GlWorldPass& operator=(const GlWorldPass&) = delete;

  // Draws into the bound framebuffer of width x height pixels (cleared to the camera's background).
  void Draw(const SceneDrawList& scene, int width, int height);

  // Every triangle the last Draw submitted, the sun's maps and the full-screen passes included, and
  // of those the ones drawn into the sun's maps.
  int trianglesLastFrame() const { return _triangles; }
  int shadowTrianglesLastFrame() const { return _shadowTriangles; }

private:
  struct GpuMesh {
    GLuint vao = 0, vbo = 0, ibo = 0;
    GLsizei indexCount = 0;
  };
  // Which meshes a step takes: all of them, or the still or the moving ones.
  enum class Part { All, Still, Moving };
  struct ShadowMap {
    GLuint fbo = 0, texture = 0;
  };
  // The still part of the world as last drawn, and what it was drawn for.
  struct StillPicture {
    GLuint fbo = 0, color = 0, depth = 0;  // both textures
    int width = 0, height = 0;
    bool drawn = false;
    std::uint64_t version = 0;
    Matrix4 view{0.0f}, projection{0.0f};
    Vector3 light{0.0f};
    Color background{0.0f};
    Matrix4 lightViewProjection{1.0f};
    float lowestY = 0.0f;  // the bottom of everything: where a shadow falling from above ends
  };
  struct ScreenBox {
    int x0, y0, x1, y1;  // pixels, x1 and y1 past the last
  };
  void UploadMeshes();
  void MakeShadowMap(ShadowMap& map);
  void ChooseDetail(const SceneDrawList& scene, const Matrix4& viewProjection, int height);
  // The sun's orthographic view around every mesh; false when there is none. `lowestY` gets the
  // bottom of their bounds.
  bool FitSun(const SceneDrawList& scene, Matrix4& lightViewProjection, float& lowestY) const;
  void DrawCasters(const SceneDrawList& scene, const ShadowMap& map, const Matrix4& lightViewProjection, Part part,
                   bool clear);
  void Submit(const GpuMesh& m, bool closed, bool backwards);
  void DrawWithStillPicture(const SceneDrawList& scene, const Matrix4& viewProjection, bool mirrored, int width,
                            int height, GLuint target);
  bool StillPictureFits(const SceneDrawList& scene, int width, int height) const;
  void DrawStillPicture(const SceneDrawList& scene, const Matrix4& viewProjection, bool mirrored, int width, int height);
  void MakeStillPicture(int width, int height);
  void FreeStillPicture();
  void ShadeStillPicture(const SceneDrawList& scene, const Matrix4& viewProjection, int width, int height);
  void CollectShadowBoxes(const SceneDrawList& scene, const Matrix4& viewProjection, int width, int height);
  void OrderNearFirst(const SceneDrawList& scene, Part part);
  // `movingShadowTexture` (0: none) is a second map the lit meshes read beside `shadowTexture`.
  void DrawMeshes(const SceneDrawList& scene, const Matrix4& viewProjection, bool mirrored,
                  const Matrix4& lightViewProjection, GLuint shadowTexture, GLuint movingShadowTexture, Part part,
                  bool keepSunShare);
  void DrawOutlines(const SceneDrawList& scene, const Matrix4& viewProjection, int width, int height);
  void DrawSprites(const SceneDrawList& scene, const Matrix4& viewProjection);
  void DrawParticles(const SceneDrawList& scene, const Matrix4& viewProjection);
  const GpuMesh& Mesh(MeshKind kind, MeshDetail detail = MeshDetail::Fine) const {
    return _meshes[static_cast<std::size_t>(detail) * MeshKindCount + static_cast<std::size_t>(kind)];
  }

  std::array<GpuMesh, MeshKindCount * MeshDetailCount> _meshes{};
  GlProgram _lit, _flat;  // flat: world sprites, and the sun's depth map
  GlProgram _outline, _particle;  // made when first needed
  GlProgram _stillShadows;  // lays moving shadows onto the still picture; made when first needed
  ShadowMap _shadow;        // every caster, when there is no still picture
  ShadowMap _stillShadow;   // the still casters alone, kept with the still picture
  ShadowMap _movingShadow;  // the moving casters alone: their shadows on the still picture and on each other
  int _shadowSize = 1024;
  StillPicture _still;
  Matrix4 _lastView{0.0f}, _lastProjection{0.0f};  // the camera of the frame before
  GLuint _emptyVao = 0;
  std::vector<ScreenBox> _boxes;  // reused every frame
  GLuint _particleVao = 0, _particleVbo = 0;
  std::vector<float> _particleVertices;  // reused every frame
  std::vector<int> _spriteOrder;         // reused every frame
  std::vector<std::pair<float, int>> _meshOrder;  // distance key and index, reused every frame
  struct Cut {
    MeshDetail detail;
    bool speck;  // too small to cast a shadow
  };
  std::vector<Cut> _cut;  // per mesh item, reused every frame
  int _triangles = 0, _shadowTriangles = 0;
};

}  // namespace Platform

#pragma once
// GlWorldPass: draws a SceneDrawList with OpenGL 3.3: a shadow map from the sun, lit meshes with soft
// shadows and a contact darkening near the floor, inverted-hull outlines, blended sprites and round
// particles. Needs a current context; the caller binds the target framebuffer and viewport.
#include <array>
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

  int trianglesLastFrame() const { return _triangles; }

private:
  struct GpuMesh {
    GLuint vao = 0, vbo = 0, ibo = 0;
    GLsizei indexCount = 0;
  };
  void UploadMeshes();
  void ChooseDetail(const SceneDrawList& scene, const Matrix4& viewProjection, int height);
  void DrawShadowMap(const SceneDrawList& scene, Matrix4& lightViewProjection);
  void OrderNearFirst(const SceneDrawList& scene);
  void DrawMeshes(const SceneDrawList& scene, const Matrix4& viewProjection, const Matrix4& lightViewProjection);
  void DrawOutlines(const SceneDrawList& scene, const Matrix4& viewProjection, int width, int height);
  void DrawSprites(const SceneDrawList& scene, const Matrix4& viewProjection);
  void DrawParticles(const SceneDrawList& scene, const Matrix4& viewProjection);
  const GpuMesh& Mesh(MeshKind kind, MeshDetail detail = MeshDetail::Fine) const {
    return _meshes[static_cast<std::size_t>(detail) * MeshKindCount + static_cast<std::size_t>(kind)];
  }

  std::array<GpuMesh, MeshKindCount * MeshDetailCount> _meshes{};
  GlProgram _lit, _depth, _outline, _flat, _particle;
  GLuint _shadowFbo = 0, _shadowTexture = 0;
  int _shadowSize = 1024;
  GLuint _particleVao = 0, _particleVbo = 0;
  std::vector<float> _particleVertices;  // reused every frame
  std::vector<int> _spriteOrder;         // reused every frame
  std::vector<std::pair<float, int>> _meshOrder;  // distance key and index, reused every frame
  std::vector<MeshDetail> _detail;                // per mesh item, reused every frame
  int _triangles = 0;
};

}  // namespace Platform

#include "platform/render/GlWorldPass.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>

#include <glm/gtc/matrix_inverse.hpp>

#include "platform/render/FullScreenTriangle.h"
#include "platform/render/GlContextCheck.h"
#include "platform/render/MeshData.h"

namespace Platform {
namespace {

// vShadow is the point in the sun's map, moved from -1..1 to 0..1 so that xy is a texture
// coordinate and z a depth to compare.
const char* LitVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
uniform mat4 uModel;
uniform mat4 uViewProjection;
uniform mat4 uLightViewProjection;
uniform mat3 uNormalMatrix;
out vec3 vWorld;
out vec3 vNormal;
out vec3 vShadow;
void main() {
  vec4 world = uModel * vec4(aPosition, 1.0);
  vWorld = world.xyz;
  vNormal = uNormalMatrix * aNormal;
  // The sun's view is orthographic (w stays 1), so its map coordinates interpolate exactly.
  vShadow = (uLightViewProjection * world).xyz * 0.5 + 0.5;
  gl_Position = uViewProjection * world;
}
)";

const char* LitFragment = R"(#version 330 core
in vec3 vWorld;
in vec3 vNormal;
in vec3 vShadow;
uniform vec4 uColor;
uniform vec3 uEmissive;
uniform vec3 uLightDirection;
uniform sampler2DShadow uShadowMap;
uniform sampler2DShadow uMovingShadowMap;
uniform float uTwoMaps;       // 1: the moving casters' map is read too (a frame over the still picture)
uniform float uShadowTexel;
uniform float uKeepSunShare;  // 1: alpha gets the sun's share of the light (the still picture)
out vec4 fragColor;

// Four filtered comparisons of the sun's depth map around the point (each blends the four nearest
// texels): a soft edge a few texels wide without steps. Outside the map its border (depth 1) leaves the
// point lit. Over the still picture the still and the moving casters are in maps of their own: a tap
// is lit when both say so.
float Sunlight(vec3 normal) {
  float slope = 1.0 - abs(dot(normal, uLightDirection));
  float depth = vShadow.z - (0.0008 + 0.002 * slope);
  vec3 a = vec3(vShadow.xy + vec2(-0.75, -0.75) * uShadowTexel, depth);
  vec3 b = vec3(vShadow.xy + vec2(0.75, -0.75) * uShadowTexel, depth);
  vec3 c = vec3(vShadow.xy + vec2(-0.75, 0.75) * uShadowTexel, depth);
  vec3 d = vec3(vShadow.xy + vec2(0.75, 0.75) * uShadowTexel, depth);
  vec4 lit = vec4(texture(uShadowMap, a), texture(uShadowMap, b), texture(uShadowMap, c), texture(uShadowMap, d));
  if (uTwoMaps > 0.5) {
    lit = min(lit, vec4(texture(uMovingShadowMap, a), texture(uMovingShadowMap, b), texture(uMovingShadowMap, c),
                        texture(uMovingShadowMap, d)));
  }
  return dot(lit, vec4(0.25));
}

void main() {
  vec3 n = normalize(vNormal);
  if (!gl_FrontFacing) n = -n;
  vec3 toSun = -uLightDirection;
  float diffuse = max(dot(n, toSun), 0.0);
  float sun = diffuse > 0.0 ? Sunlight(n) : 0.0;
  vec3 sky = vec3(0.90, 0.93, 1.00);
  vec3 ground = vec3(0.55, 0.50, 0.46);
  vec3 ambient = mix(ground, sky, n.y * 0.5 + 0.5) * 0.45;
  // Walls of objects darken towards the floor: a cheap look of ambient occlusion.
  float contact = n.y > 0.7 ? 1.0 : mix(0.7, 1.0, smoothstep(0.0, 0.4, vWorld.y));
  vec3 sunLight = vec3(1.0, 0.97, 0.92) * (0.62 * diffuse * sun);
  vec3 light = ambient * contact + sunLight;
  float sunShare = (sunLight.r + sunLight.g + sunLight.b) / max(light.r + light.g + light.b, 1e-4);
  fragColor = vec4(uColor.rgb * light + uEmissive, mix(uColor.a, sunShare, uKeepSunShare));
}
)";

// The vertex is pushed a little along its smooth normal just to find which way that points on the
// screen. The real shift is uOffset in that direction, multiplied by w to cancel the later
// perspective division, so the rim keeps its pixel width at any distance. A normal pointing
// straight at the camera gives almost no direction and is left unnormalised to avoid dividing by
// zero.
const char* OutlineVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 2) in vec3 aSmooth;
uniform mat4 uModelViewProjection;
uniform vec2 uOffset;   // the outline width in normalised device units, x and y
void main() {
  vec4 clip = uModelViewProjection * vec4(aPosition, 1.0);
  vec4 pushed = uModelViewProjection * vec4(aPosition + aSmooth * 0.01, 1.0);
  vec2 direction = pushed.xy / pushed.w - clip.xy / clip.w;
  float len = length(direction);
  if (len > 1e-6) direction /= len;
  clip.xy += direction * uOffset * clip.w;
  gl_Position = clip;
}
)";

// Needs positions alone, so it serves both the sprites and the shadow casters.
const char* FlatVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
uniform mat4 uModelViewProjection;
void main() { gl_Position = uModelViewProjection * vec4(aPosition, 1.0); }
)";

// Shared by the flat and the outline programs, so a change here shows in both.
const char* FlatFragment = R"(#version 330 core
uniform vec4 uColor;
out vec4 fragColor;
void main() { fragColor = uColor; }
)";

// Builds a square facing the camera from the camera's own right and up axes. Size is the full
// side: at size 2 the corners lie 1 unit from the centre along each axis.
const char* ParticleVertex = R"(#version 330 core
layout(location = 0) in vec3 aCentre;
layout(location = 1) in vec3 aCorner;   // xy: corner in [-1, 1], z: size
layout(location = 2) in vec4 aColor;
uniform mat4 uViewProjection;
uniform vec3 uRight;
uniform vec3 uUp;
out vec2 vCorner;
out vec4 vColor;
void main() {
  vCorner = aCorner.xy;
  vColor = aColor;
  vec3 world = aCentre + (uRight * aCorner.x + uUp * aCorner.y) * (0.5 * aCorner.z);
  gl_Position = uViewProjection * vec4(world, 1.0);
}
)";

// Cuts the square to a disc and fades its rim from 0.7 of the radius outwards; at 0.85 half the
// alpha is left.
const char* ParticleFragment = R"(#version 330 core
in vec2 vCorner;
in vec4 vColor;
out vec4 fragColor;
void main() {
  float r = length(vCorner);
  if (r > 1.0) discard;
  fragColor = vec4(vColor.rgb, vColor.a * (1.0 - smoothstep(0.7, 1.0, r)));
}
)";

// Lays the moving shapes' shadows onto the still picture: each pixel's point is found again from the
// picture's depth, looked up in the moving casters' map (the lit shader's four filtered
// comparisons, so their edges are as soft as the rest), and the sun's share of its light (kept in alpha) taken away where they shade it.
const char* StillShadowsFragment = R"(#version 330 core
uniform sampler2D uStillColor;
uniform highp sampler2D uStillDepth;
uniform sampler2DShadow uMovingShadow;
uniform mat4 uShadowFromScreen;  // (pixel / size, depth) in 0..1 to the sun's map coordinates
uniform vec2 uSize;
uniform float uShadowTexel;
out vec4 fragColor;
void main() {
  ivec2 pixel = ivec2(gl_FragCoord.xy);
  vec4 still = texelFetch(uStillColor, pixel, 0);
  float depth = texelFetch(uStillDepth, pixel, 0).r;
  vec4 point = uShadowFromScreen * vec4(gl_FragCoord.xy / uSize, depth, 1.0);
  vec3 map = point.xyz / point.w;
  float d = map.z - 0.001;
  float lit = texture(uMovingShadow, vec3(map.xy + vec2(-0.75, -0.75) * uShadowTexel, d));
  lit += texture(uMovingShadow, vec3(map.xy + vec2(0.75, -0.75) * uShadowTexel, d));
  lit += texture(uMovingShadow, vec3(map.xy + vec2(-0.75, 0.75) * uShadowTexel, d));
  lit += texture(uMovingShadow, vec3(map.xy + vec2(0.75, 0.75) * uShadowTexel, d));
  fragColor = vec4(still.rgb * (1.0 - still.a * (1.0 - 0.25 * lit)), 1.0);
}
)";

// glm stores matrices by column, as GL expects, hence no transpose.
void SetMatrix(GLint location, const Matrix4& m) { glUniformMatrix4fv(location, 1, GL_FALSE, glm::value_ptr(m)); }
void SetColor(GLint location, const Color& c) { glUniform4f(location, c.r, c.g, c.b, c.a); }

}  // namespace

// Compiles the two programs that nearly every frame needs; outline, particle and still-shadow
// programs wait until something uses them.
GlWorldPass::GlWorldPass()
    : _lit("lit", LitVertex, LitFragment),
      _flat("flat", FlatVertex, FlatFragment) {
  UploadMeshes();
  MakeShadowMap(_shadow);

  // The core profile refuses to draw without a vertex array bound, even when the shader takes no
  // attributes, as the screen-filling triangle does.
  glGenVertexArrays(1, &_emptyVao);
  glGenVertexArrays(1, &_particleVao);
  glGenBuffers(1, &_particleVbo);
  glBindVertexArray(_particleVao);
  // glVertexAttribPointer records the buffer bound at that moment, so this must come before the
  // attribute calls. DrawParticles can then refill the buffer without describing it again.
  glBindBuffer(GL_ARRAY_BUFFER, _particleVbo);
  // Ten floats a vertex: centre (3), corner and size (3), colour (4), at byte offsets 0, 12 and
  // 24. DrawParticles must write them in this order.
  const GLsizei stride = 10 * sizeof(float);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, nullptr);
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(3 * sizeof(float)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(6 * sizeof(float)));
  glBindVertexArray(0);
}

GlWorldPass::~GlWorldPass() {
  // Without a context there is nothing to free, and the GL calls below would have no context to
  // act on.
  if (!GlContextIsCurrent()) return;
  for (auto& m : _meshes) {
    glDeleteVertexArrays(1, &m.vao);
    glDeleteBuffers(1, &m.vbo);
    glDeleteBuffers(1, &m.ibo);
  }
  // The still and moving maps exist only once a still picture has been drawn, so their names may
  // be zero here.
  for (ShadowMap* map : {&_shadow, &_stillShadow, &_movingShadow}) {
    if (map->fbo) glDeleteFramebuffers(1, &map->fbo);
    if (map->texture) glDeleteTextures(1, &map->texture);
  }
  FreeStillPicture();
  glDeleteVertexArrays(1, &_emptyVao);
  glDeleteVertexArrays(1, &_particleVao);
  glDeleteBuffers(1, &_particleVbo);
}

// Makes a square depth texture that is both a render target and a comparison texture. It leaves
// framebuffer 0 bound, so callers must bind their own target again.
void GlWorldPass::MakeShadowMap(ShadowMap& map) {
  glGenTextures(1, &map.texture);
  glBindTexture(GL_TEXTURE_2D, map.texture);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, _shadowSize, _shadowSize, 0, GL_DEPTH_COMPONENT, GL_UNSIGNED_INT,
               nullptr);
  // Linear filtering on a comparison texture blends the results of four depth tests, which is what
  // softens the shadow edges. The default minifying filter would also demand mipmaps that this
  // texture lacks.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
#ifdef VELMORA_GLES
  // No border colour in GL ES 3.0: outside the map its edge texels answer (a difference only at its rim).
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
#else
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_BORDER);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_BORDER);
  // A border depth of 1 passes the less-or-equal test for points within the sun's depth range, so
  // they count as lit outside the map.
  const float farthest[4] = {1.0f, 1.0f, 1.0f, 1.0f};
  glTexParameterfv(GL_TEXTURE_2D, GL_TEXTURE_BORDER_COLOR, farthest);
#endif
  // Makes a lookup return the outcome of the depth test instead of the depth, as sampler2DShadow
  // requires.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
  glBindTexture(GL_TEXTURE_2D, 0);
  glGenFramebuffers(1, &map.fbo);
  glBindFramebuffer(GL_FRAMEBUFFER, map.fbo);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, map.texture, 0);
  // There is no colour attachment, so the draw and read buffers are set to none; otherwise the
  // framebuffer would be incomplete in GL 3.3.
  const GLenum noColour = GL_NONE;
  glDrawBuffers(1, &noColour);
  glReadBuffer(GL_NONE);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void GlWorldPass::UploadMeshes() {
  for (std::size_t slot = 0; slot < _meshes.size(); ++slot) {
    // Slots run through all the kinds at one detail before the next detail starts: slot
    // MeshKindCount is kind 0 at detail 1. Looking a mesh up must follow the same layout.
    const auto kind = static_cast<MeshKind>(slot % MeshKindCount);
    const auto detail = static_cast<MeshDetail>(slot / MeshKindCount);
    MeshData data = MeshData::Build(kind, detail);
    GpuMesh& m = _meshes[slot];
    glGenVertexArrays(1, &m.vao);
    glGenBuffers(1, &m.vbo);
    glGenBuffers(1, &m.ibo);
    glBindVertexArray(m.vao);
    glBindBuffer(GL_ARRAY_BUFFER, m.vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.vertices.size() * sizeof(MeshVertex)),
                 data.vertices.data(), GL_STATIC_DRAW);
    // The index buffer binding is stored in the vertex array, so it has to be made while m.vao is
    // bound; drawing then needs only the vertex array.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m.ibo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.indices.size() * sizeof(std::uint32_t)),
                 data.indices.data(), GL_STATIC_DRAW);
    const GLsizei stride = sizeof(MeshVertex);
    glEnableVertexAttribArray(0);
    // Locations 0, 1 and 2 must match the shaders: position for all of them, normal for the lit
    // one and smooth for the outline.
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(MeshVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(MeshVertex, normal)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(MeshVertex, smooth)));
    glBindVertexArray(0);
    m.indexCount = static_cast<GLsizei>(data.indices.size());
  }
}

namespace {

// Callers cast Part to int, so its values must keep to these numbers. For part 2 the middle test
// is false, which equals item.still exactly for moving meshes.
bool InPart(const MeshItem& item, int part) {  // part: 0 all, 1 still, 2 moving
  return part == 0 || (part == 1) == item.still;
}

// The shapes that enclose their inside: their faces turned away are hidden behind the rest of them,
// so they need not be drawn. Planes and quads are seen from both sides.
bool IsClosed(MeshKind kind) { return kind != MeshKind::Plane && kind != MeshKind::Quad; }

// A placement that mirrors the shape (an odd number of negative scales) turns its winding around.
bool Mirrors(const Matrix4& model) { return glm::determinant(glm::mat3(model)) < 0.0f; }

// Half the sides of the world box around a mesh (every mesh kind fits the unit box around its origin).
Vector3 HalfExtents(const Matrix4& model) {
  // Each world axis adds up what the three model axes contribute to it. A box scaled to (2, 1, 1)
  // and turned 90 degrees about y gives (0.5, 0.5, 1).
  return 0.5f * (glm::abs(Vector3(model[0])) + glm::abs(Vector3(model[1])) + glm::abs(Vector3(model[2])));
}

// The sum of the half axis lengths is at least the distance to the furthest corner, even for a
// skewed model. It is generous: an unscaled unit box gives 1.5 where the corner lies at 0.87.
float BoundingRadius(const Matrix4& model) {
  return 0.5f * (glm::length(Vector3(model[0])) + glm::length(Vector3(model[1])) + glm::length(Vector3(model[2])));
}

}  // namespace

void GlWorldPass::Draw(const SceneDrawList& scene, int width, int height) {
  _triangles = 0;
  _shadowTriangles = 0;
  // The kept picture pays off only while the camera stands: one that moves every frame would have it
  // drawn again every frame on top of the rest.
  const bool cameraStands = std::memcmp(&_lastView, &scene.camera.view, sizeof(Matrix4)) == 0 &&
                            std::memcmp(&_lastProjection, &scene.camera.projection, sizeof(Matrix4)) == 0;
  _lastView = scene.camera.view;
  _lastProjection = scene.camera.projection;
  const bool anyStill = cameraStands && std::any_of(scene.meshes.begin(), scene.meshes.end(), [](const MeshItem& m) { return m.still; });
  if (!scene.hasCamera || !anyStill) {  // else the still picture covers every pixel
    const Color& bg = scene.camera.background;
    glClearColor(bg.r, bg.g, bg.b, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  }
  if (!scene.hasCamera) return;

  GLint boundTarget = 0;
  glGetIntegerv(GL_FRAMEBUFFER_BINDING, &boundTarget);
  const auto target = static_cast<GLuint>(boundTarget);
  const Matrix4 viewProjection = scene.camera.projection * scene.camera.view;
  ChooseDetail(scene, viewProjection, height);

  // A camera that mirrors the world (the engine's cameras look along +z) turns the screen winding of
  // every triangle around: front faces then wind clockwise.
  const bool mirrored = glm::determinant(glm::mat3(scene.camera.view)) < 0.0f;
  if (anyStill) {
    DrawWithStillPicture(scene, viewProjection, mirrored, width, height, target);
  } else {
    Matrix4 lightViewProjection(1.0f);
    float lowestY = 0.0f;
    if (FitSun(scene, lightViewProjection, lowestY)) DrawCasters(scene, _shadow, lightViewProjection, Part::All, true);
    glBindFramebuffer(GL_FRAMEBUFFER, target);
    glViewport(0, 0, width, height);
    DrawMeshes(scene, viewProjection, mirrored, lightViewProjection, _shadow.texture, 0, Part::All, false);
  }
  glFrontFace(mirrored ? GL_CW : GL_CCW);
  DrawOutlines(scene, viewProjection, width, height);
  DrawSprites(scene, viewProjection);
  DrawParticles(scene, viewProjection);
  glBindVertexArray(0);
  glFrontFace(GL_CCW);
}

namespace {

// How many pixels a length of the world at `centre` covers on the screen, per unit: the projection's
// vertical scale over the distance (for an orthographic camera w is 1 and the scale is that of the view).
float PixelsPerUnit(const CameraView& camera, const Matrix4& viewProjection, const Vector3& centre, int height) {
  const float w = (viewProjection * Vector4(centre, 1.0f)).w;
  return w > 1e-4f ? std::abs(camera.projection[1][1]) * 0.5f * static_cast<float>(height) / w : 1e9f;
}

// The width of a shape's round part in the world: what its slices have to follow. A capsule is half
// as wide as the unit box; a sphere is round along every axis, the other round shapes around y.
float RoundWidth(MeshKind kind, const Matrix4& model) {
  const float x = glm::length(Vector3(model[0])), y = glm::length(Vector3(model[1])), z = glm::length(Vector3(model[2]));
  switch (kind) {
    case MeshKind::Sphere: return std::max({x, y, z});
    case MeshKind::Capsule: return 0.5f * std::max(x, z);
    case MeshKind::Cylinder:
    case MeshKind::Cone:
    case MeshKind::Torus: return std::max(x, z);
    default: return std::max({x, y, z});  // the same at every cut
  }
}

}  // namespace

// Round shapes are cut by how many pixels their round part covers across, so that the outline stays
// within about a pixel of the round one: eight slices under 20 pixels (eyes, hands, the food on a
// dish), twelve under 64 (a plate, a head, a body), sixteen above. A full belt carries over a hundred
// dishes of a handful of shapes each. Shapes under a dozen pixels from end to end are specks: they
// cast no shadow (it would be a few texels of the sun's map, mostly inside the shadow of what they sit on).
void GlWorldPass::ChooseDetail(const SceneDrawList& scene, const Matrix4& viewProjection, int height) {
  constexpr float CoarseBelowPixels = 20.0f, MediumBelowPixels = 64.0f, SpeckBelowPixels = 12.0f;
  _cut.clear();
  for (const MeshItem& item : scene.meshes) {
    const Matrix4& model = item.model;
    const float perUnit = PixelsPerUnit(scene.camera, viewProjection, Vector3(model[3]), height);
    const float round = RoundWidth(item.mesh, model) * perUnit;
    const float extent = std::max({glm::length(Vector3(model[0])), glm::length(Vector3(model[1])), glm::length(Vector3(model[2]))}) * perUnit;
    const MeshDetail detail = round < CoarseBelowPixels   ? MeshDetail::Coarse
                              : round < MediumBelowPixels ? MeshDetail::Medium
                                                          : MeshDetail::Fine;
    _cut.push_back({detail, extent < SpeckBelowPixels});
  }
}

// Fit an orthographic sun view around every shadow caster and the floor they stand on.
bool GlWorldPass::FitSun(const SceneDrawList& scene, Matrix4& lightViewProjection, float& lowestY) const {
  // Starts inside out, so the first mesh sets both corners.
  Vector3 lo(1e30f), hi(-1e30f);
  bool any = false;
  float bottom = 1e30f;
  for (const MeshItem& item : scene.meshes) {
    Vector3 centre(item.model[3]);
    // The radius depends on the axis lengths alone, so a mesh turning on the spot does not change
    // the bounds fitted here.
    float extent = BoundingRadius(item.model);
    lo = glm::min(lo, centre - Vector3(extent));
    hi = glm::max(hi, centre + Vector3(extent));
    // Uses the tighter box instead of the sphere, as this height decides how far
    // CollectShadowBoxes sweeps the shadows.
    bottom = std::min(bottom, centre.y - HalfExtents(item.model).y);
    any = true;
  }
  // With no meshes the output arguments stay untouched, so the caller's defaults hold.
  if (!any) return false;
  const Vector3 centre = 0.5f * (lo + hi);
  // Half the diagonal covers the bounds from any sun direction. Bounds of 6 by 2 by 3 have a
  // diagonal of 7, so the radius is 3.5, the eye stands 7 back and the scene lies between depths
  // 3.5 and 10.5 of the 14 available. The minimum of 0.5 keeps a tiny scene from collapsing the
  // view.
  const float radius = std::max(0.5f * glm::length(hi - lo), 0.5f);
  Vector3 direction = glm::normalize(scene.lightDirection);
  // For a sun almost straight up or down, the y axis would be parallel to the view and lookAt
  // could not build a sideways axis from it.
  Vector3 up = std::abs(direction.y) > 0.99f ? Vector3(0, 0, 1) : Vector3(0, 1, 0);
  Matrix4 view = glm::lookAt(centre - direction * (2.0f * radius), centre, up);
  Matrix4 projection = glm::ortho(-radius, radius, -radius, radius, 0.0f, 4.0f * radius);
  lightViewProjection = projection * view;
  lowestY = bottom;
  return true;
}

void GlWorldPass::DrawCasters(const SceneDrawList& scene, const ShadowMap& map, const Matrix4& lightViewProjection,
                              Part part, bool clear) {
  glBindFramebuffer(GL_FRAMEBUFFER, map.fbo);
  glViewport(0, 0, _shadowSize, _shadowSize);
  if (clear) glClear(GL_DEPTH_BUFFER_BIT);
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LESS);
  glDepthMask(GL_TRUE);
  glEnable(GL_POLYGON_OFFSET_FILL);
  glPolygonOffset(1.5f, 3.0f);
  // The flat program of the sprites: the sun's map has no colour to write, and a software GL then
  // compiles one vertex program for both (a few tens of milliseconds less before the first frame).
  _flat.Use();
  const GLint modelViewProjection = _flat.Uniform("uModelViewProjection");
  const int which = static_cast<int>(part);
  const int before = _triangles;
  for (std::size_t i = 0; i < scene.meshes.size(); ++i) {
    const MeshItem& item = scene.meshes[i];
    // Specks cast nothing (see ChooseDetail). The rest are cut coarse for the map: a shadow's outline
    // is blurred over a few texels anyway. The coarse cut lies inside the finer ones and the map's
    // depth is offset, so no shape shades itself.
    if (!item.castShadow || !InPart(item, which) || _cut[i].speck) continue;
    SetMatrix(modelViewProjection, lightViewProjection * item.model);
    // The sun's view never mirrors: only the shape's own placement can.
    Submit(Mesh(item.mesh, MeshDetail::Coarse), IsClosed(item.mesh), Mirrors(item.model));
  }
  glDisable(GL_CULL_FACE);
  glFrontFace(GL_CCW);
  glDisable(GL_POLYGON_OFFSET_FILL);
  _shadowTriangles += _triangles - before;
}

// Draws one mesh and counts its triangles. `backwards`: the placement and the camera wind it the other
// way round, so its front faces (which the lit program tells from the back of a plane) are clockwise.
// A closed shape is drawn without its faces turned away.
void GlWorldPass::Submit(const GpuMesh& m, bool closed, bool backwards) {
  glFrontFace(backwards ? GL_CW : GL_CCW);
  if (closed) {
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
  } else {
    glDisable(GL_CULL_FACE);
  }
  glBindVertexArray(m.vao);
  glDrawElements(GL_TRIANGLES, m.indexCount, GL_UNSIGNED_INT, nullptr);
  _triangles += m.indexCount / 3;
}

// A frame over the kept still picture: draw the moving casters into their map (once: the lit meshes
// read it beside the still casters' map), copy the picture with its depth, give the moving casters'
// shadows to the still surfaces they reach, then draw the moving meshes.
void GlWorldPass::DrawWithStillPicture(const SceneDrawList& scene, const Matrix4& viewProjection, bool mirrored,
                                       int width, int height, GLuint target) {
  if (!StillPictureFits(scene, width, height)) DrawStillPicture(scene, viewProjection, mirrored, width, height);
  const Matrix4& lightViewProjection = _still.lightViewProjection;
  DrawCasters(scene, _movingShadow, lightViewProjection, Part::Moving, true);

  glBindFramebuffer(GL_READ_FRAMEBUFFER, _still.fbo);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, target);
  glBlitFramebuffer(0, 0, width, height, 0, 0, width, height, GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT, GL_NEAREST);
  glBindFramebuffer(GL_FRAMEBUFFER, target);
  glViewport(0, 0, width, height);
  ShadeStillPicture(scene, viewProjection, width, height);
  DrawMeshes(scene, viewProjection, mirrored, lightViewProjection, _stillShadow.texture, _movingShadow.texture,
             Part::Moving, false);
}

// Compares everything the picture was made from, bit by bit, so the smallest camera change renews
// it. The meshes themselves are not compared: a change to a still mesh is noticed through
// scene.stillVersion.
bool GlWorldPass::StillPictureFits(const SceneDrawList& scene, int width, int height) const {
  const auto same = [](const auto& a, const auto& b) { return std::memcmp(&a, &b, sizeof(a)) == 0; };
  return _still.drawn && _still.width == width && _still.height == height && _still.version == scene.stillVersion &&
         same(_still.view, scene.camera.view) && same(_still.projection, scene.camera.projection) &&
         same(_still.light, scene.lightDirection) && same(_still.background, scene.camera.background);
}

void GlWorldPass::MakeStillPicture(int width, int height) {
  // Resets _still as well, so the new size has to be stored after it.
  FreeStillPicture();
  _still.width = width;
  _still.height = height;
  glGenTextures(1, &_still.color);
  glBindTexture(GL_TEXTURE_2D, _still.color);
  // The alpha channel is needed for the sun's share of the light, not for transparency.
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
  glGenTextures(1, &_still.depth);
  glBindTexture(GL_TEXTURE_2D, _still.depth);
  // A texture and not a renderbuffer, because the still-shadows shader reads the depth back to
  // find each pixel's point.
  glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, width, height, 0, GL_DEPTH_COMPONENT, GL_UNSIGNED_INT, nullptr);
  for (GLuint texture : {_still.color, _still.depth}) {
    glBindTexture(GL_TEXTURE_2D, texture);
    // Picture and frame match pixel for pixel, and blending depths or sun shares across an edge
    // would give values belonging to neither surface.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);
  }
  glBindTexture(GL_TEXTURE_2D, 0);
  glGenFramebuffers(1, &_still.fbo);
  glBindFramebuffer(GL_FRAMEBUFFER, _still.fbo);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _still.color, 0);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, _still.depth, 0);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

// Harmless when there is no picture. Resetting the struct also clears its drawn flag and kept
// camera, so an old match cannot survive the textures.
void GlWorldPass::FreeStillPicture() {
  if (_still.fbo) glDeleteFramebuffers(1, &_still.fbo);
  if (_still.color) glDeleteTextures(1, &_still.color);
  if (_still.depth) glDeleteTextures(1, &_still.depth);
  _still = StillPicture{};
}

void GlWorldPass::DrawStillPicture(const SceneDrawList& scene, const Matrix4& viewProjection, bool mirrored, int width,
                                   int height) {
  if (_still.width != width || _still.height != height || !_still.fbo) MakeStillPicture(width, height);
  if (!_stillShadow.fbo) {
    MakeShadowMap(_stillShadow);
    MakeShadowMap(_movingShadow);
  }
  // The sun is fitted around everything there is now, moving things included, and kept with the
  // picture, so the still casters' map stays good for the moving ones' frames.
  FitSun(scene, _still.lightViewProjection, _still.lowestY);
  DrawCasters(scene, _stillShadow, _still.lightViewProjection, Part::Still, true);
  glBindFramebuffer(GL_FRAMEBUFFER, _still.fbo);
  glViewport(0, 0, width, height);
  const Color& bg = scene.camera.background;
  glClearColor(bg.r, bg.g, bg.b, 0.0f);  // the sky takes no shadow
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  DrawMeshes(scene, viewProjection, mirrored, _still.lightViewProjection, _stillShadow.texture, 0, Part::Still, true);
  _still.drawn = true;
  _still.version = scene.stillVersion;
  _still.view = scene.camera.view;
  _still.projection = scene.camera.projection;
  _still.light = scene.lightDirection;
  _still.background = scene.camera.background;
}

// The screen boxes the moving casters' shadows can fall in: each caster's world box swept along
// the sun down to the bottom of the scene, as a box in pixels; boxes that meet are joined.
void GlWorldPass::CollectShadowBoxes(const SceneDrawList& scene, const Matrix4& viewProjection, int width, int height) {
  _boxes.clear();
  const Vector3 sun = glm::normalize(scene.lightDirection);
  // The floor of 0.05 keeps a level or rising sun from dividing by zero or sweeping the wrong way.
  const float down = std::max(-sun.y, 0.05f);
  for (const MeshItem& item : scene.meshes) {
    if (item.still || !item.castShadow) continue;
    const Vector3 top(item.model[3]);
    const Vector3 half = HalfExtents(item.model);
    // Here top is the caster's centre, and it slides along the sun until the box's upper face
    // reaches the lowest point. With a centre height of 1, half height 0.5, lowest 0 and sun (0.6,
    // -0.8, 0), the drop of 1.5 over 0.8 gives a path of 1.875, ending 1.125 along x and 1.5 down.
    const Vector3 bottom = top + sun * (std::max(top.y + half.y - _still.lowestY, 0.0f) / down);
    const Vector3 lo = glm::min(top, bottom) - half, hi = glm::max(top, bottom) + half;
    Vector2 a(1e30f), b(-1e30f);
    bool behind = false;
    for (int corner = 0; corner < 8 && !behind; ++corner) {
      // The three bits of corner pick the low or high side on x, y and z: corner 5 is high x, low
      // y, high z.
      const Vector3 p((corner & 1) ? hi.x : lo.x, (corner & 2) ? hi.y : lo.y, (corner & 4) ? hi.z : lo.z);
      const Vector4 clip = viewProjection * Vector4(p, 1.0f);
      // Behind the camera the division by w gives no usable screen position, so the whole frame is
      // shaded for this caster.
      if (clip.w <= 1e-4f) {
        behind = true;
        break;
      }
      const Vector2 pixel = (Vector2(clip) / clip.w * 0.5f + 0.5f) * Vector2(width, height);
      a = glm::min(a, pixel);
      b = glm::max(b, pixel);
    }
    ScreenBox box{0, 0, width, height};
    if (!behind) {
      // Two spare pixels on each side allow for rounding and the soft rim, and the box is then cut
      // to the frame. Rows count from the bottom, as glScissor expects.
      box = {std::max(0, static_cast<int>(std::floor(a.x)) - 2), std::max(0, static_cast<int>(std::floor(a.y)) - 2),
             std::min(width, static_cast<int>(std::ceil(b.x)) + 2), std::min(height, static_cast<int>(std::ceil(b.y)) + 2)};
    }
    // A box wholly outside the frame comes out empty or inside out after the cut and is dropped.
    if (box.x0 < box.x1 && box.y0 < box.y1) _boxes.push_back(box);
  }
  // Join boxes that overlap where their joint box is no bigger than the two apart: fewer pixels shaded
  // twice over (the result is the same, the work is not), without covering what neither needs.
  const auto area = [](const ScreenBox& b) { return static_cast<long long>(b.x1 - b.x0) * (b.y1 - b.y0); };
  // A joined box may now meet one that was passed over before, so the search repeats until a round
  // joins nothing. Each join removes a box, so it ends.
  for (bool joined = true; joined;) {
    joined = false;
    for (std::size_t i = 0; i < _boxes.size(); ++i) {
      for (std::size_t j = i + 1; j < _boxes.size(); ++j) {
        const ScreenBox& p = _boxes[i];
        const ScreenBox& q = _boxes[j];
        if (p.x0 >= q.x1 || q.x0 >= p.x1 || p.y0 >= q.y1 || q.y0 >= p.y1) continue;
        const ScreenBox both{std::min(p.x0, q.x0), std::min(p.y0, q.y0), std::max(p.x1, q.x1), std::max(p.y1, q.y1)};
        // Two 10 by 10 boxes 5 apart in x join into 150 pixels, less than their 200. Shifted by 5
        // in both x and y, they would need 225 and stay apart.
        if (area(both) > area(p) + area(q)) continue;
        _boxes[i] = both;
        // The last box fills the gap, and stepping j back makes sure that it is tested as well.
        _boxes[j] = _boxes.back();
        _boxes.pop_back();
        joined = true;
        --j;
      }
    }
  }
}

void GlWorldPass::ShadeStillPicture(const SceneDrawList& scene, const Matrix4& viewProjection, int width, int height) {
  CollectShadowBoxes(scene, viewProjection, width, height);
  if (_boxes.empty()) return;
  if (!_stillShadows.id()) {
    _stillShadows = GlProgram("still shadows", FullScreenTriangleVertex, StillShadowsFragment);
    _stillShadows.Use();
    glUniform1i(_stillShadows.Uniform("uStillColor"), 0);
    glUniform1i(_stillShadows.Uniform("uStillDepth"), 1);
    glUniform1i(_stillShadows.Uniform("uMovingShadow"), 2);
  }
  // Pixel (0..1) and depth to the sun's map: back through the camera to the world, then the sun.
  const Matrix4 fromScreen = glm::translate(Matrix4(1.0f), Vector3(-1.0f)) * glm::scale(Matrix4(1.0f), Vector3(2.0f));
  const Matrix4 toMap = glm::translate(Matrix4(1.0f), Vector3(0.5f)) * glm::scale(Matrix4(1.0f), Vector3(0.5f));
  const Matrix4 shadowFromScreen = toMap * _still.lightViewProjection * glm::inverse(viewProjection) * fromScreen;
  glDisable(GL_DEPTH_TEST);
  glDepthMask(GL_FALSE);
  glDisable(GL_BLEND);
  glDisable(GL_CULL_FACE);
  _stillShadows.Use();
  SetMatrix(_stillShadows.Uniform("uShadowFromScreen"), shadowFromScreen);
  glUniform2f(_stillShadows.Uniform("uSize"), static_cast<float>(width), static_cast<float>(height));
  glUniform1f(_stillShadows.Uniform("uShadowTexel"), 1.0f / static_cast<float>(_shadowSize));
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, _still.color);
  glActiveTexture(GL_TEXTURE1);
  glBindTexture(GL_TEXTURE_2D, _still.depth);
  glActiveTexture(GL_TEXTURE2);
  glBindTexture(GL_TEXTURE_2D, _movingShadow.texture);
  glBindVertexArray(_emptyVao);
  glEnable(GL_SCISSOR_TEST);
  for (const ScreenBox& box : _boxes) {
    glScissor(box.x0, box.y0, box.x1 - box.x0, box.y1 - box.y0);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    ++_triangles;
  }
  glDisable(GL_SCISSOR_TEST);
  glBindTexture(GL_TEXTURE_2D, 0);
  glActiveTexture(GL_TEXTURE1);
  glBindTexture(GL_TEXTURE_2D, 0);
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, 0);
  glDepthMask(GL_TRUE);
}

// Nearest first, by the far side of each mesh's bounding sphere: what is drawn later fails the depth
// test where it is hidden and skips its lighting there, and the floor and walls, whose far side lies
// far off, come last.
void GlWorldPass::OrderNearFirst(const SceneDrawList& scene, Part part) {
  _meshOrder.clear();
  const int which = static_cast<int>(part);
  for (int i = 0; i < static_cast<int>(scene.meshes.size()); ++i) {
    const MeshItem& item = scene.meshes[static_cast<std::size_t>(i)];
    if (!InPart(item, which)) continue;
    // A small mesh 5 away with radius 0.5 gets 5.5, while a floor centred 3 away with radius 10
    // gets 13 and is drawn after it. The index comes second, so equal distances sort the same way
    // every frame.
    _meshOrder.emplace_back(glm::distance(Vector3(item.model[3]), scene.camera.position) + BoundingRadius(item.model), i);
  }
  std::sort(_meshOrder.begin(), _meshOrder.end());
}

void GlWorldPass::DrawMeshes(const SceneDrawList& scene, const Matrix4& viewProjection, bool mirrored,
                             const Matrix4& lightViewProjection, GLuint shadowTexture, GLuint movingShadowTexture,
                             Part part, bool keepSunShare) {
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LESS);
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
  _lit.Use();
  SetMatrix(_lit.Uniform("uViewProjection"), viewProjection);
  SetMatrix(_lit.Uniform("uLightViewProjection"), lightViewProjection);
  Vector3 d = glm::normalize(scene.lightDirection);
  glUniform3f(_lit.Uniform("uLightDirection"), d.x, d.y, d.z);
  // Both samplers always have a depth map to compare with (a browser's GL refuses to draw otherwise),
  // the same one twice when there is only one.
  glActiveTexture(GL_TEXTURE1);
  glBindTexture(GL_TEXTURE_2D, movingShadowTexture ? movingShadowTexture : shadowTexture);
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, shadowTexture);
  glUniform1i(_lit.Uniform("uShadowMap"), 0);
  glUniform1i(_lit.Uniform("uMovingShadowMap"), 1);
  glUniform1f(_lit.Uniform("uTwoMaps"), movingShadowTexture ? 1.0f : 0.0f);
  glUniform1f(_lit.Uniform("uShadowTexel"), 1.0f / static_cast<float>(_shadowSize));
  glUniform1f(_lit.Uniform("uKeepSunShare"), keepSunShare ? 1.0f : 0.0f);
  const GLint model = _lit.Uniform("uModel"), normal = _lit.Uniform("uNormalMatrix");
  const GLint color = _lit.Uniform("uColor"), emissive = _lit.Uniform("uEmissive");
  OrderNearFirst(scene, part);
  for (const auto& [key, index] : _meshOrder) {
    const MeshItem& item = scene.meshes[static_cast<std::size_t>(index)];
    const GpuMesh& m = Mesh(item.mesh, _cut[static_cast<std::size_t>(index)].detail);
    SetMatrix(model, item.model);
    glm::mat3 normalMatrix = glm::inverseTranspose(glm::mat3(item.model));
    glUniformMatrix3fv(normal, 1, GL_FALSE, glm::value_ptr(normalMatrix));
    SetColor(color, item.color);
    glUniform3f(emissive, item.emissive.r, item.emissive.g, item.emissive.b);
    Submit(m, IsClosed(item.mesh), mirrored != Mirrors(item.model));
  }
  glDisable(GL_CULL_FACE);
  glFrontFace(GL_CCW);
  glActiveTexture(GL_TEXTURE1);
  glBindTexture(GL_TEXTURE_2D, 0);
  glActiveTexture(GL_TEXTURE0);
}

void GlWorldPass::DrawOutlines(const SceneDrawList& scene, const Matrix4& viewProjection, int width, int height) {
  if (scene.outlines.empty()) return;
  // Only the back faces of the pushed-out shape: the mesh itself hides them except around its rim.
  glEnable(GL_CULL_FACE);
  // Which faces count as front follows the winding Draw set for the camera; without that, a
  // mirrored camera would fill the shape instead of rimming it.
  glCullFace(GL_FRONT);
  // Made when first needed, as the particles' program: a floor without them starts sooner.
  if (!_outline.id()) _outline = GlProgram("outline", OutlineVertex, FlatFragment);
  _outline.Use();
  const GLint mvp = _outline.Uniform("uModelViewProjection"), offset = _outline.Uniform("uOffset");
  const GLint color = _outline.Uniform("uColor");
  // Outline widths are given for a frame 1080 pixels wide and shrink or grow with it.
  const float frameScale = static_cast<float>(width) / 1080.0f;
  for (const OutlineItem& item : scene.outlines) {
    const GpuMesh& m = Mesh(item.mesh);
    SetMatrix(mvp, viewProjection * item.model);
    float pixels = item.width * frameScale;
    // Device units span 2 across the frame, hence the factor. A width of 4 on a frame 540 wide is
    // 2 pixels, or 4/540 in x.
    glUniform2f(offset, 2.0f * pixels / static_cast<float>(width), 2.0f * pixels / static_cast<float>(height));
    SetColor(color, item.color);
    glBindVertexArray(m.vao);
    glDrawElements(GL_TRIANGLES, m.indexCount, GL_UNSIGNED_INT, nullptr);
    _triangles += m.indexCount / 3;
  }
  // Culling goes off again, since sprites and particles are drawn after this with no cull setting
  // of their own.
  glCullFace(GL_BACK);
  glDisable(GL_CULL_FACE);
}

void GlWorldPass::DrawSprites(const SceneDrawList& scene, const Matrix4& viewProjection) {
  if (scene.sprites.empty()) return;
  _spriteOrder.clear();
  for (int i = 0; i < static_cast<int>(scene.sprites.size()); ++i) _spriteOrder.push_back(i);
  // Ties keep the gathering order (std::stable_sort would take a buffer from the heap every frame).
  std::sort(_spriteOrder.begin(), _spriteOrder.end(), [&](int a, int b) {
    int oa = scene.sprites[static_cast<std::size_t>(a)].sortingOrder;
    int ob = scene.sprites[static_cast<std::size_t>(b)].sortingOrder;
    return oa != ob ? oa < ob : a < b;
  });
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  glDepthMask(GL_FALSE);
  _flat.Use();
  const GLint mvp = _flat.Uniform("uModelViewProjection"), color = _flat.Uniform("uColor");
  const GpuMesh& quad = Mesh(MeshKind::Quad);
  glBindVertexArray(quad.vao);
  for (int index : _spriteOrder) {
    const SpriteItem& item = scene.sprites[static_cast<std::size_t>(index)];
    SetMatrix(mvp, viewProjection * item.model);
    SetColor(color, item.color);
    glDrawElements(GL_TRIANGLES, quad.indexCount, GL_UNSIGNED_INT, nullptr);
    _triangles += quad.indexCount / 3;
  }
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
}

void GlWorldPass::DrawParticles(const SceneDrawList& scene, const Matrix4& viewProjection) {
  if (scene.particles.empty()) return;
  static const float corners[6][2] = {{-1, -1}, {1, -1}, {1, 1}, {-1, -1}, {1, 1}, {-1, 1}};
  _particleVertices.clear();
  for (const ParticleItem& p : scene.particles) {
    for (const auto& c : corners) {
      _particleVertices.insert(_particleVertices.end(), {p.position.x, p.position.y, p.position.z, c[0], c[1], p.size,
                                                         p.color.r, p.color.g, p.color.b, p.color.a});
    }
  }
  glBindBuffer(GL_ARRAY_BUFFER, _particleVbo);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(_particleVertices.size() * sizeof(float)),
               _particleVertices.data(), GL_STREAM_DRAW);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  glDepthMask(GL_FALSE);
  if (!_particle.id()) _particle = GlProgram("particle", ParticleVertex, ParticleFragment);
  _particle.Use();
  SetMatrix(_particle.Uniform("uViewProjection"), viewProjection);
  // The camera's right and up axes in the world: the rows of the view matrix.
  const Matrix4& v = scene.camera.view;
  glUniform3f(_particle.Uniform("uRight"), v[0][0], v[1][0], v[2][0]);
  glUniform3f(_particle.Uniform("uUp"), v[0][1], v[1][1], v[2][1]);
  glBindVertexArray(_particleVao);
  glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(scene.particles.size() * 6));
  _triangles += static_cast<int>(scene.particles.size() * 2);
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
}

}  // namespace Platform

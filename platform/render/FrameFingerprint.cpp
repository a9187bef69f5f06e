/*
 * Folds two draw lists into one 64-bit number by running their fields through a byte hash in a
 * fixed order. Each step depends on the hash so far, so the order of the items counts as well as
 * their values. A list's size goes in before its items, and overlay elements are reached through
 * `order`, so the digest follows drawing order and ignores elements that `order` does not name.
 */
#include "platform/render/FrameFingerprint.h"

#include <cstring>
#include <string>

namespace Platform {
namespace {

// FNV-1a over the values themselves, field by field (structs have padding whose bytes mean nothing).
class Digest {
public:
  void Bytes(const void* data, std::size_t size) {
    const auto* p = static_cast<const unsigned char*>(data);
    for (std::size_t i = 0; i < size; ++i) _h = (_h ^ p[i]) * 1099511628211ull;
  }
  // Hashes the object's own bytes, so T must have no padding, and a pointer would count by its
  // address rather than by what it points to.
  template <class T> void Value(const T& v) { Bytes(&v, sizeof(T)); }
  void Vec(const Vector2& v) { Value(v.x), Value(v.y); }
  void Vec(const Vector3& v) { Value(v.x), Value(v.y), Value(v.z); }
  void Vec(const Vector4& v) { Value(v.x), Value(v.y), Value(v.z), Value(v.w); }
  void Mat(const Matrix4& m) {
    for (int c = 0; c < 4; ++c) Vec(m[c]);
  }
  std::uint64_t value() const { return _h; }

private:
  std::uint64_t _h = 14695981039346656037ull;
};

}  // namespace

std::uint64_t FrameFingerprint(const SceneDrawList& scene, const OverlayDrawList& overlay) {
  Digest d;
  d.Value(scene.hasCamera);
  // Without a camera these fields are skipped, so leftover camera values cannot change the digest.
  if (scene.hasCamera) {
    d.Mat(scene.camera.view);
    d.Mat(scene.camera.projection);
    d.Vec(scene.camera.position);
    d.Vec(scene.camera.background);
  }
  d.Vec(scene.lightDirection);
  d.Value(scene.meshes.size());
  for (const MeshItem& m : scene.meshes) {
    d.Value(m.mesh);
    d.Mat(m.model);
    d.Vec(m.color);
    d.Vec(m.emissive);
    d.Value(m.castShadow);
  }
  d.Value(scene.outlines.size());
  for (const OutlineItem& o : scene.outlines) {
    d.Value(o.mesh);
    d.Mat(o.model);
    d.Vec(o.color);
    d.Value(o.width);
  }
  d.Value(scene.sprites.size());
  for (const SpriteItem& s : scene.sprites) {
    d.Mat(s.model);
    d.Vec(s.color);
    d.Value(s.sortingOrder);
  }
  d.Value(scene.particles.size());
  for (const ParticleItem& p : scene.particles) {
    d.Vec(p.position);
    d.Value(p.size);
    d.Vec(p.color);
  }
  d.Value(overlay.order.size());
  for (const OverlayDrawList::Entry& e : overlay.order) {
    d.Value(e.kind);
    if (e.kind == OverlayDrawList::Kind::Quad) {
      // The index only finds the element and is not hashed: the same quad stored at another
      // position gives the same digest.
      const OverlayQuad& q = overlay.quads[static_cast<std::size_t>(e.index)];
      for (const Vector2& c : q.corners) d.Vec(c);
      d.Vec(q.color);
      d.Value(q.sprite);
      d.Value(q.fill);
      d.Value(q.fillAmount);
      d.Value(q.fillOrigin);
      d.Value(q.clockwise);
    } else {
      const OverlayText& t = overlay.texts[static_cast<std::size_t>(e.index)];
      d.Vec(t.origin);
      d.Vec(t.size);
      d.Value(t.pixelSize);
      d.Vec(t.color);
      d.Value(t.align);
      d.Value(t.bold);
      // A null text and an empty one both count as length 0. Hashing the length first keeps the
      // end of a text from being taken for the fields that follow.
      const std::size_t length = t.text ? t.text->size() : 0;
      d.Value(length);
      if (length) d.Bytes(t.text->data(), length);
    }
  }
  return d.value();
}

}  // namespace Platform

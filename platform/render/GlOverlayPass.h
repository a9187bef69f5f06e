#pragma once
// GlOverlayPass: draws an OverlayDrawList on top of the frame: tinted quads, sprites, radial fills and
// text, batched by texture in drawing order. Needs a current context.
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "platform/render/FontCache.h"
#include "platform/render/GlProgram.h"
#include "platform/render/OverlayDrawList.h"
#include "platform/render/PngFile.h"
#include "platform/render/TextLayout.h"

namespace Platform {

class GlOverlayPass {
public:
  explicit GlOverlayPass(FontCache& fonts);
  ~GlOverlayPass();
  GlOverlayPass(const GlOverlayPass&) = delete;
  GlOverlayPass& operator=(const GlOverlayPass&) = delete;

  void Draw(const OverlayDrawList& overlay, int width, int height);
  int trianglesLastFrame() const { return _triangles; }  // of the last Draw

private:
  struct Texture {
    GLuint id = 0;
    std::uint32_t revision = 0;
  };
  GLuint SpriteTexture(int sprite);
  static void UploadSprite(GLuint texture, const Bitmap& image);
  GLuint AtlasTexture(GlyphAtlas& atlas);
  void Flush();
  void Switch(GLuint texture);
  void PushQuad(const Vector2 corners[4], Vector2 uvMin, Vector2 uvMax, const Color& color, const Vector4& fill);
  void AddText(const OverlayText& text);

  FontCache& _fonts;
  TextLayout _layout;
  GlProgram _program;
  GLuint _vao = 0, _vbo = 0, _white = 0;
  GLuint _bound = 0;
  int _triangles = 0;
  std::vector<float> _vertices;      // the batch being built, reused
  std::vector<std::uint8_t> _atlasPixels;  // a glyph atlas as RGBA, reused for each upload
  std::vector<GlyphQuad> _glyphs;    // reused
  std::unordered_map<int, Texture> _sprites;
  std::unordered_map<const GlyphAtlas*, Texture> _atlases;
};

}  // namespace Platform

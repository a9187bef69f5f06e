/*
 * Turns an overlay's ordered list of quads and texts into textured triangles, in one draw call for
 * each run of neighbouring elements that share a texture. Draw walks the list; each element first
 * gets its texture, then passes it to Switch, which sends the waiting batch if the texture
 * differs, and PushQuad appends vertices to that batch. Sprite and glyph textures are kept between
 * frames and uploaded again when their revision changes. Elements are blended in list order, so
 * batches must not be reordered to save draw calls.
 */
#include "platform/render/GlOverlayPass.h"

#include <stb_image_resize.h>

#include "platform/render/GlContextCheck.h"
#include "platform/render/Mipmaps.h"
#include "platform/render/SpriteLibrary.h"

namespace Platform {
namespace {

// Doubles from 1 until n is reached: 100 gives 128, 64 stays 64, and zero or less gives 1.
int NextPowerOfTwo(int n) {
  int p = 1;
  while (p < n) p *= 2;
  return p;
}

// `image` itself when both its sides are powers of two, else `resized`, resampled up to the next ones.
const Bitmap& PowerOfTwo(const Bitmap& image, Bitmap& resized) {
  // The result refers to one of the two arguments, so both must outlive its use. A 100 by 60 image
  // becomes 128 by 64, which takes 32768 bytes.
  const int w = NextPowerOfTwo(image.width), h = NextPowerOfTwo(image.height);
  if (w == image.width && h == image.height) return image;
  resized.width = w;
  resized.height = h;
  resized.rgba.resize(static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4);
  // The zero strides mean tightly packed rows. Channel 3 is named as alpha so that colours are
  // weighted by it, and the colour of transparent pixels does not bleed into the edges.
  stbir_resize_uint8_generic(image.rgba.data(), image.width, image.height, 0, resized.rgba.data(), w, h, 0, 4, 3, 0,
                             STBIR_EDGE_CLAMP, STBIR_FILTER_DEFAULT, STBIR_COLORSPACE_LINEAR, nullptr);
  return resized;
}

// Maps frame pixels to clip space: in a frame 800 wide, x = 200 becomes 200 / 800 * 2 - 1 = -0.5.
const char* OverlayVertex = R"(#version 330 core
layout(location = 0) in vec2 aPosition;  // frame pixels, origin bottom left
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec2 aLocal;     // position inside the element, 0..1
layout(location = 4) in vec4 aFill;      // amount, method (0 none, 1 horizontal, 2 vertical, 3 radial), origin, clockwise
uniform vec2 uFrame;
out vec2 vUv;
out vec4 vColor;
out vec2 vLocal;
out vec4 vFill;
void main() {
  vUv = aUv;
  vColor = aColor;
  vLocal = aLocal;
  vFill = aFill;
  gl_Position = vec4(aPosition / uFrame * 2.0 - 1.0, 0.0, 1.0);
}
)";

// Cuts a partly filled element by discarding the pixels whose share exceeds the fill amount. In a
// radial fill from origin 2 (the top), the middle of the right edge has a turn of 0.25, so
// clockwise it shows from an amount of 0.25; counter-clockwise its share is 0.75. Method and
// origin arrive as floats, hence the rounding by 0.5.
const char* OverlayFragment = R"(#version 330 core
in vec2 vUv;
in vec4 vColor;
in vec2 vLocal;
in vec4 vFill;
uniform sampler2D uTexture;
out vec4 fragColor;
void main() {
  int method = int(vFill.y + 0.5);
  int origin = int(vFill.z + 0.5);
  float share = 0.0;  // where this point lies along the fill, 0..1
  if (method == 1) {
    share = origin == 1 ? 1.0 - vLocal.x : vLocal.x;
  } else if (method == 2) {
    share = origin == 1 ? 1.0 - vLocal.y : vLocal.y;
  } else if (method == 3) {
    // The turn from the top, clockwise, then measured from the origin's side.
    vec2 d = vLocal - 0.5;
    float turn = atan(d.x, d.y) / 6.28318530718;
    float start = origin == 0 ? 0.5 : origin == 1 ? 0.25 : origin == 2 ? 0.0 : 0.75;
    share = fract(turn - start + 1.0);
    if (vFill.w < 0.5) share = fract(1.0 - share);
  }
  if (method != 0 && share > vFill.x) discard;
  fragColor = texture(uTexture, vUv) * vColor;
}
)";

// The sum of the attribute sizes, 2 + 2 + 4 + 2 + 4. The shader's inputs, the sizes in the
// constructor and the order of values in PushQuad must change together with it.
constexpr int FloatsPerVertex = 14;

}  // namespace

GlOverlayPass::GlOverlayPass(FontCache& fonts) : _fonts(fonts), _program("overlay", OverlayVertex, OverlayFragment) {
  glGenVertexArrays(1, &_vao);
  glGenBuffers(1, &_vbo);
  glBindVertexArray(_vao);
  // Must be bound before the attribute pointers are set, because the vertex array records the
  // buffer bound at that moment.
  glBindBuffer(GL_ARRAY_BUFFER, _vbo);
  const GLsizei stride = FloatsPerVertex * sizeof(float);
  const int sizes[5] = {2, 2, 4, 2, 4};
  // Counted in floats; the five attributes start at 0, 2, 4, 8 and 10.
  int offset = 0;
  for (int i = 0; i < 5; ++i) {
    glEnableVertexAttribArray(static_cast<GLuint>(i));
    glVertexAttribPointer(static_cast<GLuint>(i), sizes[i], GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(static_cast<std::size_t>(offset) * sizeof(float)));
    offset += sizes[i];
  }
  glBindVertexArray(0);

  // Plain quads sample a white image set up exactly as the sprites are (size a power of two, a
  // mipmap level, the same filters): a software GL compiles a variant of the shader for each
  // different kind of texture it meets, and each took tens of milliseconds of the first frame.
  const Bitmap white{2, 2, std::vector<std::uint8_t>(16, 255)};
  glGenTextures(1, &_white);
  UploadSprite(_white, white);
}

GlOverlayPass::~GlOverlayPass() {
  if (!GlContextIsCurrent()) return;
  glDeleteVertexArrays(1, &_vao);
  glDeleteBuffers(1, &_vbo);
  glDeleteTextures(1, &_white);
  for (auto& [id, t] : _sprites) glDeleteTextures(1, &t.id);
  for (auto& [atlas, t] : _atlases) glDeleteTextures(1, &t.id);
}

// A sprite seen for the first time gets an entry with id 0, so the id is tested as well as the
// revision. A changed sprite is uploaded into the same texture name.
GLuint GlOverlayPass::SpriteTexture(int sprite) {
  Texture& t = _sprites[sprite];
  std::uint32_t revision = SpriteLibrary::Revision(sprite);
  if (t.id != 0 && t.revision == revision) return t.id;
  if (t.id == 0) glGenTextures(1, &t.id);
  UploadSprite(t.id, SpriteLibrary::Get(sprite));
  t.revision = revision;
  return t.id;
}

void GlOverlayPass::UploadSprite(GLuint texture, const Bitmap& given) {
  Bitmap resized;
  const Bitmap& image = PowerOfTwo(given, resized);
  glBindTexture(GL_TEXTURE_2D, texture);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, image.width, image.height, 0, GL_RGBA, GL_UNSIGNED_BYTE, image.rgba.data());
  const std::vector<Bitmap> levels = MipChain(image);
  for (std::size_t i = 0; i < levels.size(); ++i) {
    glTexImage2D(GL_TEXTURE_2D, static_cast<GLint>(i + 1), GL_RGBA8, levels[i].width, levels[i].height, 0, GL_RGBA,
                 GL_UNSIGNED_BYTE, levels[i].rgba.data());
  }
  // Limits sampling to the levels uploaded here; the mipmapped filter would otherwise need a chain
  // down to 1 by 1 for the texture to be complete.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, static_cast<GLint>(levels.size()));
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

// Textures are keyed by the atlas's address, so an atlas must stay where it is while this pass
// uses it.
GLuint GlOverlayPass::AtlasTexture(GlyphAtlas& atlas) {
  Texture& t = _atlases[&atlas];
  if (t.id != 0 && t.revision == atlas.revision()) return t.id;
  if (t.id == 0) glGenTextures(1, &t.id);
  // Coverage becomes white with that alpha, in the sprites' own kind of texture (RGBA, the same
  // filters): a software GL then draws text and icons with one compiled shader instead of two, and
  // no swizzle is needed (the browser's GL has none).
  const std::vector<std::uint8_t>& coverage = atlas.bitmap();
  _atlasPixels.resize(coverage.size() * 4);
  for (std::size_t i = 0; i < coverage.size(); ++i) {
    // A coverage of 128 becomes 255, 255, 255, 128, so multiplying by the text colour keeps its
    // hue and scales only its alpha.
    std::uint8_t* p = _atlasPixels.data() + i * 4;
    p[0] = p[1] = p[2] = 255;
    p[3] = coverage[i];
  }
  glBindTexture(GL_TEXTURE_2D, t.id);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, atlas.bitmapWidth(), atlas.bitmapHeight(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
               _atlasPixels.data());
  // Only level 0 exists, so the mipmapped filter has nothing smaller to look for.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  t.revision = atlas.revision();
  return t.id;
}

void GlOverlayPass::Flush() {
  if (_vertices.empty()) return;
  // Bound again here because uploads made since Switch may have left another texture bound.
  glBindTexture(GL_TEXTURE_2D, _bound);
  glBindBuffer(GL_ARRAY_BUFFER, _vbo);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(_vertices.size() * sizeof(float)), _vertices.data(), GL_STREAM_DRAW);
  glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(_vertices.size() / FloatsPerVertex));
  // One quad is 84 floats, so 6 vertices and 2 triangles.
  _triangles += static_cast<int>(_vertices.size() / FloatsPerVertex / 3);
  _vertices.clear();
}

// Call this before PushQuad, since vertices already waiting belong to the previous texture. With
// an empty batch it merely records the new one.
void GlOverlayPass::Switch(GLuint texture) {
  if (texture == _bound && !_vertices.empty()) return;
  Flush();
  _bound = texture;
}

void GlOverlayPass::PushQuad(const Vector2 corners[4], Vector2 uvMin, Vector2 uvMax, const Color& color,
                             const Vector4& fill) {
  // Corners run counter-clockwise from the bottom left; uv v runs down from the image's top row.
  const Vector2 uv[4] = {{uvMin.x, uvMax.y}, {uvMax.x, uvMax.y}, {uvMax.x, uvMin.y}, {uvMin.x, uvMin.y}};
  // Unlike the texture's v, the local y runs upwards, so a vertical fill with origin 0 grows from
  // the bottom.
  const Vector2 local[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  for (int k : {0, 1, 2, 0, 2, 3}) {
    _vertices.insert(_vertices.end(), {corners[k].x, corners[k].y, uv[k].x, uv[k].y, color.r, color.g, color.b,
                                       color.a, local[k].x, local[k].y, fill.x, fill.y, fill.z, fill.w});
  }
}

void GlOverlayPass::AddText(const OverlayText& text) {
  if (!text.text || text.text->empty() || text.color.a <= 0.0f) return;
  GlyphAtlas& atlas = _fonts.Atlas(text.pixelSize, text.bold);
  _glyphs.clear();
  _layout.Layout(atlas, *text.text, text.pixelSize, text.origin, text.size, text.align, _glyphs);
  // Layout may have rasterised new glyphs: upload before drawing with the atlas.
  GLuint texture = AtlasTexture(atlas);
  Switch(texture);
  for (const GlyphQuad& g : _glyphs) {
    const Vector2 corners[4] = {{g.min.x, g.min.y}, {g.max.x, g.min.y}, {g.max.x, g.max.y}, {g.min.x, g.max.y}};
    // Method 0 in the fill turns the cut off, so glyphs are drawn whole.
    PushQuad(corners, g.uvMin, g.uvMax, text.color, Vector4(1.0f, 0.0f, 0.0f, 1.0f));
  }
}

void GlOverlayPass::Draw(const OverlayDrawList& overlay, int width, int height) {
  // Reset before the early return, so an empty overlay reports zero triangles.
  _triangles = 0;
  if (overlay.order.empty()) return;
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  // Alpha uses its own factors so that an opaque target stays opaque: 0.5 drawn over 1 gives 0.5 +
  // 1 * 0.5 = 1, whereas the colour factors would give 0.75.
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  _program.Use();
  glUniform2f(_program.Uniform("uFrame"), static_cast<float>(width), static_cast<float>(height));
  glUniform1i(_program.Uniform("uTexture"), 0);
  glActiveTexture(GL_TEXTURE0);
  glBindVertexArray(_vao);
  _bound = 0;
  _vertices.clear();
  for (const auto& entry : overlay.order) {
    if (entry.kind == OverlayDrawList::Kind::Text) {
      AddText(overlay.texts[static_cast<std::size_t>(entry.index)]);
      continue;
    }
    const OverlayQuad& q = overlay.quads[static_cast<std::size_t>(entry.index)];
    // An amount of 1 or more counts as no fill, so the shader skips the cut altogether.
    const bool partial = q.fill != OverlayFill::None && q.fillAmount < 1.0f;
    if (q.color.a <= 0.0f || (partial && q.fillAmount <= 0.0f)) continue;
    // An index outside the library falls back to the white texture, which leaves the plain tint
    // colour.
    Switch(q.sprite >= 0 && q.sprite < SpriteLibrary::count() ? SpriteTexture(q.sprite) : _white);
    const Vector4 fill(q.fillAmount, partial ? static_cast<float>(q.fill) : 0.0f, static_cast<float>(q.fillOrigin),
                       q.clockwise ? 1.0f : 0.0f);
    PushQuad(q.corners, {0.0f, 0.0f}, {1.0f, 1.0f}, q.color, fill);
  }
  // The last batch has no texture change after it to send it, and it needs the vertex array still
  // bound.
  Flush();
  glBindVertexArray(0);
  // Depth testing and face culling stay disabled, so a later pass that relies on them has to
  // enable them itself.
  glDisable(GL_BLEND);
}

}  // namespace Platform

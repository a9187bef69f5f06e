/*
 * Paints the game's small pictures in code. A painter makes a Canvas, lays shapes on it from back
 * to front and takes the finished bitmap out, so the order of its calls decides what hides what.
 * Shapes are signed distances that Paint turns into pixel coverage and Blend mixes into the image.
 * One table ties dish shapes to their names in both directions, and a hash picks a steady colour
 * for a name. Register puts a picture into the sprite library, where a name already present wins.
 */
#include "levels/IconPainter.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "platform/render/SpriteLibrary.h"

namespace VelmoraLevels {

using Platform::Bitmap;
using Platform::Color;

namespace {

// A square canvas over [-1, 1]^2 (y up) that shapes are painted onto, each antialiased over a pixel
// and laid over what is there.
class Canvas {
public:
  Canvas() {
    _image.width = _image.height = IconPainter::Size;
    _image.rgba.assign(static_cast<std::size_t>(IconPainter::Size) * IconPainter::Size * 4, 0);
  }

  // `distance(u, v)` gives the distance from a point to the shape's edge in canvas units and must
  // be negative inside. With Size 96 a pixel is about 0.0208 units: a pixel centre on the edge
  // gets half cover, one half a pixel inside gets full cover, one half a pixel outside none.
  template <class Distance>
  void Paint(Color color, Distance distance) {
    const float pixel = 2.0f / static_cast<float>(IconPainter::Size);
    for (int y = 0; y < IconPainter::Size; ++y) {
      for (int x = 0; x < IconPainter::Size; ++x) {
        const float u = (static_cast<float>(x) + 0.5f) * pixel - 1.0f;
        const float v = 1.0f - (static_cast<float>(y) + 0.5f) * pixel;
        const float cover = std::clamp(0.5f - distance(u, v) / pixel, 0.0f, 1.0f) * color.a;
        if (cover > 0.0f) Blend(x, y, color, cover);
      }
    }
  }

  void Disc(Color color, float cx, float cy, float radius) {
    Paint(color, [=](float x, float y) { return std::hypot(x - cx, y - cy) - radius; });
  }
  // Scaling by the smaller radius is exact along the short axis but falls short along the long
  // one: with radii 0.8 and 0.24, a point d beyond the side gives 0.3 d, so that edge is softer.
  // Both radii must be above zero.
  void Ellipse(Color color, float cx, float cy, float rx, float ry) {
    // Close enough to a true distance for the small, round shapes of an icon.
    Paint(color, [=](float x, float y) {
      const float k = std::hypot((x - cx) / rx, (y - cy) / ry);
      return (k - 1.0f) * std::min(rx, ry);
    });
  }
  // `hx` and `hy` are half sizes that include the rounding, so `round` should not exceed the
  // smaller one. The distance is measured to an inner box shrunk by `round`; taking `round` off at
  // the end grows the outline back to full size.
  void Box(Color color, float cx, float cy, float hx, float hy, float round) {
    Paint(color, [=](float x, float y) {
      const float qx = std::abs(x - cx) - hx + round, qy = std::abs(y - cy) - hy + round;
      return std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f)) + std::min(std::max(qx, qy), 0.0f) - round;
    });
  }

  // Moves the pixels out, so it must be the last call on a canvas: Blend would write into a buffer
  // that is gone.
  Bitmap Take() { return std::move(_image); }

private:
  // Lays a colour over the pixel with straight, not premultiplied, alpha. On an empty pixel, half
  // cover of red stores full red with alpha 0.5, so edges do not darken; on an opaque pixel alpha
  // stays 1 and the colours mix.
  void Blend(int x, int y, Color color, float cover) {
    std::uint8_t* p = _image.rgba.data() + (static_cast<std::size_t>(y) * IconPainter::Size + static_cast<std::size_t>(x)) * 4;
    const float under = p[3] / 255.0f;
    const float alpha = cover + under * (1.0f - cover);
    for (int c = 0; c < 3; ++c) {
      const float mixed = (color[c] * cover + p[c] / 255.0f * under * (1.0f - cover)) / std::max(alpha, 1e-6f);
      // Shade can push a channel past 1: 0.98 x 1.1 = 1.078 would round to 275 and wrap to 19 in a
      // byte without the clamp.
      p[c] = static_cast<std::uint8_t>(std::lround(std::clamp(mixed, 0.0f, 1.0f) * 255.0f));
    }
    p[3] = static_cast<std::uint8_t>(std::lround(alpha * 255.0f));
  }

  Bitmap _image;
};

Color Shade(Color c, float k) { return Color(c.r * k, c.g * k, c.b * k, c.a); }

// Depends on the bytes alone, so a name hashes alike on every platform, which std::hash does not
// promise. Reading `unsigned char` matters: a signed one would spread the sign of bytes above 127
// over the upper bits.
std::uint32_t Hash(const std::string& text) {
  std::uint32_t h = 2166136261u;
  for (unsigned char c : text) h = (h ^ c) * 16777619u;
  return h;
}

const Color Rice(0.97f, 0.96f, 0.92f, 1.0f);
const Color Nori(0.12f, 0.22f, 0.14f, 1.0f);
const Color Porcelain(0.98f, 0.98f, 0.97f, 1.0f);
const Color Rim(0.62f, 0.66f, 0.72f, 1.0f);
const Color Skin(0.97f, 0.82f, 0.68f, 1.0f);
const Color Ink(0.18f, 0.16f, 0.18f, 1.0f);

}  // namespace

namespace {

struct NamedShape {
  const char* name;
  DishShape shape;
};

// ShapeNames lists the names in this order. A new DishShape needs a row here and a case in Dish;
// without the case its icon is a bare plate.
constexpr NamedShape Shapes[] = {{"roll", DishShape::Roll},
                                 {"nigiri", DishShape::Nigiri},
                                 {"slices", DishShape::Slices},
                                 {"bowl", DishShape::Bowl},
                                 {"round", DishShape::Round}};

}  // namespace

std::optional<DishShape> IconPainter::ShapeNamed(std::string_view name) {
  for (const NamedShape& named : Shapes) {
    if (name == named.name) return named.shape;
  }
  return std::nullopt;
}

std::string_view IconPainter::NameOf(DishShape shape) {
  for (const NamedShape& named : Shapes) {
    if (shape == named.shape) return named.name;
  }
  return {};
}

std::string IconPainter::ShapeNames() {
  std::string list;
  for (const NamedShape& named : Shapes) list += (list.empty() ? "\"" : ", \"") + std::string(named.name) + "\"";
  return list;
}

// The pick is the hash modulo the number of colours, so adding or removing one recolours many
// names, and different names may share a colour.
Color IconPainter::PaletteColor(const std::string& name) {
  static const Color palette[] = {{0.90f, 0.30f, 0.30f, 1.0f}, {0.25f, 0.55f, 0.90f, 1.0f}, {0.30f, 0.75f, 0.40f, 1.0f},
                                  {0.95f, 0.65f, 0.15f, 1.0f}, {0.65f, 0.40f, 0.85f, 1.0f}, {0.15f, 0.70f, 0.75f, 1.0f}};
  return palette[Hash(name) % (sizeof(palette) / sizeof(palette[0]))];
}

// The plate comes first, its pale face set a little higher than the rim, so more rim shows in
// front (0.11 below against 0.03 above).
Bitmap IconPainter::Dish(DishShape shape, Color color) {
  Canvas c;
  c.Ellipse(Rim, 0.0f, -0.28f, 0.95f, 0.5f);
  c.Ellipse(Porcelain, 0.0f, -0.24f, 0.88f, 0.43f);
  switch (shape) {
    case DishShape::Roll:
      // The middle roll is last in the list and sits lower, so it overlaps the two behind it. The
      // exact test against 0 holds because x is that literal.
      for (float x : {-0.42f, 0.42f, 0.0f}) {
        const float y = x == 0.0f ? -0.2f : 0.0f;
        c.Disc(Nori, x, y, 0.34f);
        c.Disc(Rice, x, y, 0.26f);
        c.Disc(color, x, y, 0.12f);
      }
      break;
    case DishShape::Nigiri:
      for (float x : {-0.36f, 0.36f}) {
        c.Box(Rice, x, -0.12f, 0.3f, 0.2f, 0.18f);
        c.Box(color, x, 0.06f, 0.36f, 0.16f, 0.14f);
        c.Box(Shade(color, 1.15f), x, 0.12f, 0.26f, 0.05f, 0.04f);
      }
      break;
    case DishShape::Slices:
      for (int i = 0; i < 3; ++i) {
        const float x = -0.45f + 0.45f * static_cast<float>(i);
        c.Box(Shade(color, 0.8f), x + 0.04f, -0.06f, 0.2f, 0.34f, 0.1f);
        c.Box(color, x, -0.02f, 0.2f, 0.34f, 0.1f);
      }
      break;
    case DishShape::Bowl:
      c.Box(Shade(color, 0.45f), 0.0f, -0.2f, 0.8f, 0.42f, 0.4f);
      c.Ellipse(Porcelain, 0.0f, 0.2f, 0.82f, 0.3f);
      c.Ellipse(color, 0.0f, 0.2f, 0.7f, 0.22f);
      c.Ellipse(Color(0.98f, 0.88f, 0.55f, 1.0f), -0.25f, 0.2f, 0.22f, 0.1f);
      c.Disc(Color(1.0f, 0.98f, 0.92f, 1.0f), 0.3f, 0.24f, 0.14f);
      c.Disc(Color(1.0f, 0.72f, 0.15f, 1.0f), 0.3f, 0.24f, 0.07f);
      break;
    case DishShape::Round:
      c.Disc(Shade(color, 0.75f), 0.03f, -0.05f, 0.48f);
      c.Disc(color, 0.0f, 0.0f, 0.46f);
      c.Disc(Color(1.0f, 1.0f, 1.0f, 0.45f), -0.16f, 0.16f, 0.12f);
      break;
  }
  return c.Take();
}

Bitmap IconPainter::Chef(Color coat) {
  Canvas c;
  c.Box(coat, 0.0f, -0.78f, 0.7f, 0.3f, 0.28f);
  c.Disc(Skin, 0.0f, -0.12f, 0.42f);
  c.Disc(Ink, -0.15f, -0.08f, 0.05f);
  c.Disc(Ink, 0.15f, -0.08f, 0.05f);
  c.Box(Color(0.85f, 0.45f, 0.4f, 1.0f), 0.0f, -0.3f, 0.12f, 0.03f, 0.03f);
  c.Box(Porcelain, 0.0f, 0.38f, 0.36f, 0.14f, 0.04f);
  for (float x : {-0.26f, 0.0f, 0.26f}) c.Disc(Porcelain, x, 0.62f, 0.26f);
  return c.Take();
}

Bitmap IconPainter::ChairGroup(Color color) {
  Canvas c;
  const Color dark = Shade(color, 0.7f);
  c.Box(dark, -0.32f, 0.22f, 0.1f, 0.62f, 0.06f);   // the back's post
  c.Box(color, -0.05f, 0.5f, 0.37f, 0.3f, 0.1f);    // the back
  c.Box(color, 0.05f, -0.12f, 0.5f, 0.12f, 0.06f);  // the seat
  c.Box(dark, -0.36f, -0.6f, 0.07f, 0.38f, 0.04f);
  c.Box(dark, 0.46f, -0.6f, 0.07f, 0.38f, 0.04f);
  return c.Take();
}

Bitmap IconPainter::Restaurant(Color awning) {
  Canvas c;
  c.Box(Color(0.96f, 0.9f, 0.8f, 1.0f), 0.0f, -0.25f, 0.8f, 0.6f, 0.06f);
  c.Box(Color(0.45f, 0.3f, 0.2f, 1.0f), 0.0f, -0.55f, 0.2f, 0.3f, 0.04f);
  c.Box(Color(0.55f, 0.78f, 0.95f, 1.0f), -0.5f, -0.3f, 0.18f, 0.16f, 0.03f);
  c.Box(Color(0.55f, 0.78f, 0.95f, 1.0f), 0.5f, -0.3f, 0.18f, 0.16f, 0.03f);
  // Five stripes from x = -0.72 to 0.72; the even ones take the awning's colour, so both ends
  // match. The half width of 0.18 is half the step, so the unrounded boxes meet without gaps while
  // the discs hang below as scallops.
  for (int i = 0; i < 5; ++i) {
    const float x = -0.72f + 0.36f * static_cast<float>(i);
    c.Disc(i % 2 ? Porcelain : awning, x, 0.4f, 0.19f);
    c.Box(i % 2 ? Porcelain : awning, x, 0.52f, 0.18f, 0.14f, 0.0f);
  }
  c.Box(Shade(awning, 0.8f), 0.0f, 0.74f, 0.9f, 0.1f, 0.05f);
  return c.Take();
}

Bitmap IconPainter::Coin() {
  Canvas c;
  const Color gold(0.98f, 0.78f, 0.18f, 1.0f);
  c.Disc(Shade(gold, 0.7f), 0.0f, -0.06f, 0.9f);
  c.Disc(gold, 0.0f, 0.04f, 0.88f);
  c.Disc(Shade(gold, 0.85f), 0.0f, 0.04f, 0.66f);
  c.Disc(Shade(gold, 1.1f), 0.0f, 0.04f, 0.6f);
  // An old coin's square hole, with a raised rim around it, and a glint.
  c.Box(Shade(gold, 0.75f), 0.0f, 0.04f, 0.27f, 0.27f, 0.05f);
  // The hole is a dark fill, since painting adds cover and cannot clear a pixel back to
  // transparent.
  c.Box(Color(0.12f, 0.12f, 0.16f, 1.0f), 0.0f, 0.04f, 0.16f, 0.16f, 0.03f);
  c.Disc(Color(1.0f, 1.0f, 1.0f, 0.6f), -0.38f, 0.44f, 0.1f);
  return c.Take();
}

Bitmap IconPainter::Padlock() {
  Canvas c;
  const Color steel(0.62f, 0.64f, 0.7f, 1.0f);
  const Color body(0.95f, 0.72f, 0.2f, 1.0f);
  // The shackle: a ring whose lower half the body hides.
  c.Paint(steel, [](float x, float y) { return std::abs(std::hypot(x, y - 0.22f) - 0.38f) - 0.1f; });
  c.Box(body, 0.0f, -0.38f, 0.62f, 0.48f, 0.12f);
  c.Box(Shade(body, 0.85f), 0.0f, -0.72f, 0.62f, 0.14f, 0.12f);
  c.Disc(Ink, 0.0f, -0.3f, 0.12f);
  c.Box(Ink, 0.0f, -0.46f, 0.05f, 0.16f, 0.03f);
  return c.Take();
}

Bitmap IconPainter::NewChair() {
  Canvas c;
  const Color color(0.88f, 0.3f, 0.26f, 1.0f);
  const Color dark = Shade(color, 0.7f);
  c.Box(color, -0.04f, 0.42f, 0.5f, 0.4f, 0.14f);   // the back
  c.Box(dark, -0.46f, -0.62f, 0.12f, 0.34f, 0.05f);  // the legs
  c.Box(dark, 0.46f, -0.62f, 0.12f, 0.34f, 0.05f);
  c.Box(Shade(color, 1.12f), 0.0f, -0.18f, 0.68f, 0.18f, 0.08f);  // the seat
  return c.Take();
}

Bitmap IconPainter::NewWaitingSlot() {
  Canvas c;
  // A guest standing on a round queue spot.
  c.Ellipse(Color(0.2f, 0.6f, 0.75f, 1.0f), 0.0f, -0.7f, 0.8f, 0.24f);
  c.Box(Color(0.3f, 0.45f, 0.85f, 1.0f), 0.0f, -0.28f, 0.36f, 0.42f, 0.3f);
  c.Disc(Skin, 0.0f, 0.42f, 0.3f);
  c.Disc(Ink, -0.1f, 0.44f, 0.04f);
  c.Disc(Ink, 0.1f, 0.44f, 0.04f);
  return c.Take();
}

Bitmap IconPainter::NewChef() { return Chef(Porcelain); }

Bitmap IconPainter::NewTableSection() {
  Canvas c;
  // A stretch of belt seen from above the counter, its slats and rails, with a dish riding each end.
  const Color belt(0.36f, 0.38f, 0.46f, 1.0f);
  c.Box(Color(0.62f, 0.45f, 0.3f, 1.0f), 0.0f, -0.52f, 0.96f, 0.22f, 0.08f);  // the counter under it
  c.Box(Shade(belt, 0.65f), 0.0f, -0.08f, 0.96f, 0.44f, 0.12f);
  c.Box(belt, 0.0f, -0.06f, 0.9f, 0.36f, 0.1f);
  // Seven slats from x = -0.78 to 0.78, even about the centre. They stop where the rails begin
  // (0.28 and -0.4), and the rails, painted next, hide the belt's edges.
  for (int i = 0; i < 7; ++i) {
    c.Box(Shade(belt, 1.35f), -0.78f + 0.26f * static_cast<float>(i), -0.06f, 0.025f, 0.34f, 0.01f);
  }
  c.Box(Rim, 0.0f, 0.33f, 0.96f, 0.05f, 0.03f);
  c.Box(Rim, 0.0f, -0.45f, 0.96f, 0.05f, 0.03f);
  for (float x : {-0.46f, 0.46f}) {
    c.Ellipse(Shade(Rim, 0.8f), x, -0.1f, 0.36f, 0.24f);
    c.Ellipse(Porcelain, x, -0.07f, 0.33f, 0.21f);
    c.Box(Rice, x, -0.1f, 0.2f, 0.09f, 0.07f);
    c.Box(Color(0.98f, 0.5f, 0.3f, 1.0f), x, -0.01f, 0.23f, 0.08f, 0.07f);
  }
  return c.Take();
}

Bitmap IconPainter::Host() {
  Canvas c;
  const Color suit(0.2f, 0.22f, 0.3f, 1.0f);
  c.Box(suit, 0.0f, -0.6f, 0.52f, 0.4f, 0.26f);
  c.Box(Porcelain, 0.0f, -0.42f, 0.14f, 0.22f, 0.04f);  // the shirt
  c.Box(Color(0.85f, 0.2f, 0.2f, 1.0f), 0.0f, -0.22f, 0.16f, 0.06f, 0.03f);  // the bow tie
  c.Box(suit, 0.6f, -0.36f, 0.3f, 0.09f, 0.06f);  // the arm held out
  c.Disc(Skin, 0.86f, -0.36f, 0.1f);
  c.Disc(Skin, 0.0f, 0.22f, 0.36f);
  c.Disc(Ink, -0.13f, 0.26f, 0.05f);
  c.Disc(Ink, 0.13f, 0.26f, 0.05f);
  c.Box(Ink, 0.0f, 0.58f, 0.34f, 0.07f, 0.05f);  // neat dark hair
  return c.Take();
}

// A picture meant to win must be in the library before this call. The bitmap is already painted
// when the name is checked; the other overload avoids that cost.
void IconPainter::Register(const std::string& name, const Bitmap& image) {
  if (name.empty() || Platform::SpriteLibrary::Find(name) >= 0) return;
  Platform::SpriteLibrary::Add(name, image);
}

// `paint` may run long after the caller has returned, so it must own what it captures and not
// refer to locals.
void IconPainter::Register(const std::string& name, std::function<Bitmap()> paint) {
  if (name.empty() || Platform::SpriteLibrary::Find(name) >= 0) return;
  Platform::SpriteLibrary::AddPainted(name, std::move(paint));
}

}  // namespace VelmoraLevels

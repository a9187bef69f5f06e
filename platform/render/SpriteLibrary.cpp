/*
 * Keeps a table of named images that callers address by integer id. Names map to indices into a
 * vector that only grows, so replacing a sprite keeps its id. An entry holds either pixels or a
 * painter, and Get runs the painter on the first request and stores the result. The built-in
 * shapes are registered with painters too, each turning a signed distance function into the alpha
 * of a white image.
 */
#include "platform/render/SpriteLibrary.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <unordered_map>

#include "platform/core/EngineWorld.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Log.h"

namespace Platform {
namespace {

// While paint is set, image is empty. The revision is raised when the name is registered again,
// not when a pending painter runs.
struct Entry {
  Bitmap image;
  std::uint32_t revision = 1;
  std::function<Bitmap()> paint;  // set until the pixels are first asked for
};

// Coverage of a shape given by a signed distance (negative inside), antialiased over one pixel.
std::uint8_t Coverage(float distance) {
  // The distance is in pixels: -0.5 or less gives 255, 0.5 or more gives 0, and a point exactly on
  // the edge gives 128.
  float c = std::clamp(0.5f - distance, 0.0f, 1.0f);
  return static_cast<std::uint8_t>(std::lround(c * 255.0f));
}

// A white image whose alpha follows `distance(x, y)` over [-1, 1]^2 (y up).
Bitmap Shape(int size, const std::function<float(float, float)>& distance) {
  Bitmap image;
  image.width = image.height = size;
  image.rgba.resize(static_cast<std::size_t>(size) * static_cast<std::size_t>(size) * 4);
  // One pixel in shape units, 0.015625 for size 128. Sampling at pixel centres starts u at about
  // -0.992, and v at about +0.992 because row 0 is the top.
  const float pixel = 2.0f / static_cast<float>(size);
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      float u = (static_cast<float>(x) + 0.5f) * pixel - 1.0f;
      float v = 1.0f - (static_cast<float>(y) + 0.5f) * pixel;
      std::uint8_t* p = image.rgba.data() + (static_cast<std::size_t>(y) * static_cast<std::size_t>(size) + static_cast<std::size_t>(x)) * 4;
      p[0] = p[1] = p[2] = 255;
      // Dividing by the pixel width converts shape units to pixels, so the soft edge is one pixel
      // wide whatever the size.
      p[3] = Coverage(distance(u, v) / pixel);
    }
  }
  return image;
}

// Signed distance to a rounded box centred on the origin with half extents hx and hy. The box is
// shrunk by the radius and the radius taken off the distance, so the outer size stays hx by hy:
// with 0.98, 0.98, 0.35 the point (0.98, 0) gives 0.
float Box(float x, float y, float hx, float hy, float radius) {
  float qx = std::abs(x) - hx + radius, qy = std::abs(y) - hy + radius;
  float outside = std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f));
  return outside + std::min(std::max(qx, qy), 0.0f) - radius;
}

// Distance to the nearest point of the segment a-b; clamping t makes the ends round once a
// thickness is subtracted. The two ends must differ, or the division is 0 by 0.
float Segment(float x, float y, float ax, float ay, float bx, float by) {
  float px = x - ax, py = y - ay, dx = bx - ax, dy = by - ay;
  float t = std::clamp((px * dx + py * dy) / (dx * dx + dy * dy), 0.0f, 1.0f);
  return std::hypot(px - dx * t, py - dy * t);
}

struct Library {
  std::vector<Entry> entries;
  std::unordered_map<std::string, int> ids;

  Library() {
    PutPainted("Circle", [] { return Shape(128, [](float x, float y) { return std::hypot(x, y) - 0.98f; }); });
    // Filled where the radius lies between 0.62 and 0.98.
    PutPainted("Ring", [] { return Shape(128, [](float x, float y) { return std::abs(std::hypot(x, y) - 0.8f) - 0.18f; }); });
    PutPainted("RoundedRect", [] { return Shape(128, [](float x, float y) { return Box(x, y, 0.98f, 0.98f, 0.35f); }); });
    PutPainted("Arrow", [] { return Shape(128, [](float x, float y) {
          // A shaft and a head pointing up.
          float shaft = Box(x, y + 0.35f, 0.22f, 0.6f, 0.05f);
          // The slanted sides change by the square root of 2 per unit, so 0.7071 scales them back
          // to a true distance and their edges stay as sharp as the flat ones.
          float head = std::max(y - 0.95f, std::max(-y - 0.05f, (std::abs(x) + y - 0.95f) * 0.7071f));
          return std::min(shaft, head);
        }); });
    PutPainted("Cross", [] { return Shape(128, [](float x, float y) {
          return std::min(Segment(x, y, -0.7f, -0.7f, 0.7f, 0.7f), Segment(x, y, -0.7f, 0.7f, 0.7f, -0.7f)) - 0.2f;
        }); });
    PutPainted("Bubble", [] { return Shape(128, [](float x, float y) {
          // A round speech bubble with a tail at the bottom.
          float body = Box(x, y + 0.15f, 0.98f, 0.8f, 0.45f);
          float tail = std::max(-y - 0.98f, std::abs(x) * 1.5f + y + 0.3f);
          return std::min(body, tail);
        }); });
  }

  int Put(const std::string& name, Bitmap image) {
    auto it = ids.find(name);
    if (it != ids.end()) {
      Entry& e = entries[static_cast<std::size_t>(it->second)];
      // A replaced sprite drops any painter still waiting, which would otherwise overwrite these
      // pixels at the next Get.
      e.image = std::move(image);
      e.paint = nullptr;
      ++e.revision;
      return it->second;
    }
    entries.push_back({std::move(image), 1, nullptr});
    int id = static_cast<int>(entries.size() - 1);
    ids.emplace(name, id);
    return id;
  }

  int PutPainted(const std::string& name, std::function<Bitmap()> paint) {
    const int id = Put(name, Bitmap{});
    // Set after Put, because Put clears the painter of an existing entry.
    entries[static_cast<std::size_t>(id)].paint = std::move(paint);
    return id;
  }
};

Library& Lib() { return InWorld<Library>(); }

}  // namespace

int SpriteLibrary::Find(const std::string& name) {
  auto& lib = Lib();
  auto it = lib.ids.find(name);
  return it == lib.ids.end() ? -1 : it->second;
}

int SpriteLibrary::Add(const std::string& name, Bitmap image) {
  // Four bytes per pixel are required, so a 2 x 3 image needs exactly 24. Widening before
  // multiplying keeps large sizes from overflowing int.
  if (image.width <= 0 || image.height <= 0 ||
      image.rgba.size() != static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height) * 4) {
    throw ArgumentOutOfRangeException("Sprite " + name + " has no pixels or the wrong number of them");
  }
  return Lib().Put(name, std::move(image));
}

int SpriteLibrary::AddPainted(const std::string& name, std::function<Bitmap()> paint) {
  if (!paint) throw ArgumentOutOfRangeException("Sprite " + name + " has nothing to paint it");
  return Lib().PutPainted(name, std::move(paint));
}

const Bitmap& SpriteLibrary::Get(int id) {
  auto& lib = Lib();
  if (id < 0 || id >= static_cast<int>(lib.entries.size())) throw ArgumentOutOfRangeException("No sprite with this id");
  Entry& e = lib.entries[static_cast<std::size_t>(id)];
  if (e.paint) {
    Bitmap image = e.paint();
    // Cleared only after the painter returns: if it throws, it stays set and the next Get tries
    // again.
    e.paint = nullptr;
    if (image.width <= 0 || image.height <= 0 ||
        image.rgba.size() != static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height) * 4) {
      throw ArgumentOutOfRangeException("A painted sprite has no pixels or the wrong number of them");
    }
    e.image = std::move(image);
  }
  // The reference points into the entries vector, so adding another sprite may invalidate it; the
  // id stays good.
  return e.image;
}

std::uint32_t SpriteLibrary::Revision(int id) {
  auto& lib = Lib();
  if (id < 0 || id >= static_cast<int>(lib.entries.size())) throw ArgumentOutOfRangeException("No sprite with this id");
  return lib.entries[static_cast<std::size_t>(id)].revision;
}

int SpriteLibrary::count() { return static_cast<int>(Lib().entries.size()); }

}  // namespace Platform

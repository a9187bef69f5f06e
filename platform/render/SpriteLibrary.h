#pragma once
// SpriteLibrary: the named images the interface can show (Bitmap's sprite name). A few shapes are built
// in ("Circle", "Ring", "RoundedRect", "Arrow", "Cross", "Bubble"); the game adds its own, such as food
// icons, from PNG files or pixels. An unknown name draws as a plain tinted rectangle.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/render/PngFile.h"

namespace Platform {

class SpriteLibrary {
public:
  // The id of `name`, or -1. Looking up allocates nothing.
  static int Find(const std::string& name);
  // Adds or replaces the sprite `name`; returns its id (an id stays valid for the whole run).
  static int Add(const std::string& name, Bitmap image);
  // Adds or replaces the sprite `name`, painted by `paint` the first time its pixels are asked for
  // (a run that never draws, such as headless play, never paints it); returns its id.
  static int AddPainted(const std::string& name, std::function<Bitmap()> paint);

  // The pixels, painted first if the sprite was added with a painter.
  static const Bitmap& Get(int id);
  // Bumped each time the sprite's pixels change, so the renderer knows to upload them again.
  static std::uint32_t Revision(int id);
  static int count();
};

}  // namespace Platform

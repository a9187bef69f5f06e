// Sprites added with a painter are painted the first time their pixels are asked for, once; a run
// that never asks (headless play) never paints them. Replacing a sprite replaces its painter too.
#include <gtest/gtest.h>

#include <string>

#include "platform/core/Exceptions.h"
#include "platform/render/SpriteLibrary.h"

namespace {

using Platform::Bitmap;
using Platform::SpriteLibrary;

Bitmap Solid(int size, std::uint8_t red) {
  Bitmap image;
  image.width = image.height = size;
  image.rgba.assign(static_cast<std::size_t>(size * size * 4), 255);
  for (std::size_t i = 0; i < image.rgba.size(); i += 4) image.rgba[i] = red;
  return image;
}

TEST(SpriteLibrary, APaintedSpriteIsPaintedOnceWhenFirstAskedFor) {
  int paints = 0;
  const int id = SpriteLibrary::AddPainted("test-painted-once", [&paints] {
    ++paints;
    return Solid(4, 10);
  });
  EXPECT_EQ(SpriteLibrary::Find("test-painted-once"), id);
  EXPECT_EQ(paints, 0);
  EXPECT_EQ(SpriteLibrary::Get(id).width, 4);
  EXPECT_EQ(SpriteLibrary::Get(id).rgba[0], 10);
  EXPECT_EQ(paints, 1);
}

TEST(SpriteLibrary, ReplacingAPaintedSpriteDropsItsPainterAndRaisesItsRevision) {
  int paints = 0;
  const int id = SpriteLibrary::AddPainted("test-painted-replaced", [&paints] {
    ++paints;
    return Solid(4, 10);
  });
  const std::uint32_t before = SpriteLibrary::Revision(id);
  EXPECT_EQ(SpriteLibrary::Add("test-painted-replaced", Solid(2, 99)), id);
  EXPECT_GT(SpriteLibrary::Revision(id), before);
  EXPECT_EQ(SpriteLibrary::Get(id).width, 2);
  EXPECT_EQ(SpriteLibrary::Get(id).rgba[0], 99);
  EXPECT_EQ(paints, 0);
  // And a painter over pixels: painted when asked.
  EXPECT_EQ(SpriteLibrary::AddPainted("test-painted-replaced", [] { return Solid(3, 7); }), id);
  EXPECT_EQ(SpriteLibrary::Get(id).width, 3);
}

TEST(SpriteLibrary, APainterThatPaintsNothingIsRefusedWhenItPaints) {
  EXPECT_THROW(SpriteLibrary::AddPainted("test-no-painter", nullptr), Platform::ArgumentOutOfRangeException);
  const int id = SpriteLibrary::AddPainted("test-empty-picture", [] { return Bitmap{}; });
  EXPECT_THROW(SpriteLibrary::Get(id), Platform::ArgumentOutOfRangeException);
}

}  // namespace

// Pictures painted in code: painted when their pixels are first asked for and never before, once,
// and a painter that makes no proper picture is refused when it is asked for.
#include <gtest/gtest.h>

#include "platform/core/Exceptions.h"
#include "platform/render/SpriteLibrary.h"

using namespace Platform;

namespace {

Bitmap Square(int size, std::uint8_t red) {
  Bitmap image;
  image.width = image.height = size;
  image.rgba.assign(static_cast<std::size_t>(size) * static_cast<std::size_t>(size) * 4, 255);
  image.rgba[0] = red;
  return image;
}

TEST(SpriteLibrary, APaintedSpriteIsPaintedOnceAndOnlyWhenItsPixelsAreAskedFor) {
  int painted = 0;
  const int id = SpriteLibrary::AddPainted("test-painted-once", [&] {
    ++painted;
    return Square(4, 10);
  });
  EXPECT_EQ(SpriteLibrary::Find("test-painted-once"), id);
  SpriteLibrary::Revision(id);
  EXPECT_EQ(painted, 0) << "finding a sprite or reading its revision paints nothing";
  EXPECT_EQ(SpriteLibrary::Get(id).width, 4);
  EXPECT_EQ(SpriteLibrary::Get(id).rgba[0], 10);
  EXPECT_EQ(painted, 1);
}

TEST(SpriteLibrary, ReplacingAPaintedSpriteBumpsItsRevisionAndShowsTheNewPicture) {
  const int id = SpriteLibrary::AddPainted("test-replaced", [] { return Square(4, 1); });
  EXPECT_EQ(SpriteLibrary::Get(id).rgba[0], 1);
  const std::uint32_t before = SpriteLibrary::Revision(id);
  EXPECT_EQ(SpriteLibrary::AddPainted("test-replaced", [] { return Square(8, 2); }), id);
  EXPECT_GT(SpriteLibrary::Revision(id), before);
  EXPECT_EQ(SpriteLibrary::Get(id).width, 8);
  EXPECT_EQ(SpriteLibrary::Get(id).rgba[0], 2);
  EXPECT_EQ(SpriteLibrary::Add("test-replaced", Square(2, 3)), id);
  EXPECT_EQ(SpriteLibrary::Get(id).rgba[0], 3) << "pixels given directly replace a painter not yet run";
}

TEST(SpriteLibrary, APainterWithoutProperPixelsIsRefused) {
  EXPECT_THROW(SpriteLibrary::AddPainted("test-no-painter", nullptr), ArgumentOutOfRangeException);
  const int empty = SpriteLibrary::AddPainted("test-empty", [] { return Bitmap{}; });
  EXPECT_THROW(SpriteLibrary::Get(empty), ArgumentOutOfRangeException);
  const int shortRows = SpriteLibrary::AddPainted("test-short", [] {
    Bitmap image = Square(4, 0);
    image.rgba.pop_back();
    return image;
  });
  EXPECT_THROW(SpriteLibrary::Get(shortRows), ArgumentOutOfRangeException);
}

TEST(SpriteLibrary, TheBuiltInShapesArePaintedWhenFirstDrawn) {
  const int circle = SpriteLibrary::Find("Circle");
  ASSERT_GE(circle, 0);
  const Bitmap& image = SpriteLibrary::Get(circle);
  ASSERT_EQ(image.width, 128);
  const auto alpha = [&](int x, int y) { return image.rgba[(static_cast<std::size_t>(y) * 128 + static_cast<std::size_t>(x)) * 4 + 3]; };
  EXPECT_EQ(alpha(64, 64), 255);
  EXPECT_EQ(alpha(0, 0), 0);
}

}  // namespace

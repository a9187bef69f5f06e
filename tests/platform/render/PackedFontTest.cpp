// A build that packs the font into its data (the browser build) finds it in the packed folder only.
// This program is built with VELMORA_FONT_DIR naming a folder that holds the regular face and not the
// bold one.
#include <gtest/gtest.h>

#include "platform/render/FontLocator.h"
#include "platform/render/GlyphAtlas.h"

using Platform::FontLocator;

namespace {

TEST(PackedFont, TheFontComesFromThePackedFolder) {
  const std::string folder = VELMORA_FONT_DIR;
  EXPECT_EQ(FontLocator::PackedFolder(), folder);
  const std::string regular = FontLocator::Find();
  EXPECT_EQ(regular, folder + "/" + FontLocator::RegularFile);
  Platform::GlyphAtlas atlas(regular, 24);
  EXPECT_GT(atlas.Get(U'A').w, 0);
}

TEST(PackedFont, AFaceMissingFromThePackedFolderIsAClearError) {
  try {
    FontLocator::Find(FontLocator::Family, true);
    FAIL() << "the packed folder has no bold face";
  } catch (const Platform::FontNotFoundException& e) {
    const std::string folder = VELMORA_FONT_DIR;
    EXPECT_NE(std::string(e.what()).find(folder + "/" + FontLocator::BoldFile), std::string::npos) << e.what();
  }
}

}  // namespace

#include "engine/render/Sprite.h"

#include <gtest/gtest.h>

#include "engine/core/Assets.h"
#include "engine/render/ArtLibrary.h"
#include "engine/ui/Image.h"

namespace Korvel::Engine {

TEST(Sprite, AnEmojiIsASpriteAndOtherTextIsNot) {
    for (const char* name : {"🍳", "⚙", "☁️", "👩‍🍳", "🇹🇷"})
        EXPECT_EQ(Sprite(name).Size(), (Vector2{128, 128})) << name;
    for (const char* name : {"", "7", "é", "🍳🍳", "ui/nothing", "../art/items/plate", "\xff"})
        EXPECT_FALSE(Sprite(name).Exists()) << name;
}

TEST(Sprite, AMissingOneIsReportedWithoutDrawing) {
    EXPECT_THROW(Image("ui/nothing"), AssetError);
    Image image("🍳");
    EXPECT_THROW(image.SetSprite("ui/nothing"), AssetError);
    EXPECT_EQ(image.GetSprite(), "🍳");
    EXPECT_NO_THROW(image.SetSprite({}));
}

TEST(Sprite, EveryShippedOneCanBeRasterised) {
    const std::vector<std::string> names = ArtLibrary::Names();
    ASSERT_FALSE(names.empty());
    for (const std::string& name : names)
        EXPECT_NO_THROW(Sprite(name).Art().Rasterize({16, 16})) << name;
}

TEST(Bitmap, TransparentPixelsTakeTheColourBesideThem) {
    Bitmap bitmap(3, 2);
    bitmap.Pixels()[0] = 0x80800000;
    const std::vector<std::uint32_t> expected{0x80ff0000, 0x00ff0000, 0, 0x00ff0000, 0x00ff0000, 0};
    EXPECT_EQ(bitmap.StraightPixels(), expected);
}

} // namespace Korvel::Engine

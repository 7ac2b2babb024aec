#include "engine/render/Sprite.h"

#include <array>

#include <gtest/gtest.h>

#include "engine/core/Assets.h"
#include "engine/render/ArtLibrary.h"
#include "engine/render/Bitmap.h"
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

/// Straight pixels worked out the long way: each channel divided by alpha, and a transparent pixel given the colour of
/// the most opaque pixel among it and its eight neighbours (of equally opaque ones, the greatest).
std::vector<std::uint32_t> StraightByHand(Bitmap& bitmap) {
    const auto straight = [](std::uint32_t pixel) {
        const std::uint32_t alpha = pixel >> 24;
        std::uint32_t result = pixel & 0xff000000;
        for (const int shift : {16, 8, 0}) {
            const std::uint32_t channel = pixel >> shift & 0xff;
            result |= (alpha == 0 ? channel : std::min((channel * 255 + alpha / 2) / alpha, 255u)) << shift;
        }
        return result;
    };
    const int width = bitmap.Width();
    const int height = bitmap.Height();
    const auto at = [&](int x, int y) { return bitmap.Pixels()[static_cast<std::size_t>(y) * width + x]; };
    std::vector<std::uint32_t> pixels;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (at(x, y) >> 24 != 0) {
                pixels.push_back(straight(at(x, y)));
                continue;
            }
            std::uint32_t most = 0;
            for (int row = std::max(y - 1, 0); row <= std::min(y + 1, height - 1); ++row) {
                for (int column = std::max(x - 1, 0); column <= std::min(x + 1, width - 1); ++column) {
                    most = std::max(most, at(column, row));
                }
            }
            pixels.push_back(straight(most) & 0x00ffffff);
        }
    }
    return pixels;
}

/// Uploads take a large bitmap a band of rows at a time: each band must see the rows beyond its own edges, and bands
/// together must give what the whole does.
TEST(Bitmap, StraightPixelsAreTheSameWholeOrInBands) {
    struct Case {
        int Width;
        int Height;
    };
    for (const auto& [width, height] : {Case{1, 1}, {1, 9}, {9, 1}, {2, 2}, {17, 13}, {64, 40}}) {
        Bitmap bitmap(width, height);
        // Opaque, translucent and clear pixels in patches, so that clear ones meet each kind on every side.
        std::uint32_t seed = 12345;
        for (std::uint32_t& pixel : bitmap.Pixels()) {
            seed = seed * 1664525 + 1013904223;
            const std::uint32_t alpha = std::array<std::uint32_t, 4>{0, 0, 255, seed >> 8 & 0xff}[seed >> 30];
            const auto channel = [&](int shift) { return (seed >> shift & 0xff) * alpha / 255; };
            pixel = alpha << 24 | channel(0) << 16 | channel(8) << 8 | channel(16);
        }
        const std::vector<std::uint32_t> expected = StraightByHand(bitmap);
        EXPECT_EQ(bitmap.StraightPixels(), expected) << width << " x " << height;
        for (const int band : {1, 2, 5}) {
            std::vector<std::uint32_t> banded;
            std::vector<std::uint32_t> rows(static_cast<std::size_t>(band) * width);
            for (int top = 0; top < height; top += band) {
                const std::size_t count = std::min(band, height - top) * static_cast<std::size_t>(width);
                bitmap.StraightRows(top, std::span(rows).first(count));
                banded.insert(banded.end(), rows.begin(), rows.begin() + static_cast<std::ptrdiff_t>(count));
            }
            EXPECT_EQ(banded, expected) << width << " x " << height << " in bands of " << band;
        }
    }
}

} // namespace Korvel::Engine

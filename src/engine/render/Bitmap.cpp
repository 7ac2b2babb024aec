/*
 * Keeps a picture as premultiplied ARGB words in one row-after-row array, which cairo draws into
 * directly through the context that Draw returns. The two recolourings rewrite that array in place
 * and keep it premultiplied. Reading goes the other way: At and StraightRows divide the alpha back
 * out through Straighten and leave the stored pixels alone. SavePng gives cairo the premultiplied
 * pixels as they are.
 */
#include "engine/render/Bitmap.h"

#include <algorithm>
#include <stdexcept>

#include <cairo.h>
#include <fmt/format.h>

namespace Korvel::Engine {

namespace {

constexpr std::uint32_t ColorBits = 0x00ffffff;

constexpr std::uint32_t Channel(std::uint32_t pixel, int shift) {
    return pixel >> shift & 0xff;
}

// Divides each colour by alpha, rounding to nearest: a channel of 64 under alpha 128 gives (64 *
// 255 + 64) / 128 = 128. Alpha 0 returns early, as it cannot divide, and the cap at 255 stops a
// channel greater than its alpha from spilling into the next byte.
constexpr std::uint32_t Straighten(std::uint32_t pixel) {
    const std::uint32_t alpha = pixel >> 24;
    if (alpha == 0 || alpha == 255)
        return pixel;
    const auto divided = [&](int shift) {
        return std::min((Channel(pixel, shift) * 255 + alpha / 2) / alpha, 255u) << shift;
    };
    return alpha << 24 | divided(16) | divided(8) | divided(0);
}

} // namespace

Bitmap::Bitmap(int width, int height)
    : _width(std::max(width, 1)), _height(std::max(height, 1)), _pixels(static_cast<std::size_t>(_width) * _height) {}

Color Bitmap::At(int x, int y) const {
    const std::uint32_t pixel = Straighten(_pixels.at(y * _width + x));
    return Color::Hex(pixel & ColorBits, Channel(pixel, 24) / 255.0f);
}

std::unique_ptr<Cairo, void (*)(Cairo*)> Bitmap::Draw() {
    cairo_surface_t* surface = cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(_pixels.data()),
                                                                   CAIRO_FORMAT_ARGB32, _width, _height, _width * 4);
    cairo_t* cairo = cairo_create(surface);
    // The context holds its own reference to the surface, so cairo_destroy later releases both.
    cairo_surface_destroy(surface);
    return {cairo, cairo_destroy};
}

void Bitmap::TurnGrey() {
    for (std::uint32_t& pixel : _pixels) {
        // The weights add up to 256, so the shift brings white back to exactly 255, and the grey
        // never exceeds alpha where no channel did.
        const std::uint32_t luma = (Channel(pixel, 16) * 77 + Channel(pixel, 8) * 150 + Channel(pixel, 0) * 29) >> 8;
        pixel = (pixel & ~ColorBits) | luma * 0x010101;
    }
}

void Bitmap::TurnWhite() {
    for (std::uint32_t& pixel : _pixels)
        pixel = (pixel >> 24) * 0x01010101;
}

std::vector<std::uint32_t> Bitmap::StraightPixels() const {
    std::vector<std::uint32_t> straight(_pixels.size());
    StraightRows(0, straight);
    return straight;
}

void Bitmap::StraightRows(int first, std::span<std::uint32_t> rows) const {
    // Only a transparent pixel looks at its neighbours, of which the greatest is the most opaque, since alpha is the
    // highest byte; most pixels of a large picture are opaque.
    const std::size_t width = _width;
    const std::size_t top = std::clamp(first, 0, _height);
    // Rows past the picture's end, and a remainder of the span shorter than a row, are left
    // unwritten.
    const std::size_t bottom = std::min<std::size_t>(_height, top + rows.size() / width);
    for (std::size_t row = top; row < bottom; ++row) {
        const std::uint32_t* const line = _pixels.data() + row * width;
        const std::uint32_t* const above = row > 0 ? line - width : nullptr;
        const std::uint32_t* const below = row + 1 < static_cast<std::size_t>(_height) ? line + width : nullptr;
        std::uint32_t* const out = rows.data() + (row - top) * width;
        for (std::size_t x = 0; x < width; ++x) {
            if (line[x] > ColorBits) {
                out[x] = Straighten(line[x]);
                continue;
            }
            const std::size_t left = x > 0 ? x - 1 : x;
            const std::size_t right = x + 1 < width ? x + 1 : x;
            std::uint32_t most = 0;
            for (const std::uint32_t* const neighbours : {above, line, below}) {
                for (std::size_t at = left; neighbours && at <= right; ++at)
                    most = std::max(most, neighbours[at]);
            }
            // Straightened while the alpha is still there to divide by, then made transparent:
            // 0x80400000 becomes 0x00800000. With no visible neighbour the result is 0.
            out[x] = Straighten(most) & ColorBits;
        }
    }
}

void Bitmap::SavePng(const std::filesystem::path& file) {
    const cairo_status_t status = cairo_surface_write_to_png(cairo_get_target(Draw().get()), file.c_str());
    if (status != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error(fmt::format("Cannot save {}: {}", file.string(), cairo_status_to_string(status)));
}

} // namespace Korvel::Engine

#include "engine/render/Bitmap.h"

#include <stdexcept>

#include <cairo.h>
#include <fmt/format.h>

namespace Korvel::Engine {

namespace {

constexpr std::uint32_t ColorBits = 0x00ffffff;

constexpr std::uint32_t Channel(std::uint32_t pixel, int shift) {
    return pixel >> shift & 0xff;
}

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
    cairo_surface_destroy(surface);
    return {cairo, cairo_destroy};
}

void Bitmap::TurnGrey() {
    for (std::uint32_t& pixel : _pixels) {
        const std::uint32_t luma = (Channel(pixel, 16) * 77 + Channel(pixel, 8) * 150 + Channel(pixel, 0) * 29) >> 8;
        pixel = (pixel & ~ColorBits) | luma * 0x010101;
    }
}

void Bitmap::TurnWhite() {
    for (std::uint32_t& pixel : _pixels)
        pixel = (pixel >> 24) * 0x01010101;
}

std::vector<std::uint32_t> Bitmap::StraightPixels() const {
    // Alpha is the highest byte, so the greatest pixel is the most opaque. It is sought along rows, then columns.
    const std::size_t width = _width;
    std::vector<std::uint32_t> inRow(_pixels.size());
    for (std::size_t row = 0; row < _pixels.size(); row += width) {
        for (std::size_t at = row; at < row + width; ++at) {
            const std::uint32_t left = at > row ? _pixels[at - 1] : 0;
            const std::uint32_t right = at + 1 < row + width ? _pixels[at + 1] : 0;
            inRow[at] = std::max(_pixels[at], std::max(left, right));
        }
    }

    std::vector<std::uint32_t> straight(_pixels.size());
    for (std::size_t at = 0; at < straight.size(); ++at) {
        if (_pixels[at] > ColorBits) {
            straight[at] = Straighten(_pixels[at]);
            continue;
        }
        const std::uint32_t above = at >= width ? inRow[at - width] : 0;
        const std::uint32_t below = at + width < inRow.size() ? inRow[at + width] : 0;
        straight[at] = Straighten(std::max(inRow[at], std::max(above, below))) & ColorBits;
    }
    return straight;
}

void Bitmap::SavePng(const std::filesystem::path& file) {
    const cairo_status_t status = cairo_surface_write_to_png(cairo_get_target(Draw().get()), file.c_str());
    if (status != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error(fmt::format("Cannot save {}: {}", file.string(), cairo_status_to_string(status)));
}

} // namespace Korvel::Engine

#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <vector>

#include "engine/core/Math.h"

struct _cairo;

namespace Korvel::Engine {

/// Draws vector art and text on a bitmap.
using Cairo = _cairo;

/// Pixels in memory, top row first, as ARGB with premultiplied alpha. A new bitmap is transparent.
class Bitmap {
public:
    /// No side is longer, as every renderer takes textures of this size.
    static constexpr int LongestSide = 4096;

    Bitmap(int width, int height);

    int Width() const { return _width; }
    int Height() const { return _height; }
    std::span<std::uint32_t> Pixels() { return _pixels; }
    Color At(int x, int y) const;

    /// A context that draws on these pixels, and so must not outlive them.
    std::unique_ptr<Cairo, void (*)(Cairo*)> Draw();

    void TurnGrey();
    void TurnWhite();

    /// The pixels with straight alpha, which is all that the software renderer can blend. Transparent pixels take the
    /// colour of their most opaque neighbour; were they left black, filtering would draw a dark fringe.
    std::vector<std::uint32_t> StraightPixels() const;
    /// The same for the rows from a first one, as many as fill the span. A picture that fills the screen is uploaded in
    /// bands of them, as finding room for all of its straight pixels at once took longer than working them out.
    void StraightRows(int first, std::span<std::uint32_t> rows) const;

    void SavePng(const std::filesystem::path& file);

private:
    int _width;
    int _height;
    std::vector<std::uint32_t> _pixels;
};

} // namespace Korvel::Engine

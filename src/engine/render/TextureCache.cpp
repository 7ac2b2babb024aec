#include "engine/render/TextureCache.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

#include <SDL.h>
#include <fmt/format.h>
#include <malloc.h>

#include "engine/core/Frame.h"
#include "engine/render/Bitmap.h"

namespace Korvel::Engine {

namespace {

/// Lets a scale that rounding has nudged past a step still count as that step.
constexpr float Slack = 1.02f;
/// Linear filtering skips pixels once a texture is shown at less than half its size.
constexpr float MostExcessDetail = 2;
/// What a texture costs beyond its pixels. It also keeps the many small ones of ticking timers within bounds.
constexpr std::size_t OverheadBytes = 16 << 10;

bool Serves(float held, float wanted) {
    return held * Slack >= wanted && held <= wanted * MostExcessDetail;
}

} // namespace

Texture::Texture(SDL_Renderer& renderer, const Bitmap& bitmap)
    : _handle(SDL_CreateTexture(&renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, bitmap.Width(),
                                bitmap.Height())),
      _pixelSize{static_cast<float>(bitmap.Width()), static_cast<float>(bitmap.Height())} {
    if (!_handle)
        throw std::runtime_error(fmt::format("Cannot make a texture: {}", SDL_GetError()));
    SDL_SetTextureBlendMode(_handle, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(_handle, SDL_ScaleModeLinear);
    Upload(bitmap);
}

void Texture::Upload(const Bitmap& bitmap) {
    // In bands that the heap has room for: the straight pixels of all of a large picture took a fresh mapping of
    // memory, and faulting its pages in cost more than working them out.
    constexpr std::size_t BandBytes = 64 << 10;
    const int width = bitmap.Width();
    const int rows = std::clamp(static_cast<int>(BandBytes / (4 * width)), 1, bitmap.Height());
    std::vector<std::uint32_t> band(static_cast<std::size_t>(rows) * width);
    for (int top = 0; top < bitmap.Height(); top += rows) {
        const int count = std::min(rows, bitmap.Height() - top);
        const std::span<std::uint32_t> rows = std::span(band).first(static_cast<std::size_t>(count) * width);
        bitmap.StraightRows(top, rows);
        _isOpaque = _isOpaque && std::ranges::all_of(rows, [](std::uint32_t pixel) { return pixel >> 24 == 0xff; });
        const SDL_Rect area{0, top, width, count};
        SDL_UpdateTexture(_handle, &area, band.data(), width * 4);
    }
}

Texture::~Texture() {
    SDL_DestroyTexture(_handle);
}

TextureCache::TextureCache(SDL_Renderer& renderer) : _renderer(renderer) {
    // Left to itself the allocator raises this limit, and large bitmaps then riddle the heap with holes.
    mallopt(M_MMAP_THRESHOLD, 128 << 10);
}

float TextureCache::StepFor(float scale) {
    return std::exp2(std::ceil(2 * std::log2(scale / Slack)) / 2);
}

const Texture* TextureCache::Find(Key key, Vector2 detail) {
    Entry* best = nullptr;
    for (auto [entry, end] = _entries.equal_range(key); entry != end; ++entry) {
        Entry& candidate = entry->second;
        if (Serves(candidate.Detail.X, detail.X) && Serves(candidate.Detail.Y, detail.Y) &&
            (!best || candidate.Bytes < best->Bytes))
            best = &candidate;
    }
    if (!best)
        return StandInFor(key);
    best->LastFrame = _frame;
    return best->Content.get();
}

bool TextureCache::Holds(Key key, Vector2 detail) const {
    const auto [first, end] = _entries.equal_range(key);
    return std::any_of(first, end, [&](const auto& entry) {
        return Serves(entry.second.Detail.X, detail.X) && Serves(entry.second.Detail.Y, detail.Y);
    });
}

const Texture& TextureCache::Add(Key key, Vector2 detail, const Bitmap& bitmap) {
    const std::size_t bytes = std::size_t{4} * bitmap.Width() * bitmap.Height() + OverheadBytes;
    const auto entry =
        _entries.emplace(key, Entry{detail, std::make_unique<Texture>(_renderer, bitmap), bytes, _frame});
    _bytes += bytes;
    ++_rasterizations;
    return *entry->second.Content;
}

/// The same picture at another resolution, or else nothing to see.
const Texture* TextureCache::StandInFor(Key key) {
    if (!_isRationed)
        return nullptr;
    const auto now = std::chrono::steady_clock::now();
    if (!_deadline)
        _deadline = now + *_allowance;
    if (now <= *_deadline)
        return nullptr;

    Frame::RequestRedraw();
    ++_standIns;
    if (const auto other = _entries.find(key); other != _entries.end())
        return other->second.Content.get();
    if (!_blank)
        _blank = std::make_unique<Texture>(_renderer, Bitmap(1, 1));
    return _blank.get();
}

void TextureCache::Trim() {
    _isRationed = false;
    _deadline.reset();
    const long lastFrame = _frame++;
    if (_bytes <= _budget)
        return;

    // What the last frame showed stays whatever it costs, since the next one would only rasterise it again.
    std::vector<decltype(_entries)::iterator> idle;
    for (auto entry = _entries.begin(); entry != _entries.end(); ++entry) {
        if (entry->second.LastFrame < lastFrame)
            idle.push_back(entry);
    }
    std::ranges::sort(idle, {}, [](const auto& entry) { return entry->second.LastFrame; });
    // Freeing more than is needed keeps this from running every frame; an eighth of the budget, rather than a quarter,
    // keeps the memory from swinging by as much once the cache is full.
    for (const auto& entry : idle) {
        if (_bytes <= _budget / 8 * 7)
            break;
        _bytes -= entry->second.Bytes;
        _entries.erase(entry);
    }
    // A software renderer's textures lie on the heap, which would keep the holes that they leave.
    malloc_trim(0);
}

void TextureCache::Clear() {
    _entries.clear();
    _bytes = 0;
}

} // namespace Korvel::Engine

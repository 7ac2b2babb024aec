#include "engine/render/TextureCache.h"

#include <algorithm>
#include <cstdio>
#include <stdexcept>
#include <utility>
#include <vector>

#include <SDL.h>
#include <fmt/format.h>
#include <malloc.h>
#include <unistd.h>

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
/// How far the game's resident memory may grow beyond what it was when the heap last gave back what it held freed.
constexpr long MostRegrownKilobytes = 8 << 10;
/// Each giving back has the frames that follow fault in again what they reuse of it, so that it waits for so long since
/// the last, and is looked at in one frame of so many.
constexpr std::chrono::seconds GiveBackInterval{5};
constexpr long FramesPerLook = 16;

long ResidentKilobytes() {
    long size = 0;
    long resident = 0;
    if (std::FILE* statm = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(statm, "%ld %ld", &size, &resident) != 2)
            resident = 0;
        std::fclose(statm);
    }
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

/// Only this thread hands pixels to the renderer.
std::size_t uploadedPixels = 0;

bool Serves(float held, float wanted) {
    return held * Slack >= wanted && held <= wanted * MostExcessDetail;
}

} // namespace

Texture::Texture(SDL_Renderer& renderer, const Bitmap& bitmap) : Texture(renderer, bitmap.Width(), bitmap.Height()) {
    Upload(bitmap);
}

Texture::Texture(SDL_Renderer& renderer, int width, int height)
    : _handle(SDL_CreateTexture(&renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, width, height)),
      _pixelSize{static_cast<float>(width), static_cast<float>(height)} {
    if (!_handle)
        throw std::runtime_error(fmt::format("Cannot make a texture: {}", SDL_GetError()));
    SDL_SetTextureBlendMode(_handle, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(_handle, SDL_ScaleModeLinear);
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
        Fill(top, rows);
    }
}

void Texture::Fill(int top, std::span<const std::uint32_t> rows) {
    const int width = static_cast<int>(_pixelSize.X);
    const int count = static_cast<int>(rows.size()) / width;
    if (count <= 0)
        return;
    _isOpaque = _isOpaque && std::ranges::all_of(rows, [](std::uint32_t pixel) { return pixel >> 24 == 0xff; });
    const SDL_Rect area{0, top, width, count};
    SDL_UpdateTexture(_handle, &area, rows.data(), width * 4);
    uploadedPixels += static_cast<std::size_t>(count) * width;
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

const Texture& TextureCache::Add(Key key, Vector2 detail, std::unique_ptr<Texture> texture) {
    const Vector2 pixels = texture->PixelSize();
    const std::size_t bytes = std::size_t{4} * static_cast<std::size_t>(pixels.X * pixels.Y) + OverheadBytes;
    const auto entry = _entries.emplace(key, Entry{detail, std::move(texture), bytes, _frame});
    _bytes += bytes;
    ++_rasterizations;
    return *entry->second.Content;
}

std::size_t TextureCache::UploadedPixels() {
    return uploadedPixels;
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
        return GiveBackFreed(false);

    // What the last frame showed stays whatever it costs, since the next one would only rasterise it again.
    std::vector<decltype(_entries)::iterator> idle;
    for (auto entry = _entries.begin(); entry != _entries.end(); ++entry) {
        if (entry->second.LastFrame < lastFrame)
            idle.push_back(entry);
    }
    std::ranges::sort(idle, {}, [](const auto& entry) { return entry->second.LastFrame; });
    // Freeing more than is needed keeps this from running every frame; a sixteenth of the budget, rather than a quarter
    // or an eighth, keeps the memory from swinging by as much once the cache is full.
    for (const auto& entry : idle) {
        if (_bytes <= _budget / 16 * 15)
            break;
        _bytes -= entry->second.Bytes;
        _entries.erase(entry);
    }
    GiveBackFreed(true);
}

void TextureCache::GiveBackFreed(bool hasForgotten) {
    // A software renderer keeps textures on the heap, and a frame of it can take tens of megabytes there in small blocks
    // that it frees at the end. Blocks that stay, above them, keep the heap from shrinking, and it would hold on to the
    // holes until the next textures are forgotten, which may be many minutes away. The heap's own count of its free
    // memory does not tell: holes given back and used again count as free all along.
    const auto now = std::chrono::steady_clock::now();
    if (!hasForgotten) {
        if (_frame % FramesPerLook != 0)
            return;
        // The frames just after a giving back fault in again what they reuse of it, and that alone is no growth: the
        // memory is measured once they have.
        if (std::exchange(_isSettling, false)) {
            _residentAfterGivingBack = ResidentKilobytes();
            return;
        }
        if (now < _gaveBackAt + GiveBackInterval ||
            ResidentKilobytes() < _residentAfterGivingBack + MostRegrownKilobytes)
            return;
    }
    malloc_trim(0);
    _gaveBackAt = now;
    _residentAfterGivingBack = ResidentKilobytes();
    _isSettling = true;
}

void TextureCache::Clear() {
    _entries.clear();
    _bytes = 0;
}

} // namespace Korvel::Engine

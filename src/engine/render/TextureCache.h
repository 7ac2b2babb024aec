#pragma once

#include <chrono>
#include <cstddef>
#include <memory>
#include <optional>
#include <span>
#include <unordered_map>

#include "engine/core/Math.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace Korvel::Engine {

class Bitmap;

/// A bitmap that has been handed to the renderer.
class Texture {
public:
    Texture(SDL_Renderer& renderer, const Bitmap& bitmap);
    /// One of that size that is yet to be filled in, a band of rows at a time.
    Texture(SDL_Renderer& renderer, int width, int height);
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    SDL_Texture* Handle() const { return _handle; }
    Vector2 PixelSize() const { return _pixelSize; }
    /// Whether every pixel is opaque, so that the texture drawn plainly hides what lies beneath it.
    bool IsOpaque() const { return _isOpaque; }

    /// Whole rows of straight pixels (Bitmap::StraightRows) from a row down.
    void Fill(int top, std::span<const std::uint32_t> rows);

private:
    void Upload(const Bitmap& bitmap);

    SDL_Texture* _handle;
    Vector2 _pixelSize;
    bool _isOpaque = true;
};

/// Keeps rasterised sprites and texts, and forgets those unused for longest when they outgrow their memory.
class TextureCache {
public:
    /// Stands for what a texture shows, at whatever resolution.
    using Key = std::size_t;

    explicit TextureCache(SDL_Renderer& renderer);

    /// Resolutions are counted in steps of the square root of two, so that a tween passes through few of them. This is
    /// the first step that is not below a scale.
    static float StepFor(float scale);
    static Vector2 StepsFor(Vector2 detail) { return {StepFor(detail.X), StepFor(detail.Y)}; }

    /// The coarsest texture that has the detail asked for, unless even that one would look jagged scaled down.
    /// Null asks the caller to rasterise one; once the frame's allowance for that is spent, a stand-in is given
    /// instead.
    const Texture* Find(Key key, Vector2 detail);
    /// Whether one of the textures has that detail, with no stand-in and no allowance spent.
    bool Holds(Key key, Vector2 detail) const;
    const Texture& Add(Key key, Vector2 detail, const Bitmap& bitmap);
    /// One filled in already, as a warmed sprite's is over a few frames.
    const Texture& Add(Key key, Vector2 detail, std::unique_ptr<Texture> texture);

    /// These come between frames, as a batch may still point at a texture.
    void Trim();
    void Clear();

    /// Spreads the rasterising that a new screen needs over its first frames, while it is still fading in. Without an
    /// allowance every frame is complete, however long it takes.
    void SetAllowance(std::chrono::microseconds perFrame) { _allowance = perFrame; }
    /// The allowance counts from the first texture that is missing after this call, and ends with the frame.
    void BeginAllowance() { _isRationed = _allowance.has_value(); }
    bool HasAllowance() const { return _allowance.has_value(); }
    std::chrono::microseconds Allowance() const { return _allowance.value_or(std::chrono::microseconds::zero()); }

    void SetBudget(std::size_t bytes) { _budget = bytes; }
    std::size_t Budget() const { return _budget; }
    std::size_t Bytes() const { return _bytes; }
    /// How many bitmaps have been added in all.
    int Rasterizations() const { return _rasterizations; }
    /// How many pixels have been handed to the renderer in all, those of textures yet to be added included.
    static std::size_t UploadedPixels();
    /// How many times Find has given a stand-in, since the allowance was spent.
    int StandIns() const { return _standIns; }

private:
    struct Entry {
        Vector2 Detail;
        std::unique_ptr<Texture> Content;
        std::size_t Bytes = 0;
        long LastFrame = 0;
    };

    const Texture* StandInFor(Key key);
    /// Returns the heap's free memory to the system after textures were forgotten, or once the game's resident memory
    /// has grown by much.
    void GiveBackFreed(bool hasForgotten);

    SDL_Renderer& _renderer;
    std::unordered_multimap<Key, Entry> _entries;
    std::size_t _budget = 192 << 20;
    std::size_t _bytes = 0;
    long _frame = 0;
    int _rasterizations = 0;
    int _standIns = 0;
    std::chrono::steady_clock::time_point _gaveBackAt;
    long _residentAfterGivingBack = 0;
    bool _isSettling = false;

    std::optional<std::chrono::microseconds> _allowance;
    std::optional<std::chrono::steady_clock::time_point> _deadline;
    bool _isRationed = false;
    std::unique_ptr<Texture> _blank;
};

/// Folds more values into a key.
template <class... Values>
TextureCache::Key MixKey(TextureCache::Key key, const Values&... values) {
    const auto mix = [&key](std::size_t hash) {
        key = (key ^ hash) * 0x9e3779b97f4a7c15 + 1;
        key ^= key >> 29;
    };
    mix(0);
    (mix(std::hash<Values>{}(values)), ...);
    return key;
}

} // namespace Korvel::Engine

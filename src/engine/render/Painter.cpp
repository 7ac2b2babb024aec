#include "engine/render/Painter.h"

#include <array>
#include <utility>

#include <SDL.h>

#include "engine/core/Log.h"
#include "engine/core/Statics.h"
#include "engine/render/Artwork.h"
#include "engine/render/Bitmap.h"

namespace Korvel::Engine {

namespace {

constexpr SDL_Color Letterbox{0x2b, 0x1a, 0x10, 0xff};

/// A node that grows out of nothing is rasterised no smaller than this, and one that bounces up to that no larger.
constexpr float SmallestDetailScale = 0.35f;
constexpr float LargestBounce = 1.25f;

/// Sizes wait by sprite name, so that the list stays short in a run that never draws.
Static<std::unordered_map<std::string, Vector2>> preloads;

Uint8 ToByte(float channel) {
    return static_cast<Uint8>(Clamp01(channel) * 255 + 0.5f);
}

} // namespace

Painter::Painter(SDL_Renderer& renderer) : _renderer(renderer), _textures(renderer) {}

Painter::~Painter() = default;

void Painter::Begin(const Viewport& viewport) {
    _vertices.clear();
    _indices.clear();
    if (viewport.PixelsPerUnit() != PixelsPerUnit()) {
        // Room for a room, the board and a few popups: about twenty screens full, at whatever size.
        const Vector2 screen = CanvasSize * viewport.PixelsPerUnit();
        _textures.Clear();
        _textures.SetBudget((8 << 20) + 20 * static_cast<std::size_t>(4 * screen.X * screen.Y));
    }
    _textures.Trim();
    _canvasToPixels = viewport.CanvasToPixels();

    SDL_RenderSetClipRect(&_renderer, nullptr);
    SDL_SetRenderDrawColor(&_renderer, Letterbox.r, Letterbox.g, Letterbox.b, Letterbox.a);
    SDL_RenderClear(&_renderer);
    SDL_SetRenderDrawBlendMode(&_renderer, SDL_BLENDMODE_BLEND);

    for (const auto& preload : std::exchange(*preloads, {}))
        Guarded("Sprite::Preload", [&] { TextureOf({}, preload.first, preload.second); });
    _textures.BeginAllowance();
}

void Painter::Preload(const Sprite& sprite, Vector2 size) {
    (*preloads)[sprite.Name()] = size;
}

void Painter::Fill(const DrawState& state, const Rect& rect, Color color) {
    DrawQuad(state, nullptr, rect, WholeTexture, color);
}

void Painter::DrawSprite(const DrawState& state, const Sprite& sprite, const Rect& rect, Color tint) {
    if (sprite && tint.A > 0 && IsVisible(state, rect))
        DrawQuad(state, &TextureOf(state, sprite, rect.Size()), rect, WholeTexture, tint);
}

void Painter::DrawQuad(const DrawState& state, const Texture* texture, const Rect& rect, const Rect& uv, Color tint) {
    // Starting at the top left lets the software renderer see a rectangle, which it copies faster and more smoothly.
    const std::array<Vertex, 4> corners{{{{rect.Min.X, rect.Max.Y}, {uv.Min.X, uv.Max.Y}, tint},
                                         {rect.Min, uv.Min, tint},
                                         {{rect.Max.X, rect.Min.Y}, {uv.Max.X, uv.Min.Y}, tint},
                                         {rect.Max, uv.Max, tint}}};
    if (tint.A > 0)
        DrawPolygon(state, texture, corners);
}

void Painter::DrawPolygon(const DrawState& state, const Texture* texture, std::span<const Vertex> convexCorners) {
    if (convexCorners.size() < 3 || state.Alpha <= 0)
        return;
    if (texture != _batchTexture || state.Clip != _batchClip) {
        Flush();
        _batchTexture = texture;
        _batchClip = state.Clip;
    }

    const Affine toPixels = _canvasToPixels * state.ToCanvas;
    const int first = static_cast<int>(_vertices.size());
    for (const auto& [position, uv, tint] : convexCorners) {
        const Vector2 pixel = toPixels * position;
        _vertices.push_back({{pixel.X, pixel.Y},
                             {ToByte(tint.R), ToByte(tint.G), ToByte(tint.B), ToByte(tint.A * state.Alpha)},
                             {Clamp01(uv.X), Clamp01(1 - uv.Y)}});
    }
    for (int corner = first + 2; corner < static_cast<int>(_vertices.size()); ++corner)
        _indices.insert(_indices.end(), {first, corner - 1, corner});
}

void Painter::Flush() {
    if (_indices.empty())
        return;
    if (const Rect visible = _batchClip.Intersection(CanvasRect); !visible.IsEmpty()) {
        const Rect pixels = _canvasToPixels.Bounds(visible);
        const int left = RoundToInt(pixels.Min.X);
        const int top = RoundToInt(pixels.Min.Y);
        const SDL_Rect clip{left, top, RoundToInt(pixels.Max.X) - left, RoundToInt(pixels.Max.Y) - top};
        // SDL reads an empty clip as no clip at all.
        if (clip.w > 0 && clip.h > 0) {
            SDL_Texture* const texture = _batchTexture ? _batchTexture->Handle() : nullptr;
            if (Observer)
                Observer(texture, clip, _vertices, _indices);
            SDL_RenderSetClipRect(&_renderer, &clip);
            SDL_RenderGeometry(&_renderer, texture, _vertices.data(), static_cast<int>(_vertices.size()),
                               _indices.data(), static_cast<int>(_indices.size()));
        }
    }
    _vertices.clear();
    _indices.clear();
}

bool Painter::IsVisible(const DrawState& state, const Rect& rect) {
    return state.Alpha > 0 && state.ToCanvas.Bounds(rect).Intersection(CanvasRect).Overlaps(state.Clip);
}

float Painter::DetailScale(const DrawState& state) {
    const auto squared = [](Vector2 axis) { return axis.X * axis.X + axis.Y * axis.Y; };
    const float scale = std::sqrt(std::max(squared(state.ToCanvas.AxisX), squared(state.ToCanvas.AxisY)));
    return scale > LargestBounce ? scale : std::clamp(scale, SmallestDetailScale, 1.0f);
}

const Texture& Painter::TextureOf(const DrawState& state, const Sprite& sprite, Vector2 size, SpriteLook look) {
    const Artwork& art = sprite.Art();
    const Vector2 natural = art.Size();
    const Vector2 shown = size * DetailScale(state);
    const Vector2 detail{std::max(std::abs(shown.X), 1.0f) / natural.X, std::max(std::abs(shown.Y), 1.0f) / natural.Y};
    const TextureCache::Key key = MixKey(0, &art, look);
    if (const Texture* texture = _textures.Find(key, detail))
        return *texture;

    const Vector2 step{TextureCache::StepFor(detail.X), TextureCache::StepFor(detail.Y)};
    Bitmap bitmap = art.Rasterize(natural * step * PixelsPerUnit());
    if (look == SpriteLook::Grey)
        bitmap.TurnGrey();
    else if (look == SpriteLook::Silhouette)
        bitmap.TurnWhite();
    return _textures.Add(key, step, bitmap);
}

} // namespace Korvel::Engine

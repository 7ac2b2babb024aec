#include "engine/render/Painter.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <deque>
#include <utility>

#include <fmt/format.h>

#include <SDL.h>

#include "engine/core/Frame.h"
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
/// In the order asked for, which is about the order in which they will show.
Static<std::deque<std::pair<std::string, Vector2>>> warmings;
/// What a frame may spend on warming sprites that only this thread can rasterise, which are small ones.
constexpr std::chrono::milliseconds WarmingAllowance{2};
/// While frames are rationed, a sprite warmed elsewhere is handed to the renderer so many pixels a frame: a wall of the
/// room, three quarters of a million pixels, took 4 to 5 ms of one frame to make its texture and fill it.
constexpr std::size_t WarmedPixelsPerFrame = 1 << 18;

/// The whole pixels that the triangles touch.
SDL_Rect BoundsOf(const std::vector<SDL_Vertex>& vertices, std::span<const int> indices) {
    float left = INFINITY;
    float top = INFINITY;
    float right = -INFINITY;
    float bottom = -INFINITY;
    for (const int index : indices) {
        const SDL_FPoint& point = vertices[index].position;
        left = std::min(left, point.x);
        top = std::min(top, point.y);
        right = std::max(right, point.x);
        bottom = std::max(bottom, point.y);
    }
    if (left > right)
        return {};
    const int x = static_cast<int>(std::floor(left));
    const int y = static_cast<int>(std::floor(top));
    return {x, y, static_cast<int>(std::ceil(right)) - x, static_cast<int>(std::ceil(bottom)) - y};
}

Uint8 ToByte(float channel) {
    return static_cast<Uint8>(Clamp01(channel) * 255 + 0.5f);
}

} // namespace

struct Painter::Batch {
    SDL_Texture* Texture;
    SDL_Rect Clip;
    /// Of the vertices, in pixels.
    SDL_Rect Bounds;
    std::vector<SDL_Vertex> Vertices;
    std::vector<int> Indices;
    /// Untextured or with an opaque texture, and opaque at every corner.
    bool IsOpaque = false;
};

Painter::Painter(SDL_Renderer& renderer) : _renderer(renderer), _textures(renderer) {}

Painter::~Painter() {
    for (SDL_Texture* texture : {_picture, _beneath}) {
        if (texture)
            SDL_DestroyTexture(texture);
    }
}

void Painter::Begin(const Viewport& viewport) {
    _vertices.clear();
    _indices.clear();
    if (viewport.PixelsPerUnit() != _texturesScale) {
        _texturesScale = viewport.PixelsPerUnit();
        _textures.Clear();
        _textures.SetBudget(TextureBudget(CanvasSize * _texturesScale));
    }
    _textures.Trim();
    _canvasToPixels = viewport.CanvasToPixels();

    _batches.clear();
    _cover = NoCover;
    if (!_retains) {
        SDL_RenderSetClipRect(&_renderer, nullptr);
        SDL_SetRenderDrawColor(&_renderer, Letterbox.r, Letterbox.g, Letterbox.b, Letterbox.a);
        SDL_RenderClear(&_renderer);
    }
    SDL_SetRenderDrawBlendMode(&_renderer, SDL_BLENDMODE_BLEND);

    for (const auto& preload : std::exchange(*preloads, {}))
        Guarded("Sprite::Preload", [&] { TextureOf({}, preload.first, preload.second); });
    WarmSome();
    _textures.BeginAllowance();
}

std::size_t Painter::TextureBudget(Vector2 screen) {
    // Room for a room, the board and a few popups: about twenty screens full. A larger window shows the same pictures,
    // only sharper, and what twenty of its screens would hold is more than its memory can spare: there the ones left
    // unseen longest are rasterised again when they come back.
    return std::min((8 << 20) + 20 * static_cast<std::size_t>(4 * screen.X * screen.Y), LargestTextureBudget);
}

void Painter::Preload(const Sprite& sprite, Vector2 size) {
    (*preloads)[sprite.Name()] = size;
}

void Painter::Warm(const Sprite& sprite, Vector2 size) {
    warmings->emplace_back(sprite.Name(), size);
    Frame::RequestRedraw();
}

bool Painter::IsWarming() const {
    return !warmings->empty() || _warming.valid() || _filling;
}

void Painter::WarmSome() {
    using namespace std::chrono;
    const bool isRationed = _textures.HasAllowance();
    // One sprite at a time is handed over, and while frames are rationed one band of it a frame: the next, which the
    // other thread may have done meanwhile, is taken in by the frame after the one that hands over the last rows.
    if (_filling) {
        FillWarmed(!isRationed);
        if (isRationed)
            return Frame::RequestRedraw();
    }
    if (_warming.valid()) {
        if (_warming.wait_for(seconds{0}) != std::future_status::ready)
            return Frame::RequestRedraw();
        TakeWarmed(!isRationed);
    }
    const auto deadline = steady_clock::now() + WarmingAllowance;
    while (!warmings->empty() && !_warming.valid() && steady_clock::now() < deadline) {
        const Sprite sprite(std::move(warmings->front().first));
        const Vector2 size = warmings->front().second;
        warmings->pop_front();
        Guarded("Sprite::Warm", [&] {
            const Artwork& art = sprite.Art();
            const Raster raster = RasterOf({}, art, size, SpriteLook::Plain);
            if (_textures.Find(raster.Key, raster.Detail))
                return;
            const Vector2 pixels = art.Size() * TextureCache::StepsFor(raster.Detail) * PixelsPerUnit();
            std::function<Bitmap()> rasterize = art.RasterizeElsewhere(pixels);
            if (!rasterize) {
                TextureOf({}, sprite, size);
                return;
            }
            _warmingRaster = raster;
            _warmingScale = PixelsPerUnit();
            _warming = std::async(std::launch::async, [rasterize = std::move(rasterize)] {
                const Bitmap bitmap = rasterize();
                return Warmed{bitmap.Width(), bitmap.Height(), bitmap.StraightPixels()};
            });
        });
    }
    if (IsWarming())
        Frame::RequestRedraw();
}

void Painter::TakeWarmed(bool isWhole) {
    Guarded("Sprite::Warm", [&] {
        Warmed picture = _warming.get();
        // A frame may have needed it before it was done, or the window may have changed its scale since.
        if (_warmingScale != PixelsPerUnit() || _textures.Holds(_warmingRaster.Key, _warmingRaster.Detail))
            return;
        auto content = std::make_unique<Texture>(_renderer, picture.Width, picture.Height);
        _filling = Filling{std::move(picture), std::move(content), 0, _warmingRaster, _warmingScale};
    });
    if (_filling)
        FillWarmed(isWhole);
}

void Painter::FillWarmed(bool isWhole) {
    Filling& filling = *_filling;
    // The window has changed its scale since, and forgotten all that it had.
    if (filling.Scale != PixelsPerUnit())
        return _filling.reset();
    const int width = std::max(filling.Picture.Width, 1);
    const int height = filling.Picture.Height;
    const int rows = isWhole ? height : std::max(static_cast<int>(WarmedPixelsPerFrame / width), 1);
    const int count = std::min(rows, height - filling.Rows);
    const auto first = filling.Picture.Pixels.begin() + static_cast<std::ptrdiff_t>(filling.Rows) * width;
    filling.Content->Fill(filling.Rows, std::span(first, static_cast<std::size_t>(count) * width));
    filling.Rows += count;
    if (filling.Rows < height)
        return;
    if (!_textures.Holds(filling.Target.Key, filling.Target.Detail))
        _textures.Add(filling.Target.Key, TextureCache::StepsFor(filling.Target.Detail), std::move(filling.Content));
    _filling.reset();
}

void Painter::Fill(const DrawState& state, const Rect& rect, Color color) {
    DrawQuad(state, nullptr, rect, WholeTexture, color);
}

void Painter::DrawQuad(const DrawState& state, const Texture* texture, const Rect& rect, const Rect& uv, Color tint) {
    // Starting at the top left lets the software renderer see a rectangle, which it copies faster and more smoothly.
    const std::array<Vertex, 4> corners{{{{rect.Min.X, rect.Max.Y}, {uv.Min.X, uv.Max.Y}, tint},
                                         {rect.Min, uv.Min, tint},
                                         {{rect.Max.X, rect.Min.Y}, {uv.Max.X, uv.Min.Y}, tint},
                                         {rect.Max, uv.Max, tint}}};
    if (tint.A <= 0 || _isUnseen)
        return;
    if (!IsBackdrop(state, texture, rect))
        return DrawPolygon(state, texture, corners);
    // A batch of its own: a cover, at which the picture of what lies beneath ends, or an opaque one, which hides the
    // batches before it wherever it lies over them.
    Flush();
    DrawPolygon(state, texture, corners);
    const std::size_t cover = _batches.size();
    Flush();
    if (_batches.size() > cover && ToByte(tint.A * state.Alpha) < 255)
        _cover = cover;
}

bool Painter::IsBackdrop(const DrawState& state, const Texture* texture, const Rect& rect) const {
    if (!_retains || texture || state.Alpha <= 0 || state.ToCanvas.AxisX.Y != 0 || state.ToCanvas.AxisY.X != 0)
        return false;
    // Within a unit, since a node that fills the canvas may fall a little short of it in floating point.
    const auto covers = [](const Rect& area) {
        return area.Min.X <= CanvasRect.Min.X + 1 && area.Min.Y <= CanvasRect.Min.Y + 1 &&
               area.Max.X >= CanvasRect.Max.X - 1 && area.Max.Y >= CanvasRect.Max.Y - 1;
    };
    // Or its width and most of its height, as the shop's page that fades in below the top bar does.
    const auto spans = [](const Rect& area) {
        return area.Min.X <= CanvasRect.Min.X + 1 && area.Max.X >= CanvasRect.Max.X - 1 &&
               area.Intersection(CanvasRect).Height() >= CanvasRect.Height() * 3 / 4;
    };
    return covers(state.Clip) && spans(state.ToCanvas.Bounds(rect));
}

void Painter::DrawPolygon(const DrawState& state, const Texture* texture, std::span<const Vertex> convexCorners) {
    if (convexCorners.size() < 3 || state.Alpha <= 0 || _isUnseen)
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
            if (_retains) {
                const bool isOpaque =
                    (!_batchTexture || _batchTexture->IsOpaque()) &&
                    std::ranges::all_of(_vertices, [](const SDL_Vertex& vertex) { return vertex.color.a == 255; });
                _batches.push_back({texture, clip, BoundsOf(_vertices, _indices), _vertices, _indices, isOpaque});
            } else {
                SDL_RenderSetClipRect(&_renderer, &clip);
                SDL_RenderGeometry(&_renderer, texture, _vertices.data(), static_cast<int>(_vertices.size()),
                                   _indices.data(), static_cast<int>(_indices.size()));
            }
        }
    }
    _vertices.clear();
    _indices.clear();
}

void Painter::SetRetained(bool retains) {
    _retains = retains && SDL_RenderTargetSupported(&_renderer);
    _mustShow = true;
    _shown.clear();
    _shownCover = NoCover;
}

class Painter::Areas {
public:
    explicit Areas(const SDL_Rect& screen) : _screen(screen) {}

    /// A pixel more on each side, for whatever the edges blend with.
    void Add(SDL_Rect area, const SDL_Rect& clip) {
        area = {area.x - 1, area.y - 1, area.w + 2, area.h + 2};
        if (!SDL_IntersectRect(&area, &clip, &area) || !SDL_IntersectRect(&area, &_screen, &area))
            return;
        for (bool merged = true; merged;) {
            merged = false;
            for (auto other = _areas.begin(); other != _areas.end(); ++other) {
                if (SDL_HasIntersection(&*other, &area)) {
                    SDL_UnionRect(&*other, &area, &area);
                    _areas.erase(other);
                    merged = true;
                    break;
                }
            }
        }
        _areas.push_back(area);
    }
    void AddAll() { _areas = {_screen}; }

    std::vector<SDL_Rect> List() const {
        // Past so many separate rectangles, one that holds them all costs less than drawing each.
        constexpr std::size_t MostAreas = 64;
        if (_areas.size() <= MostAreas)
            return _areas;
        SDL_Rect all = _areas.front();
        for (const SDL_Rect& area : _areas)
            SDL_UnionRect(&all, &area, &all);
        return {all};
    }

private:
    SDL_Rect _screen;
    std::vector<SDL_Rect> _areas;
};

bool Painter::Compose() {
    Flush();
    _redrawnTriangles = 0;
    SDL_Rect screen{};
    SDL_GetRendererOutputSize(&_renderer, &screen.w, &screen.h);
    if (!_picture || screen.w != _pictureWidth || screen.h != _pictureHeight) {
        if (_picture)
            SDL_DestroyTexture(_picture);
        if (_beneath)
            SDL_DestroyTexture(std::exchange(_beneath, nullptr));
        _picture =
            SDL_CreateTexture(&_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, screen.w, screen.h);
        if (!_picture) {
            Log::Warning(fmt::format("The picture cannot be kept between frames: {}", SDL_GetError()));
            _retains = false;
            // This frame was only recorded, so it is drawn straight to the window, as every frame is from now on.
            SDL_RenderSetClipRect(&_renderer, nullptr);
            SDL_SetRenderDrawColor(&_renderer, Letterbox.r, Letterbox.g, Letterbox.b, Letterbox.a);
            SDL_RenderClear(&_renderer);
            for (const Batch& batch : _batches) {
                SDL_RenderSetClipRect(&_renderer, &batch.Clip);
                SDL_RenderGeometry(&_renderer, batch.Texture, batch.Vertices.data(),
                                   static_cast<int>(batch.Vertices.size()), batch.Indices.data(),
                                   static_cast<int>(batch.Indices.size()));
            }
            SDL_RenderSetClipRect(&_renderer, nullptr);
            _batches.clear();
            _shown.clear();
            return true;
        }
        SDL_SetTextureBlendMode(_picture, SDL_BLENDMODE_NONE);
        _pictureWidth = screen.w;
        _pictureHeight = screen.h;
        _shown.clear();
    }
    if (_cover != NoCover && !_beneath) {
        _beneath =
            SDL_CreateTexture(&_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, screen.w, screen.h);
        // Without it the frame is drawn as if there were no cover.
        if (_beneath)
            SDL_SetTextureBlendMode(_beneath, SDL_BLENDMODE_NONE);
        else
            _cover = NoCover;
    }

    const std::span<const Batch> batches(_batches);
    const std::span<const Batch> shown(_shown);
    // What an opaque picture above the cover hides, as the loading splash hides the room that is made beneath it, is
    // drawn in the frame in which it shows: the picture of it falls behind until then.
    const auto hidesAll = [&](const Batch& batch) { return Hides(batch, screen); };
    const bool isHidden = _cover != NoCover && std::ranges::any_of(batches.subspan(_cover), hidesAll);
    Areas beneath(screen);
    Areas picture(screen);
    if (_cover == NoCover) {
        _shown.empty() ? picture.AddAll() : AddDamage(picture, shown, batches);
    } else if (_shown.empty()) {
        beneath.AddAll();
        picture.AddAll();
        _isBeneathBehind = isHidden;
    } else {
        if (_shownCover == NoCover && !isHidden) {
            // What lies beneath starts from the picture, which holds all that was shown.
            SDL_SetRenderTarget(&_renderer, _beneath);
            SDL_RenderSetClipRect(&_renderer, nullptr);
            SDL_RenderCopy(&_renderer, _picture, nullptr, nullptr);
            _isBeneathBehind = false;
        }
        const std::size_t shownCover = std::min(_shownCover, _shown.size());
        // While it is hidden, what changes beneath shows nowhere, and nor does a cover that comes beneath it: only the
        // opaque picture that hides all and what is above it show, as they did if they were shown before.
        if (isHidden) {
            _isBeneathBehind = true;
            const auto showing = [&](std::span<const Batch> all) {
                const auto hiding = std::ranges::find_if(all.rbegin(), all.rend(), hidesAll);
                return hiding == all.rend() ? all : all.subspan(all.rend() - hiding - 1);
            };
            AddDamage(picture, showing(shown), showing(batches));
        } else {
            AddDamage(beneath, shown.first(shownCover), batches.first(_cover));
            if (std::exchange(_isBeneathBehind, false))
                beneath.AddAll();
            picture = beneath;
            AddDamage(picture, shown.subspan(shownCover), batches.subspan(_cover));
        }
    }

    const std::vector<SDL_Rect> damage = picture.List();
    if (damage.empty() && !std::exchange(_mustShow, false)) {
        std::swap(_shown, _batches);
        _shownCover = _cover;
        return false;
    }
    if (_cover == NoCover) {
        Redraw(_picture, damage, batches, nullptr);
    } else {
        if (!isHidden)
            Redraw(_beneath, beneath.List(), batches.first(_cover), nullptr);
        Redraw(_picture, damage, batches.subspan(_cover), _beneath);
    }
    SDL_SetRenderTarget(&_renderer, nullptr);
    SDL_RenderSetClipRect(&_renderer, nullptr);
    SDL_RenderCopy(&_renderer, _picture, nullptr, nullptr);
    std::swap(_shown, _batches);
    _shownCover = _cover;
    _mustShow = false;
    return true;
}

void Painter::Redraw(SDL_Texture* target, const std::vector<SDL_Rect>& areas, std::span<const Batch> batches,
                     SDL_Texture* ground) {
    SDL_SetRenderTarget(&_renderer, target);
    std::vector<int> reaching;
    std::vector<std::size_t> opaque;
    for (const SDL_Rect& area : areas) {
        SDL_RenderSetClipRect(&_renderer, &area);
        // Nothing beneath an opaque rectangle that fills the area shows.
        std::size_t first = batches.size();
        while (first > 0 && !Hides(batches[first - 1], area))
            --first;
        const std::span<const Batch> shown = batches.subspan(first > 0 ? first - 1 : 0);
        if (first == 0 && ground) {
            SDL_RenderCopy(&_renderer, ground, &area, &area);
        } else if (first == 0) {
            SDL_SetRenderDrawBlendMode(&_renderer, SDL_BLENDMODE_NONE);
            SDL_SetRenderDrawColor(&_renderer, Letterbox.r, Letterbox.g, Letterbox.b, Letterbox.a);
            SDL_RenderFillRect(&_renderer, &area);
        }
        SDL_SetRenderDrawBlendMode(&_renderer, SDL_BLENDMODE_BLEND);
        // Nor does what an opaque rectangle drawn after it hides, as a page that fills all below the top bar hides the
        // scene where the area holds the top bar too.
        opaque.clear();
        for (std::size_t index = 0; index < shown.size(); ++index) {
            if (shown[index].IsOpaque && shown[index].Vertices.size() == 4 &&
                SDL_HasIntersection(&shown[index].Bounds, &area))
                opaque.push_back(index);
        }
        for (std::size_t index = 0; index < shown.size(); ++index) {
            const Batch& batch = shown[index];
            SDL_Rect clip;
            if (!SDL_IntersectRect(&batch.Clip, &area, &clip) || !SDL_HasIntersection(&batch.Bounds, &clip))
                continue;
            const std::span<const std::size_t> above(std::ranges::upper_bound(opaque, index), opaque.end());
            const auto isHidden = [&](const SDL_Rect& reach) {
                return std::ranges::any_of(above, [&](std::size_t later) { return Hides(shown[later], reach); });
            };
            // Only the triangles that reach the area, since the renderer would otherwise set up every one of them.
            reaching.clear();
            for (std::size_t corner = 0; corner + 2 < batch.Indices.size(); corner += 3) {
                const std::span<const int> triangle(batch.Indices.data() + corner, 3);
                const SDL_Rect bounds = BoundsOf(batch.Vertices, triangle);
                if (SDL_Rect reach; SDL_IntersectRect(&bounds, &clip, &reach) && !isHidden(reach))
                    reaching.insert(reaching.end(), triangle.begin(), triangle.end());
            }
            if (reaching.empty())
                continue;
            _redrawnTriangles += reaching.size() / 3;
            SDL_RenderSetClipRect(&_renderer, &clip);
            SDL_RenderGeometry(&_renderer, batch.Texture, batch.Vertices.data(),
                               static_cast<int>(batch.Vertices.size()), reaching.data(),
                               static_cast<int>(reaching.size()));
        }
    }
}

void Painter::AddDamage(Areas& areas, std::span<const Batch> before, std::span<const Batch> now) {
    // Where one run is the longer, what the other lacks is drawn again where it reaches, as a cover that has just come
    // leaves beneath it all that came before it, and the rest of the last picture above it.
    for (const std::span<const Batch> longer : {before, now}) {
        for (const Batch& batch : longer.subspan(std::min(before.size(), now.size())))
            areas.Add(batch.Bounds, batch.Clip);
    }
    for (std::size_t index = 0; index < std::min(before.size(), now.size()); ++index) {
        const Batch& was = before[index];
        const Batch& is = now[index];
        const bool isSameShape = was.Texture == is.Texture && SDL_RectEquals(&was.Clip, &is.Clip) &&
                                 was.Indices == is.Indices && was.Vertices.size() == is.Vertices.size();
        if (!isSameShape) {
            areas.Add(was.Bounds, was.Clip);
            areas.Add(is.Bounds, is.Clip);
            continue;
        }
        if (std::memcmp(was.Vertices.data(), is.Vertices.data(), is.Vertices.size() * sizeof(SDL_Vertex)) == 0)
            continue;
        const auto differs = [&](int vertex) {
            return std::memcmp(&was.Vertices[vertex], &is.Vertices[vertex], sizeof(SDL_Vertex)) != 0;
        };
        for (std::size_t corner = 0; corner + 2 < is.Indices.size(); corner += 3) {
            const std::span<const int> triangle(is.Indices.data() + corner, 3);
            if (std::ranges::any_of(triangle, differs)) {
                areas.Add(BoundsOf(was.Vertices, triangle), was.Clip);
                areas.Add(BoundsOf(is.Vertices, triangle), is.Clip);
            }
        }
    }
}

bool Painter::Hides(const Batch& batch, const SDL_Rect& area) {
    // One opaque rectangle, upright, that holds the area within its edges and its clip.
    static constexpr std::array<int, 6> Quad{0, 1, 2, 0, 2, 3};
    if (!batch.IsOpaque || batch.Vertices.size() != 4 || !std::ranges::equal(batch.Indices, Quad))
        return false;
    SDL_Rect within{};
    if (!SDL_IntersectRect(&batch.Clip, &area, &within) || !SDL_RectEquals(&within, &area))
        return false;
    // Each corner to the next goes along one axis, and the first and third are opposite.
    const auto at = [&](int corner) { return batch.Vertices[corner % 4].position; };
    for (int corner = 0; corner < 4; ++corner) {
        if ((at(corner).x != at(corner + 1).x) == (at(corner).y != at(corner + 1).y))
            return false;
    }
    const float left = std::min(at(0).x, at(2).x);
    const float right = std::max(at(0).x, at(2).x);
    const float top = std::min(at(0).y, at(2).y);
    const float bottom = std::max(at(0).y, at(2).y);
    return left <= area.x && top <= area.y && right >= area.x + area.w && bottom >= area.y + area.h;
}

bool Painter::IsVisible(const DrawState& state, const Rect& rect) {
    return state.Alpha > 0 && state.ToCanvas.Bounds(rect).Intersection(CanvasRect).Overlaps(state.Clip);
}

float Painter::DetailScale(const DrawState& state) {
    const auto squared = [](Vector2 axis) { return axis.X * axis.X + axis.Y * axis.Y; };
    const float scale = std::sqrt(std::max(squared(state.ToCanvas.AxisX), squared(state.ToCanvas.AxisY)));
    return scale > LargestBounce ? scale : std::clamp(scale, SmallestDetailScale, 1.0f);
}

Painter::Raster Painter::RasterOf(const DrawState& state, const Artwork& art, Vector2 size, SpriteLook look) const {
    const Vector2 natural = art.Size();
    const Vector2 shown = size * DetailScale(state);
    return {MixKey(0, &art, look),
            {std::max(std::abs(shown.X), 1.0f) / natural.X, std::max(std::abs(shown.Y), 1.0f) / natural.Y}};
}

const Texture& Painter::TextureOf(const DrawState& state, const Sprite& sprite, Vector2 size, SpriteLook look) {
    const Artwork& art = sprite.Art();
    const auto [key, detail] = RasterOf(state, art, size, look);
    if (const Texture* texture = _textures.Find(key, detail))
        return *texture;
    // What is being warmed on the other thread is waited for, as it is done sooner than it would be rasterised again,
    // and what is being handed to the renderer is handed over whole.
    if ((_filling && _filling->Target.Key == key) || (_warming.valid() && _warmingRaster.Key == key)) {
        if (_filling)
            FillWarmed(true);
        if (_warming.valid() && _warmingRaster.Key == key)
            TakeWarmed(true);
        if (const Texture* texture = _textures.Find(key, detail))
            return *texture;
    }

    const Vector2 step = TextureCache::StepsFor(detail);
    Bitmap bitmap = art.Rasterize(art.Size() * step * PixelsPerUnit());
    if (look == SpriteLook::Grey)
        bitmap.TurnGrey();
    else if (look == SpriteLook::Silhouette)
        bitmap.TurnWhite();
    return _textures.Add(key, step, bitmap);
}

} // namespace Korvel::Engine

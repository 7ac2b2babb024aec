#pragma once

#include <functional>
#include <future>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/render/Bitmap.h"
#include "engine/render/Polygon.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureCache.h"
#include "engine/render/Viewport.h"

struct SDL_Rect;
struct SDL_Renderer;
struct SDL_Vertex;

namespace Korvel::Engine {

/// Where and how strongly a node is drawn.
struct DrawState {
    Affine ToCanvas;
    /// The node's own rectangle, in its local space.
    Rect Bounds;
    float Alpha = 1;
    /// In canvas units.
    Rect Clip = CanvasRect;
};

/// The ways in which a sprite can be rasterised. A silhouette is white wherever the sprite is opaque.
enum class SpriteLook { Plain, Grey, Silhouette };

/// Draws the polygons of a frame, gathering neighbours that share a texture and a clip into one batch.
class Painter {
public:
    static constexpr Rect WholeTexture{{0, 0}, {1, 1}};

    /// Sees each batch on its way to the renderer. The benchmark replays them.
    std::function<void(SDL_Texture*, const SDL_Rect& clip, const std::vector<SDL_Vertex>&, const std::vector<int>&)>
        Observer;

    explicit Painter(SDL_Renderer& renderer);
    ~Painter();

    /// Rectangles are in the local space of the state, whose alpha and clip apply.
    void Fill(const DrawState& state, const Rect& rect, Color color);
    /// Without a texture these two draw plain colour.
    void DrawQuad(const DrawState& state, const Texture* texture, const Rect& rect, const Rect& uv, Color tint);
    void DrawPolygon(const DrawState& state, const Texture* texture, std::span<const Vertex> convexCorners);

    /// Whether any of a local rectangle can show; what cannot need not be rasterised.
    static bool IsVisible(const DrawState& state, const Rect& rect);

    /// A sprite at a resolution that suits showing it at a local size. It is good until the end of the frame.
    const Texture& TextureOf(const DrawState& state, const Sprite& sprite, Vector2 size,
                             SpriteLook look = SpriteLook::Plain);
    /// The scale to rasterise for: the state's own, save that tweens through small and slightly large sizes share one.
    static float DetailScale(const DrawState& state);

    /// What the textures of a screen of so many pixels may hold. Beyond a window of about 800 x 1430 it no longer grows,
    /// which keeps the game's memory within 300 MB in a window of any size.
    static constexpr std::size_t LargestTextureBudget = 96 << 20;
    static std::size_t TextureBudget(Vector2 screen);

    const Affine& CanvasToPixels() const { return _canvasToPixels; }
    float PixelsPerUnit() const { return _canvasToPixels.AxisX.X; }
    TextureCache& Textures() { return _textures; }
    SDL_Renderer& Renderer() { return _renderer; }

    /// See Sprite::Preload and Sprite::Warm.
    static void Preload(const Sprite& sprite, Vector2 size);
    static void Warm(const Sprite& sprite, Vector2 size);
    /// Whether sprites are still waiting to be warmed, or being warmed on the other thread.
    bool IsWarming() const;

    /// While unseen, what is drawn only has its textures rasterised, within the frame's allowance, and nothing shows:
    /// for what does not show yet (Canvas::Warm).
    void SetUnseen(bool unseen) { _isUnseen = unseen; }

    /// For the window, which begins each frame and flushes before it reads or shows the picture.
    void Begin(const Viewport& viewport);
    void Flush();

    /// Keeps the picture between frames and redraws only where it changed. Off by default; needs render targets.
    void SetRetained(bool retains);
    bool IsRetained() const { return _retains; }
    /// When retained: draws what changed since the last picture into it and copies it to the window. False if nothing
    /// changed, and there is nothing to show.
    bool Compose();
    /// The window must be shown again in full even if nothing changed, as after it was uncovered.
    void ShowAgain() { _mustShow = true; }
    /// What the window last showed when retained, or null.
    SDL_Texture* Picture() const { return _retains ? _picture : nullptr; }
    /// The triangles that the last Compose handed to the renderer.
    std::size_t RedrawnTriangles() const { return _redrawnTriangles; }

private:
    /// One call to the renderer, kept for comparing with the next frame.
    struct Batch;

    /// Gathers the pixels that are drawn again, as a few rectangles.
    class Areas;

    /// Adds the pixels in which two runs of batches differ.
    static void AddDamage(Areas& areas, std::span<const Batch> before, std::span<const Batch> now);
    /// Draws the batches where they reach the areas, on the letterbox's colour or on a copy of a ground of the
    /// target's size.
    void Redraw(SDL_Texture* target, const std::vector<SDL_Rect>& areas, std::span<const Batch> batches,
                SDL_Texture* ground);
    /// Whether a batch paints every pixel of an area over whatever lies beneath it.
    static bool Hides(const Batch& batch, const SDL_Rect& area);
    /// Whether a plain quad covers the canvas, or its width and most of its height, as a popup's dim does. One that lets
    /// some of what lies beneath show is a cover.
    bool IsBackdrop(const DrawState& state, const Texture* texture, const Rect& rect) const;

    /// What a sprite shown at a size is kept under, and the detail that it needs.
    struct Raster {
        TextureCache::Key Key;
        Vector2 Detail;
    };
    Raster RasterOf(const DrawState& state, const Artwork& art, Vector2 size, SpriteLook look) const;
    /// Goes on with the sprites that wait to be warmed, and takes in the one rasterised elsewhere once it is done.
    void WarmSome();
    /// Takes in the sprite rasterised on the other thread, waiting for it if need be, and hands it to the renderer
    /// whole, or only its first rows while frames are rationed.
    void TakeWarmed(bool isWhole);
    /// Hands the renderer more rows of the sprite taken in, or all that are left, and adds it once it has them all.
    void FillWarmed(bool isWhole);

    SDL_Renderer& _renderer;
    TextureCache _textures;
    /// The pixels per unit that the textures were rasterised for; none yet.
    float _texturesScale = 0;
    Affine _canvasToPixels;

    const Texture* _batchTexture = nullptr;
    Rect _batchClip;
    std::vector<SDL_Vertex> _vertices;
    std::vector<int> _indices;

    bool _isUnseen = false;
    bool _retains = false;
    bool _mustShow = false;
    SDL_Texture* _picture = nullptr;
    int _pictureWidth = 0;
    int _pictureHeight = 0;
    /// This frame's and the one that the picture shows.
    std::vector<Batch> _batches;
    std::vector<Batch> _shown;
    /// While a cover shows, the picture of all that lies beneath it, kept as the picture is. Each frame copies it
    /// where something changed and draws the cover and what lies above on it, so that a fading dim does not draw the
    /// whole scene again. A cover is one batch; none is NoCover.
    static constexpr std::size_t NoCover = -1;
    SDL_Texture* _beneath = nullptr;
    std::size_t _cover = NoCover;
    /// The cover among the shown batches: the picture of what lies beneath holds those that come before it.
    std::size_t _shownCover = NoCover;
    /// The picture of what lies beneath has not been drawn where it changed, since something opaque hid it all.
    bool _isBeneathBehind = false;
    std::size_t _redrawnTriangles = 0;

    /// A sprite's straight pixels, worked out on the other thread too.
    struct Warmed {
        int Width = 0;
        int Height = 0;
        std::vector<std::uint32_t> Pixels;
    };
    /// The sprite being warmed on another thread.
    std::future<Warmed> _warming;
    Raster _warmingRaster;
    float _warmingScale = 0;
    /// The one taken in from it, which the renderer is given a band of rows a frame while frames are rationed.
    struct Filling {
        Warmed Picture;
        std::unique_ptr<Texture> Content;
        int Rows = 0;
        Raster Target;
        float Scale = 0;
    };
    std::optional<Filling> _filling;
};

} // namespace Korvel::Engine

/*
 * Draws a moving band of light over the shape of the image on the same node. One clock drives it:
 * Play sets it below zero for the delay, OnUpdate advances it and sets it back for the pause
 * between loops, and Draw turns it into the band's place while it lies within the duration.
 */
#include "engine/ui/Shine.h"

#include "engine/core/Frame.h"
#include "engine/core/Time.h"
#include "engine/render/Painter.h"
#include "engine/ui/Image.h"

namespace Korvel::Engine {

namespace {

// Must have length 1, as distances along it are measured with plain products.
constexpr Vector2 SweepDirection{0.8f, -0.6f};
/// Of the distance swept.
constexpr float HalfWidthShare = 0.2f;
constexpr float Brightness = 0.75f;

} // namespace

void Shine::OnCreated() {
    _image = GetNode().Get<Image>();
}

void Shine::Play(const Timing& timing) {
    _timing = timing;
    _time = -timing.InitialDelay;
    _isPlaying = true;
    RequestRedraw();
}

void Shine::Stop() {
    if (std::exchange(_isPlaying, false))
        RequestRedraw();
}

void Shine::OnUpdate() {
    if (!_isPlaying)
        return;
    // Taken before the clock moves, so that the frame after a sweep is redrawn too and the glint
    // disappears.
    const bool wasSweeping = IsSweeping();
    _time += Time::Delta();
    if (_time >= _timing.Duration)
        _time = -_timing.LoopDelay;
    // The glint comes back again and again by itself.
    const Frame::AmbientMotion ambient;
    if (wasSweeping || IsSweeping())
        RequestRedraw();
}

void Shine::Draw(Painter& painter, const DrawState& state) {
    if (!IsSweeping() || !_image->IsEnabled() || !Painter::IsVisible(state, state.Bounds))
        return;
    const Rect& bounds = state.Bounds;
    // The rectangle's extent along the sweep: 100 by 50 gives 80 + 30 = 110. With a half width of
    // 22 the crest travels 154, starting and ending with the band just outside.
    const float distance = bounds.Width() * std::abs(SweepDirection.X) + bounds.Height() * std::abs(SweepDirection.Y);
    const float halfWidth = distance * HalfWidthShare;
    const Vector2 crest =
        bounds.Center() + SweepDirection * ((_time / _timing.Duration - 0.5f) * (distance + 2 * halfWidth));

    const Sprite& sprite = _image->GetSprite();
    const Texture* texture =
        sprite ? &painter.TextureOf(state, sprite, _image->SpriteSize(bounds), SpriteLook::Silhouette) : nullptr;
    for (const Polygon& polygon : _image->Shape(bounds)) {
        // The band is cut at its crest because tints are set at the corners: each half can then
        // run evenly from nothing at its foot to full brightness at the crest.
        for (const Vector2 outwards : {SweepDirection, -SweepDirection}) {
            const HalfPlane foot{crest + outwards * halfWidth, -outwards};
            Polygon slope = foot.Cut(HalfPlane{crest, outwards}.Cut(polygon));
            for (Vertex& corner : slope)
                corner.Tint = Tint().WithAlpha(corner.Tint.A * Brightness * foot.Depth(corner.Position) / halfWidth);
            painter.DrawPolygon(state, texture, slope);
        }
    }
}

} // namespace Korvel::Engine

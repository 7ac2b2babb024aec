/*
 * Turns a sprite or a flat tint into polygons and hands them to the painter. The setters store a
 * value and request a redraw only if it changed; a new sprite size or fit also invalidates the
 * layout. Draw leaves out what cannot be seen and calls DrawLook for each look, which draws a
 * single quad or the polygons of Shape.
 */
#include "engine/ui/Image.h"

#include "engine/render/Painter.h"
#include "engine/ui/ImageShapes.h"

namespace Korvel::Engine {

Image::Image(Sprite sprite, ImageFit fit) : _fit(fit) {
    SetSprite(std::move(sprite));
}

void Image::SetSprite(Sprite sprite) {
    if (sprite == _sprite)
        return;
    // Asking for the size reports a missing sprite here, where the culprit is, even in a run that draws nothing.
    const bool isResized = sprite.Size() != _sprite.Size();
    _sprite = std::move(sprite);
    if (isResized && HasNode())
        GetNode().InvalidateLayout();
    RequestRedraw();
}

void Image::SetFit(ImageFit fit) {
    if (fit != _fit && HasNode())
        GetNode().InvalidateLayout();
    Change(_fit, fit);
}

void Image::SetFillAmount(float amount) {
    // NaN is unequal even to itself, so if it were stored, Change would request a redraw at every
    // call.
    Change(_fillAmount, std::isnan(amount) ? 0 : Clamp01(amount));
}

void Image::SetFillDirection(FillDirection direction) {
    Change(_fillDirection, direction);
}

void Image::SetGrey(float amount) {
    Change(_grey, Clamp01(amount));
}

void Image::SetDissolve(float amount) {
    Change(_dissolve, Clamp01(amount));
}

std::optional<float> Image::PreferredWidth() const {
    // A sliced sprite stretches to whatever size it is given, so its own size is no preference.
    return _sprite && !IsSliced() ? std::optional(_sprite.Size().X) : std::nullopt;
}

std::optional<float> Image::PreferredHeight(float) const {
    return _sprite && !IsSliced() ? std::optional(_sprite.Size().Y) : std::nullopt;
}

Rect Image::Area(const Rect& bounds) const {
    if (!_sprite || _fit != ImageFit::KeepAspect)
        return bounds;
    const Vector2 natural = _sprite.Size();
    // A sprite of 100 by 50 in bounds of 200 by 200 is scaled by min(2, 4) = 2 and lies centred at
    // 200 by 100.
    return Rect::Around(bounds.Center(), natural * std::min(bounds.Width() / natural.X, bounds.Height() / natural.Y));
}

Vector2 Image::SpriteSize(const Rect& bounds) const {
    if (IsSliced())
        return _sprite.Size() * ImageShapes::CornerScale(bounds, _sprite.Border(), 1);
    return _fit == ImageFit::Tile ? _sprite.Size() : Area(bounds).Size();
}

std::vector<Polygon> Image::Shape(const Rect& bounds) const {
    const Rect area = Area(bounds);
    std::vector<Polygon> shape;
    if (IsSliced())
        shape = ImageShapes::Slices(area, _sprite.Size(), _sprite.Border(), 1, Tint());
    else if (_sprite && _fit == ImageFit::Tile)
        shape = ImageShapes::Tiles(area, SpriteSize(bounds), Tint());
    else
        shape = {QuadOf(area, Painter::WholeTexture, Tint())};

    if (_fillAmount < 1)
        shape = ImageShapes::Filled(shape, area, _fillDirection, _fillAmount);
    // The noise is laid out over the whole area, not the filled part, so the blotches stay in
    // place while the fill amount changes.
    if (_dissolve > 0)
        shape = ImageShapes::Dissolved(shape, area, _dissolve);
    return shape;
}

void Image::Draw(Painter& painter, const DrawState& state) {
    if (!_sprite && _fit == ImageFit::KeepAspect)
        return;
    if (Tint().A <= 0 || _fillAmount <= 0 || _dissolve >= 1 || !Painter::IsVisible(state, state.Bounds))
        return;
    if (_grey < 1)
        DrawLook(painter, state, SpriteLook::Plain);
    // The grey look is laid over the plain one: at 0.3 it covers it with 30% of the alpha, and at
    // 1 the plain one is not drawn.
    if (_grey > 0)
        DrawLook(painter, {state.ToCanvas, state.Bounds, state.Alpha * _grey, state.Clip}, SpriteLook::Grey);
}

void Image::DrawLook(Painter& painter, const DrawState& state, SpriteLook look) const {
    const Texture* texture = _sprite ? &painter.TextureOf(state, _sprite, SpriteSize(state.Bounds), look) : nullptr;
    // Most images are one whole quad, and need no list of polygons.
    if (_fillAmount == 1 && _dissolve == 0 && _fit != ImageFit::Tile && !IsSliced())
        return painter.DrawQuad(state, texture, Area(state.Bounds), Painter::WholeTexture, Tint());
    for (const Polygon& polygon : Shape(state.Bounds))
        painter.DrawPolygon(state, texture, polygon);
}

} // namespace Korvel::Engine

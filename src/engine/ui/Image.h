#pragma once

#include "engine/render/Polygon.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"

namespace Korvel::Engine {

enum class SpriteLook;

/// How a sprite covers its node. A sprite with a border is stretched as nine slices, its corners keeping their shape.
enum class ImageFit { Stretch, KeepAspect, Tile };

/// The way in which a partly filled image grows. The round ones start at twelve o'clock.
enum class FillDirection { Rightwards, Leftwards, Upwards, Downwards, Clockwise, CounterClockwise };

/// Shows a sprite, or without one its tint as a flat colour; one that keeps its aspect then shows nothing.
class Image : public Graphic, public ILayoutElement {
public:
    /// Like SetSprite, this throws AssetError for a sprite that does not exist.
    explicit Image(Sprite sprite = {}, ImageFit fit = ImageFit::Stretch);
    explicit Image(Color color) { SetTint(color); }

    const Sprite& GetSprite() const { return _sprite; }
    void SetSprite(Sprite sprite);
    void SetFit(ImageFit fit);

    /// The three amounts run from 0 to 1.
    float FillAmount() const { return _fillAmount; }
    void SetFillAmount(float amount);
    void SetFillDirection(FillDirection direction);
    float Grey() const { return _grey; }
    void SetGrey(float amount);
    /// At 1 the image has crumbled away altogether.
    float Dissolve() const { return _dissolve; }
    void SetDissolve(float amount);

    std::optional<float> PreferredWidth() const override;
    std::optional<float> PreferredHeight(float width) const override;
    /// A background has the last say in its node's size.
    int LayoutPriority() const override { return -1; }

    void Draw(Painter& painter, const DrawState& state) override;

    /// For effects drawn over the image: the polygons that show, and the local size at which they show the sprite.
    std::vector<Polygon> Shape(const Rect& bounds) const;
    Vector2 SpriteSize(const Rect& bounds) const;

private:
    bool IsSliced() const { return _fit == ImageFit::Stretch && _sprite.Border() != Insets{}; }
    Rect Area(const Rect& bounds) const;
    void DrawLook(Painter& painter, const DrawState& state, SpriteLook look) const;

    template <class T>
    void Change(T& field, T value) {
        if (std::exchange(field, value) != value)
            RequestRedraw();
    }

    Sprite _sprite;
    ImageFit _fit = ImageFit::Stretch;
    FillDirection _fillDirection = FillDirection::Rightwards;
    float _fillAmount = 1;
    float _grey = 0;
    float _dissolve = 0;
};

} // namespace Korvel::Engine

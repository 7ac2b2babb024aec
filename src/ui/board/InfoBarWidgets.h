#pragma once

#include "engine/render/Sprite.h"
#include "widgets/buttons/UIButton.h"

namespace Korvel::Engine {
class Image;
class Text;
} // namespace Korvel::Engine

namespace Korvel::Merge {

/// The panel of the info bar that says what was just sold or removed.
class SellingAndRemovingModeInfoBar : public BaseUIComponent {
public:
    SellingAndRemovingModeInfoBar(Ref<Image> icon, Ref<Text> text) : _icon(icon), _text(text) {}

    void Begin(Sprite icon, std::string text);
    void End();
    bool Visibility() const { return Alpha() == 1; }
    void ChangeVisibility(bool visible) { SetAlpha(visible ? 1 : 0); }

private:
    Ref<Image> _icon;
    Ref<Text> _text;
};

/// The sell button, whose title is what the sale pays.
class SellingInfoBarButton : public UIButton {
public:
    explicit SellingInfoBarButton(Ref<Text> title) : _title(title) {}

    void Begin(std::string title);
    void End() { Begin({}); }

private:
    Ref<Text> _title;
};

/// The button that takes a sale back, for the same amount.
class UndoSellingInfoBarButton : public SellingInfoBarButton {
public:
    using SellingInfoBarButton::SellingInfoBarButton;
};

} // namespace Korvel::Merge

#pragma once

#include "widgets/buttons/UIButton.h"

namespace Korvel::Engine {
class Image;
}

namespace Korvel::Merge {

/// The button that opens the shop.
class ShopButton : public UIButton {
public:
    explicit ShopButton(Ref<Image> icon) : _icon(icon) {}

    Ref<Image> Icon() const { return _icon; }

private:
    Ref<Image> _icon;
};

} // namespace Korvel::Merge

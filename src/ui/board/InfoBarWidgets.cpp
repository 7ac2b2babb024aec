/*
 * Fills the panel for a sold or removed item and the titles of the sale buttons; ending the panel
 * clears its text but leaves its icon and visibility alone.
 */
#include "ui/board/InfoBarWidgets.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Korvel::Merge {

void SellingAndRemovingModeInfoBar::Begin(Sprite icon, std::string text) {
    _icon->SetSprite(std::move(icon));
    _text->SetText(std::move(text));
}

void SellingAndRemovingModeInfoBar::End() {
    _text->SetText({});
}

void SellingInfoBarButton::Begin(std::string title) {
    _title->SetText(std::move(title));
}

} // namespace Korvel::Merge

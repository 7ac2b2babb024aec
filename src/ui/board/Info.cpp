/*
 * Supplies what an Info falls back on: the unselected text, the plain skip label, and a bar
 * reference that showing sets and destructing clears.
 */
#include "ui/board/Info.h"

#include "ui/board/InfoBar.h"
#include "widgets/texts/Localization.h"

namespace Korvel::Merge {

void Info::Destruct() {
    _view = nullptr;
    _isDestroyed = true;
}

std::string Info::GetInfo() {
    return Localization::GetInfoBarUnselect();
}

std::string Info::GetSkipButtonText() {
    return Localization::GetSkip();
}

void Info::OnShow(InfoBar& bar) {
    _view = bar;
}

} // namespace Korvel::Merge

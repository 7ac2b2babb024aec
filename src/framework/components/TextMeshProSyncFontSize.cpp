/*
 * Copies the target's font size plus an offset, then idles while its own text keeps that size. A
 * target of 24 with a factor of -2 gives 22.
 */
#include "framework/components/TextMeshProSyncFontSize.h"

namespace Korvel {

void TextMeshProSyncFontSize::OnUpdate() {
    if (!_target || _text->FontSize() == _currentSize)
        return;
    _currentSize = _target->FontSize() + _factor;
    TextStyle style = _text->Style();
    style.Size = _currentSize;
    style.MinSize = 0;
    _text->SetStyle(style);
}

} // namespace Korvel

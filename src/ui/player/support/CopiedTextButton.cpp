#include "ui/player/support/CopiedTextButton.h"

#include "board/items/INotificationCommand.h"
#include "engine/device/Device.h"
#include "engine/ui/Text.h"
#include "widgets/texts/Localization.h"

namespace Korvel::Merge {

void CopiedTextButton::OnButtonClick() {
    UIButton::OnButtonClick();
    Device::SetClipboard(_text->GetText());
    // Above lie the shortcuts, whose captions it would cover.
    MergeNotificationService::ShowRedNotification(GetNode(), Localization::GetText(Localization::UI_TEXT, "Copied"),
                                                  Side::Below);
}

} // namespace Korvel::Merge

/*
 * Swaps the Info on display and copies its flags and texts to the widgets. A change comes in
 * through SetInfo or through the shown info's Refreshed event, and both lead to Info_Refreshed.
 */
#include "ui/board/InfoBar.h"

#include "engine/core/Frame.h"
#include "engine/scene/Node.h"
#include "engine/ui/Text.h"
#include "framework/serialization/EnumName.h"
#include "ui/board/InfoBarModes.h"
#include "widgets/buttons/BaseConsumerButton.h"

namespace Korvel::Merge {

using enum InfoFlag;

void InfoBar::SetInfo(std::shared_ptr<Info> info) {
    // Null only on the first call, since every call leaves an info in place.
    if (_info) {
        // The old info lets go of the buttons before the new one takes them, so a click cannot
        // reach both.
        _info->OnHide(*this);
        _info->Refreshed.Unsubscribe(this);
    }
    // An info is often replaced from the handler of one of its own buttons.
    Frame::Retire(std::exchange(_info, info ? std::move(info) : std::make_shared<NormalModeInfoBar>()));
    _info->Refreshed.Subscribe(this, &InfoBar::Info_Refreshed);
    Info_Refreshed(*_info);
    // Comes after the flags are applied, so that an info can still adjust its widgets here, such
    // as hiding the video button while no video is ready.
    _info->OnShow(*this);
}

void InfoBar::Refresh() {
    _wiring.InfoText->SetText(_info->GetInfo());
    _wiring.SkipButtonText->SetText(_info->GetSkipButtonText());
}

bool InfoBar::Get(InfoFlag flag) const {
    // This panel is hidden by its alpha and not by its node's active state, so Get and Set both go
    // round Widget for it.
    return flag == IsSellingAndRemovedText ? SellingAndRemovingMode().Visibility() : Widget(flag).IsActive();
}

void InfoBar::Set(InfoFlag flag, bool value) {
    if (flag == IsSellingAndRemovedText)
        SellingAndRemovingMode().ChangeVisibility(value);
    else
        Widget(flag).SetActive(value);
}

Node& InfoBar::Widget(InfoFlag flag) const {
    switch (flag) {
    case IsInfoButton: return InfoButton().GetNode();
    case IsSellButton: return SellButton().GetNode();
    case IsRemoveButton: return RemoveButton().GetNode();
    case IsSkipButton: return SkipButton().GetNode();
    case IsLockedButton: return LockedButton().GetNode();
    case IsUndoSellingButton: return UndoSellingButton().GetNode();
    case IsUndoRemovedButton: return UndoRemoveButton().GetNode();
    case IsSellingAndRemovedText: return SellingAndRemovingMode().GetNode();
    case IsRewardedVideosButton: return RewardedVideosButton().GetNode();
    case IsNormalText: break;
    }
    return NormalMode();
}

void InfoBar::Info_Refreshed(Info& info) {
    for (const InfoFlag flag : EnumValues<InfoFlag>())
        Set(flag, info.Get(flag));
    Refresh();
}

} // namespace Korvel::Merge

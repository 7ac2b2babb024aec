/*
 * Keeps references to the strip's widgets and a share in the one Info that fills them. Setting an
 * info applies its flags and texts, then lets it connect to the buttons through the accessors
 * here. A refresh raised by the info applies flags and texts again but does not reconnect the
 * buttons.
 */
#pragma once

#include "ui/board/Info.h"
#include "ui/board/InfoBarWidgets.h"

namespace Korvel::Merge {

class BaseConsumerButton;

/// The strip under the board. It shows one Info at a time, and has no rules of its own.
class InfoBar : public BaseComponent, public IInfo {
public:
    struct Wiring {
        Ref<Text> InfoText;
        Ref<Text> SkipButtonText;
        Ref<Node> NormalMode;
        Ref<SellingAndRemovingModeInfoBar> SellingAndRemovingMode;
        Ref<UIButton> InfoButton;
        Ref<SellingInfoBarButton> SellButton;
        Ref<UIButton> RemoveButton;
        Ref<UndoSellingInfoBarButton> UndoSellingButton;
        Ref<UIButton> UndoRemoveButton;
        Ref<BaseConsumerButton> RewardedButton;
        Ref<UIButton> LockedButton;
        Ref<BaseConsumerButton> SkipButton;
    };

    explicit InfoBar(Wiring wiring) : _wiring(std::move(wiring)) {}

    // Not null once OnCreated has run, because a null passed to SetInfo is replaced by a normal
    // mode.
    const std::shared_ptr<Info>& ShownInfo() const { return _info; }
    /// Null shows the normal mode.
    void SetInfo(std::shared_ptr<Info> info);
    /// Rewrites the texts.
    void Refresh();

    // Reads the widget and not the shown info's flag. The two can differ, for instance when the
    // info wants the video button but no video is ready.
    bool Get(InfoFlag flag) const override;
    // Changes the widget alone. The info keeps its own flag, which overwrites this value at its
    // next refresh.
    void Set(InfoFlag flag, bool value) override;

    UIButton& InfoButton() const { return _wiring.InfoButton; }
    SellingInfoBarButton& SellButton() const { return _wiring.SellButton; }
    UIButton& RemoveButton() const { return _wiring.RemoveButton; }
    UIButton& LockedButton() const { return _wiring.LockedButton; }
    BaseConsumerButton& SkipButton() const { return _wiring.SkipButton; }
    UndoSellingInfoBarButton& UndoSellingButton() const { return _wiring.UndoSellingButton; }
    UIButton& UndoRemoveButton() const { return _wiring.UndoRemoveButton; }
    BaseConsumerButton& RewardedVideosButton() const { return _wiring.RewardedButton; }
    SellingAndRemovingModeInfoBar& SellingAndRemovingMode() const { return _wiring.SellingAndRemovingMode; }
    Node& NormalMode() const { return _wiring.NormalMode; }

private:
    void OnCreated() override { SetInfo(nullptr); }
    Node& Widget(InfoFlag flag) const;
    void Info_Refreshed(Info& info);

    Wiring _wiring;
    std::shared_ptr<Info> _info;
};

} // namespace Korvel::Merge

#pragma once

#include "board/items/IItemInfoFactory.h"
#include "engine/core/Event.h"

#include <bitset>
#include <string>

namespace Korvel::Merge {

class InfoBar;

/// The parts of the info bar that can be shown or hidden.
enum class InfoFlag {
    IsInfoButton,
    IsSellButton,
    IsRemoveButton,
    IsSkipButton,
    IsLockedButton,
    IsUndoSellingButton,
    IsUndoRemovedButton,
    IsSellingAndRemovedText,
    IsNormalText,
    IsRewardedVideosButton,
};

/// Says which parts of the info bar show.
class IInfo {
public:
    virtual ~IInfo() = default;

    virtual bool Get(InfoFlag flag) const = 0;
    virtual void Set(InfoFlag flag, bool value) = 0;
};

/// One content of the info bar: its texts, its buttons, and what those do while it is shown.
class Info : public Object, public IInfo, public IItemInfo {
public:
    using enum InfoFlag;

    Event<Info&> Refreshed;

    bool Get(InfoFlag flag) const final { return _flags.test(static_cast<std::size_t>(flag)); }
    void Set(InfoFlag flag, bool value) final { _flags.set(static_cast<std::size_t>(flag), value); }

    bool IsDestroyed() const override { return _isDestroyed; }
    void Destruct() override;

    virtual std::string GetInfo();
    virtual std::string GetSkipButtonText();
    void Refresh() override { Refreshed.Raise(*this); }
    virtual void OnShow(InfoBar& bar);
    virtual void OnHide(InfoBar&) {}

protected:
    Info() = default;

    /// The bar that last showed it.
    Ref<InfoBar> _view;

private:
    std::bitset<static_cast<std::size_t>(IsRewardedVideosButton) + 1> _flags;
    bool _isDestroyed = false;
};

} // namespace Korvel::Merge

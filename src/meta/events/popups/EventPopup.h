#pragma once

#include <memory>

#include "widgets/popups/BaseEventHelpedPopupItem.h"
#include "widgets/popups/BasePopup.h"

namespace Korvel::Merge {

class BaseEventPopupItem;
class GameEvent;
struct GameEventPeriod;

using BoardEventHelpedPopupItem = BaseEventHelpedPopupItem;

/// The one popup of all events. It hosts the event's own item, and in its place the event's help panel.
class EventPopup : public BasePopup {
public:
    explicit EventPopup(Ref<Node> parent) : _parent(parent) {}

    Ref<BaseEventPopupItem> PopupItem() const { return _item; }
    /// Empty once it has been closed.
    const std::string& EventName() const { return _eventName; }
    std::string GetName() const override { return _item ? _eventName : BasePopup::GetName(); }
    /// The help panel's, while it covers the event's page.
    Ref<UIButton> CloseButton() const override;

    /// With the names of two templates.
    void Initialize(const std::string& item, std::string help, std::shared_ptr<GameEvent> event);
    void UpdateState(const GameEventPeriod& period);
    void Close();

private:
    void OnShow() override { StartRoutine(ShowItem()); }
    Routine ShowItem();
    Routine ShowHelp();
    void Item_Helped();
    void Help_Closed();

    Ref<Node> _parent;
    Ref<BaseEventPopupItem> _item;
    Ref<BoardEventHelpedPopupItem> _help;
    std::string _helpPrefab;
    std::string _eventName;
};

} // namespace Korvel::Merge

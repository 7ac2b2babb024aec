#pragma once

#include "data/inbox/PlayerMessages.h"
#include "framework/core/BaseComponent.h"

namespace Korvel::Merge {

class InboxItem;
class InboxItemDetailsPopup;
class InboxPopup;

/// Polls the backend for messages, and reads and claims them for the inbox's two popups.
class InboxManager : public BaseComponent {
public:
    /// The ticks between the answer to one poll and the next poll, and the seconds between ticks.
    static constexpr int CHECK_INBOX_INTERVAL = 60;
    static constexpr float INVOKE_REPEATING = 1;

    InboxManager(Ref<InboxPopup> popup, Ref<InboxItemDetailsPopup> details) : _popup(popup), _popupDetails(details) {}

    const MessageList& Messages() const;

private:
    void OnStart() override;
    void Tick();
    void Check();
    void Popup_Readed(InboxItem&, std::shared_ptr<MessageData> message);
    void Popup_ReadAndClaimAllClick();
    void PopupDetails_Claimed(InboxItemDetailsPopup&, std::shared_ptr<MessageData> message);

    Ref<InboxPopup> _popup;
    Ref<InboxItemDetailsPopup> _popupDetails;
    int _interval = CHECK_INBOX_INTERVAL;
    bool _isCheckCompleted = true;
};

} // namespace Korvel::Merge

/*
 * Finds popups by class, tells which are open and prepares the shared DialoguePopup for common
 * messages. Popups enter the All list through Register; a lookup searches that list and remembers
 * its hit in Cache, which later lookups and ActivePopups read. Until Initialize has run, lookups
 * return null and changes are not announced, though popups can already register.
 */
#include "widgets/popups/PopupService.h"

#include "engine/core/Statics.h"
#include "engine/scene/Application.h"
#include "widgets/popups/DialoguePopup.h"
#include "widgets/texts/Localization.h"

namespace Korvel::Merge {

namespace {

struct CachedPopup {
    std::type_index Type;
    Ref<IPopup> Popup;
};

struct State {
    Event<IPopup&> AnyPopupOpened;
    Event<IPopup&> AnyPopupClosed;
    Event<const std::string&> SupportRequested;
    /// In the order of their creation.
    std::vector<Ref<IPopup>> All;
    std::vector<CachedPopup> Cache;
    bool IsInitialized = false;
};

Static<State> state;

/// Where the canvas draws a node, which is first by sorting order and then in the order of the tree.
std::pair<int, std::vector<int>> DrawingPlace(const Node& node) {
    std::optional<int> order;
    std::vector<int> path;
    // Walks from the node up to the root. The nearest sorting order wins, or 0 if there is none,
    // and each sibling index goes in at the front, so that the path reads from the root down. In
    // comparison {0, {0, 2}} comes before its child {0, {0, 2, 1}}, and both come before {1, {0,
    // 0}}.
    for (const Node* at = &node; at; at = at->Parent().Get()) {
        order = order ? order : at->SortingOrder();
        path.insert(path.begin(), at->SiblingIndex());
    }
    return {order.value_or(0), std::move(path)};
}

} // namespace

void PopupService::Initialize() {
    // Forgets earlier lookups but keeps All, so popups registered before this call can still be
    // found.
    state->Cache.clear();
    state->IsInitialized = true;
}

Event<IPopup&>& PopupService::AnyPopupOpened() {
    return state->AnyPopupOpened;
}

Event<IPopup&>& PopupService::AnyPopupClosed() {
    return state->AnyPopupClosed;
}

Event<const std::string&>& PopupService::SupportRequested() {
    return state->SupportRequested;
}

void PopupService::Register(IPopup& popup) {
    std::erase(state->All, nullptr);
    state->All.emplace_back(popup);
}

void PopupService::Announce(IPopup& popup, bool visible) {
    if (state->IsInitialized)
        (visible ? state->AnyPopupOpened : state->AnyPopupClosed).Raise(popup);
}

Ref<IPopup> PopupService::Find(std::type_index type, const std::function<bool(IPopup&)>& matches) {
    if (!state->IsInitialized)
        return nullptr;
    for (const auto& [cachedType, popup] : state->Cache) {
        // An entry whose popup has become null is passed over, and the search below can then find
        // and cache a successor.
        if (cachedType == type && popup)
            return popup;
    }
    for (const Ref<IPopup>& popup : state->All) {
        if (popup && matches(*popup)) {
            state->Cache.push_back({type, popup});
            return popup;
        }
    }
    return nullptr;
}

Ref<IPopup> PopupService::GetPopup(std::type_index type) {
    // Compares the exact class of the object, so asking for a base class does not find a popup
    // derived from it.
    return Find(type, [type](IPopup& popup) { return type == typeid(popup); });
}

std::vector<Ref<IPopup>> PopupService::ActivePopups() {
    std::vector<Ref<IPopup>> active;
    // Reads the cache and not All, so an open popup that was never looked up is not listed.
    for (const auto& [type, popup] : state->Cache) {
        // One popup can be cached twice, under its class and under an interface.
        if (popup && popup->Visible() && std::find(active.begin(), active.end(), popup) == active.end())
            active.push_back(popup);
    }
    return active;
}

Ref<BasePopup> PopupService::Topmost() {
    Ref<BasePopup> topmost;
    for (const Ref<IPopup>& candidate : state->All) {
        const Ref<BasePopup> popup = candidate.As<BasePopup>();
        // Looks at every registered BasePopup, whether or not it was ever looked up, and keeps the
        // one drawn last.
        if (popup && popup->Visible() && popup->GetNode().IsActiveInHierarchy() &&
            (!topmost || DrawingPlace(popup->GetNode()) > DrawingPlace(topmost->GetNode())))
            topmost = popup;
    }
    return topmost;
}

Ref<DialoguePopup> PopupService::GetDialoguePopup(std::string title, std::string description) {
    const auto popup = GetPopup<DialoguePopup>();
    popup->SetTitle(std::move(title));
    popup->SetDescription(std::move(description));
    // OK gets no callback here, so a caller that wants it to act sets one afterwards, as
    // GetSupportPopup does.
    popup->Initialize(Localization::GetOK(), {});
    return popup;
}

Ref<DialoguePopup> PopupService::GetSupportPopup(std::string title, std::string description, std::string messageType,
                                                 ExpressionType type, std::optional<std::string> okText,
                                                 Action callback) {
    const auto popup = GetDialoguePopup(std::move(title), std::move(description));
    const auto accept = [popup, callback = std::move(callback)] {
        // Hidden at once and before the callback runs, so that the callback can show the same
        // dialog again. With no callback, accepting quits the application.
        popup->Hide(true);
        callback ? callback() : Application::Quit();
    };
    // Only raises the event with the message type, and leaves the dialog open.
    const auto askForHelp = [tag = std::move(messageType)] { SupportRequested().Raise(tag); };
    popup->Initialize(type, okText.value_or(Localization::GetOK()), accept, Localization::GetSupport(), askForHelp);
    return popup;
}

Ref<DialoguePopup> PopupService::ShowSupportPopup(std::string title, std::string description, std::string messageType,
                                                  ExpressionType type, std::optional<std::string> okText,
                                                  Action callback) {
    const auto popup = GetSupportPopup(std::move(title), std::move(description), std::move(messageType), type,
                                       std::move(okText), std::move(callback));
    popup->Show();
    return popup;
}

void PopupService::ShowBannedPopup() {
    // "Banned" is the tag that SupportRequested carries if the player asks for support.
    ShowSupportPopup(Localization::GetBannedTitle(), Localization::GetBannedDescription(), "Banned",
                     ExpressionType::Shocked);
}

} // namespace Korvel::Merge

#pragma once

#include <optional>
#include <string>
#include <typeindex>
#include <vector>

#include "data/customers/ExpressionType.h"
#include "engine/core/Callback.h"
#include "widgets/popups/BasePopup.h"

namespace Korvel::Merge {

class DialoguePopup;

/// Finds the scene's popups by class, and makes the standard dialogs.
class PopupService {
public:
    /// Every scene calls it as it starts. Until then no popup is found and none is announced.
    static void Initialize();

    static Event<IPopup&>& AnyPopupOpened();
    static Event<IPopup&>& AnyPopupClosed();
    /// The help button of a support dialog asks for a mail with this subject tag.
    static Event<const std::string&>& SupportRequested();

    /// The first popup of the class, active or not; null if the scene has none.
    template <class T>
    static Ref<T> GetPopup() {
        return Find(typeid(T), [](IPopup& popup) { return dynamic_cast<T*>(&popup) != nullptr; }).template As<T>();
    }
    /// By its exact class.
    static Ref<IPopup> GetPopup(std::type_index type);
    /// The visible ones among those that have been looked up.
    static std::vector<Ref<IPopup>> ActivePopups();
    /// The visible popup that lies over all others, or null.
    static Ref<BasePopup> Topmost();

    /// Not shown yet, with an OK button that does nothing until the dialog is initialised again.
    static Ref<DialoguePopup> GetDialoguePopup(std::string title, std::string description);
    /// Not shown yet. OK hides it and calls back, or without a callback quits; the other button asks for support.
    static Ref<DialoguePopup> GetSupportPopup(std::string title, std::string description, std::string messageType,
                                              ExpressionType type, std::optional<std::string> okText = {},
                                              Action callback = {});
    static Ref<DialoguePopup> ShowSupportPopup(std::string title, std::string description, std::string messageType,
                                               ExpressionType type, std::optional<std::string> okText = {},
                                               Action callback = {});
    static void ShowBannedPopup();

private:
    friend class BasePopup;

    static void Register(IPopup& popup);
    static void Announce(IPopup& popup, bool visible);
    static Ref<IPopup> Find(std::type_index type, const std::function<bool(IPopup&)>& matches);
};

} // namespace Korvel::Merge

#pragma once

#include "scenes/widgets/Buttons.h"
#include "widgets/popups/BasePopup.h"

namespace Korvel::Merge::Theme {

struct PopupOptions {
    float Width = 860;
    /// With 0 the body is a column, and the panel grows with it. Otherwise the body is an empty rectangle.
    float Height = 0;
    bool HasCloseButton = true;
    bool HasRibbon = true;
    /// Between the rows of a column.
    float Spacing = 32;
    /// From the panel's edges to the body.
    Insets Padding{56, 104, 56, 56};
    Vector2 Offset;
};

/// Hides the popup when the button is clicked, unless those who were told of the click first have hidden it already.
/// Call it after the popup's behaviour has been added.
void HideOnClick(BasePopup& popup, UIButton& button);

/// The frame of a popup, waiting for its content and its behaviour.
struct PopupParts {
    /// Covers the screen, and has the ShowHide.
    Ref<Node> Root;
    Ref<Node> Panel;
    Ref<Node> Body;
    float BodyWidth = 0;
    Ref<Text> Title;
    Ref<UIButton> CloseButton;

    /// Adds the behaviour, with a close button that always ends in a hidden popup. `Root->Add` leaves that out.
    template <class T, class... Arguments>
    Ref<T> Add(Arguments&&... arguments) const {
        const Ref<T> popup = Root->Add<T>(std::forward<Arguments>(arguments)...);
        if (CloseButton)
            HideOnClick(*popup, *CloseButton);
        return popup;
    }
    template <class T>
    Ref<T> Add(typename T::Wiring&& wiring) const {
        return Add<T, typename T::Wiring>(std::move(wiring));
    }
};

/// A dim that stops the pointer, and a panel that springs up under a title ribbon. It starts with the scene and is then
/// hidden. With the empty key the title is for code to set.
PopupParts Popup(Node& parent, std::string name, std::string titleKey, const PopupOptions& options = {});
/// The same with no panel to be seen: the body covers the screen, as a celebration needs.
PopupParts BarePopup(Node& parent, std::string name);

} // namespace Korvel::Merge::Theme

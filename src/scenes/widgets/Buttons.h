#pragma once

#include "scenes/widgets/Labels.h"
#include "widgets/buttons/ConsumerButtons.h"
#include "widgets/buttons/SwitchButton.h"

namespace Korvel::Merge::Theme {

/// The size of a popup's main button.
constexpr Placement WideButton = Sized(400, 136);

/// Gives a button that has its UIButton the game's press animation.
void AnimatePress(const ButtonParts& parts);

/// Makes any of the theme's buttons a UIButton, or one of a derived class: `Clickable(IconButton(...))`.
template <class T = UIButton, class... Arguments>
Ref<T> Clickable(const ButtonParts& parts, Arguments&&... arguments) {
    const Ref<T> button = parts.Root->Add<T>(std::forward<Arguments>(arguments)...);
    AnimatePress(parts);
    return button;
}

/// Captioned with an entry of the interface texts; with the empty key, by SetText.
Ref<UIButton> ActionButton(Node& parent, std::string name, const Placement& placement, std::string key,
                           Tone tone = Tone::Green);
/// The red cross, named "CloseButton".
Ref<UIButton> CloseButton(Node& parent, const Placement& placement);

/// Shows icon and amount, "Free" or "Watch", in the colour of the price that it is given.
Ref<TextImageConsumerButton> PriceButton(Node& parent, std::string name, const Placement& placement = WideButton,
                                         std::string captionKey = "Price");
/// The same without the caption.
Ref<ImageConsumerButton> PriceIconButton(Node& parent, std::string name, const Placement& placement);

/// A sliding switch, best at 190 x 90, captioned with the "/On" and "/Off" entries of the key.
Ref<SwitchButton> Switch(Node& parent, std::string name, const Placement& placement, std::string captionKey = "Switch");

} // namespace Korvel::Merge::Theme

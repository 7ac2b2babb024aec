#pragma once

#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "scenes/theme/Theme.h"

/// The controls of forms, in the theme's look.
namespace Korvel::Merge::Theme {

Ref<InputField> TextField(Node& parent, std::string name, const Placement& placement, std::string placeholder,
                          bool isMultiLine = false);
Ref<Dropdown> Choice(Node& parent, std::string name, const Placement& placement, std::vector<std::string> options = {});
/// A box at the left, with the text beside it.
Ref<Toggle> CheckBox(Node& parent, std::string name, const Placement& placement, std::string text, bool isOn = false);
/// A bar that shows a value; with a handle, the player can set it.
Ref<Slider> ValueBar(Node& parent, std::string name, const Placement& placement, Tone tone = Tone::Green,
                     bool hasHandle = false);

} // namespace Korvel::Merge::Theme

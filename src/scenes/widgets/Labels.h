#pragma once

#include "scenes/theme/Theme.h"
#include "widgets/texts/Localization.h"
#include "widgets/texts/LocalizedText.h"

namespace Korvel::Merge::Theme {

/// Binds a label to an entry of the interface texts, or of another table, and hands it back.
Ref<Text> Localize(Ref<Text> label, std::string key, std::string table = Localization::UI_TEXT);
Ref<Text> LocalizedLabel(Node& parent, std::string name, const Placement& placement, std::string key,
                         const TextStyle& style = Body());
Ref<Text> LocalizedParagraph(Node& parent, std::string name, float width, std::string key,
                             const TextStyle& style = Body());

} // namespace Korvel::Merge::Theme

/*
 * Creates labels without text and binds them to localized entries, with both creators going
 * through Localize.
 */
#include "scenes/widgets/Labels.h"

namespace Korvel::Merge::Theme {

Ref<Text> Localize(Ref<Text> label, std::string key, std::string table) {
    // An empty key adds no component, so the label keeps its text and other code can set it.
    if (!key.empty())
        label->GetNode().Add<LocalizedText>(std::move(table), std::move(key));
    return label;
}

Ref<Text> LocalizedLabel(Node& parent, std::string name, const Placement& placement, std::string key,
                         const TextStyle& style) {
    return Localize(Label(parent, std::move(name), placement, {}, style), std::move(key));
}

Ref<Text> LocalizedParagraph(Node& parent, std::string name, float width, std::string key, const TextStyle& style) {
    return Localize(Paragraph(parent, std::move(name), width, {}, style), std::move(key));
}

} // namespace Korvel::Merge::Theme

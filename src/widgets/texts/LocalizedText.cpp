/*
 * Looks up the entry, fills in its arguments and puts the result on the node's Text, noting the
 * language used so that enabling can tell when the text is stale.
 */
#include "widgets/texts/LocalizedText.h"

#include "engine/scene/Node.h"
#include "engine/text/StringTables.h"
#include "engine/ui/Text.h"
#include "widgets/texts/Localization.h"

namespace Korvel::Merge {

void LocalizedText::SetEntry(std::string key, std::vector<FormatArgument> arguments) {
    _key = std::move(key);
    _arguments = std::move(arguments);
    Refresh();
}

void LocalizedText::Refresh() {
    _language = StringTables::Language();
    std::string text = _key.empty() ? std::string() : Localization::GetText(_table, _key);
    // Skipped without arguments, so braces in the entry stay as written.
    if (!_arguments.empty())
        text = FormatComposite(Localization::GetNumberMarks(), text, std::span<const FormatArgument>(_arguments));
    GetNode().Get<Text>()->SetText(std::move(text));
}

void LocalizedText::OnEnabled() {
    // A refresh with an empty key would clear the label.
    if (!_key.empty() && _language != StringTables::Language())
        Refresh();
}

} // namespace Korvel::Merge

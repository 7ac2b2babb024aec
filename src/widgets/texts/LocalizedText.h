#pragma once

#include <string>
#include <vector>

#include "engine/text/CompositeFormat.h"
#include "framework/core/BaseComponent.h"

namespace Korvel::Merge {

/// Fills the label on its node from a string table. It follows a change of language when it is next enabled, because
/// the loading scene is built before the player's language is known.
class LocalizedText : public BaseComponent {
public:
    LocalizedText(std::string table, std::string key, std::vector<FormatArgument> arguments = {})
        : _table(std::move(table)), _key(std::move(key)), _arguments(std::move(arguments)) {}

    const std::string& Table() const { return _table; }
    const std::string& Key() const { return _key; }
    /// With no arguments the entry is shown as it stands; the empty key shows nothing.
    void SetEntry(std::string key, std::vector<FormatArgument> arguments = {});
    void Refresh();

private:
    void OnCreated() override { Refresh(); }
    void OnEnabled() override;

    std::string _table;
    std::string _key;
    std::vector<FormatArgument> _arguments;
    std::string _language;
};

} // namespace Korvel::Merge

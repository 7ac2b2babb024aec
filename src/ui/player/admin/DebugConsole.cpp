/*
 * Keeps a short history of log messages from creation on, whether or not the popup is open, and
 * turns it into text each time the popup is shown. The history fills only for an administrator.
 */
#include "ui/player/admin/DebugConsole.h"

#include "data/player/PlayerData.h"
#include "data/player/PlayerInfo.h"
#include "engine/text/Markup.h"
#include "engine/ui/Text.h"

namespace Korvel::Merge {

namespace {

constexpr std::size_t MostLines = 20;
constexpr std::size_t LongestLine = 240;

} // namespace

void DebugConsole::OnCreated() {
    BasePopup::OnCreated();
    if (PlayerData::Info().IsAdmin)
        Log::Received().Subscribe(this, &DebugConsole::Log_Received);
}

void DebugConsole::OnShow() {
    std::string text;
    for (const std::string& line : _lines)
        text += "• " + line + '\n';
    _text->SetText(std::move(text));
}

void DebugConsole::Log_Received(const LogEntry& entry) {
    // Cut before the markup is stripped, so the limit counts the tags too.
    _lines.push_front(Markup::Strip(entry.Message.substr(0, LongestLine)));
    if (_lines.size() > MostLines)
        _lines.pop_back();
}

} // namespace Korvel::Merge

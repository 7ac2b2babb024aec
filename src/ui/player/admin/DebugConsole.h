#pragma once

#include <deque>

#include "engine/core/LogHook.h"
#include "widgets/popups/BasePopup.h"

namespace Korvel::Engine {
class Text;
}

namespace Korvel::Merge {

/// Shows an administrator the latest lines of the log, the newest first.
class DebugConsole : public BasePopup {
public:
    DebugConsole(Ref<UIButton> closeButton, Ref<Text> text) : BasePopup(closeButton), _text(text) {}

private:
    void OnCreated() override;
    void OnShow() override;
    void Log_Received(const LogEntry& entry);

    Ref<Text> _text;
    std::deque<std::string> _lines;
};

} // namespace Korvel::Merge

#pragma once

#include "engine/core/Log.h"
#include <optional>
#include <string>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace Korvel::Merge {

class DialoguePopup;

/// Watches the log from the first scene on: a store that is full or read-only ends the game, and any other exception
/// goes to the backend.
class ExceptionHandler : public Component {
private:
    struct Texts {
        std::string Title;
        std::string Description;
    };

    void OnCreated() override;
    void OnUpdate() override;
    void Log_Received(const LogEntry& entry);
    /// Nothing that the player does from now on would be kept, so the game ends once they have read why.
    void ShowUnsaved(Texts texts);

    std::optional<Texts> _unsaved;
    Ref<DialoguePopup> _unsavedPopup;
};

} // namespace Korvel::Merge

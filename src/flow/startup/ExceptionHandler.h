#pragma once

#include "engine/core/Log.h"
#include "engine/scene/Component.h"

namespace Korvel::Merge {

/// Watches the log from the first scene on: a full disk ends the game, and any other exception goes to the backend.
class ExceptionHandler : public Component {
private:
    void OnCreated() override;
    void Log_Received(const LogEntry& entry);
};

} // namespace Korvel::Merge

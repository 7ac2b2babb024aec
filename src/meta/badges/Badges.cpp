/*
 * Shows or hides a marker by its commands: each Executed event evaluates the whole badge again,
 * and the transition runs only if its state differs from the result.
 */
#include "meta/badges/Badges.h"

namespace Korvel::Merge {

void Badge::OnStart() {
    BaseUIComponent::OnStart();
    Execute();
}

void Badge::Execute() {
    _visibility = Predicate();
    OnUpdated();
    if (_transition->Visible() != _visibility)
        _transition->ChangeVisibility(_visibility);
}

void NewBadge::OnStart() {
    _commands = GetCommands();
    Badge::OnStart();
    for (const Ref<BadgeCommand>& command : _commands)
        command->Executed.Subscribe(this, [this] { Execute(); });
}

void NewBadge::OnDestroy() {
    for (const Ref<BadgeCommand>& command : _commands) {
        if (command)
            command->Destruct();
    }
    Badge::OnDestroy();
}

bool NewBadge::Predicate() {
    return std::ranges::any_of(_commands, [](const Ref<BadgeCommand>& command) {
        // Evaluated without an announcement, because Executed would call this badge's Execute
        // again and recurse without end.
        command->Execute(false);
        return command->Visibility();
    });
}

} // namespace Korvel::Merge

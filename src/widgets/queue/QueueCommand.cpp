/*
 * Takes a step through its beginning, end or cancelling, and keeps it alive while handlers may
 * drop their own references.
 */
#include "widgets/queue/QueueCommand.h"

namespace Korvel::Merge {

void QueueCommand::Begin() {
    const auto self = KeepAlive();
    _isStarted = true;
    OnBegin();
}

void QueueCommand::End() {
    const auto self = KeepAlive();
    _isCompleted = true;
    OnDestructed();
    OnEnd();
    Completed.Raise(*this);
}

void QueueCommand::Cancel() {
    const auto self = KeepAlive();
    Canceled.Raise(*this);
}

} // namespace Korvel::Merge

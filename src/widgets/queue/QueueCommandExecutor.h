#pragma once

#include <memory>

#include "engine/core/Callback.h"
#include "widgets/queue/QueueCommand.h"

/// Runs the popups that are due one at a time, with input locked while a step is busy.
namespace Korvel::Merge::QueueCommandExecutor {

Event<QueueCommand&>& QueueCompleted();
Event<QueueCommand&>& QueueCanceled();
/// A run has ended, and its callback has been called.
Event<>& Completed();

bool IsStarted();
/// A step that is added during a run belongs to that run. One that has ended before its turn is skipped.
void Add(std::shared_ptr<QueueCommand> command);
/// During a run this replaces the callback and begins the next step without waiting.
void Begin(Action callback = {});

} // namespace Korvel::Merge::QueueCommandExecutor

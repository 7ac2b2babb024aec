#include "widgets/queue/QueueCommandExecutor.h"

#include <deque>
#include <vector>

#include "engine/core/Frame.h"
#include "engine/core/Log.h"
#include "engine/core/Statics.h"
#include "widgets/App.h"

namespace Korvel::Merge::QueueCommandExecutor {

namespace {

constexpr char LockKey[] = "QueueCommandExecutor";

struct State {
    Event<QueueCommand&> QueueCompleted;
    Event<QueueCommand&> QueueCanceled;
    Event<> Completed;
    std::deque<std::shared_ptr<QueueCommand>> Items;
    /// More than one only after a run was begun during another.
    std::vector<std::shared_ptr<QueueCommand>> Running;
    Action Callback;
    bool IsStarted = false;
};

Static<State> state;

void Command_Completed(QueueCommand& command);
void Command_Canceled(QueueCommand& command);

void Command_Activated() {
    App::EnabledEventSystem(LockKey);
}

void OnCompleted() {
    App::EnabledEventSystem(LockKey);
    state->IsStarted = false;
    // Copied, because the callback may begin the next run.
    CallIfSet(Action(state->Callback));
    state->Completed.Raise();
}

/// Returns whether the step was still running.
bool Release(QueueCommand& command) {
    command.Completed.Unsubscribe(Command_Completed);
    command.Canceled.Unsubscribe(Command_Canceled);
    command.Activated.Unsubscribe(Command_Activated);
    Frame::Retire(command.KeepAlive());
    return std::erase_if(state->Running, [&](const auto& running) { return running.get() == &command; }) > 0;
}

void RunNext() {
    // A step that ended before its turn would never report again, and the run would wait for ever.
    std::erase_if(state->Items, [](const auto& command) { return command->IsCompleted(); });
    if (state->Items.empty())
        return OnCompleted();

    const auto command = std::move(state->Items.front());
    state->Items.pop_front();
    state->Running.push_back(command);
    state->IsStarted = true;
    App::DisabledEventSystem(LockKey);
    command->Completed.Subscribe(Command_Completed);
    command->Canceled.Subscribe(Command_Canceled);
    command->Activated.Subscribe(Command_Activated);
    try {
        command->Begin();
    } catch (...) {
        // A step that cannot begin must not keep the input locked.
        Log::CurrentException("beginning a step of the popup queue");
        if (Release(*command))
            RunNext();
    }
}

void Command_Completed(QueueCommand& command) {
    if (!Release(command))
        return;
    state->QueueCompleted.Raise(command);
    RunNext();
}

void Command_Canceled(QueueCommand& command) {
    if (!Release(command))
        return;
    for (const auto& dropped : std::exchange(state->Items, {})) {
        if (!dropped->IsCompleted())
            dropped->Destruct();
    }
    state->Items.clear();
    state->QueueCanceled.Raise(command);
    OnCompleted();
}

} // namespace

Event<QueueCommand&>& QueueCompleted() {
    return state->QueueCompleted;
}

Event<QueueCommand&>& QueueCanceled() {
    return state->QueueCanceled;
}

Event<>& Completed() {
    return state->Completed;
}

bool IsStarted() {
    return state->IsStarted;
}

void Add(std::shared_ptr<QueueCommand> command) {
    state->Items.push_back(std::move(command));
}

void Begin(Action callback) {
    state->Callback = std::move(callback);
    RunNext();
}

} // namespace Korvel::Merge::QueueCommandExecutor

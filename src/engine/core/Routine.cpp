#include "engine/core/Routine.h"

#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Statics.h"
#include "engine/core/Time.h"

namespace Korvel::Engine {

/// A started routine, with the routines it is awaiting stacked on top of it.
struct RoutineTask {
    Ref<const Object> Owner;
    std::vector<Routine> Stack;
    Wait Awaited = Wait::NextFrame();
    std::int64_t WaitFrame = 0;
    bool IsWaiting = false;
    bool IsStopped = false;

    bool IsOver() const { return IsStopped || !Owner; }

    void Push(Routine routine) {
        routine._coroutine.promise().Task = this;
        Stack.push_back(std::move(routine));
    }

    /// False if there is nothing to wait for.
    bool Begin(const Wait& wait) {
        if (wait._kind == Wait::Kind::Predicate && !IsOver() && wait._predicate())
            return false;
        Awaited = wait;
        Awaited._time += wait._kind == Wait::Kind::Real ? Time::Real() : Time::Scaled();
        WaitFrame = Time::FrameCount();
        IsWaiting = true;
        return true;
    }

    bool IsDue(bool atEndOfFrame) const {
        // Frame lengths do not add up exactly, and half a second should not take a frame longer for that.
        constexpr double Slack = 1e-6;

        if (atEndOfFrame || Awaited._kind == Wait::Kind::EndOfFrame)
            return atEndOfFrame && Awaited._kind == Wait::Kind::EndOfFrame;
        if (WaitFrame == Time::FrameCount())
            return false;
        switch (Awaited._kind) {
        case Wait::Kind::Scaled: return Time::Scaled() + Slack >= Awaited._time;
        case Wait::Kind::Real: return Time::Real() + Slack >= Awaited._time;
        case Wait::Kind::Predicate: return Awaited._predicate();
        default: return true;
        }
    }

    void RunToNextWait() {
        const auto owner = Owner->KeepAlive();
        IsWaiting = false;
        while (!IsWaiting && !IsOver()) {
            const Routine::Coroutine top = Stack.back()._coroutine;
            top.resume();
            if (!top.done())
                continue;
            if (const auto failure = top.promise().Failure)
                std::rethrow_exception(failure);
            Stack.pop_back();
            IsStopped |= Stack.empty();
        }
    }
};

namespace {

Static<std::vector<std::shared_ptr<RoutineTask>>> tasks;

template <class Step>
void RunGuarded(RoutineTask& task, Step step) {
    try {
        step();
    } catch (...) {
        task.IsStopped = true;
        Log::CurrentException("a routine");
    }
}

void ResumeDue(bool atEndOfFrame) {
    // Routines started along the way are appended, and get their turn at the next visit.
    for (std::size_t index = 0, count = tasks->size(); index < count; ++index) {
        RoutineTask& task = *(*tasks)[index];
        RunGuarded(task, [&] {
            if (!task.IsOver() && task.IsDue(atEndOfFrame) && !task.IsOver())
                task.RunToNextWait();
        });
    }

    // The locals of an ended routine are destroyed only after the list is whole again: they may start or stop others.
    std::vector<std::shared_ptr<RoutineTask>> ended;
    for (auto& task : *tasks) {
        if (task->IsOver())
            ended.push_back(std::move(task));
    }
    std::erase(*tasks, nullptr);
}

} // namespace

Routine::Suspension Routine::promise_type::await_transform(const Wait& wait) {
    return {Task->Begin(wait)};
}

Routine::Suspension Routine::promise_type::await_transform(Routine&& inner) {
    Task->Push(std::move(inner));
    return {true};
}

Routine::Suspension Routine::promise_type::await_transform(const RoutineHandle& other) {
    const auto hasEnded = [other] { return !other.IsRunning(); };
    return await_transform(Wait::Until(hasEnded));
}

bool RoutineHandle::IsRunning() const {
    const auto task = _task.lock();
    return task && !task->IsOver();
}

void RoutineHandle::Stop() const {
    if (const auto task = _task.lock())
        task->IsStopped = true;
}

namespace Routines {

RoutineHandle Start(const Object& owner, Routine routine) {
    if (!owner.IsAlive())
        return {};
    const auto task = std::make_shared<RoutineTask>();
    task->Owner = owner;
    task->Push(std::move(routine));
    tasks->push_back(task);
    RunGuarded(*task, [&] { task->RunToNextWait(); });
    return RoutineHandle(task);
}

void StopAll(const Object& owner) {
    for (const auto& task : *tasks)
        task->IsStopped |= task->Owner == &owner;
}

void Resume() {
    ResumeDue(false);
}

void ResumeAtEndOfFrame() {
    ResumeDue(true);
}

} // namespace Routines

} // namespace Korvel::Engine

#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "engine/core/Ref.h"

namespace Korvel::Engine {

struct RoutineTask;

/// What a routine waits for: `co_await Wait::Seconds(0.5f);`. Every wait but EndOfFrame lasts at least until the next
/// frame.
class Wait {
public:
    static Wait NextFrame() { return {Kind::Frame}; }
    static Wait EndOfFrame() { return {Kind::EndOfFrame}; }
    static Wait Seconds(float seconds) { return {Kind::Scaled, seconds}; }
    static Wait RealSeconds(float seconds) { return {Kind::Real, seconds}; }

    /// Tests the predicate once a frame, and goes straight on if it holds already.
    template <class Predicate>
    static Wait Until(Predicate&& predicate) {
        static_assert(std::is_lvalue_reference_v<Predicate> || std::is_trivially_destructible_v<Predicate>,
                      "GCC 12 destroys the captures of a lambda written inside co_await twice: capture by reference");
        return {Kind::Predicate, 0, std::forward<Predicate>(predicate)};
    }

private:
    friend struct RoutineTask;

    enum class Kind { Frame, EndOfFrame, Scaled, Real, Predicate };

    Wait(Kind kind, double time = 0, std::function<bool()> predicate = {})
        : _kind(kind), _time(time), _predicate(std::move(predicate)) {}

    Kind _kind;
    double _time;
    std::function<bool()> _predicate;
};

/// Names a started routine. A handle whose routine has ended is harmless.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RoutineTask> task) : _task(std::move(task)) {}

    bool IsRunning() const;
    explicit operator bool() const { return IsRunning(); }
    /// A routine that stops itself runs on to its next wait.
    void Stop() const;

private:
    std::weak_ptr<RoutineTask> _task;
};

/// The return type of a function that waits across frames. It does nothing until it is started or awaited. It can
/// await a Wait, another Routine (which runs inside it) or the RoutineHandle of one that was started elsewhere.
/// Write it as a member or free function taking values, never as a capturing lambda.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Coroutine = std::coroutine_handle<promise_type>;

    struct Suspension {
        bool IsNeeded;

        bool await_ready() const noexcept { return !IsNeeded; }
        void await_suspend(std::coroutine_handle<>) const noexcept {}
        void await_resume() const noexcept {}
    };

    struct promise_type {
        /// The task that owns this coroutine.
        RoutineTask* Task = nullptr;
        std::exception_ptr Failure;

        Routine get_return_object() { return Routine(Coroutine::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { Failure = std::current_exception(); }

        Suspension await_transform(const Wait& wait);
        Suspension await_transform(Routine&& inner);
        Suspension await_transform(const RoutineHandle& other);
    };

    Routine(Routine&& other) noexcept : _coroutine(std::exchange(other._coroutine, {})) {}
    Routine& operator=(Routine other) noexcept {
        std::swap(_coroutine, other._coroutine);
        return *this;
    }
    ~Routine() {
        if (_coroutine)
            _coroutine.destroy();
    }

private:
    friend struct RoutineTask;

    explicit Routine(Coroutine coroutine) : _coroutine(coroutine) {}

    Coroutine _coroutine;
};

namespace Routines {

/// Runs the routine at once, up to its first wait. It ends with its owner; an exception is logged and ends it too.
RoutineHandle Start(const Object& owner, Routine routine);
void StopAll(const Object& owner);

/// The loop's two visits in each frame.
void Resume();
void ResumeAtEndOfFrame();

} // namespace Routines

} // namespace Korvel::Engine

/*
 * Runs tweens from one list, which the Player walks in the Tweens phase of a frame, adding the
 * elapsed time to each track's position. Seek turns a position into a loop and an eased progress,
 * then either calls Apply or seeks the steps, whose tracks are driven the same way. The list owns
 * the tracks while handles hold weak references, so With can ignore calls on an ended tween. A
 * track put into a sequence leaves the list and is owned by that sequence.
 */
#include "engine/animation/Tween.h"

#include <limits>
#include <optional>
#include <ranges>
#include <vector>

#include "engine/core/Frame.h"
#include "engine/core/Log.h"
#include "engine/core/Statics.h"
#include "engine/core/Time.h"

namespace Korvel::Engine {

/// One tween. It is driven by Seek alone, so that a sequence can place its steps anywhere on its own timeline.
struct TweenTrack {
    struct Step {
        double Start;
        std::shared_ptr<TweenTrack> Track;
    };

    Ref<const Object> Target;
    std::function<Tween::Apply()> Prepare;
    Tween::Apply Apply;
    std::vector<Step> Steps;
    Action Completed;
    Action Killed;

    double Duration = 0;
    double LastStart = 0;
    double Delay = 0;
    /// Seconds since it was made, the delay included; negative before the first frame.
    double Position = -1;
    int Loops = 1;
    LoopType Looping = LoopType::Restart;
    Ease Curve = Ease::OutQuad;
    bool IsUnscaled = false;
    bool IsPaused = false;
    bool IsNested = false;
    bool IsKilled = false;

    bool IsOver() const { return IsKilled || !Target; }
    double Length() const { return Loops < 0 ? std::numeric_limits<double>::infinity() : Delay + Duration * Loops; }

    int LoopAt(double position) const {
        // With a Delay of 1 and a Duration of 2, position 4 is in loop 1. Position 5 would be loop
        // 2, which a tween of two loops caps at 1, so that its end belongs to its last loop.
        const int loop = Duration > 0 ? static_cast<int>(std::max(position - Delay, 0.0) / Duration) : 0;
        return Loops < 0 ? loop : std::min(loop, Loops - 1);
    }

    void Seek(double position) {
        // Lengths are given as floats, and a frame that falls a rounding error short of the end has reached it.
        position = position + 1e-6 >= Length() ? Length() : position;
        const double before = std::exchange(Position, position);
        // An unchanged position returns early, so resting at the end does not complete twice.
        // Coming back across the delay must still go on, to rewind what had begun.
        if (IsOver() || position == before || std::max(before, position) < Delay)
            return;

        // A loop without end is the kind of motion that nobody waits for.
        std::optional<Frame::AmbientMotion> ambient;
        if (Loops < 0)
            ambient.emplace();
        const int loop = LoopAt(position);
        // A restart first brings the steps of the loop just left to their end, so that their
        // callbacks are not skipped, then rewinds them so that they can run again.
        if (!Steps.empty() && Looping != LoopType::Yoyo && loop > LoopAt(before)) {
            SeekSteps(Duration);
            SeekSteps(-1);
        }
        double time = position == Length() ? 1 : Duration > 0 ? (position - Delay) / Duration - loop : 0;
        // Odd loops run backwards: with a Duration of 2 and no delay, position 3 is halfway back,
        // and a two-loop tween ends at 4 with time 0.
        if (Looping == LoopType::Yoyo && loop % 2 == 1)
            time = 1 - time;
        const float progress = Evaluate(Curve, static_cast<float>(time));

        if (Prepare) {
            // Prepared once, at the first seek past the delay, so later loops reuse the starting
            // value found then.
            if (!Apply)
                Apply = Prepare();
            Apply(progress + (Looping == LoopType::Incremental ? static_cast<float>(loop) : 0));
        } else {
            SeekSteps(position < Delay ? -1 : progress * Duration);
        }
        if (position == Length() && !IsOver())
            Guarded("a tween's callback", [this] { CallIfSet(Completed); });
    }

    /// Going back undoes the steps last to first, so that the earliest one has the last word on a shared property.
    void SeekSteps(double time) {
        const auto seek = [&](const Step& step) {
            // Steps still to come get a negative position, which Seek ignores unless they had
            // begun. The nudge lets a step due exactly now start despite rounding; a rewind to -1
            // goes without it.
            if (!IsOver())
                step.Track->Seek(std::max(time - step.Start + (time >= 0 ? 1e-6 : 0), -1.0));
        };
        if (time < std::exchange(_stepsTime, time))
            std::ranges::for_each(std::views::reverse(Steps), seek);
        else
            std::ranges::for_each(Steps, seek);
    }

    void Kill() {
        // The flag is set before the callback runs, so a callback that kills again does not
        // recurse.
        if (!std::exchange(IsKilled, true) && Target)
            Guarded("a tween's callback", [this] { CallIfSet(Killed); });
    }

private:
    double _stepsTime = -1;
};

namespace {

struct Player : Object {
    std::vector<std::shared_ptr<TweenTrack>> Tracks;

    Player() { Frame::On(FramePhase::Tweens).Subscribe(this, &Player::Advance); }

    void Advance() {
        // Tweens made by a callback are appended, and begin in the next frame.
        for (std::size_t index = 0, count = Tracks.size(); index < count; ++index) {
            TweenTrack& track = *Tracks[index];
            if (track.IsOver() || track.IsPaused || track.IsNested)
                continue;
            // Held for this turn, since a callback may let go of the target while its closures are
            // still running.
            const auto target = track.Target->KeepAlive();
            try {
                track.Seek(std::max(track.Position, 0.0) + (track.IsUnscaled ? Time::UnscaledDelta() : Time::Delta()));
            } catch (...) {
                Log::CurrentException("a tween");
                track.Kill();
            }
            if (track.Position >= track.Length())
                track.Kill();
        }
        std::erase_if(Tracks, [](const auto& track) { return track->IsOver() || track->IsNested; });
    }
};

Static<Player> player;

} // namespace

template <class Change>
Tween Tween::With(Change change) const {
    if (const auto track = _track.lock(); track && !track->IsOver())
        change(*track);
    return *this;
}

Tween Tween::Custom(const Object& target, float duration, std::function<Apply()> prepare) {
    const auto track = player->Tracks.emplace_back(std::make_shared<TweenTrack>());
    track->Target = target;
    track->Duration = std::max(duration, 0.0f);
    track->Prepare = std::move(prepare);
    Tween tween;
    tween._track = track;
    return tween;
}

Tween Tween::Sequence(const Object& owner) {
    // Linear, because Seek turns the eased progress back into seconds on the timeline. The
    // Duration grows from 0 as steps are added.
    return Custom(owner, 0, {}).SetEase(Ease::Linear);
}

Tween Tween::Append(Tween step) const {
    return With([&](TweenTrack& track) {
        // Appending 0.5 and 0.3 seconds and then joining 0.4 puts the steps at 0, 0.5 and 0.5, for
        // a Duration of 0.9.
        track.LastStart = track.Duration;
        Join(step);
    });
}

Tween Tween::Join(Tween step) const {
    return With([&](TweenTrack& track) { Insert(static_cast<float>(track.LastStart), step); });
}

Tween Tween::Insert(float time, Tween step) const {
    return With([&](TweenTrack& track) {
        const auto inner = step._track.lock();
        if (!inner)
            return;
        if (inner->Loops < 0)
            throw std::logic_error("An endless tween cannot be a step of a sequence");
        inner->IsNested = true;
        track.Steps.push_back({time, inner});
        // The length is taken now, so a step's delay and loops must be set before it is put in.
        track.Duration = std::max(track.Duration, time + inner->Length());
    });
}

Tween Tween::AppendInterval(float seconds) const {
    return With([=](TweenTrack& track) {
        track.LastStart = track.Duration;
        track.Duration += seconds;
    });
}

Tween Tween::SetEase(Ease ease) const {
    return With([=](TweenTrack& track) { track.Curve = ease; });
}

Tween Tween::SetDelay(float seconds) const {
    return With([=](TweenTrack& track) { track.Delay = std::max(seconds, 0.0f); });
}

Tween Tween::SetLoops(int count, LoopType type) const {
    return With([=](TweenTrack& track) {
        track.Loops = count == 0 ? 1 : count;
        track.Looping = type;
    });
}

Tween Tween::SetUnscaled(bool isUnscaled) const {
    return With([=](TweenTrack& track) { track.IsUnscaled = isUnscaled; });
}

Tween Tween::SetCallback(bool isKill, Action callback) const {
    return With([&](TweenTrack& track) { (isKill ? track.Killed : track.Completed) = std::move(callback); });
}

bool Tween::IsActive() const {
    const auto track = _track.lock();
    return track && !track->IsOver();
}

bool Tween::IsPlaying() const {
    const auto track = _track.lock();
    // Inside the completion callback this is already false while IsActive is still true: the
    // position is at the end, but Kill comes after.
    return track && !track->IsOver() && !track->IsPaused && track->Position < track->Length();
}

void Tween::Pause() const {
    With([](TweenTrack& track) { track.IsPaused = true; });
}

void Tween::Play() const {
    With([](TweenTrack& track) { track.IsPaused = false; });
}

void Tween::Complete() const {
    With([](TweenTrack& track) {
        // An endless tween has no end to seek, so it is killed without completing.
        if (track.Loops >= 0)
            track.Seek(track.Length());
        track.Kill();
    });
}

void Tween::Kill() const {
    With([](TweenTrack& track) { track.Kill(); });
}

void Tween::KillAll(const Object& target) {
    // The count is taken first, which spares tweens that a Killed callback makes for the same
    // target.
    for (std::size_t index = 0, count = player->Tracks.size(); index < count; ++index) {
        if (TweenTrack& track = *player->Tracks[index]; track.Target == &target)
            track.Kill();
    }
}

} // namespace Korvel::Engine

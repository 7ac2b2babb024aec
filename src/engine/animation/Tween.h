#pragma once

#include <functional>
#include <memory>

#include "engine/animation/Ease.h"
#include "engine/core/Callback.h"
#include "engine/core/Math.h"

namespace Korvel::Engine {

class Graphic;
class Node;
struct TweenTrack;

enum class LoopType { Restart, Yoyo, Incremental };

/// A handle to an animation, which plays from the moment it is made and ends silently with its target. It starts from
/// whatever value it finds when its delay is over. Every call on the handle of an ended tween does nothing.
///
///     Tween::Scale(icon, 1, 0.2f).SetEase(Ease::OutBack).OnComplete(this, &Item::Shown);
class Tween {
public:
    static constexpr int Endless = -1;

    /// Given the eased progress, from 0 to 1.
    using Apply = std::function<void(float progress)>;

    Tween() = default;

    /// `prepare` runs when the tween begins to move, and returns what applies it from there.
    static Tween Custom(const Object& target, float duration, std::function<Apply()> prepare);
    static Tween Value(const Object& target, float from, float to, float duration, std::function<void(float)> set);

    /// To a point of the canvas. MoveY leaves the x axis free for another tween.
    static Tween Move(Node& node, Vector2 to, float duration);
    static Tween MoveY(Node& node, float to, float duration);
    static Tween MoveLocal(Node& node, Vector2 to, float duration);
    static Tween MoveAnchored(Node& node, Vector2 to, float duration);
    static Tween Resize(Node& node, Vector2 to, float duration);
    static Tween Scale(Node& node, Vector2 to, float duration);
    static Tween Scale(Node& node, float to, float duration) { return Scale(node, {to, to}, duration); }
    static Tween Rotate(Node& node, float degrees, float duration);
    static Tween Fade(Node& node, float alpha, float duration);
    static Tween Tint(Graphic& graphic, Color to, float duration);

    /// These swing about the value that they find, ever less, and end on it.
    static Tween PunchScale(Node& node, Vector2 strength, float duration, int swings = 3);
    static Tween ShakeRotation(Node& node, float degrees, float duration, int swings = 10);

    /// An empty timeline for the five calls below. A tween put into it belongs to it from then on.
    static Tween Sequence(const Object& owner);
    Tween Append(Tween step) const;
    /// Alongside the step appended last.
    Tween Join(Tween step) const;
    Tween Insert(float time, Tween step) const;
    Tween AppendInterval(float seconds) const;
    template <class T, class Callback>
    Tween AppendCallback(T* owner, Callback callback) const {
        return Append(Sequence(ObjectOf(*owner)).OnComplete(owner, std::move(callback)));
    }

    /// OutQuad unless set; a sequence is linear.
    Tween SetEase(Ease ease) const;
    Tween SetDelay(float seconds) const;
    Tween SetLoops(int count, LoopType type = LoopType::Restart) const;
    Tween SetUnscaled(bool isUnscaled = true) const;

    /// A closure or a method, called only while `owner` lives. A tween that runs to its end completes and is then
    /// killed; one that is killed earlier never completes.
    template <class T, class Callback>
    Tween OnComplete(T* owner, Callback callback) const {
        return SetCallback(false, WhileAlive(owner, std::move(callback)));
    }
    template <class T, class Callback>
    Tween OnKill(T* owner, Callback callback) const {
        return SetCallback(true, WhileAlive(owner, std::move(callback)));
    }

    bool IsActive() const;
    bool IsPlaying() const;
    void Pause() const;
    void Play() const;
    /// Jumps to the end.
    void Complete() const;
    void Kill() const;
    static void KillAll(const Object& target);

private:
    Tween SetCallback(bool isKill, Action callback) const;
    template <class Change>
    Tween With(Change change) const;

    std::weak_ptr<TweenTrack> _track;
};

} // namespace Korvel::Engine

#pragma once

#include <vector>

#include "engine/animation/Tween.h"
#include "engine/core/Callback.h"
#include "engine/core/TimedCall.h"
#include "engine/scene/Node.h"

namespace Korvel::Engine {

/// How one node differs when it is hidden from how the template placed it, and how it gets from one to the other.
struct Motion {
    Vector2 Offset;
    float Scale = 1;
    float Alpha = 1;
    float ShowDelay = 0;
    float ShowDuration = 0.3f;
    float HideDelay = 0;
    float HideDuration = 0.2f;
    Ease ShowEase = Ease::OutCubic;
    Ease HideEase = Ease::InQuad;

    static Motion Fade(float duration = 0.25f) {
        return {.Alpha = 0, .ShowDuration = duration, .HideDuration = duration};
    }
    static Motion Pop(float from = 0) { return {.Scale = from, .Alpha = 0, .ShowEase = Ease::OutBack}; }
    static Motion Slide(Vector2 offset) { return {.Offset = offset, .ShowDuration = 0.35f, .HideDuration = 0.3f}; }
};

/// Shows and hides a group of elements together: a popup, a menu, a badge. The flag changes at once. Each request
/// supersedes the one before, whose signals still to come never do; a request for the present state signals again.
class ShowHide : public Component {
public:
    struct Element {
        Ref<Node> Target;
        Engine::Motion Motion;
    };

    struct Wiring {
        std::vector<Element> Elements;
        bool StartsVisible = false;
        /// Otherwise the node stays active while hidden, and only stops receiving the pointer.
        bool DeactivatesWhenHidden = true;
        /// Before an animated change begins and signals its start. With none it does so inside the request.
        float StartDelay = 0;
    };

    Event<> ShowStarted;
    Event<> ShowCompleted;
    Event<> HideStarted;
    Event<> HideCompleted;

    explicit ShowHide(Wiring wiring) : _wiring(std::move(wiring)), _isVisible(_wiring.StartsVisible) {}

    bool IsVisible() const { return _isVisible; }
    /// The immediate form raises both its signals before it returns. The animated one completes after its longest
    /// element, in game time, even if the nodes are inactive or already there.
    void ChangeVisibility(bool visible, bool immediately = false);
    void Show(bool immediately = false) { ChangeVisibility(true, immediately); }
    void Hide(bool immediately = false) { ChangeVisibility(false, immediately); }

    float Duration(bool visible) const;

    /// Has what the elements show, as they rest once shown, rasterised unseen in frames in which nothing else happens
    /// (Canvas::Warm), so that a first showing does not wait for it. For a group that starts hidden; fill is what the
    /// showing fills in.
    void WarmAhead(Action fill = {});

private:
    struct Pose {
        Vector2 Position;
        Vector2 Scale;
        float Alpha;
        /// From 0, hidden, to 1.
        float Shown = 1;
    };

    void OnCreated() override;
    void OnStart() override;
    void Begin(bool immediately);
    void Finish();
    void Place(std::size_t element, float shown);

    Wiring _wiring;
    std::vector<Pose> _poses;
    bool _isVisible;
    int _request = 0;
    TimedCall _pending;
};

} // namespace Korvel::Engine

#pragma once

#include <memory>

#include "engine/core/Callback.h"
#include "engine/core/Event.h"

namespace Korvel::Engine {

/// The points of a frame at which a system can do its work, in order. Application::Step shows what runs between them.
enum class FramePhase { Input, Services, Tweens, Draw, Commit };

namespace Frame {

/// Raised once a frame. A system subscribes when its Static state is first made.
Event<>& On(FramePhase phase);

/// Runs `action` at the next drain of the post queue, in posting order. What is posted during a drain waits a frame.
void Post(Action action);
void DrainPosts();

/// Keeps an object until the end of the frame, for a holder that drops it while it may be in the middle of a call.
void Retire(std::shared_ptr<const void> object);
void FreeRetired();

/// Notes that the picture has changed. A frame in which nobody did so is not drawn.
void RequestRedraw();
/// Whether to draw in this frame. It takes the request, unless all that changed is ambient motion not yet due again.
bool TakeRedrawRequest();

/// Marks what changes while it lives as an ambient loop's, such as a breath, a flicker or a beckoning hand, whose motion
/// reads as well at a few pictures a second. Such a change is drawn at that rate at most, and at once with any other.
/// The default suits a pulse or a drifting sparkle, which moves by about a pixel between two pictures.
class AmbientMotion {
public:
    static constexpr double DefaultRate = 15;

    explicit AmbientMotion(double framesPerSecond = DefaultRate);
    ~AmbientMotion();
    AmbientMotion(const AmbientMotion&) = delete;
    AmbientMotion& operator=(const AmbientMotion&) = delete;

private:
    double _outerRate;
};

} // namespace Frame

} // namespace Korvel::Engine

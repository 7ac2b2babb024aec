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
bool TakeRedrawRequest();

} // namespace Frame

} // namespace Korvel::Engine

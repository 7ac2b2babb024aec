#include "engine/core/Event.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace Korvel::Engine {

void EventBase::Add(Handler handler) {
    if (handler.Owner)
        handler.OwnerLife = handler.Owner->GetLife();
    Writable().push_back(std::move(handler));
}

void EventBase::RemoveLast(const Object* owner, const Key& function) {
    if (IsEmpty())
        return;
    std::vector<Handler>& handlers = Writable();
    const auto found = std::find_if(handlers.rbegin(), handlers.rend(), [&](const Handler& handler) {
        return handler.Owner == owner && handler.Function == function;
    });
    if (found != handlers.rend())
        handlers.erase(std::prev(found.base()));
}

void EventBase::RemoveAll(const Object& owner) {
    if (!IsEmpty())
        std::erase_if(Writable(), [&](const Handler& handler) { return handler.Owner == &owner; });
}

void EventBase::Dispatch(void* const* arguments, std::string_view guard) const {
    // From here on `this` may be gone: a handler is free to destroy the sender.
    const auto snapshot = _handlers;
    if (!snapshot)
        return;
    for (const Handler& handler : *snapshot) {
        if (handler.Owner && !handler.OwnerLife.IsAlive())
            continue;
        const auto owner = handler.Owner ? handler.Owner->KeepAlive() : nullptr;
        if (guard.empty())
            handler.Call(handler, arguments);
        else
            Guarded(guard, [&] { handler.Call(handler, arguments); });
    }
}

/// The list is shared with the dispatches under way, and copied only when one of them would see it change.
std::vector<EventBase::Handler>& EventBase::Writable() {
    if (!_handlers)
        _handlers = std::make_shared<std::vector<Handler>>();
    else if (_handlers.use_count() > 1)
        _handlers = std::make_shared<std::vector<Handler>>(*_handlers);
    std::erase_if(*_handlers, [](const Handler& handler) { return handler.Owner && !handler.OwnerLife.IsAlive(); });
    return *_handlers;
}

} // namespace Korvel::Engine

/*
 * Keeps one slot for each service type and a queue of answers held back to a later frame.
 * Installing and finding a service both go through Slot, so the type passed must be the same
 * interface in both.
 */
#include "engine/sdk/Sdk.h"

#include <deque>
#include <stdexcept>
#include <typeindex>
#include <unordered_map>

#include "engine/core/Frame.h"
#include "engine/core/Log.h"
#include "engine/core/Statics.h"
#include "engine/core/Time.h"

namespace Korvel::Engine::Sdk {

namespace {

class Answers : public Object {
public:
    Answers() { Frame::On(FramePhase::Services).Subscribe(this, &Answers::Deliver); }

    void Add(Action answer) { _pending.emplace_back(Time::FrameCount(), std::move(answer)); }

private:
    void Deliver() {
        // An answer added during frame 10, even by another answer, waits until frame 11. The queue
        // is in frame order, so checking the front is enough.
        while (!_pending.empty() && _pending.front().first < Time::FrameCount()) {
            const Action answer = std::move(_pending.front().second);
            _pending.pop_front();
            Guarded("a service's answer", answer);
        }
    }

    std::deque<std::pair<std::int64_t, Action>> _pending;
};

Static<std::unordered_map<std::type_index, std::shared_ptr<void>>> services;
Static<Answers> answers;

} // namespace

std::shared_ptr<void>& Slot(const std::type_info& service) {
    // A first lookup makes an empty slot, which Find reads as null.
    return (*services)[service];
}

void ThrowNotInstalled(const std::type_info& service) {
    throw std::logic_error(std::string("No service is installed for ") + service.name());
}

void AnswerLater(Action answer) {
    if (answer)
        answers->Add(std::move(answer));
}

} // namespace Korvel::Engine::Sdk

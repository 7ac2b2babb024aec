/*
 * Runs one showing of a pooled text. Play starts a cooldown and a tween, and the cooldown's end
 * calls Destruct, which stops both and sends the instance back to its pool.
 */
#include "framework/pool/Notification.h"

#include "engine/ui/Text.h"

namespace Korvel {

namespace {

constexpr float GrowSeconds = 0.5f;

} // namespace

const std::string& Notification::Message() const {
    return _text->GetText();
}

void Notification::SetMessage(std::string message) {
    _text->SetText(std::move(message));
}

void Notification::Play() {
    Node& node = GetNode();
    // A reused instance still has the scale of its last showing.
    node.SetScale(0);

    _cooldown = std::make_unique<Cooldown>(true, _interval);
    _cooldown->Elapsed.Subscribe(this, &Notification::Destruct);
    _cooldown->Start();

    _sequence.Kill();
    // Growing takes the first half second, the climb the whole interval. The climb starts from the
    // current position, so that must be set before Play.
    _sequence = Tween::Sequence(*this)
                    .Append(Tween::Scale(node, 1, GrowSeconds))
                    .Join(Tween::MoveY(node, node.Position().Y + Rise, _interval));
}

void Notification::Destruct() {
    _cooldown.reset();
    _sequence.Kill();
    PooledComponent::Destruct();
}

void Notification::OnDestroy() {
    _sequence.Kill();
    PooledComponent::OnDestroy();
}

} // namespace Korvel

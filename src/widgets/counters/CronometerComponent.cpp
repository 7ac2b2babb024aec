/*
 * Runs a countdown on a Cooldown and passes its events on with the component itself as the sender.
 * Begin makes a new Cooldown each time and Stop lets go of it, so a null _cooldown means that
 * nothing is being counted. An update redraws the bar before listeners hear of it.
 */
#include "widgets/counters/CronometerComponent.h"

#include "engine/core/Frame.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"

namespace Korvel::Merge {

void CronometerComponent::Begin(float duration, float value) {
    Stop();
    _wiring.Slider->SetRange(0, duration);
    ShowRemaining(value);
    _cooldown = std::make_shared<Cooldown>(true, value);
    _cooldown->Elapsed.Subscribe(this, &CronometerComponent::Cooldown_Elapsed);
    _cooldown->Updated.Subscribe(this, &CronometerComponent::Cooldown_Updated);
    _cooldown->Paused.Subscribe(this, [this](bool paused, float seconds) { Paused.Raise(*this, paused, seconds); });
    _cooldown->Start();
}

void CronometerComponent::AddSeconds(float seconds) {
    if (_cooldown)
        _cooldown->AddSeconds(seconds);
}

void CronometerComponent::Pause(bool paused) {
    if (_cooldown)
        _cooldown->Pause(paused);
}

void CronometerComponent::Stop() {
    // The member is emptied first, so a repeated Stop returns early, while the local reference
    // keeps the cooldown alive through the steps below.
    const auto cooldown = std::exchange(_cooldown, nullptr);
    if (!cooldown)
        return;
    cooldown->Elapsed.Unsubscribe(this);
    cooldown->Updated.Unsubscribe(this);
    cooldown->Paused.Unsubscribe(this);
    cooldown->Stop();
    Frame::Retire(cooldown);
}

void CronometerComponent::OnDestroy() {
    Stop();
    BaseUIComponent::OnDestroy();
}

void CronometerComponent::ShowRemaining(float seconds) {
    _wiring.Slider->SetValue(seconds);
    // The colour range is kept until the seconds leave it: with From 10 and To 20, 15.5 keeps it
    // and 9.5 looks up 9.
    if (!_colorData || seconds < static_cast<float>(_colorData->From) || seconds > static_cast<float>(_colorData->To))
        _colorData = CooldownColorDataManager::GetData(static_cast<int>(seconds));
    _wiring.Progress->SetTint(_colorData->Color);
}

void CronometerComponent::Cooldown_Updated(float seconds) {
    ShowRemaining(seconds);
    Updated.Raise(*this, seconds);
}

void CronometerComponent::Cooldown_Elapsed() {
    // Stopping comes first, so a listener may call Begin from Elapsed without its new countdown
    // being stopped here.
    Stop();
    Elapsed.Raise(*this);
}

} // namespace Korvel::Merge

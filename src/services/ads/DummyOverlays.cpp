/*
 * Runs the test adverts: a banner that passes its button's clicks on, and countdown overlays that
 * report to OnClosed before they destroy themselves.
 */
#include "services/ads/DummyOverlays.h"

#include "engine/core/Time.h"
#include "engine/scene/Node.h"
#include "engine/text/CompositeFormat.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace Korvel::Advertisement {

void DummyBanner::OnCreated() {
    _button->Clicked.Subscribe(this, [this] { Click.Raise(); });
}

void DummyCountdown::OnCreated() {
    _wiring.CloseButton->Clicked.Subscribe(this, [this] {
        OnClosed(_isCompleted);
        Destruct();
    });
}

void DummyCountdown::OnUpdate() {
    if (_isCompleted)
        return;
    // Completion comes on the update after the time drops below zero, and the clamp below shows
    // 00:00 meanwhile. With 65 seconds left the text reads 01:05.
    if (_time >= 0) {
        _time -= Time::UnscaledDelta();
    } else {
        _isCompleted = true;
        OnCompleted();
    }
    const int seconds = static_cast<int>(std::max(_time, 0.0f));
    _wiring.TimeText->SetText(FormatComposite("{0:00}:{1:00}", seconds / 60, seconds % 60));
}

void DummyInsterstitial::OnCreated() {
    // This override replaces the base version, which must still run to wire the close button.
    DummyCountdown::OnCreated();
    _wiring.CloseButton->GetNode().SetActive(false);
}

void DummyInsterstitial::OnCompleted() {
    _wiring.CloseButton->GetNode().SetActive(true);
}

} // namespace Korvel::Advertisement

/*
 * Runs the overlay and its card. MaskOn centres the mask at once and OnLateUpdate keeps it there,
 * so a position set by hand lasts only while no node is followed.
 */
#include "flow/tutorials/TutorialOverlay.h"

#include "engine/render/Viewport.h"
#include "widgets/buttons/UIButton.h"
#include "widgets/texts/LocalizedText.h"

namespace Korvel::Merge {

void TutorialInfo::SetText(std::string key) {
    _text->SetEntry(std::move(key));
}

void TutorialInfo::MoveTo(Vector2 position) {
    constexpr Vector2 Margin{10, 40};
    // A canvas 1000 wide and a card 600 wide give 400 / 2 - 10 = 190, so X stays within -190 and
    // 190. The card must fit inside the margins, since clamp needs ordered bounds.
    const Vector2 reach = (CanvasSize - GetNode().Size()) / 2 - Margin;
    GetNode().SetPosition({std::clamp(position.X, -reach.X, reach.X), std::clamp(position.Y, -reach.Y, reach.Y)});
}

void TutorialOverlay::OnCreated() {
    GetNode().SetHitTarget(true);
    if (_wiring.CloseButton)
        _wiring.CloseButton->Click.Subscribe(this, [this] { CloseClick.Raise(*this); });
}

void TutorialOverlay::MaskOn(Node& target) {
    _masked = target;
    OnLateUpdate();
}

void TutorialOverlay::SetEnabledCloseButton(bool enabled) {
    if (_wiring.CloseButton)
        _wiring.CloseButton->GetNode().SetActive(enabled);
}

void TutorialOverlay::OnLateUpdate() {
    if (_masked)
        Mask().SetPosition(_masked->Bounds().Center());
}

void TutorialOverlay::OnDestructed() {
    GetNode().SetActive(false);
    BaseUIComponent::OnDestructed();
}

} // namespace Korvel::Merge

/*
 * Fills the standard dialog and forwards its two buttons to whichever callbacks are set at the
 * moment of the click. The buttons are subscribed once, in OnCreated, and Initialize only swaps
 * the callbacks, texts and expression behind them.
 */
#include "widgets/popups/DialoguePopup.h"

#include "engine/scene/Node.h"
#include "engine/ui/Text.h"
#include "framework/serialization/EnumName.h"
#include "widgets/characters/Character.h"

namespace Korvel::Merge {

void DialoguePopup::OnCreated() {
    BasePopup::OnCreated();
    // The callbacks are copied, because they may set the dialog up for its next use.
    _wiring.CancelButton->Click.Subscribe(this, [this] { CallIfSet(Action(CancelCallback)); });
    _wiring.OkButton->Click.Subscribe(this, [this] { CallIfSet(Action(OkCallback)); });
}

const std::string& DialoguePopup::Title() const {
    return _wiring.Title->GetText();
}

void DialoguePopup::SetTitle(std::string title) {
    _wiring.Title->SetText(std::move(title));
}

const std::string& DialoguePopup::Description() const {
    return _wiring.Description->GetText();
}

void DialoguePopup::SetDescription(std::string description) {
    _wiring.Description->SetText(std::move(description));
}

void DialoguePopup::Initialize(std::string okText, Action okCallback, std::string cancelText, Action cancelCallback) {
    Initialize(ExpressionType::Happy, std::move(okText), std::move(okCallback), std::move(cancelText),
               std::move(cancelCallback));
}

void DialoguePopup::Initialize(ExpressionType type, std::string okText, Action okCallback, std::string cancelText,
                               Action cancelCallback) {
    // Only stored here, since OnShow applies it. Calling Initialize on a dialog that is already
    // showing changes its texts but not the character's animation.
    _type = type;
    OkCallback = std::move(okCallback);
    CancelCallback = std::move(cancelCallback);
    // Both tests come before the strings are moved away below. An empty OK text switches off only
    // the text's node and leaves the button, whereas an empty cancel text switches off the whole
    // button.
    _wiring.OkButtonText->GetNode().SetActive(!okText.empty());
    _wiring.CancelButton->GetNode().SetActive(!cancelText.empty());
    _wiring.OkButtonText->SetText(std::move(okText));
    _wiring.CancelButtonText->SetText(std::move(cancelText));
}

void DialoguePopup::OnShow() {
    _wiring.Character->SetAnimation(EnumName(_type));
}

} // namespace Korvel::Merge

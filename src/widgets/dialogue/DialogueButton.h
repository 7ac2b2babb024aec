#pragma once

#include "engine/ui/Image.h"
#include "framework/transitions/TransitionComponent.h"
#include "widgets/buttons/UIButton.h"
#include "widgets/dialogue/DialogueContent.h"

namespace Korvel::Merge {

/// Stands on a finished map where a quest was, and holds that quest's conversations for replay.
class DialogueButton : public UIButton {
public:
    struct Wiring {
        Sprite Normal;
        Sprite Extra;
        Ref<Image> Background;
        Ref<TransitionComponent> Transition;
    };

    explicit DialogueButton(Wiring wiring) : _wiring(std::move(wiring)) {}

    TransitionComponent& Transition() const { return _wiring.Transition; }
    void IsExtraButton(bool extra) { _wiring.Background->SetSprite(extra ? _wiring.Extra : _wiring.Normal); }

    std::vector<DialogueContent::Handle> Dialogues;

private:
    Wiring _wiring;
};

} // namespace Korvel::Merge

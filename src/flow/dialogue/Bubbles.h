#pragma once

#include "data/customers/CustomerNames.h"
#include "engine/ui/Image.h"
#include "framework/core/BaseUIComponent.h"
#include "widgets/tweeners/Tweeners.h"

namespace Korvel::Merge {

class Character;

/// One bubble of a conversation.
class Dialogue : public BaseUIComponent {
public:
    Event<Dialogue&> ShowCompleted;

    virtual void Show() = 0;

protected:
    virtual void OnShowCompleted() { ShowCompleted.Raise(*this); }
};

/// Something said or thought, beside the face of whoever says it.
class SpeechBubble : public Dialogue {
public:
    struct Wiring {
        CustomerNames Speaker;
        /// What takes the speaker's colour.
        std::vector<Ref<Image>> Tinted;
        /// Optional.
        Ref<Merge::Character> Character;
        Ref<Tweener::TweenerComponent> CircleTweener;
        /// The bubble has shown when this one ends.
        Ref<Tweener::TweenerComponent> ImageTweener;
        Ref<Tweener::TweenerComponent> BubbleTweener;
    };

    explicit SpeechBubble(Wiring wiring) : _wiring(std::move(wiring)) {}

    Ref<Merge::Character> Character() const { return _wiring.Character; }
    void Show() override;

private:
    void OnCreated() override;

    Wiring _wiring;
};

/// A picture between the lines.
class ImageBubble : public Dialogue {
public:
    explicit ImageBubble(Ref<Tweener::TweenerComponent> imageTweener) : _imageTweener(imageTweener) {}

    void Show() override { _imageTweener->Play(); }

private:
    void OnCreated() override;

    Ref<Tweener::TweenerComponent> _imageTweener;
};

} // namespace Korvel::Merge

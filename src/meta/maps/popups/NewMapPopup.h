#pragma once

#include "engine/render/Sprite.h"
#include "meta/maps/popups/MapCompletedPopup.h"

namespace Korvel::Engine {
class Text;
}

namespace Korvel::Merge {

/// The picture of the new-map popup, which waits on its first frame until the player unlocks it.
class IUnlockAnimation {
public:
    virtual ~IUnlockAnimation() = default;

    /// What lies behind the lock.
    virtual void SetPicture(Sprite picture) = 0;
    virtual void Rewind() = 0;
    virtual void Play() = 0;
};

/// Names the next room and lets the player unlock it.
class NewMapPopup : public TypedTitlePopup {
public:
    struct Wiring {
        Ref<UIButton> UnlockButton;
        Ref<Text> Description;
        Ref<TextReveal> Player;
        Ref<IUnlockAnimation> Animation;
    };

    /// The animation is over, and the popup has begun to hide.
    Event<NewMapPopup&> Unlocked;

    explicit NewMapPopup(Wiring wiring)
        : TypedTitlePopup(wiring.Player, "Popup/NewMapUnlocked/Title"), _wiring(std::move(wiring)) {}

    const std::string& Description() const;
    void SetDescription(std::string description);
    void SetPicture(Sprite picture) { _wiring.Animation->SetPicture(std::move(picture)); }

private:
    void OnCreated() override;
    void OnShow() override;
    void UnlockButton_Click();
    Routine HideWhenUnlocked();

    Wiring _wiring;
};

} // namespace Korvel::Merge

#pragma once

#include "widgets/popups/BasePopup.h"

namespace Korvel::Engine {
class Text;
}

namespace Korvel::Merge {

class Character;

/// A title, a text and an OK button.
class CommonPopup : public BasePopup {
public:
    struct Wiring {
        Ref<UIButton> OkButton;
        Ref<Text> Title;
        Ref<Text> Description;
    };

    Event<CommonPopup&> Click;

    explicit CommonPopup(Wiring wiring) : _wiring(std::move(wiring)) {}

    const std::string& Title() const;
    void SetTitle(std::string title);
    const std::string& Description() const;
    void SetDescription(std::string description);

private:
    void OnCreated() override;

    Wiring _wiring;
};

/// Says that the device is offline. Its openers test the connection again when it has hidden.
class ConnectionLostPopup : public BasePopup {
public:
    Event<ConnectionLostPopup&> OK;

    explicit ConnectionLostPopup(Ref<UIButton> okButton) : _okButton(okButton) {}

    /// Shows the scene's popup, and calls back once when it has hidden.
    static void ShowThen(Action hideCompleted);

private:
    void OnCreated() override;
    void OnPopupHideCompleted() override;

    Ref<UIButton> _okButton;
    std::vector<Action> _waiting;
};

/// Tells the player that every map is finished, and leads back to the main screen.
class GameCompletedPopup : public BasePopup {
public:
    GameCompletedPopup(Ref<UIButton> okButton, Ref<Character> character) : _okButton(okButton), _character(character) {}

private:
    void OnCreated() override;
    void OnShow() override;

    Ref<UIButton> _okButton;
    Ref<Character> _character;
};

/// Sums up the first lessons.
class HowToPlayPopup : public BasePopup {
public:
    using BasePopup::BasePopup;
};

/// Says that no video is ready, and goes away by itself.
class NoVideosPopup : public BasePopup {
public:
    using BasePopup::BasePopup;

private:
    void OnShow() override;
    Routine HideLater();
};

/// Explains why the game asks to track the player.
class TrackingPopup : public BasePopup {
public:
    Event<TrackingPopup&> Continued;

    explicit TrackingPopup(Ref<UIButton> continueButton) : _continueButton(continueButton) {}

private:
    void OnCreated() override;

    Ref<UIButton> _continueButton;
};

} // namespace Korvel::Merge

#pragma once

#include "widgets/popups/BasePopup.h"

namespace Korvel::Engine {
class TextReveal;
}

namespace Korvel::Merge {

/// A popup whose title is typed out each time that it shows.
class TypedTitlePopup : public BasePopup {
protected:
    TypedTitlePopup(Ref<TextReveal> player, std::string key) : _player(player), _key(std::move(key)) {}

    void OnCreated() override;
    void OnShow() override;
    void OnHide() override;

private:
    Ref<TextReveal> _player;
    std::string _key;
    std::string _text;
};

/// Cheers a finished room. It has no button: the game flow hides it.
class MapCompletedPopup : public TypedTitlePopup {
public:
    explicit MapCompletedPopup(Ref<TextReveal> player) : TypedTitlePopup(player, "Popup/MapCompleted/Title") {}
};

} // namespace Korvel::Merge

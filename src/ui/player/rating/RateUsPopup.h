#pragma once

#include <vector>

#include "engine/render/Sprite.h"
#include "widgets/popups/BasePopup.h"

namespace Korvel::Engine {
class Image;
}

namespace Korvel::Merge {

class Rating;

/// Asks for a number of stars, and sends a player who likes the game on to its store page.
class RateUsPopup : public BasePopup {
public:
    struct Wiring {
        Ref<UIButton> CloseButton;
        Ref<UIButton> SubmitButton;
        Ref<Merge::Rating> Rating;
        Ref<Image> Character;
        /// The character's look for each number of stars, from none.
        std::vector<Sprite> Sprites;
    };

    Event<RateUsPopup&> Submited;

    explicit RateUsPopup(Wiring wiring) : BasePopup(wiring.CloseButton), _wiring(std::move(wiring)) {}

    int Rate() const;
    /// Opens the store page if the rating is high enough.
    void AcceptRating() const;
    /// Empty if the settings have none.
    static std::string GetLink();

private:
    void OnCreated() override;
    void OnShow() override;
    void ShowRate();

    Wiring _wiring;
};

} // namespace Korvel::Merge

#pragma once

#include "data/player/EarnedItemsPlayerData.h"
#include "framework/core/BaseUIComponent.h"
#include "framework/transitions/ITransition.h"

namespace Korvel::Engine {
class Image;
class Text;
} // namespace Korvel::Engine

namespace Korvel::Merge {

class UIButton;

/// The button that shows the first of the earned items, and how many are waiting.
class EarnedItemsComponent : public BaseUIComponent {
public:
    struct Wiring {
        Ref<ITransition> Transition;
        Ref<UIButton> Button;
        Ref<Image> Icon;
        Ref<Text> Count;
    };

    /// With the first item.
    Event<const EarnedItemData&> Click;

    explicit EarnedItemsComponent(Wiring wiring) : _wiring(std::move(wiring)) {}

    ITransition& Transition() const { return _wiring.Transition; }
    bool Visible() const { return _wiring.Transition->Visible(); }
    UIButton& Button() const { return _wiring.Button; }
    /// The player's own list.
    const std::vector<EarnedItemData>& Datas() const;

    /// With no item left it keeps its look, in which it then fades away.
    void Initialize();

private:
    void OnCreated() override;
    void Button_Click();

    Wiring _wiring;
};

} // namespace Korvel::Merge

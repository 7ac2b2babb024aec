#pragma once

#include "data/catalogues/MapVisuals.h"
#include "engine/ui/Fitters.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "widgets/buttons/UIButton.h"
#include "widgets/progress/Progress.h"

namespace Korvel::Merge {

/// The card of one map on the maps page: done, current or locked.
class MapItem : public BaseUIComponent {
public:
    struct Wiring {
        Ref<Merge::Progress> Progress;
        Ref<UIButton> ViewButton;
        Ref<Text> OrderText;
        Ref<Text> Title;
        Ref<Text> ProgressText;
        Ref<Node> Tick;
        Ref<Node> Locked;
        Ref<Image> Picture;
        Ref<AspectFitter> Ratio;
        Ref<Node> Shadow;
        Ref<Image> Header;
        Ref<Image> Border;
        Ref<Image> Number;
    };

    Event<MapItem&> Viewed;

    explicit MapItem(Wiring wiring) : _wiring(wiring) {}

    const std::string& ID() const { return _visual.ID; }
    /// The quests that are done, and all of them.
    int Value() const { return _value; }
    int Max() const { return _max; }

    void Initialize(MapsVisualData visual, std::string title, int questCount, int order);
    void SetOrder(int order) { _wiring.OrderText->SetText(std::to_string(order)); }
    void SetOrderTextColorAlpha(float alpha) { _wiring.OrderText->GetNode().SetAlpha(alpha); }
    void SetProgress(int value, int max);
    /// Shows the map as done, or as the current one.
    void IsEnabled(bool isCompleted);
    /// Shows it as locked.
    void IsDisabled();

private:
    enum class State { Locked, Current, Done };

    void OnCreated() override;
    void Prepare(bool enabled);
    void Show(State state);

    Wiring _wiring;
    MapsVisualData _visual;
    int _value = 0;
    int _max = 0;
};

} // namespace Korvel::Merge

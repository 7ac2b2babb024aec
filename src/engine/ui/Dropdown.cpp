/*
 * Keeps a chosen index into a list of options and shows that list on a temporary overlay node. The
 * button's click runs Open, which builds the overlay and one row per option. A row's click, a
 * click outside or the component being disabled runs Close, which destroys the overlay.
 */
#include "engine/ui/Dropdown.h"

namespace Korvel::Engine {

void Dropdown::SetOptions(std::vector<std::string> options) {
    Close();
    _options = std::move(options);
    _value = 0;
    _wiring.Caption->SetText(Chosen());
}

void Dropdown::SetValue(int index) {
    // Without options the upper bound is 0 rather than -1, which keeps the range valid for clamp.
    index = std::clamp(index, 0, std::max(static_cast<int>(_options.size()) - 1, 0));
    if (std::exchange(_value, index) == index)
        return;
    _wiring.Caption->SetText(Chosen());
    ValueChanged.Raise(index);
}

void Dropdown::Open() {
    constexpr int AboveEverything = 30000;

    Close();
    _overlay = GetNode().AddChild("Options", Placement::Fill());
    _overlay->SetSortingOrder(AboveEverything);
    // A tap anywhere else closes the list. Wherever the dropdown is, this reaches the edges of the canvas.
    _overlay->AddChild("Outside", Placement::Centered(CanvasSize * 4))
        ->Add<Button>()
        ->Clicked.Subscribe(this, &Dropdown::Close);

    const int count = static_cast<int>(_options.size());
    const Ref<Node> list = _wiring.BuildList(_overlay, count);
    for (int index = 0; index < count; ++index) {
        _wiring.BuildRow(list, _options[index], index == _value)->Clicked.Subscribe(this, [this, index] {
            Close();
            SetValue(index);
        });
    }
}

void Dropdown::Close() {
    if (_overlay)
        _overlay->DestroyNow();
}

} // namespace Korvel::Engine

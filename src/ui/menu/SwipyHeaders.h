#pragma once

#include "engine/animation/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/core/BaseComponent.h"

namespace Korvel::Menu {

class SwipyMenu;

/// The button of one page. Its node has a LayoutChild, whose share of the row the selector changes.
class SwipyHeader : public BaseComponent {
public:
    struct Wiring {
        Ref<Image> Icon;
        Ref<Engine::Button> Button;
        Ref<Text> Title;
    };

    Event<SwipyHeader&> Click;

    explicit SwipyHeader(Wiring wiring) : _wiring(wiring) {}

    Image& Icon() const { return _wiring.Icon; }
    Text& Title() const { return _wiring.Title; }
    int Index() const { return _index; }

    void Initialize(int index);
    void TitleVisibility(bool visible) { Title().GetNode().SetActive(visible); }

private:
    Wiring _wiring;
    int _index = 0;
};

/// The row of headers, of which one is selected.
class SwipyHeaders : public BaseComponent {
public:
    /// With the selected header and the one before it, if any.
    Event<SwipyHeader&, Ref<SwipyHeader>> Changed;

    /// The selected header has to be that of the menu's first page.
    explicit SwipyHeaders(std::vector<Ref<SwipyHeader>> headers, int selectedIndex = 2)
        : _headers(std::move(headers)), _selectedHeader(_headers.at(selectedIndex)) {}

    const std::vector<Ref<SwipyHeader>>& Headers() const { return _headers; }
    SwipyHeader& SelectedHeader() const { return _selectedHeader; }
    /// An index outside the row is ignored.
    void Select(int index);

protected:
    virtual void OnSelectedChanged(SwipyHeader& selected, Ref<SwipyHeader> previous) { Changed.Raise(selected, previous); }

private:
    void OnCreated() override;

    std::vector<Ref<SwipyHeader>> _headers;
    Ref<SwipyHeader> _selectedHeader;
};

/// Widens the selected header, lifts its icon and slides a marker under it.
class SwipySelector : public BaseComponent {
public:
    static constexpr float DURATION = 0.2f;

    struct Wiring {
        Ref<SwipyHeaders> Headers;
        Ref<SwipyMenu> Menu;
        /// Anchored to the left end of the row.
        Ref<Node> Selector;
    };

    explicit SwipySelector(Wiring wiring) : _wiring(wiring) {}

    static constexpr float GetAnchorPosY() { return 80; }

private:
    void OnCreated() override;
    void OnStart() override;
    void Animate(SwipyHeader& header, bool isSelected, float duration);
    void MoveSelector(float duration);

    Wiring _wiring;
    Tween _selectorTweener;
};

} // namespace Korvel::Menu

/*
 * Keeps one header of a row selected and animates the change. A click or a page change of the menu
 * leads to Select, which swaps the header and raises Changed; the selector answers by animating
 * the old and the new header and sliding its marker. The selector sets its first state without
 * animation when it starts.
 */
#include "ui/menu/SwipyHeaders.h"

#include "engine/ui/LayoutGroups.h"
#include "ui/menu/SwipyMenu.h"

namespace Korvel::Menu {

void SwipyHeader::Initialize(int index) {
    _index = index;
    _wiring.Button->Clicked.Subscribe(this, [this] { Click.Raise(*this); });
}

void SwipyHeaders::OnCreated() {
    for (int index = 0; index < std::ssize(_headers); ++index) {
        _headers[index]->Initialize(index);
        _headers[index]->Click.Subscribe(this, [this](SwipyHeader& header) { Select(header.Index()); });
    }
    OnSelectedChanged(_selectedHeader, nullptr);
}

void SwipyHeaders::Select(int index) {
    // Ignoring the header already selected keeps a click that also turns the menu's page from
    // raising Changed twice.
    if (index < 0 || index >= std::ssize(_headers) || index == _selectedHeader->Index())
        return;
    // Swapped before the event, since MoveSelector reads the selected header while handling it.
    const Ref<SwipyHeader> previous = std::exchange(_selectedHeader, _headers[index]);
    OnSelectedChanged(_selectedHeader, previous);
}

void SwipySelector::OnCreated() {
    _wiring.Headers->Changed.Subscribe(this, [this](SwipyHeader& selected, Ref<SwipyHeader> previous) {
        if (previous)
            Animate(previous, false, DURATION);
        Animate(selected, true, DURATION);
        MoveSelector(DURATION);
    });
}

void SwipySelector::OnStart() {
    const auto& headers = _wiring.Headers->Headers();
    for (const Ref<SwipyHeader>& header : headers)
        header->TitleVisibility(false);
    Animate(_wiring.Headers->SelectedHeader(), true, 0);

    // The selected header is as wide as two of the others.
    Node& marker = _wiring.Selector;
    // With 5 headers in a row 600 wide, the shares add up to 6, so the marker is 200 wide.
    // MoveSelector reads this size and has to come after.
    marker.SetSize({2 * marker.Parent()->Size().X / static_cast<float>(headers.size() + 1), marker.Size().Y});
    MoveSelector(0);
    _wiring.Menu->MenuStartedChanging.Subscribe(this, [this](int page) { _wiring.Headers->Select(page - 1); });
    BaseComponent::OnStart();
}

void SwipySelector::Animate(SwipyHeader& header, bool isSelected, float duration) {
    LayoutChild& share = header.GetNode().Get<LayoutChild>();
    Node& icon = header.Icon().GetNode();
    // Stops what still runs from an earlier change, so that two animations do not drive the same
    // value.
    Tween::KillAll(share);
    Tween::KillAll(icon);
    Tween::Value(share, share.Flexible(), isSelected ? 2 : 1, duration, [&share](float value) { share.SetFlexible(value); });
    Tween::Scale(icon, isSelected ? 1.4f : 1, duration);
    Tween::MoveAnchored(icon, {0, isSelected ? GetAnchorPosY() : 0}, duration);
    header.TitleVisibility(isSelected);
}

void SwipySelector::MoveSelector(float duration) {
    Node& marker = _wiring.Selector;
    // The middle of the selected header: with a marker 200 wide, index 0 gives 100 and index 2
    // gives 300.
    const float x = marker.Size().X / 2 * static_cast<float>(1 + _wiring.Headers->SelectedHeader().Index());
    _selectorTweener.Kill();
    _selectorTweener = Tween::MoveAnchored(marker, {x, marker.AnchoredPosition().Y}, duration);
}

} // namespace Korvel::Menu

/*
 * Scrolls between pages laid side by side, by swipe, button or name. The current index is the page
 * aimed at, and updates glide the scroll view towards it unless a drag is under way. A swipe only
 * picks the page and leaves the glide to the updates, while a button or a name jumps there at
 * once. Positions run from 0 to 1 over the steps between pages, so three pages lie at 0, 0.5 and
 * 1.
 */
#include "ui/menu/SwipyMenu.h"

#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"

namespace Korvel::Menu {

namespace {

/// Movements in the last frame of a drag, which count as one page and as two.
constexpr float Flick = 5;
constexpr float HardFlick = 200;
/// Per second.
constexpr float SettleRate = 16;

} // namespace

void SwipyMenu::OnStart() {
    _wiring.MenusScrollRect->SetEnabled(_wiring.SwipeEnable);
    LayOut();
    JumpTo(_wiring.DefaultMenuIndex);
    // Drawn unseen in the place of the page that shows now, and opaque, as a page is once it shows.
    for (const Menu& menu : _wiring.Menus) {
        if (menu.WarmsAhead && menu.Page != _wiring.Menus[_current].Page)
            Canvas::Warm(menu.Page, {{.Target = menu.Page, .Alpha = 1, .InPlaceOf = _wiring.Menus[_current].Page}});
    }
    for (int index = 0; index < Count(); ++index) {
        if (const Ref<Engine::Button> button = _wiring.Menus[index].Button) {
            button->Clicked.Subscribe(this, [this, index] {
                ChangeMenu(index);
                HeaderClick.Raise();
            });
        }
    }
    // Only MenuChanged is raised at the start, so listeners to MenuStartedChanging, such as the
    // header row, stay as they are.
    MenuChanged.Raise(_current + 1);
    BaseComponent::OnStart();
}

void SwipyMenu::OnUpdate() {
    // Fades with each update, from 200 to 120 to 72, so a finger that rests before it lifts ends
    // up as no flick.
    _flick = _flick * 0.6f;
    const float target = PositionOf(_current);
    const float distance = std::abs(Position() - target);
    if (CheckIfMenuSizeChanged() || _wiring.MenusScrollRect->IsDragging() || distance < 1e-6f)
        return;
    // The exponential keeps the pace of the glide independent of the frame rate: a frame of 1/60 s
    // covers about 23% of what is left. Within 0.001 of the target it goes all the way.
    MoveScrollRect(target, distance < 1e-3f ? 1 : 1 - std::exp(-SettleRate * Time::UnscaledDelta()));
}

void SwipyMenu::GoMenu(std::string_view name) {
    if (std::ranges::count(_wiring.Menus, name, &Menu::Name) != 1)
        throw std::invalid_argument(fmt::format("The menu needs exactly one page named '{}'", name));
    ChangeMenu(static_cast<int>(std::ranges::find(_wiring.Menus, name, &Menu::Name) - _wiring.Menus.begin()));
}

void SwipyMenu::SetStopMovement(bool stop) {
    _wiring.MenusScrollRect->SetEnabled(!stop);
    SetEnabled(!stop);
}

void SwipyMenu::MoveScrollRect(float target) {
    _wiring.MenusScrollRect->SetHorizontalPosition(target);
}

void SwipyMenu::MoveScrollRect(float target, float fraction) {
    MoveScrollRect(Lerp(Position(), target, Clamp01(fraction)));
}

bool SwipyMenu::CheckIfMenuSizeChanged() {
    if (_wiring.MenusScrollRect->Viewport().Size() == _cachedMenusRectSize)
        return false;
    LayOut();
    JumpTo(_current);
    return true;
}

void SwipyMenu::OnPointerBeginDrag(const PointerEvent& event) {
    if (_wiring.SwipeEnable)
        _wiring.MenusScrollRect->OnPointerBeginDrag(event);
}

void SwipyMenu::OnPointerDrag(const PointerEvent& event) {
    _flick = event.Delta;
    if (_wiring.SwipeEnable)
        _wiring.MenusScrollRect->OnPointerDrag(event);
}

void SwipyMenu::OnPointerEndDrag(const PointerEvent& event) {
    if (!_wiring.SwipeEnable)
        return;
    // Chosen first, so that listeners to the events below find the new page in CurrentMenu.
    const int previous = std::exchange(_current, PageAfterSwipe());
    _wiring.MenusScrollRect->OnPointerEndDrag(event);
    DragEnd.Raise();
    MenuStartedChanging.Raise(_current + 1);
    if (_current != previous)
        MenuChanged.Raise(_current + 1);
}

/// However far it goes, one swipe turns one page.
int SwipyMenu::PageAfterSwipe() const {
    // Pulled past either end, the view goes back to the page it came from.
    if (Position() < 0 || Position() > 1)
        return _current;
    const float speed = std::abs(_flick.X) > std::abs(_flick.Y) ? std::abs(_flick.X) : 0;
    const int pages = speed > HardFlick ? 2 : speed > Flick && speed < HardFlick ? 1 : 0;
    // A finger moving left leads to the next page. On page 0 of three, at position 0.1 with a last
    // movement of -20, 0.2 rounds to 0 and the flick adds 1, which gives page 1.
    const int aim = RoundToInt(Position() / ScreenStep()) + (_flick.X > 0 ? -pages : pages);
    return std::clamp(std::clamp(aim, _current - 1, _current + 1), 0, Count() - 1);
}

void SwipyMenu::LayOut() {
    const float share = 1.0f / static_cast<float>(Count());
    for (int index = 0; index < Count(); ++index) {
        const float left = share * static_cast<float>(index);
        _wiring.Menus[index].Page->SetPlacement(
            {.AnchorMin = {left, 0}, .AnchorMax = {left + share, 1}, .SizeDelta = {}});
    }
    // Remembered for CheckIfMenuSizeChanged, which would otherwise lay out and jump again at the
    // next update.
    _cachedMenusRectSize = _wiring.MenusScrollRect->Viewport().Size();
    GetNode().SetSizeDelta({_cachedMenusRectSize.X * static_cast<float>(Count() - 1), 0});
}

void SwipyMenu::JumpTo(int index) {
    _current = index;
    MoveScrollRect(PositionOf(index));
}

void SwipyMenu::ChangeMenu(int index) {
    if (index == _current)
        return;
    // Jumps before the events, so that listeners find the page already in place.
    JumpTo(index);
    MenuStartedChanging.Raise(index + 1);
    MenuChanged.Raise(index + 1);
}

} // namespace Korvel::Menu

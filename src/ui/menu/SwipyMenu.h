#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "framework/core/BaseComponent.h"

namespace Korvel::Menu {

/// A list inside a page. Any scroll view will do: it hands a drag across its own axis to the menu above it.
using ScrollRectNested = ScrollView;

/// Pages that lie side by side. It belongs on the content of their scroll view, where it gets the drags first.
/// Its events count pages from 1.
class SwipyMenu : public BaseComponent, public IDragHandler {
public:
    struct Menu {
        std::string Name;
        Ref<Node> Page;
        /// Optional.
        Ref<Engine::Button> Button;
        /// What the page shows is rasterised while the first page shown is still, before the player first goes to
        /// it (Canvas::Warm).
        bool WarmsAhead = false;
    };
    struct Wiring {
        /// Two at least.
        std::vector<Menu> Menus;
        int DefaultMenuIndex = 0;
        Ref<ScrollView> MenusScrollRect;
        bool SwipeEnable = true;
    };

    Event<> HeaderClick;
    Event<> DragEnd;
    Event<int> MenuStartedChanging;
    Event<int> MenuChanged;

    explicit SwipyMenu(Wiring wiring) : _wiring(std::move(wiring)) {}

    const std::vector<Menu>& Menus() const { return _wiring.Menus; }
    const Menu& CurrentMenu() const { return _wiring.Menus[_current]; }
    /// Jumps to a page. Throws unless exactly one has that name.
    void GoMenu(std::string_view name);
    void SetStopMovement(bool stop);

    /// From 0, the first page, to 1.
    void MoveScrollRect(float target);
    /// Goes that fraction of the way.
    void MoveScrollRect(float target, float fraction);
    /// Lays the pages out anew if the viewport has another size than last time.
    bool CheckIfMenuSizeChanged();

    void OnPointerBeginDrag(const PointerEvent& event) override;
    void OnPointerDrag(const PointerEvent& event) override;
    void OnPointerEndDrag(const PointerEvent& event) override;

private:
    void OnStart() override;
    void OnUpdate() override;

    int Count() const { return static_cast<int>(_wiring.Menus.size()); }
    float ScreenStep() const { return 1.0f / static_cast<float>(Count() - 1); }
    float PositionOf(int index) const { return ScreenStep() * static_cast<float>(index); }
    float Position() const { return _wiring.MenusScrollRect->NormalizedPosition().X; }
    void LayOut();
    void JumpTo(int index);
    void ChangeMenu(int index);
    int PageAfterSwipe() const;

    Wiring _wiring;
    /// The page that is shown, or that the view is settling on.
    int _current = 0;
    /// The last movement of the finger. It dies away while the finger rests.
    Vector2 _flick;
    Vector2 _cachedMenusRectSize;
};

} // namespace Korvel::Menu

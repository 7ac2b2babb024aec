#pragma once

#include "engine/ui/Image.h"
#include "framework/transitions/TransitionComponent.h"
#include "ui/menu/SwipyMenu.h"
#include "ui/screens/BaseMenu.h"
#include "widgets/buttons/UIButton.h"

namespace Korvel::Merge {

/// The layer with the pages, which shows while the player is at home.
class MainMenu : public BaseMenu {
public:
    MainMenu(Ref<Menu::SwipyMenu> pages, Ref<TransitionComponent> transition) : _pages(pages), _transition(transition) {}

    Menu::SwipyMenu& SwipyMenu() const { return _pages; }
    TransitionComponent& Transition() const { return _transition; }

private:
    void OnCreated() override;

    Ref<Menu::SwipyMenu> _pages;
    Ref<TransitionComponent> _transition;
};

/// The page through which the room is seen.
class HomeMenu : public BaseMenu {
public:
    Event<> PlayButtonClick;

    HomeMenu(Ref<Node> group, Ref<UIButton> playButton) : BaseMenu(group), _playButton(playButton) {}

    UIButton& PlayButton() const { return _playButton; }

private:
    void OnCreated() override;

    Ref<UIButton> _playButton;
};

/// The layer that shows with the board: a wall of the current room, behind the customers.
class GameMenu : public BaseMenu {
public:
    GameMenu(Ref<Node> group, Ref<TransitionComponent> transition, Ref<Image> topImage)
        : BaseMenu(group), _transition(transition), _topImage(topImage) {}

    TransitionComponent& Transition() const { return _transition; }

private:
    void OnCreated() override;
    void Transition_ShowStarted();

    Ref<TransitionComponent> _transition;
    Ref<Image> _topImage;
};

} // namespace Korvel::Merge

/*
 * Keeps one slot per screen in a static map and moves between menu and board by changing several
 * screens in turn. Whether the player is on the board is read from GameMode's visibility, not
 * stored here.
 */
#include "framework/transitions/Transitions.h"

#include <map>

#include "engine/core/Statics.h"
#include "framework/services/ServiceSlot.h"

namespace Korvel::Transitions {

namespace {

Static<std::map<Screen, ServiceSlot<ITransition, DummyTransition>>> screens;

// A lookup creates the slot if the screen has none yet, so asking before Register is allowed.
ITransition& Of(Screen screen) {
    return (*screens)[screen].Current();
}

} // namespace

void Register(Screen screen, Ref<ITransition> transition) {
    (*screens)[screen].Install(transition);
}

ITransition& TopBar() {
    return Of(Screen::TopBar);
}

ITransition& MainMenu() {
    return Of(Screen::MainMenu);
}

ITransition& GameMenu() {
    return Of(Screen::GameMenu);
}

ITransition& Fade() {
    return Of(Screen::Fade);
}

ITransition& GameMode() {
    return Of(Screen::GameMode);
}

void ChangeMenus(bool visible, bool immediately) {
    MainMenu().ChangeVisibility(visible, immediately);
    TopBar().ChangeVisibility(visible, immediately);
}

void StartGame() {
    if (GameMode().Visible())
        return;
    GameMode().ChangeVisibility(true);
    GameMenu().ChangeVisibility(true);
    MainMenu().ChangeVisibility(false);
}

// A dummy is never visible, so without a registered GameMode this returns at once, while StartGame
// runs through each time.
void BackMenu() {
    if (!GameMode().Visible())
        return;
    GameMode().ChangeVisibility(false);
    MainMenu().ChangeVisibility(true);
    GameMenu().ChangeVisibility(false);
}

} // namespace Korvel::Transitions

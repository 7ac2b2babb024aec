#pragma once

#include "framework/transitions/ITransition.h"

/// Hands out the transition of each screen, or a dummy while the scene has no such screen.
namespace Korvel::Transitions {

enum class Screen { TopBar, MainMenu, GameMenu, Fade, GameMode };

/// Each screen calls this when it is created. The entry ends with the transition.
void Register(Screen screen, Ref<ITransition> transition);

ITransition& TopBar();
ITransition& MainMenu();
ITransition& GameMenu();
ITransition& Fade();
ITransition& GameMode();

/// The main menu and the top bar together.
void ChangeMenus(bool visible, bool immediately = false);

/// From the main menu to the board, and back. Each does nothing if the player is there already.
void StartGame();
void BackMenu();

} // namespace Korvel::Transitions

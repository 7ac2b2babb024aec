#pragma once

#include "ui/screens/TopBar.h"

namespace Korvel::Merge {

constexpr float TopBarHeight = 190;

/// It comes after the game clock, which its energy counter reads at its start.
Ref<TopBar> BuildTopBar(Node& parent);

} // namespace Korvel::Merge

#pragma once

#include "engine/animation/Particles.h"

/// The game's particle effects, ready to be added to a node: `node.Add<Particles>(Effects::Merge())`.
namespace Korvel::Merge::Effects {

/// Bursts the size of a cell of the board.
Particles::Wiring Merge();
Particles::Wiring BoardPoof();
Particles::Wiring BubbleExplode();
Particles::Wiring IceBreak();

/// Dust and stars over a piece of a room that has just been renewed.
Particles::Wiring Renovation();
/// A burst that fills the screen.
Particles::Wiring Confetti();
/// Endless twinkling over an area.
Particles::Wiring Twinkle(Vector2 area);

} // namespace Korvel::Merge::Effects

#pragma once

#include <string>
#include <vector>

#include "engine/animation/Movement.h"

namespace Korvel::Engine {

/// The script of a short animation made of the game's own art, as docs/animation.md describes it.
struct Film {
    /// A sprite, or a character in one of its animations. The curves span the whole shot.
    struct Layer {
        std::string Sprite;
        std::string Character;
        std::string Animation;
        /// Zero for the natural size.
        Vector2 Size;
        Movement Motion;
        Curve Alpha;
    };

    struct Shot {
        float Duration;
        Movement Camera;
        std::vector<Layer> Layers;
    };

    std::string Sound;
    /// The seconds that a shot takes to come out of the dark, and to go back into it.
    float Fade = 0;
    std::vector<Shot> Shots;

    /// Reads films/<name>.json. Throws AssetError.
    static Film Load(const std::string& name);

    float Duration() const;
};

} // namespace Korvel::Engine

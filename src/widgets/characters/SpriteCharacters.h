/*
 * Characters made of still pictures, usable wherever a Character is expected. The base answers the
 * calls that make sense only for animation, and the derived classes choose the picture.
 */
#pragma once

#include <map>

#include "engine/render/Sprite.h"
#include "widgets/characters/Character.h"

namespace Korvel::Engine {
class Image;
}

namespace Korvel::Merge {

/// A character that is one picture at a time.
class StillCharacter : public Character {
public:
    explicit StillCharacter(Ref<Image> image) : _image(image) {}

    // Empty, so code that picks by the starting animation finds no match.
    std::string StartingAnimation() const override { return {}; }
    void SetLoop(bool) override {}
    void SetSkin(const std::string&) override {}

protected:
    Ref<Image> _image;
};

/// Has a picture for each expression.
class SpriteCharacter : public StillCharacter {
public:
    explicit SpriteCharacter(Ref<Image> image, std::map<std::string, Sprite> expressions = {})
        : StillCharacter(image), _expressions(std::move(expressions)) {}

    void Initialize(CustomerNames name, const std::string& animationName) override;
    void SetAnimation(const std::string& animationName) override;

private:
    // Keyed by animation name. Initialize does not read it, so it may be empty if the expression
    // never changes.
    std::map<std::string, Sprite> _expressions;
};

/// Shows a customer's one picture.
class CustomerSpriteCharacter : public StillCharacter {
public:
    using StillCharacter::StillCharacter;

    void Initialize(CustomerNames name, const std::string& animationName) override;
    // There is one picture for all expressions, so a change of animation has nothing to show.
    void SetAnimation(const std::string&) override {}
};

} // namespace Korvel::Merge

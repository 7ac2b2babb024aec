#pragma once

#include <string>
#include <string_view>

#include "engine/core/Math.h"

namespace Korvel::Engine {

class Artwork;

/// A picture, known by its name: an SVG file below assets/art ("ui/panel"), an emoji, or a key of one of the files in
/// assets/sprites. The empty name is no sprite. Making one costs nothing; the art is looked up when first asked for.
class Sprite {
public:
    Sprite() = default;
    Sprite(std::string name) : _name(std::move(name)) {}
    Sprite(std::string_view name) : _name(name) {}
    Sprite(const char* name) : _name(name) {}

    const std::string& Name() const { return _name; }
    bool IsEmpty() const { return _name.empty(); }
    explicit operator bool() const { return !IsEmpty(); }
    bool operator==(const Sprite& other) const { return _name == other._name; }

    /// Whether there is art of this name.
    bool Exists() const;

    /// The natural size in canvas units and the nine-slice border, both zero for no sprite. Like Art, they throw
    /// AssetError when the art is missing or malformed.
    Vector2 Size() const;
    Insets Border() const;
    const Artwork& Art() const;

    /// Has the sprite rasterised with the next frame, so that it does not hold up the one in which it first shows.
    /// The size is in canvas units; zero is the natural size.
    void Preload(Vector2 size = {}) const;
    /// Has the sprite rasterised ahead of a screen that is yet to be made, a little in each frame and, where its art
    /// allows, on another thread, so that no frame waits for it. The size is as for Preload.
    void Warm(Vector2 size = {}) const;

private:
    std::string _name;
    mutable const Artwork* _art = nullptr;
};

} // namespace Korvel::Engine

/*
 * Resolves a sprite's name to its art on first use and keeps the pointer for later queries, while
 * requests to rasterise ahead go on to Painter.
 */
#include "engine/render/Sprite.h"

#include <fmt/format.h>

#include "engine/core/Assets.h"
#include "engine/render/ArtLibrary.h"
#include "engine/render/Painter.h"

namespace Korvel::Engine {

bool Sprite::Exists() const {
    // A failed lookup leaves the pointer null, so a missing name is looked up again on the next
    // call.
    if (!_art && !IsEmpty())
        _art = ArtLibrary::Find(_name);
    return _art != nullptr;
}

Vector2 Sprite::Size() const {
    return IsEmpty() ? Vector2{} : Art().Size();
}

Insets Sprite::Border() const {
    return IsEmpty() ? Insets{} : Art().Border();
}

const Artwork& Sprite::Art() const {
    if (!Exists())
        throw AssetError(fmt::format("The sprite \"{}\" is missing", _name));
    return *_art;
}

void Sprite::Preload(Vector2 size) const {
    if (!IsEmpty())
        Painter::Preload(*this, size == Vector2{} ? Size() : size);
}

void Sprite::Warm(Vector2 size) const {
    if (!IsEmpty())
        Painter::Warm(*this, size == Vector2{} ? Size() : size);
}

} // namespace Korvel::Engine

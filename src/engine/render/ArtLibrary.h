#pragma once

#include <string>
#include <vector>

#include "engine/render/Artwork.h"

/// Turns sprite names into artwork. Assets never change, so what it finds lasts as long as the process.
namespace Korvel::Engine::ArtLibrary {

/// Null if nothing has the name. Throws AssetError for art that is malformed or made of something missing.
const Artwork* Find(const std::string& name);

/// The names of all SVG files and of all keys in assets/sprites.
std::vector<std::string> Names();

} // namespace Korvel::Engine::ArtLibrary

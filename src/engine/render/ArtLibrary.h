#pragma once

#include <future>
#include <string>
#include <vector>

#include "engine/render/Artwork.h"

/// Turns sprite names into artwork. Assets never change, so what it finds lasts as long as the process.
namespace Korvel::Engine::ArtLibrary {

/// Null if nothing has the name. Throws AssetError for art that is malformed or made of something missing.
const Artwork* Find(const std::string& name);

/// The names of all SVG files and of all keys in assets/sprites.
std::vector<std::string> Names();

/// Starts sizing every SVG file on another thread, which reads them, for the finds to come: building the game scene
/// read a few hundred, a third of its frame. Only the first call starts; each gives what is done once it all is.
std::shared_future<void> ReadAhead();
/// How many SVG files this thread has read to size them.
int Reads();

} // namespace Korvel::Engine::ArtLibrary

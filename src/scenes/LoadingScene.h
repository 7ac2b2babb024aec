/*
 * Declares the function that builds the loading scene beneath a given root.
 */
#pragma once

#include "engine/scene/Node.h"

namespace Korvel::Merge {

void BuildLoadingScene(Node& root);

} // namespace Korvel::Merge

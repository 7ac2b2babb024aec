#include "scenes/Scenes.h"

#include "engine/scene/Scene.h"

namespace Korvel::Merge {

void RegisterScenes() {
    Scene& scene = Scene::Current();
    scene.Register("empty", [](Node&) {});
}

} // namespace Korvel::Merge

#include "scenes/Scenes.h"

#include "engine/scene/Scene.h"
#include "scenes/GalleryScene.h"

namespace Korvel::Merge {

void RegisterScenes() {
    Scene& scene = Scene::Current();
    scene.Register("gallery", BuildGalleryScene);
}

} // namespace Korvel::Merge

#include "scenes/Scenes.h"

#include "engine/scene/Scene.h"
#include "scenes/GalleryScene.h"
#include "scenes/widgets/WidgetsScene.h"

namespace Korvel::Merge {

void RegisterScenes() {
    Scene& scene = Scene::Current();
    scene.Register("gallery", BuildGalleryScene);
    scene.Register("widgets", BuildWidgetsScene);
}

} // namespace Korvel::Merge

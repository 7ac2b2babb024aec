/*
 * Registers templates and scene builders, the scenes under the names they are asked for by. The
 * templates, and the mail sender's setup, come before the scenes so that they are in place when a
 * scene is built.
 */
#include "scenes/Scenes.h"

#include "engine/scene/Scene.h"
#include "scenes/GalleryScene.h"
#include "scenes/GameScene.h"
#include "scenes/LoadingScene.h"
#include "scenes/board/CustomerTemplates.h"
#include "scenes/meta/RoomBuilder.h"
#include "scenes/services/AdvertTemplates.h"
#include "scenes/meta/EventTemplates.h"
#include "scenes/simulator/FullTestScenes.h"
#include "scenes/simulator/SimulatorScene.h"
#include "scenes/widgets/CharacterTemplates.h"
#include "scenes/widgets/RewardTemplates.h"
#include "scenes/widgets/WidgetsScene.h"
#include "ui/player/support/MailSender.h"

namespace Korvel::Merge {

void RegisterScenes() {
    RegisterCharacterTemplates();
    RegisterRewardTemplates();
    RegisterAdvertTemplates();
    RegisterMapTemplates();
    RegisterCustomerTemplates();
    RegisterEventTemplates();
    MailSender::Initialize();

    Scene& scene = Scene::Current();
    scene.Register("loading", BuildLoadingScene);
    // Registered apart from the others because BuildGameScene makes only its first part itself and
    // queues the rest with ThenMake.
    scene.RegisterInParts("game", BuildGameScene);
    scene.Register("gallery", BuildGalleryScene);
    scene.Register("widgets", BuildWidgetsScene);
    scene.Register("simulator", Test::BuildSimulatorScene);
    scene.Register("full-test", Test::BuildFullTestLoadingScene);
    scene.Register("full-test-board", Test::BuildFullTestScene);
}

} // namespace Korvel::Merge

#include "flow/tutorials/TutorialManager.h"

#include <set>

#include "data/config/DataService.h"
#include "data/player/TutorialsData.h"
#include "flow/tutorials/IdleHints.h"
#include "flow/tutorials/Tutorial.h"
#include "framework/cache/CacheSystem.h"

namespace Korvel::Merge {

void TutorialManager::Initialize(GameManager& manager) {
    _hints = std::make_shared<IdleHints>(*this, manager);
    if (!DataService::Current().GameSettings().Tutorial()) {
        GetNode().DestroyChildren();
        return;
    }
    const auto done = CacheSystem::Read<TutorialsData>();
    std::set<std::string> known;
    for (const Ref<Tutorial>& tutorial : GetNode().GetAllInChildren<Tutorial>()) {
        const std::string& id = tutorial->ID();
        known.insert(id);
        if (done->IsUnderway(id)) {
            Register(tutorial);
            tutorial->Initialize(manager, done->StepOf(id));
        } else if (done->Contains(id)) {
            tutorial->Destruct();
        } else {
            Register(tutorial);
            tutorial->Initialize(manager);
        }
    }
    // One that the game no longer has would stay under way for good.
    for (const std::string& id : std::vector(done->Underway())) {
        if (!known.contains(id))
            done->SetFinished(id);
    }
}

void TutorialManager::Register(Tutorial& tutorial) {
    tutorial.Saved.Subscribe(this, [](Tutorial& saved) { CacheSystem::Read<TutorialsData>()->Add(saved.ID()); });
    tutorial.StepReached.Subscribe(
        this, [](Tutorial& saved, int step) { CacheSystem::Read<TutorialsData>()->SetStep(saved.ID(), step); });
    tutorial.Began.Subscribe(this, &TutorialManager::Tutorial_Began);
    tutorial.Completed.Subscribe(this, &TutorialManager::Tutorial_Completed);
}

void TutorialManager::Tutorial_Began(Tutorial& tutorial) {
    TutorialBegan.Raise(tutorial);
    if (tutorial.CanSaved() && tutorial.IsRunning()) {
        _tutorials.push_back(tutorial);
        _hints->Remove();
    }
}

void TutorialManager::Tutorial_Completed(Tutorial& tutorial) {
    CacheSystem::Read<TutorialsData>()->SetFinished(tutorial.ID());
    std::erase(_tutorials, &tutorial);
    _hints->Resume();
}

} // namespace Korvel::Merge

#include "flow/tutorials/TutorialManager.h"

#include <set>

#include "board/mode/GameMode.h"
#include "data/config/DataService.h"
#include "data/player/TutorialsData.h"
#include "flow/game/GameManager.h"
#include "flow/tutorials/IdleHints.h"
#include "flow/tutorials/Tutorial.h"
#include "framework/cache/CacheSystem.h"
#include "widgets/popups/PopupService.h"

namespace Korvel::Merge {

void TutorialManager::Initialize(GameManager& manager) {
    _manager = manager;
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
            tutorial->Initialize(*this, manager, done->StepOf(id));
        } else if (done->Contains(id)) {
            tutorial->Destruct();
        } else {
            Register(tutorial);
            tutorial->Initialize(*this, manager);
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
    std::erase_if(_waiting, [&](const Waiting& waiting) { return waiting.Tutorial == &tutorial; });
    _hints->Resume();
    if (_tutorials.empty() && !_waiting.empty() && !_passing)
        _passing = StartRoutine(PassTurn());
}

bool TutorialManager::WaitsForTurn(Tutorial& tutorial) {
    if (_tutorials.empty())
        return false;
    if (std::ranges::none_of(_waiting, [&](const Waiting& waiting) { return waiting.Tutorial == &tutorial; }))
        _waiting.push_back({.Tutorial = tutorial, .IsOnBoard = IsBoardOpen()});
    return true;
}

Routine TutorialManager::PassTurn() {
    // The lesson that ended may have opened a popup, which shows on the next frame, and the next lesson is not taught
    // underneath it.
    co_await Wait::NextFrame();
    co_await Wait::Until([] { return !PopupService::Topmost(); });
    while (_tutorials.empty() && !_waiting.empty()) {
        const Waiting next = _waiting.front();
        _waiting.erase(_waiting.begin());
        // One whose moment came on the board has lost it if the board is closed now, and one whose moment came away
        // from the board if it is open now.
        if (next.Tutorial && next.IsOnBoard == IsBoardOpen())
            next.Tutorial->TakeTurn();
    }
}

bool TutorialManager::IsBoardOpen() const {
    return _manager->GameMode()->Transition().Visible();
}

} // namespace Korvel::Merge

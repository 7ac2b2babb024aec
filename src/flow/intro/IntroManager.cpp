/*
 * Runs the intro's steps in turn, the end of one starting the next, and raises Completed after the
 * last, or at once if the key says that the intro has been seen.
 */
#include "flow/intro/IntroManager.h"

#include "engine/scene/Node.h"
#include "engine/storage/Preferences.h"
#include "framework/cache/PlayerPrefsKey.h"

namespace Korvel::Merge {

void IntroManager::OnCreated() {
    for (const Ref<Skippable>& step : _items)
        step->GetNode().SetActive(false);
}

void IntroManager::Initialize() {
    if (Preferences::HasKey(PlayerPrefsKey::IntroCompleted))
        Completed.Raise();
    else
        Next();
}

void IntroManager::Next() {
    // The index starts at -1, so with two steps the calls give 0, 1 and then 2, which ends the
    // intro. The key is written only there, so an intro broken off begins again at its first step.
    if (++_currentIndex == std::ssize(_items)) {
        Preferences::SetInt(PlayerPrefsKey::IntroCompleted, 1);
        Completed.Raise();
        return;
    }
    Skippable& step = _items[_currentIndex];
    step.GetNode().SetActive(true);
    step.Ended.Subscribe(this, &IntroManager::Next);
    step.Begin();
}

} // namespace Korvel::Merge

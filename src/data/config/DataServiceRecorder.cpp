/*
 * Runs an autosave loop: the end of the cooldown calls Save, and the answer to that save starts
 * the cooldown again. The static Save finds its recorder through the shared instance, which
 * OnCreated sets.
 */
#include "data/config/DataServiceRecorder.h"

#include "data/config/DataService.h"
#include "engine/core/Statics.h"
#include "framework/time/TimerController.h"

namespace Korvel::Merge {

namespace {

Static<Ref<DataServiceRecorder>> instance;

} // namespace

void DataServiceRecorder::OnCreated() {
    *instance = this;
}

void DataServiceRecorder::OnStart() {
    BaseComponent::OnStart();
    _cooldown.Elapsed.Subscribe(this, &DataServiceRecorder::Cooldown_Elapsed);
    _cooldown.Start();
}

void DataServiceRecorder::OnDestroy() {
    _cooldown.Stop();
    // A recorder created later may already have taken the slot, and must stay in it.
    if (*instance == this)
        *instance = nullptr;
    BaseComponent::OnDestroy();
}

void DataServiceRecorder::Save(Action callback) {
    const Ref<DataServiceRecorder> recorder = *instance;
    // Stopping the wait keeps a second save from starting before this one is answered.
    if (recorder->_cooldown.IsRunning())
        recorder->_cooldown.Stop();
    // The recorder can be destroyed before the answer comes, so it is tested again inside; the
    // callback runs either way.
    DataService::Current().Save(TimerController::Now(), [recorder, callback = std::move(callback)](const auto&) {
        if (recorder)
            recorder->_cooldown.Start();
        CallIfSet(callback);
    });
}

} // namespace Korvel::Merge

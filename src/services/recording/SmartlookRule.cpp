#include "services/recording/SmartlookRule.h"

#include "engine/sdk/IScreenRecording.h"
#include "engine/sdk/Sdk.h"

namespace Korvel::Merge {

void SmartlookRule::Initialize(Ref<BaseGameManager> manager, JsonData data) {
    _manager = manager;
    _data = std::move(data);
    OnInitialized();
}

void SmartlookRule::Complete() {
    OnCompleted();
    StopRecording();
    _manager = nullptr;
    _data = JsonData();
    Completed.Raise(*this);
}

void SmartlookRule::StartRecording() const {
    if (IScreenRecording& recorder = Sdk::Get<IScreenRecording>(); !recorder.IsRecording())
        recorder.StartRecording(FPS());
}

void SmartlookRule::StopRecording() {
    if (IScreenRecording& recorder = Sdk::Get<IScreenRecording>(); recorder.IsRecording())
        recorder.StopRecording();
}

void SmartlookRule::OnStarted() {
    if (std::exchange(_isStarted, true))
        return;
    Started.Raise(*this);
    StartRecording();
}

} // namespace Korvel::Merge

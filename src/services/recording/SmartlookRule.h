#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "framework/json/JsonData.h"

namespace Korvel::Merge {

class BaseGameManager;

/// Decides when the screen begins to be recorded. A rule records at most once.
class SmartlookRule : public Object {
public:
    Event<SmartlookRule&> Started;
    Event<SmartlookRule&> Completed;

    /// `data` is the recording's section of the title settings.
    void Initialize(Ref<BaseGameManager> manager, JsonData data);
    void Complete();

    bool IsStarted() const { return _isStarted; }
    int FPS() const { return _data.GetInt("FPS").value_or(2); }
    void StartRecording() const;
    static void StopRecording();

protected:
    virtual void OnStarted();
    /// Where a rule begins to listen, and where it stops.
    virtual void OnInitialized() = 0;
    virtual void OnCompleted() {}

    Ref<BaseGameManager> _manager;
    JsonData _data;

private:
    bool _isStarted = false;
};

} // namespace Korvel::Merge

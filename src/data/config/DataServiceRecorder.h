#pragma once

#include "framework/core/BaseComponent.h"
#include "framework/time/Cooldown.h"

namespace Korvel::Merge {

/// Saves through the current data service, each time a while after the last save was answered.
class DataServiceRecorder : public BaseComponent {
public:
    explicit DataServiceRecorder(float interval = 10) : _cooldown(false, interval) {}

    /// Saves now, and calls back on the answer. Throws in a scene without a recorder.
    static void Save(Action callback = {});

private:
    void OnCreated() override;
    void OnStart() override;
    void OnDestroy() override;

    void Cooldown_Elapsed() { Save(); }

    Cooldown _cooldown;
};

} // namespace Korvel::Merge

#pragma once

#include <memory>
#include <string>

#include "framework/core/BaseComponent.h"
#include "framework/time/Cooldown.h"
#include "services/recording/SmartlookRule.h"

namespace Korvel::Merge {

/// Who is being recorded.
struct PlayerState {
    std::string ID;
    std::string DisplayName;

    std::string ToJson() const;
};

/// Runs the one recording rule that the title settings name, and ends a recording that has gone on for long enough.
class SmartlookManager : public BaseComponent {
public:
    explicit SmartlookManager(Ref<BaseGameManager> manager) : _manager(manager) {}

private:
    void OnStart() override;
    bool IsRecordingOn() const;
    void Rule_Started();
    void Release();

    Ref<BaseGameManager> _manager;
    JsonData _data;
    std::shared_ptr<SmartlookRule> _rule;
    std::shared_ptr<Cooldown> _cooldown;
};

} // namespace Korvel::Merge

#pragma once

#include "data/prices/IShortagePrompts.h"
#include "framework/core/BaseComponent.h"

namespace Korvel::Merge {

/// Gives the prices that cannot be paid their popups.
class ShortagePopups : public BaseComponent, public IShortagePrompts {
public:
    Ref<Component> GetPopup(ConsumerType type, int missingAmount) override;

private:
    void OnCreated() override { ShortagePrompts::Initialize(this); }
};

} // namespace Korvel::Merge

/*
 * Passes amounts to the top bar's counters and tells listeners of them, and makes the inventory
 * button the target for tools.
 */
#include "board/collectables/Collector.h"

#include "data/rewards/RewardTargets.h"
#include "engine/scene/Node.h"
#include "widgets/buttons/UIButton.h"
#include "widgets/counters/CounterText.h"

namespace Korvel::Merge {

int Collector::Amount() const {
    return _counter->Value();
}

void Collector::SetValue(int amount, bool animated) {
    _counter->SetValue(amount, animated);
    if (!animated)
        _counter->SetText(std::to_string(amount));
    // Raised at once, even when the counter is animated, so listeners must not take it for the end
    // of the animation.
    OnValueChanged();
}

void DiamondCollector::OnCreated() {
    _button->Click.Subscribe(this, [this] { Click.Raise(); });
}

Ref<Node> InventoryCollector::Pivot() const {
    return GetNode();
}

void InventoryCollector::OnCreated() {
    RewardTargets::SetCollector(RewardType::Tool, this);
}

} // namespace Korvel::Merge

#pragma once

#include "data/rewards/ICollector.h"
#include "framework/core/BaseUIComponent.h"

namespace Korvel::Merge {

class CounterText;
class UIButton;

/// A counter of the top bar, which shows a currency and catches its icons.
class Collector : public BaseUIComponent, public ICollector {
public:
    struct Wiring {
        Ref<CounterText> Counter;
        Ref<Node> Pivot;
    };

    Event<Collector&> ValueChanged;

    explicit Collector(Wiring wiring) : _counter(wiring.Counter), _pivot(wiring.Pivot) {}

    int Amount() const;
    Ref<Node> Pivot() const override { return _pivot; }
    void SetValue(int amount, bool animated) override;

protected:
    virtual void OnValueChanged() { ValueChanged.Raise(*this); }

private:
    Ref<CounterText> _counter;
    Ref<Node> _pivot;
};

class MoneyCollector : public Collector {
public:
    using Collector::Collector;
};

/// The diamonds' counter, which can be tapped for more.
class DiamondCollector : public Collector {
public:
    Event<> Click;

    DiamondCollector(Wiring wiring, Ref<UIButton> button) : Collector(wiring), _button(button) {}

private:
    void OnCreated() override;

    Ref<UIButton> _button;
};

/// Catches tools on the inventory button, which shows no number.
class InventoryCollector : public BaseComponent, public ICollector {
public:
    Ref<Node> Pivot() const override;
    void SetValue(int, bool) override {}

private:
    void OnCreated() override;
};

} // namespace Korvel::Merge

#pragma once

#include <memory>
#include <optional>

#include "widgets/buttons/UIButton.h"

namespace Korvel::Engine {
class Image;
}

namespace Korvel::Merge {

class Consumer;

/// A button that shows a price and pays it. When the player cannot pay, the price's own popup opens.
class BaseConsumerButton : public UIButton {
public:
    /// A click this soon after one that paid is the second half of a double tap, and is ignored.
    static constexpr double DoubleTapSeconds = 0.3;

    /// The price was taken. The result is false only for a video that gave no reward.
    Event<BaseConsumerButton&, bool> Executed;
    Event<BaseConsumerButton&> NonExecuted;

    /// Binds the price, in place of any other. `locate` names the owner in failure reports.
    virtual void Initialize(std::shared_ptr<Merge::Consumer> consumer, std::string locate);

    const std::shared_ptr<Merge::Consumer>& Consumer() const { return _consumer; }
    bool IsInitialized() const { return _consumer != nullptr; }
    const std::string& Name() const { return _name; }
    const std::string& Amount() const { return _amount; }

protected:
    explicit BaseConsumerButton(Ref<Image> background) : _background(background) {}

    void OnButtonClick() override;
    virtual void OnConsumerAmountChanged(int /*amount*/) {}

private:
    void Pay();
    void ReportFailure() const;
    void Consumer_AmountChanged(int amount);

    Ref<Image> _background;
    std::shared_ptr<Merge::Consumer> _consumer;
    std::string _locate;
    std::string _name = "free";
    std::string _amount;
    std::optional<double> _paidAt;
};

} // namespace Korvel::Merge

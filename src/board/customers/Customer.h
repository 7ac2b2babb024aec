#pragma once

#include <optional>
#include <string>
#include <vector>

#include "data/customers/ExpressionType.h"
#include "data/player/CustomersData.h"
#include "engine/core/Callback.h"
#include "framework/core/BaseUIComponent.h"

namespace Korvel::Engine {
class ShowHide;
}

namespace Korvel::Merge {

class Character;
class CustomerRewardsManager;
class UIButton;
struct CustomerData;
struct CustomerVisualData;

/// Someone who waits above the board until the player has what they want, and then pays for it.
class Customer : public BaseUIComponent {
public:
    struct Wiring {
        /// Holds the done button. A customer who is served by other means needs neither.
        Ref<ShowHide> Group;
        Ref<UIButton> DoneButton;
        /// The parent of the character.
        Ref<Node> Container;
        Ref<CustomerRewardsManager> Reward;
    };

    Event<Customer&, bool> TaskReady;
    /// What was served has arrived.
    Event<Customer&> AllOrderCompleted;
    Event<Customer&> OrderSelectChanged;
    Event<Customer&> Initialized;
    /// The done button was tapped.
    Event<Customer&> Done;

    /// Builds the template of the record's type, with its name, rewards and orders. Initialize comes next.
    static Ref<Customer> Create(const CustomerData& data, Node& parent);
    /// Without visual data it is the default character; null if the data names none.
    static Ref<Merge::Character> CreateCharacter(const CustomerVisualData* data, Node& parent);

    void Initialize(const CustomerVisualData* data, const std::string& skin = {});

    const std::string& Name() const { return _name; }
    CustomerRewardsManager& Reward() const { return _wiring.Reward; }
    Ref<UIButton> DoneButton() const { return _wiring.DoneButton; }
    Ref<Merge::Character> Character() const { return _character; }

    /// The stored slot, and which record holds it. The guests of events have none.
    const std::optional<CustomerPlayerData>& Data() const { return _data; }
    CustomersType Location() const { return _location; }
    void SetData(CustomerPlayerData data, CustomersType location);

    bool IsTaskReady() const { return _isTaskReady; }
    bool IsCompleted() const { return _isCompleted; }
    void SetCompleted(bool isCompleted) { _isCompleted = isCompleted; }
    /// False while the customer waits in the queue, out of sight.
    bool IsSeem() const { return _isSeem; }
    virtual void SetSeem(bool isSeem) { _isSeem = isSeem; }
    /// Both tell whether the board has any of the ordered items.
    virtual bool IsSelected() const = 0;
    virtual bool GetOrdersState() const = 0;

    virtual void OnBoardAdded() = 0;
    virtual void OnBoardRemoved() = 0;
    virtual void Show(Action callback = {}) = 0;
    virtual void Hide(Action callback = {}) = 0;

protected:
    explicit Customer(Wiring wiring) : _wiring(std::move(wiring)) {}

    virtual void CopyFrom(const CustomerData& data);
    virtual void OnInitialize() { Initialized.Raise(*this); }
    /// Ready means that no entry is false.
    virtual void ChangeTaskReady(const std::vector<bool>& orders);
    virtual void OnTaskReady(bool isReady);
    virtual void OnAllOrderCompleted() { AllOrderCompleted.Raise(*this); }
    virtual void OnOrderSelectChanged() { OrderSelectChanged.Raise(*this); }

private:
    void PrepareSkin(const std::string& skin);
    void SetAnimation(ExpressionType expression);
    Routine SetAnimationDelay(ExpressionType expression);
    void Button_Click();

    Wiring _wiring;
    Ref<Merge::Character> _character;
    std::string _name;
    std::optional<CustomerPlayerData> _data;
    CustomersType _location = CustomersType::Normal;
    bool _isTaskReady = false;
    bool _isCompleted = false;
    bool _isSeem = true;
};

} // namespace Korvel::Merge

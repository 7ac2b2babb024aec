/*
 * Takes a customer from its template to the payment. Create builds it and copies the record, and
 * Initialize then adds the character and listens to the button. ChangeTaskReady turns the state of
 * the orders into the button's visibility, an event and the character's expression. A tap on the
 * button then grants the rewards and reports that the customer is done.
 */
#include "board/customers/Customer.h"

#include "board/customers/CustomerRewardsManager.h"
#include "data/catalogues/CustomerVisuals.h"
#include "data/customers/CustomerData.h"
#include "engine/animation/ShowHide.h"
#include "engine/scene/Templates.h"
#include "framework/serialization/EnumName.h"
#include "framework/utilities/StringExtensions.h"
#include "widgets/buttons/UIButton.h"
#include "widgets/characters/Character.h"

namespace Korvel::Merge {

Ref<Customer> Customer::Create(const CustomerData& data, Node& parent) {
    // Types other than VIP share the default template.
    const auto customer =
        Templates::Instantiate<Customer>(data.Type() == CustomerType::VIP ? "VIPCustomer" : "DefaultCustomer", parent);
    customer->Reward().Initialize(data.Rewards);
    customer->CopyFrom(data);
    return customer;
}

void Customer::CopyFrom(const CustomerData& data) {
    _name = data.Name;
}

Ref<Character> Customer::CreateCharacter(const CustomerVisualData* data, Node& parent) {
    const std::string& figure = data ? data->Character : CustomerVisualDataManager::DefaultCharacter();
    // The character then stays null, which PrepareSkin and SetAnimation both allow for.
    if (figure.empty())
        return nullptr;
    const auto character = Templates::Instantiate<Merge::Character>(figure, parent);
    character->Initialize(data ? data->Name : CustomerNames(), EnumName(ExpressionType::Idle));
    return character;
}

void Customer::Initialize(const CustomerVisualData* data, const std::string& skin) {
    if (_wiring.DoneButton)
        _wiring.DoneButton->Click.Subscribe(this, &Customer::Button_Click);
    _character = CreateCharacter(data, _wiring.Container);
    // The skin goes onto the character, so this has to follow its creation.
    PrepareSkin(skin);
    OnInitialize();
}

void Customer::PrepareSkin(const std::string& skin) {
    if (_character && !skin.empty())
        _character->SetSkin(StringExtensions::ToLowerInvariant(skin));
}

void Customer::SetData(CustomerPlayerData data, CustomersType location) {
    _data = std::move(data);
    _location = location;
}

void Customer::ChangeTaskReady(const std::vector<bool>& orders) {
    // An empty list finds no false entry either, and so counts as ready.
    const bool isReady = std::find(orders.begin(), orders.end(), false) == orders.end();
    // The new state is stored before OnTaskReady runs, so listeners already read it from
    // IsTaskReady. Repeats are dropped: from a fresh customer, ready, ready, not ready leads to
    // two calls.
    if (std::exchange(_isTaskReady, isReady) != isReady)
        OnTaskReady(isReady);
}

void Customer::OnTaskReady(bool isReady) {
    if (_wiring.Group)
        _wiring.Group->ChangeVisibility(isReady);
    TaskReady.Raise(*this, isReady);

    const ExpressionType expression = isReady ? ExpressionType::Happy : ExpressionType::Idle;
    // Only an active customer waits a frame for the new expression; a hidden one takes it at once.
    if (GetNode().IsActiveInHierarchy())
        StartRoutine(SetAnimationDelay(expression));
    else
        SetAnimation(expression);
}

void Customer::SetAnimation(ExpressionType expression) {
    if (_character)
        _character->SetAnimation(EnumName(expression));
}

Routine Customer::SetAnimationDelay(ExpressionType expression) {
    co_await Wait::NextFrame();
    SetAnimation(expression);
}

void Customer::Button_Click() {
    // The button can still be hit while it shrinks away.
    if (!_isTaskReady || _isCompleted)
        return;
    // Set before the reward and the events, so that another tap, or a listener that asks
    // IsCompleted, finds the customer already served.
    _isCompleted = true;
    Reward().Execute();
    OnAllOrderCompleted();
    if (_wiring.Group)
        _wiring.Group->Hide();
    Done.Raise(*this);
}

} // namespace Korvel::Merge

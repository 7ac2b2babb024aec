#include "driver/bot/Bot.h"

#include "board/customers/CustomerTaskManager.h"
#include "board/customers/DefaultCustomer.h"
#include "board/items/Item.h"
#include "board/mode/GameMode.h"
#include "data/config/DataService.h"
#include "data/counters/CurrencyData.h"
#include "data/maps/MapData.h"
#include "data/player/PlayerData.h"
#include "data/prices/Consumer.h"
#include "driver/Target.h"
#include "driver/bot/BoardPlan.h"
#include "engine/ui/Input.h"
#include "flow/tutorials/TutorialManager.h"
#include "flow/tutorials/TutorialOverlay.h"
#include "flow/tutorials/TutorialPointer.h"
#include "meta/maps/MapManager.h"
#include "widgets/App.h"
#include "widgets/buttons/UIButton.h"

namespace Korvel::Drive {

using namespace Merge;

namespace {

constexpr double Pause = 0.35;
/// Long enough for whatever is animating to finish, before the bot concludes that there is nothing to do.
constexpr int Patience = 8;
/// Producers that cost nothing never run out of things to do, and must not keep the bot from going to recharge.
constexpr int Stamina = 60;

std::vector<Product> Orders() {
    std::vector<Product> orders;
    for (const Ref<Customer>& customer : App::Get<CustomerTaskManager>()->Customers()) {
        if (const Ref<DefaultCustomer> ordering = customer.As<DefaultCustomer>(); ordering && !ordering->IsCompleted())
            orders.insert(orders.end(), ordering->Orders().begin(), ordering->Orders().end());
    }
    return orders;
}

Ref<BaseMapQuest> PayableQuest() {
    const Ref<MapManager> maps = App::Get<MapManager>();
    if (!maps || !maps->Current())
        return nullptr;
    for (const Ref<BaseMapQuest>& quest : maps->Current()->GetQuests()) {
        if (quest->Data()->Consumer->IsActive())
            return quest;
    }
    return nullptr;
}

bool HasEnergy() {
    return PlayerData::Currencies().Energy.Value() > 0;
}

bool IsBoardShowing() {
    return FindBoard() && GameMode::Current()->Transition().Visible();
}

} // namespace

void Bot::TakeTurn() {
    if (!_driver.IsRunning())
        _driver.Launch();
    const bool hasActed = !Input::IsEnabled() || AnswerPopup() || SignProfile() || FollowHand() ||
                          (IsBoardShowing() ? PlayBoard() : PlayHome());
    _driver.Wait(Pause);
    _idleTurns = hasActed || !IsBoardShowing() ? 0 : _idleTurns + 1;
    _turnsWithoutEnergy = HasEnergy() || !IsBoardShowing() ? 0 : _turnsWithoutEnergy + 1;
    if (_idleTurns < Patience && _turnsWithoutEnergy < Stamina)
        return;

    // Out of energy, come back when it is full; otherwise producers are recharging.
    const IGameSettings& settings = DataService::Current().GameSettings();
    _driver.Away(HasEnergy() ? 300 : settings.EnergyRechargeRate() * settings.EnergyRechargeMax());
    _idleTurns = 0;
}

/// Only the topmost thing can be tapped, so the order here matters only within one popup.
bool Bot::AnswerPopup() {
    // The info bar has a skip button too, which would pay diamonds to end a producer's rest.
    return TapFirst({"Dialogues/ContinueButton", "Dialogues/Hint", "Overlays/SkipButton"}) ||
           TapFirst({"PopupsLayer/GoButton", "PopupsLayer/PlayButton", "LevelUpPopup/ClaimButton",
                     "NewMapPopup/UnlockButton", "MapLayer/ContinueButton"}) ||
           TapFirst(
               {"OkButton", "ShopCompletedPopup/ContinueButton", "PopupsLayer/CloseButton", "EventPopup/StartButton"});
}

/// The first profile cannot be closed, only filled in.
bool Bot::SignProfile() {
    if (!TapFirst({"EditProfilePopup/NameRow/Name"}))
        return false;
    _driver.Send(WindowEvents::TextTyped{"Marigold"});
    _driver.Wait(Pause);
    return TapFirst({"EditProfilePopup/AvatarListItem"}) && TapFirst({"EditProfilePopup/SaveButton"});
}

/// Idle hints are left alone: the bot has a plan of its own.
bool Bot::FollowHand() {
    const Ref<TutorialManager> tutorials = App::Get<TutorialManager>();
    if (!tutorials || !tutorials->IsActive())
        return false;
    if (TapFirst({"TutorialOverlay/CloseButton"}))
        return true;
    const auto hands = App::GetCanvas()->GetAllInChildren<TutorialPointer>();
    // One step points at its button with the mask alone.
    if (hands.empty())
        return App::GetCanvas()->GetInChildren<TutorialOverlay>() && TapFirst({"InfoBar/InfoButton"});

    // When two tutorials run at once, the target of one may lie under the overlay of the other.
    const auto [start, stop] = hands[_driver.Dice().Range(0, static_cast<int>(hands.size()))]->GetGesture();
    stop ? _driver.Drag(start, *stop) : _driver.Tap(start);
    return true;
}

bool Bot::PlayHome() {
    if (!Target("HomePage/PlayButton").TapPoint() && TapFirst({"HomeHeader"}))
        return true;
    const Ref<BaseMapQuest> quest = PayableQuest();
    if (!quest)
        return TapFirst({"PlayButton", "MapQuest", "ExtraQuest"});
    if (Tap(quest->GetNode()))
        return true;
    // Pull the room along if the marker is out of sight.
    const float x = quest->GetNode().Position().X;
    if (std::abs(x) < 400 || !quest->Transition().Visible())
        return false;
    _driver.Drag({0, 0}, {x > 0 ? -200.0f : 200.0f, 0});
    _driver.Wait(1);
    return true;
}

bool Bot::PlayBoard() {
    if (Serve() || (PayableQuest() && TapFirst({"CustomerNotepad", "BackButton"})) ||
        TapFirst({"EventCustomer/ClaimButton", "VIPCustomer/DoneButton"}) || Work(BoardPlan(*FindBoard(), Orders())))
        return true;
    // The customers of a new level come with the next visit to the board.
    return App::Get<CustomerTaskManager>()->Customers().empty() && TapFirst({"BackButton"});
}

bool Bot::Serve() {
    for (const Ref<Customer>& customer : App::Get<CustomerTaskManager>()->Customers()) {
        if (!customer->IsTaskReady() || customer->IsCompleted())
            continue;
        const Node& button = customer->DoneButton()->GetNode();
        if (Tap(button))
            return true;
        // Pull the row along if the customer is out of sight.
        if (const Vector2 at = button.Position(); std::abs(at.X) > 400) {
            _driver.Drag({0, at.Y + 150}, {at.X > 0 ? -200.0f : 200.0f, at.Y + 150});
            _driver.Wait(1);
            return true;
        }
    }
    return false;
}

bool Bot::Work(const BoardPlan& plan) {
    const auto tapItem = [this](const BoardPlan::ItemRef& item) { return item && Tap(item->GetNode()); };

    if (const std::optional<BoardPlan::Merger> merger = plan.FindMerger()) {
        const std::optional<Vector2> from = TapPoint(merger->Dragged->GetNode());
        const std::optional<Vector2> to = TapPoint(merger->Target->GetNode());
        if (from && to)
            _driver.Drag(*from, *to);
        return from && to;
    }
    if (tapItem(plan.FindCollectable()) || tapItem(plan.FindLocked()))
        return true;
    if (!plan.IsCramped() && (tapItem(plan.FindGift()) || TapFirst({"EarnedItemsComponent"})))
        return true;
    // Producers that end after a few taps would otherwise fill a crowded board for good.
    if (plan.IsCramped() && plan.FreeCells() > 0 && tapItem(plan.FindDrainable(HasEnergy())))
        return true;
    if (plan.FreeCells() > 0 && tapItem(plan.FindProducer(HasEnergy())))
        return true;
    return HasEnergy() && plan.IsCramped() && MakeRoom(plan);
}

bool Bot::MakeRoom(const BoardPlan& plan) {
    for (const BoardPlan::ItemRef& item : plan.Spares()) {
        if (!item->IsSelected() && !Tap(item->GetNode()))
            continue;
        _driver.Wait(Pause);
        if (TapFirst({"InfoBar/SellButton", "InfoBar/RemoveButton"}))
            return true;
    }
    return false;
}

bool Bot::Tap(const Node& node) {
    const std::optional<Vector2> point = TapPoint(node);
    if (point)
        _driver.Tap(*point);
    return point.has_value();
}

bool Bot::TapFirst(std::initializer_list<const char*> targets) {
    return std::ranges::any_of(targets, [this](const char* name) {
        const std::optional<Vector2> point = Target(name).TapPoint();
        if (point)
            _driver.Tap(*point);
        return point.has_value();
    });
}

} // namespace Korvel::Drive

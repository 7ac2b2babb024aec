/*
 * Holds lessons that depend on the player's level, whose bounds come from the rules data. The
 * inventory lesson has the player drag an item onto the button and then open the inventory, and
 * can resume at the second step. The shop lesson leads from the shop button to a free gift, and
 * waits for the list to scroll before it shows the card. The hint lesson shows no overlay: it
 * shortens the delay of the hints while the player is a beginner. What these lessons disable or
 * change is restored in OnEnd.
 */
#include "flow/tutorials/features/GatedTutorials.h"

#include "board/items/Item.h"
#include "board/mode/GameMode.h"
#include "board/mode/HintManager.h"
#include "data/config/DataService.h"
#include "data/counters/StatisticsData.h"
#include "data/player/MapPlayerData.h"
#include "data/player/PlayerData.h"
#include "data/player/StoragePlayerData.h"
#include "data/prices/Consumer.h"
#include "data/shop/PlayerStore.h"
#include "engine/core/TimedCall.h"
#include "flow/game/GameManager.h"
#include "framework/routines/Yielders.h"
#include "meta/level/LevelManager.h"
#include "meta/shop/DailySpecialsManager.h"
#include "meta/shop/ShopPopup.h"
#include "ui/board/inventory/InventoryButton.h"
#include "ui/screens/TopBar.h"
#include "widgets/App.h"
#include "widgets/buttons/BaseConsumerButton.h"
#include "widgets/buttons/ShopButton.h"
#include "widgets/popups/PopupService.h"

namespace Korvel::Merge {
namespace {

/// A gate may stand past any level that a player reaches.
std::optional<std::int64_t> GateLevel(std::string_view tutorial, std::string_view key) {
    // Each level of the lookup may be absent, and the result is then empty, which both callers
    // take as a gate that does not open.
    const auto tutorials = DataService::Current().GetRules().GetData("Tutorials");
    const auto entry = tutorials ? tutorials->GetData(tutorial) : std::nullopt;
    return entry ? entry->GetLong(key) : std::nullopt;
}

bool HasStarted(std::string_view tutorial) {
    const std::optional<std::int64_t> start = GateLevel(tutorial, "StartLevel");
    // The bound is included: with a StartLevel of 5, level 5 has started and level 4 has not.
    return start && PlayerData::Statistics().Level.Value() >= *start;
}

bool IsBeginner() {
    const std::optional<std::int64_t> stop = GateLevel("Hint", "StopLevel");
    // Included here as well: with a StopLevel of 5, level 5 is still a beginner and level 6 is
    // not.
    return stop && PlayerData::Statistics().Level.Value() <= *stop;
}

/// The shop has a free gift of the day left, and the game a map to play on.
bool IsGiftWaiting() {
    // The index counts from zero, so with 10 maps the last that passes is 9, and 10 means that
    // none is left.
    return PlayerData::Map().MapIndex() < std::ssize(*DataService::Current().GetMaps()) &&
           std::ranges::any_of(PlayerData::Store().DailySpecials, [](const auto& special) {
               // A special without a count is taken as having one left, so it passes; a count of 0
               // does not.
               return special->Consumer->Type() == ConsumerType::Free && special->Left.value_or(1) > 0;
           });
}

} // namespace

void InventoryTutorial::Manager_Initialized() {
    // Besides the opening of the board, an item that fills the last cell can begin the lesson.
    GetBoard().Added.Subscribe(this, [this] { StartRoutine(BeginIfStuck()); });
    Mode().Transition().ShowCompleted.Subscribe(this, &InventoryTutorial::TryBegin);
    App::Get<InventoryButton>()->Dropped.Subscribe(this, &InventoryTutorial::InventoryButton_Dropped);
}

Routine InventoryTutorial::BeginIfStuck() {
    co_await Wait::NextFrame();
    // Looked at a frame after the item was added, and only when the board is full and no hint is
    // active.
    if (Mode().Transition().Visible() && !GetBoard().IsAvailable(1) && !Mode().GetHintManager().IsActivated())
        TryBegin();
}

void InventoryTutorial::TryBegin() {
    if (IsRunning() || !HasStarted("Inventory"))
        return;
    // The item that was stored may fill the last slot, which leaves the inventory full.
    _isStored = ResumedStep() == OpenStep &&
                std::ranges::any_of(PlayerData::Storage().Items(), [](const auto& slot) { return slot != nullptr; });
    // Only a lesson that had reached the open step, with something still stored, skips the drag.
    // It needs no empty slot, so this comes before the check for one.
    if (_isStored) {
        Begin();
        return;
    }
    // A negative slot means that the inventory is full. Nothing can be dragged in, so the lesson
    // closes as known.
    if (PlayerData::Storage().GetEmptySlot() < 0) {
        EndAsKnown();
        return;
    }
    _item = TutorialUtil::GetStorableItem();
    // Without a suitable item nothing happens, and a later opening or a full board tries again.
    if (_item)
        Begin();
}

void InventoryTutorial::EndAsKnown() {
    // Closes a lesson that the player does not need, either because the inventory is full or
    // because they stored an item unprompted.
    OnSaved();
    End();
}

void InventoryTutorial::OnBegin() {
    if (_isStored) {
        ShowOpenStep();
        return;
    }
    InventoryButton& button = App::Get<InventoryButton>();
    // Stays disabled during the drag step, until ShowOpenStep or OnEnd enables it.
    button.SetEnabled(false);
    Step().Raise(button.GetNode());
    Step().Raise(*_item, TutorialOrder::Element);
    Step().PointFromTo(*_item, button.GetNode());

    const Vector2 from = CellPosition(_item->GetCoord());
    const Vector2 to = button.GetNode().Bounds().Center();
    TutorialOverlay& overlay = CreateOverlay(0);
    // The opening spans both ends of the drag, with 100 to spare on each side. From (100, 300) to
    // (300, -500) it is centred at (200, -100) and measures 400 by 1000.
    overlay.Mask().SetPosition(Lerp(from, to, 0.5f));
    overlay.Mask().SetSize({std::abs(to.X - from.X) + 200, std::abs(to.Y - from.Y) + 200});
    overlay.Info().MoveTo(CellPosition({3, _item->GetCoord().Y - 2}));
    overlay.SetSortingOrder(TutorialOrder::RaisedOverlay);

    _item->MoveCompleted.Subscribe(&Step(), [this] { Mode().GetHintManager().Stop(); });
    // An item that is stored leaves the board just before the button says so, which ends this step in time.
    _item->Destructed.Subscribe(&Step(), [this] { TimedCall::After(Step(), 0, [this] { End(); }); });
}

void InventoryTutorial::InventoryButton_Dropped() {
    if (!IsRunning()) {
        EndAsKnown();
        return;
    }
    EndStep();
    // Records that the item is stored, which lets TryBegin come back at the open step after a
    // restart.
    Reach(OpenStep);
    ShowOpenStep();
}

void InventoryTutorial::ShowOpenStep() {
    InventoryButton& button = App::Get<InventoryButton>();
    button.SetEnabled(true);
    ShowButton(1, button.GetNode(), CellPosition({3, 7}));
    button.Click.Subscribe(&Step(), [this] { End(); });
}

void InventoryTutorial::OnEnd() {
    // The tutorial may end during the drag step, when the button is still disabled.
    App::Get<InventoryButton>()->SetEnabled(true);
    Mode().GetHintManager().Start();
}

void ShopTutorial::Manager_Initialized() {
    // One that is taken up again after its gift was claimed elsewhere keeps its place until the shop has the next.
    Mode().Transition().ShowCompleted.Subscribe(this, [this] {
        // A fresh lesson begins without a gift too, and OnBegin then ends it at once; a resumed
        // one waits for a later opening of the board.
        if (HasStarted("Shop") && (!IsResuming() || IsGiftWaiting()))
            Begin();
    });
}

void ShopTutorial::OnBegin() {
    if (!IsGiftWaiting()) {
        End();
        return;
    }
    // Fetched before the click so that ShowGiftStep can subscribe before the popup has finished
    // showing.
    _popup = PopupService::GetPopup<ShopPopup>();
    ShopButton& button = TopBar::GetShopButton();
    Node& icon = button.Icon()->GetNode();
    ShowButton(0, button.GetNode(), {0, icon.Position().Y - 1.5f * WorldUnit}).MaskOn(icon);
    Step().PointAt(icon, {-0.2f * WorldUnit, -0.2f * WorldUnit}).Turn();
    button.Click.Subscribe(&Step(), [this] { StartRoutine(ShowGiftStep()); });
}

Routine ShopTutorial::ShowGiftStep() {
    EndStep();
    _popup->SetEnabledScroll(false);
    // Bound to the tutorial, so closing the shop ends it at any point from here on, the wait
    // included.
    _popup->HideStarted.Subscribe(this, &Tutorial::End);
    _popup->ShowCompleted.Subscribe(&Step(), [this] {
        // The popup may call back after the tutorial has gone, so the callback is tied to its life
        // and does not write to a dead object.
        _popup->Focus(ShopPopup::ShopPopupItem::DailySpecials, WhileAlive(this, [this] { _isInView = true; }));
    });
    // The wait also gives up after its limit of 4, so the flag is read again below to tell a list
    // in view from a timeout.
    co_await LockUntil([this] { return _isInView; }, 4);

    const auto& gifts = _popup->GetNode().GetInChildren<DailySpecialsManager>(Inactive::Include)->Items();
    if (!_isInView || gifts.empty()) {
        End();
        co_return;
    }
    // The first card is the one taught. The field is kept so that OnEnd can enable its info button
    // again.
    _shopItem = gifts.front();
    _shopItem->InfoButton()->SetEnabled(false);
    _shopItem->Button()->Click.Subscribe(this, &Tutorial::End);
    // The shop makes its cards anew when the day changes.
    _shopItem->Destroyed.Subscribe(this, &Tutorial::End);

    Node& card = _shopItem->GetNode();
    // The list may not scroll far enough to leave room below the card.
    const float infoOffset = card.Position().Y > -2 * WorldUnit ? -2 * WorldUnit : 2 * WorldUnit;
    // A card at -1 world unit has its text at -3, and one at -3 units has it at -1. At exactly -2
    // the text goes above, at 0.
    ShowButton(1, card, {0, card.Position().Y + infoOffset}, TutorialOrder::PopupOverlay).Mask().SetSize(card.Size());
    Step().PointAt(_shopItem->Button()->GetNode(), {0.4f * WorldUnit, -0.2f * WorldUnit});

    LockInput();
    // The card and the hand are in place already, but for a second no tap gets through, so the
    // player sees them before acting.
    co_await Yielders::GetRealtime(1);
    UnlockInput();
}

void ShopTutorial::OnEnd() {
    // Either field may still be null, as the tutorial can end before the popup is fetched or
    // before a card is chosen.
    if (_popup)
        _popup->SetEnabledScroll(true);
    if (_shopItem)
        _shopItem->InfoButton()->SetEnabled(true);
}

void HintTutorial::OnInitialize() {
    // Set ahead of the base initialisation, which runs with saving already turned off.
    SetCanSaved(false);
    Tutorial::OnInitialize();
}

void HintTutorial::Manager_Initialized() {
    Mode().Transition().ShowCompleted.Subscribe(this, [this] { IsBeginner() ? Begin() : End(); });
    // A rise in level can only end the lesson here; beginning is left to the opening of the board.
    Manager().LevelManager()->Changed.Subscribe(this, [this] {
        if (!IsBeginner())
            End();
    });
}

void HintTutorial::OnBegin() {
    Mode().GetHintManager().SetDelay(1);
    Mode().GetHintManager().Resume();
}

void HintTutorial::OnEnd() {
    // Replaces the short delay of 1 with the one from the game settings, not with a value
    // remembered from before.
    Mode().GetHintManager().SetDelay(DataService::Current().GameSettings().HintDelay());
}

} // namespace Korvel::Merge

/*
 * Turns clicks on a panel of inputs into rewards and prices for the current player. OnCreated
 * connects the lines: a currency line through the Connect that takes a reward and a price type, an
 * item line through the one that takes a picker. Additions from both end in Grant, which pays the
 * reward out and blocks input while it flies. OnStart fills the pickers, and DumpRecords gathers
 * the stored records, with secrets masked, for the log.
 */
#include "ui/player/admin/AdminPopup.h"

#include <charconv>
#include <limits>

#include "data/counters/IntValueSubscriber.h"
#include "data/player/PlayerData.h"
#include "data/player/PlayerInfo.h"
#include "data/prices/CounterConsumers.h"
#include "data/rewards/CounterRewards.h"
#include "data/rewards/ItemReward.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/InputField.h"
#include "framework/core/Debugger.h"
#include "framework/json/JsonEditableData.h"
#include "framework/json/JsonText.h"
#include "framework/json/JsonValue.h"
#include "framework/utilities/StringExtensions.h"
#include "ui/player/admin/MergeItemInput.h"
#include "widgets/App.h"
#include "widgets/buttons/UIButton.h"

namespace Korvel::Merge {

namespace {

constexpr char LockKey[] = "AdminPopup";
/// A record's key is its class's full name, so all of them begin with the outermost namespace.
constexpr char RecordPrefix[] = "Korvel";

/// 0 for whatever is not a positive integer.
int ParseAmount(const std::string& input) {
    const std::string text = StringExtensions::Trim(input);
    int amount = 0;
    const char* end = text.data() + text.size();
    // The whole text has to be consumed, so "12a" gives 0. from_chars accepts no leading plus,
    // hence the step past it: "+50" gives 50. A number too large for an int leaves `amount` at 0.
    return std::from_chars(text.data() + text.starts_with('+'), end, amount).ptr == end ? std::max(amount, 0) : 0;
}

std::string WithoutSecrets(const std::string& json) {
    try {
        JsonEditableData record(json);
        bool hasSecret = false;
        for (const char* key : {"DeviceID", "Token", "PushNotificationToken"}) {
            if (record.ContainsKey(key)) {
                record.AddString(key, "***");
                hasSecret = true;
            }
        }
        // A record with none of the three keys is returned exactly as it was stored, not written
        // out again.
        return hasSecret ? record.JSON() : json;
    } catch (const JsonError&) {
        // There is no telling where the secrets are in a damaged record.
        return "(unreadable)";
    }
}

} // namespace

void AdminPopup::OnCreated() {
    BasePopup::OnCreated();
    Connect<EnergyReward, EnergyConsumer>(_wiring.Energy);
    Connect<MoneyReward, MoneyConsumer>(_wiring.Money);
    Connect<DiamondReward, DiamondConsumer>(_wiring.Diamond);
    for (const auto& line : {_wiring.Items, _wiring.Producers, _wiring.Boosters})
        Connect(line);
    _wiring.TestSuitButton->Click.Subscribe(this, [this] { TestSuiteRequested.Raise(); });
    _wiring.WriteConsoleButton->Click.Subscribe(this, [] { Debugger::Log(DumpRecords()); });
}

void AdminPopup::OnStart() {
    BasePopup::OnStart();
    // For anyone else the pickers keep their lone unchosen entry, so IsValid stays false and the
    // item buttons grant nothing.
    if (!PlayerData::Info().IsAdmin)
        return;
    _wiring.Items.Input->Initialize(ItemVisualDataManager::GetItemsByData());
    _wiring.Producers.Input->Initialize(ItemVisualDataManager::GetProducersByData());
    _wiring.Boosters.Input->Initialize(ItemVisualDataManager::GetBoostersByData());
}

template <class Gift, class Price>
void AdminPopup::Connect(const Line<InputField>& line) {
    line.AddButton->Click.Subscribe(this, [input = line.Input] {
        const auto price = std::make_shared<Price>();
        const int owned = std::max(price->Subscriber().Value(), 0);
        // Capped so that the new balance still fits an int: with 2147483000 owned, typing 1000
        // grants 647.
        const int amount = std::min(ParseAmount(input->GetText()), std::numeric_limits<int>::max() - owned);
        if (amount > 0) {
            Grant(std::make_shared<Gift>(amount));
        } else if (input->GetText().empty() && owned > 0) {
            // Only a truly empty text gets here; "0", blanks or letters leave the balance alone.
            // The price is set to the whole balance and then paid.
            price->SetAmount(owned);
            price->Execute([](bool) {});
        }
    });
}

void AdminPopup::Connect(const Line<MergeItemInput>& line) {
    // The Ref is copied into the handler because `line` may belong to the temporary list in
    // OnCreated, which is gone after the loop.
    line.AddButton->Click.Subscribe(this, [picker = line.Input] {
        if (picker->IsValid())
            Grant(std::make_shared<ItemReward>(Product(picker->ID(), picker->Order()), 1));
    });
}

void AdminPopup::Grant(const std::shared_ptr<Reward>& reward) {
    App::DisabledEventSystem(LockKey);
    reward->Execute(false);
    // The callback counts down a shared number that starts at Count(), so with 3 it reads 2, 1, 0,
    // and input returns at the last one.
    reward->Move({}, {}, [flying = std::make_shared<int>(reward->Count())](Reward&) {
        if (--*flying == 0)
            App::EnabledEventSystem(LockKey);
    });
}

std::string AdminPopup::DumpRecords() {
    JsonEditableData dump;
    for (const std::string& key : Preferences::Keys()) {
        if (key.starts_with(RecordPrefix))
            dump.AddString(key, WithoutSecrets(Preferences::GetString(key)));
    }
    return dump.JSON();
}

} // namespace Korvel::Merge

/*
 * Sets up a run for a single customer from two rows of pickers, one for the ordered items and one
 * for the producers. The pickers can be set by hand, or the load button fills them: LoadOrders
 * copies a customer of the task table into the order pickers, and LoadProducers derives the
 * producers from those. ReadInputs then turns the pickers into settings when the base class starts
 * a run. Loading therefore changes nothing but the pickers.
 */
#include "simulator/tabs/CustomerTaskTest.h"

#include "data/catalogues/ItemVisuals.h"
#include "data/config/DataService.h"
#include "data/customers/CustomerData.h"
#include "data/items/MatchIDFactory.h"
#include "engine/ui/InputField.h"
#include "simulator/tabs/LevelProducers.h"
#include "ui/player/admin/MergeItemInput.h"
#include "widgets/buttons/UIButton.h"

#include <set>

namespace Korvel::Merge::Test {

void CustomerTaskTest::OnCreated() {
    TestTab::OnCreated();
    _wiring.LoadButton->Click.Subscribe(this, &CustomerTaskTest::LoadButton_Click);
}

Routine CustomerTaskTest::Initialize() {
    for (const Ref<MergeItemInput>& picker : _wiring.OrderInputs)
        picker->Initialize(ItemVisualDataManager::GetItemsByData());
    co_await Wait::NextFrame();
    for (const Ref<MergeItemInput>& picker : _wiring.ProducerInputs)
        picker->Initialize(ItemVisualDataManager::GetProducersByData());
    co_await Wait::NextFrame();
}

// Pickers without a valid choice are skipped, so the result can be shorter than the row and does
// not keep the positions.
MatchIDs CustomerTaskTest::GetSelectedInput(const Pickers& inputs) {
    MatchIDs selected;
    for (const Ref<MergeItemInput>& picker : inputs) {
        if (picker->IsValid())
            selected.push_back(MatchIDFactory::ToID(picker->ID(), picker->Order()));
    }
    return selected;
}

std::optional<TaskLogger::Settings> CustomerTaskTest::ReadInputs() {
    MatchIDs producers = GetSelectedInput(_wiring.ProducerInputs);
    if (producers.empty())
        return std::nullopt;
    // The braces make a list of one order, which holds all the chosen items. Without chosen items
    // it is still one order, an empty one.
    return TaskLogger::Settings{.ProducerMatchIDs = std::move(producers),
                                .OrderMatchIDs = {GetSelectedInput(_wiring.OrderInputs)}};
}

void CustomerTaskTest::ResetInputs() {
    _wiring.Level->SetText("1");
    _wiring.Order->SetText("0");
    _wiring.Index->SetText("0");
    ResetPickers();
}

void CustomerTaskTest::ResetPickers() {
    for (const Pickers* pickers : {&_wiring.OrderInputs, &_wiring.ProducerInputs}) {
        for (const Ref<MergeItemInput>& picker : *pickers)
            picker->Reset();
    }
}

void CustomerTaskTest::SetButtonsInteractable(bool interactable) {
    TestTab::SetButtonsInteractable(interactable);
    _wiring.LoadButton->SetInteractable(interactable);
}

// The pickers are cleared first, so a load that fails leaves them empty instead of showing the
// customer before. The producers come second because they are read off the order pickers.
void CustomerTaskTest::LoadButton_Click() {
    ResetPickers();
    const std::optional<int> order = IntParse(_wiring.Order);
    const std::optional<int> index = IntParse(_wiring.Index);
    if (order && index && LoadOrders(*order, *index))
        LoadProducers();
}

bool CustomerTaskTest::LoadOrders(int order, int index) {
    const std::optional<int> level = IntParse(_wiring.Level);
    const auto table = DataService::Current().GetTasks();
    const auto entry = table && level ? table->Get(*level) : nullptr;
    // The test of `order` has to precede that of `index`, which already looks into the chosen
    // step. Both count from zero.
    if (!entry || order < 0 || order >= std::ssize(entry->Tasks) || index < 0 ||
        index >= std::ssize(entry->Tasks[order]))
        return false;
    const std::shared_ptr<CustomerData>& customer = entry->Tasks[order][index];
    if (!customer || customer->Type() != CustomerType::Default)
        return false;

    // Items beyond the number of order pickers are left out.
    for (std::size_t item = 0; item < std::min(customer->Orders.size(), _wiring.OrderInputs.size()); ++item)
        _wiring.OrderInputs[item]->Selected(customer->Orders[item]);
    return true;
}

// The size of `chosen` is also the index of the next free picker. If three orders come from the
// producers A, A and B, the first picker gets A, the second order is passed over, and the second
// picker gets B. Just the first producer listed for an item is considered.
void CustomerTaskTest::LoadProducers() {
    std::set<std::string> chosen;
    for (const Ref<MergeItemInput>& order : _wiring.OrderInputs) {
        const auto* producers = order->IsValid() ? Logger().ProducedItems.Find(order->ID()) : nullptr;
        if (!producers || chosen.contains(producers->front()))
            continue;
        if (chosen.size() == _wiring.ProducerInputs.size())
            return;
        SelectProducer(_wiring.ProducerInputs[chosen.size()], producers->front());
        // Counted even if SelectProducer found no owned key, in which case that picker stays
        // empty.
        chosen.insert(producers->front());
    }
}

// The text of the level field is the key of the table. If the level has an entry, the first owned
// key that contains the id is chosen, so "Eggs" finds "Eggs-2" and brings its level along. Without
// an entry the bare id is selected.
void CustomerTaskTest::SelectProducer(MergeItemInput& picker, const std::string& id) const {
    const MatchIDs* owned = LevelProducers::Items().Find(_wiring.Level->GetText());
    if (!owned) {
        picker.Selected(id);
        return;
    }
    const auto key = std::ranges::find_if(*owned, [&](const std::string& key) { return key.find(id) != key.npos; });
    if (const auto producer = key == owned->end() ? std::nullopt : MatchIDFactory::ToProduct(*key))
        picker.Selected(*producer);
}

} // namespace Korvel::Merge::Test

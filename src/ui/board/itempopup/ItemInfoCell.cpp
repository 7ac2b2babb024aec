/*
 * Shows one item and passes on a purchase made with its buy button. Selection, lock and arrow are
 * not stored as flags: the getters read them back from the sprites and nodes that the setters
 * changed. When the button reports a payment, the cell grants the reward first and then raises its
 * own event, so a listener finds the reward already given.
 */
#include "ui/board/itempopup/ItemInfoCell.h"

#include "data/rewards/Reward.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "widgets/buttons/BaseConsumerButton.h"

namespace Korvel::Merge {

void ItemInfoCell::OnCreated() {
    _wiring.Button->Executed.Subscribe(this, &ItemInfoCell::Button_Executed);
    // Start values for what a grid leaves unset: a grid of products sets neither lock nor
    // selection.
    SetActiveConsumerButton(false);
    SetSelected(false);
    SetLocked(false);
    SetArrow(false);
    SetChance({});
}

void ItemInfoCell::Initialize(std::shared_ptr<Reward> reward, std::shared_ptr<Consumer> consumer) {
    _reward = std::move(reward);
    _wiring.Button->Initialize(std::move(consumer), "ItemInfoCell");
}

const std::shared_ptr<Consumer>& ItemInfoCell::GetConsumer() const {
    return _wiring.Button->Consumer();
}

void ItemInfoCell::SetActiveConsumerButton(bool active) {
    _wiring.Button->GetNode().SetActive(active);
}

void ItemInfoCell::SetIcon(Sprite sprite) {
    _wiring.Icon->SetSprite(std::move(sprite));
}

bool ItemInfoCell::Selected() const {
    return _wiring.Background->GetSprite() == _wiring.Data.Select;
}

void ItemInfoCell::SetSelected(bool selected) {
    _wiring.Background->SetSprite(selected ? _wiring.Data.Select : _wiring.Data.Unselect);
}

bool ItemInfoCell::Locked() const {
    return _wiring.Mark->IsActive();
}

void ItemInfoCell::SetLocked(bool locked) {
    _wiring.Icon->GetNode().SetActive(!locked);
    _wiring.Mark->SetActive(locked);
}

bool ItemInfoCell::IsArrow() const {
    return _wiring.Arrow->IsActive();
}

void ItemInfoCell::SetArrow(bool shown) {
    _wiring.Arrow->SetActive(shown);
}

const std::string& ItemInfoCell::Chance() const {
    return _wiring.Chance->GetText();
}

void ItemInfoCell::SetChance(std::string chance) {
    // An empty text hides the label. The test has to come before the move, which leaves the text
    // unspecified.
    _wiring.Chance->GetNode().SetActive(!chance.empty());
    _wiring.Chance->SetText(std::move(chance));
}

void ItemInfoCell::Button_Executed(BaseConsumerButton&, bool isPaid) {
    // Needs a reward from Initialize. An unpaid attempt grants nothing but is still reported, with
    // false.
    if (isPaid)
        _reward->Execute(false);
    Executed.Raise(*this, isPaid);
}

} // namespace Korvel::Merge

/*
 * Fills a quest's popup and passes its button presses on to the opener. SetQuest takes the price,
 * rewards and title from the quest, and SetConsumer turns the price into the icon, the bar and the
 * choice between Go and Play. SetQuest does not clear earlier rewards, so ResetContent has to come
 * between two quests. The extra quest's popup also has a help panel, made on demand and destroyed
 * when it closes.
 */
#include "meta/maps/popups/QuestPopups.h"

#include "data/counters/IntValueSubscriber.h"
#include "data/maps/MapData.h"
#include "data/prices/Consumer.h"
#include "data/rewards/RewardPrefabs.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/serialization/EnumName.h"
#include "meta/maps/quests/BaseMapQuest.h"
#include "widgets/buttons/UIButton.h"
#include "widgets/characters/Character.h"
#include "widgets/popups/BaseEventHelpedPopupItem.h"
#include "widgets/popups/RewardsContainer.h"
#include "widgets/progress/Progress.h"

#include <fmt/format.h>

namespace Korvel::Merge {
namespace {

void Express(const Ref<Character>& character, ExpressionType expression) {
    // A popup can be wired without a character, and then nothing is animated.
    if (character)
        character->SetAnimation(EnumName(expression));
}

} // namespace

void BaseQuestPopup::OnCreated() {
    BasePopup::OnCreated();
    _wiring.GoButton->Click.Subscribe(this, [this] { GoButtonClick.Raise(*this); });
    _wiring.PlayButton->Click.Subscribe(this, [this] { PlayButtonClick.Raise(*this); });
}

const std::string& BaseQuestPopup::Description() const {
    return _wiring.Description->GetText();
}

void BaseQuestPopup::SetDescription(std::string description) {
    _wiring.Description->SetText(std::move(description));
}

int BaseQuestPopup::Currency() const {
    // There is no consumer before SetConsumer or after ResetContent, and the price then reads as
    // 0.
    return _consumer ? _consumer->Amount() : 0;
}

std::string BaseQuestPopup::CurrencyName() const {
    return _consumer ? _consumer->Name() : "money";
}

void BaseQuestPopup::ResetContent() {
    _quest = nullptr;
    _consumer = nullptr;
    SetDescription({});
    _wiring.RewardsContainer->Clear();
    _wiring.Progress->Reset();
    SetActive(false);
}

void BaseQuestPopup::SetQuest(BaseMapQuest& quest) {
    _quest = quest;
    SetConsumer(quest.Data()->Consumer);
    AddRewards(quest.Data()->Rewards);
    SetDescription(quest.Title());
}

// The consumer must not be null, since it is used at once; ResetContent is what leaves the popup
// without one. That holds for SetQuest too, which passes on the consumer of the quest's data.
void BaseQuestPopup::SetConsumer(std::shared_ptr<Consumer> consumer) {
    // Stored first, because Currency reads the amount from it below.
    _consumer = std::move(consumer);
    _wiring.PriceIcon->SetSprite(_consumer->GetIcon());
    _wiring.Price->SetText(std::to_string(Currency()));
    _wiring.Progress->Icon()->SetSprite(_consumer->GetIcon());
    // The value is read once, at this moment: 30 owned towards a price of 50 shows 30/50. Which
    // button appears depends on the consumer's IsActive, not on these two numbers.
    SetProgress(_consumer->Subscriber().Value(), Currency());
    SetActive(_consumer->IsActive());
}

void BaseQuestPopup::SetProgress(int value, int max) {
    _wiring.Progress->Initialize(static_cast<float>(value), 0, static_cast<float>(max));
    _wiring.ProgressText->SetText(fmt::format("{}/{}", value, max));
}

void BaseQuestPopup::AddRewards(const std::vector<std::shared_ptr<Reward>>& rewards) {
    _wiring.RewardsContainer->Add<EnumToQuestRewardAttribute>(rewards);
}

// Shows either Go alone or Play with the bar, never both buttons.
void BaseQuestPopup::SetActive(bool isAffordable) {
    _wiring.GoButton->GetNode().SetActive(isAffordable);
    _wiring.PlayButton->GetNode().Parent()->SetActive(!isAffordable);
    _wiring.Progress->GetNode().Parent()->SetActive(!isAffordable);
}

void QuestPopup::OnShow() {
    BaseQuestPopup::OnShow();
    Express(_wiring.Character, ExpressionType::Shy);
}

void ExtraQuestPopup::OnCreated() {
    _extras.HelpButton->Click.Subscribe(this, &ExtraQuestPopup::HelpButton_Click);
    BaseQuestPopup::OnCreated();
}

void ExtraQuestPopup::OnShow() {
    BaseQuestPopup::OnShow();
    Express(_wiring.Character, ExpressionType::Thinking);
    Express(_extras.OtherCharacter, ExpressionType::Idle);
}

void ExtraQuestPopup::OnCovered(bool isCovered) {
    _extras.HelpButton->GetNode().SetAlpha(isCovered ? 0 : 1);
}

void ExtraQuestPopup::HelpButton_Click() {
    // While a panel exists it is used again, so a repeated press neither makes a second one nor
    // subscribes twice.
    if (!_helped) {
        _helped = _extras.HelpedPrefab(GetNode().Parent());
        _helped->Closed.Subscribe(this, &ExtraQuestPopup::Helped_Closed);
    }
    // Stays set until Helped_Closed clears it.
    SetPanelOver(true);
    StartRoutine(ShowHelp());
}

Routine ExtraQuestPopup::ShowHelp() {
    co_await Wait::NextFrame();
    // The panel may have been closed and destroyed during the frame of waiting.
    if (_helped)
        _helped->Show();
}

void ExtraQuestPopup::Helped_Closed() {
    _helped->Closed.Unsubscribe(this);
    // The reference is cleared along with the panel, so that the next press on help makes a new
    // one.
    std::exchange(_helped, nullptr)->Destruct();
    SetPanelOver(false);
}

} // namespace Korvel::Merge

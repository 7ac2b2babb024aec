#pragma once

#include "engine/scene/Templates.h"
#include "widgets/popups/BasePopup.h"

namespace Korvel::Engine {
class Image;
class Text;
} // namespace Korvel::Engine

namespace Korvel::Merge {

class BaseEventHelpedPopupItem;
class BaseMapQuest;
class Character;
class Consumer;
class Progress;
class Reward;
class RewardsContainer;

/// Shows a quest's price and rewards, and offers Go if the player can pay or Play if they cannot. Its opener hides it.
class BaseQuestPopup : public BasePopup {
public:
    struct Wiring {
        Ref<UIButton> CloseButton;
        Ref<Text> Description;
        Ref<Image> PriceIcon;
        Ref<Text> Price;
        /// The bar and the play button come and go with their parents.
        Ref<Merge::Progress> Progress;
        Ref<Text> ProgressText;
        Ref<UIButton> GoButton;
        Ref<UIButton> PlayButton;
        Ref<Merge::RewardsContainer> RewardsContainer;
        Ref<Merge::Character> Character;
    };

    Event<BaseQuestPopup&> GoButtonClick;
    Event<BaseQuestPopup&> PlayButtonClick;

    Ref<BaseMapQuest> Quest() const { return _quest; }
    Ref<UIButton> GoButton() const { return _wiring.GoButton; }
    const std::string& Description() const;
    void SetDescription(std::string description);
    /// The price's amount and name.
    int Currency() const;
    std::string CurrencyName() const;

    void ResetContent();
    void SetQuest(BaseMapQuest& quest);
    void SetConsumer(std::shared_ptr<Consumer> consumer);
    void SetProgress(int value, int max);
    void AddRewards(const std::vector<std::shared_ptr<Reward>>& rewards);
    void SetActive(bool isAffordable);

protected:
    explicit BaseQuestPopup(Wiring wiring) : BasePopup(wiring.CloseButton), _wiring(std::move(wiring)) {}

    void OnCreated() override;

    Wiring _wiring;

private:
    std::shared_ptr<Consumer> _consumer;
    Ref<BaseMapQuest> _quest;
};

class QuestPopup : public BaseQuestPopup {
public:
    explicit QuestPopup(Wiring wiring) : BaseQuestPopup(std::move(wiring)) {}

private:
    void OnShow() override;
};

/// The panel that explains where tools come from.
using ExtraQuestPopupHelped = BaseEventHelpedPopupItem;

/// Has a second character, and help.
class ExtraQuestPopup : public BaseQuestPopup {
public:
    struct Extras {
        Ref<Character> OtherCharacter;
        Ref<UIButton> HelpButton;
        Template<ExtraQuestPopupHelped> HelpedPrefab;
    };

    ExtraQuestPopup(Wiring wiring, Extras extras) : BaseQuestPopup(std::move(wiring)), _extras(std::move(extras)) {}

private:
    void OnCreated() override;
    void OnShow() override;
    /// The help button, like the cross, is for the popup on top.
    void OnCovered(bool isCovered) override;
    void HelpButton_Click();
    Routine ShowHelp();
    void Helped_Closed();

    Extras _extras;
    Ref<ExtraQuestPopupHelped> _helped;
};

} // namespace Korvel::Merge

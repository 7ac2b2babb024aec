#pragma once

#include "engine/animation/Tween.h"
#include "engine/scene/Templates.h"
#include "meta/maps/IMap.h"
#include "meta/maps/quests/MapQuest.h"

namespace Korvel::Engine {
class ScrollView;
}

namespace Korvel::Merge {

class DialogueButton;
class MapElement;
class MapPlayerData;
class SwitchButton;
class UIButton;
struct MapData;

using QuestList = std::vector<Ref<BaseMapQuest>>;

/// A room. It turns the player's map record into quest markers, executes the quests and advances the record; its
/// scrolling and its presentation are in MapPresentation.cpp. One that is never initialised can only be looked at.
class MapComponent : public BaseUIComponent, public IMap {
public:
    static constexpr float SCROLL_DURATION = 2.5f;
    static constexpr float PresentationSeconds = 5;

    struct Wiring {
        Ref<ScrollView> ScrollRect;
        /// The scrolled content. Places in it count from its left edge.
        Ref<Node> Map;
        Ref<Node> QuestsContainer;
        /// Optional, as is the introduction.
        Ref<Node> ExtraQuestsContainer;
        DialogueContent::Handle Dialogue;
        /// In the order of the presentation.
        std::vector<Ref<MapElement>> Elements;
        /// Each with a tweener on its node that brings it in.
        Ref<UIButton> ContinueButton;
        Ref<SwitchButton> SwitchDialoguesButton;
        Template<DialogueButton> DialogueButtonPrefab;
    };

    Event<MapComponent&> Completed;
    Event<MapComponent&> ShowCompleted;
    /// The player has pressed Continue.
    Event<MapComponent&> PresentationCompleted;
    Event<BaseMapQuest&> QuestClick;
    Event<BaseMapQuest&> QuestCompleted;
    Event<BaseMapQuest&> QuestShowStarted;
    Event<BaseMapQuest&> QuestShowCompleted;
    Event<const QuestList&> QuestChanged;
    Event<BaseMapQuest&> CollectStarted;
    Event<BaseMapQuest&> CollectCompleted;

    std::string ID() const override;
    int MapIndex() const { return _mapIndex; }
    bool IsCompleted() const { return _isCompleted; }

    const std::vector<Ref<MapQuest>>& Quests() const { return _quests; }
    const std::vector<Ref<ExtraQuest>>& ExtraQuests() const { return _extraQuests; }
    Ref<MapQuest> CurrentQuest() const { return _currentQuest; }
    const std::vector<Ref<ExtraQuest>>& CurrentExtraQuests() const { return _currentExtraQuests; }
    Ref<BaseMapQuest> PrevQuest() const { return _prevQuest; }
    /// The open quests, the main one first.
    QuestList GetQuests() const;
    /// -1 for anything but a main quest.
    int GetQuestIndex(Ref<BaseMapQuest> quest) const;
    std::vector<int> GetExtraQuestIndexes(const std::vector<Ref<ExtraQuest>>& quests) const;
    /// The record's open extra quests, less any that the room or its table does not have.
    std::vector<int> ExtraQuestIndexes() const;

    /// The record outlives the map.
    void Initialize(std::shared_ptr<MapData> data, MapPlayerData& record);
    /// Whether Begin will play the dialogue of a first visit.
    bool IsIntroductionDialogueDue() const;
    /// Restores what the player has finished.
    virtual void Begin();
    /// Shows the room with every quest done.
    void ShowAllQuest();
    void ChangeVisibility(bool visible) { SetAlpha(visible ? 1 : 0); }

    virtual void QuestsShow();
    virtual void QuestShow(BaseMapQuest& quest, bool immediately = false, Action completed = {});
    /// Pays, rewards and advances the record in one step, so that quitting during the animation loses nothing.
    virtual void QuestExecute(BaseMapQuest& quest);
    void CollectRewards(BaseMapQuest& quest);

    float HorizontalNormalizedPosition() const;
    float GetTargetHorizontalNormalizedPos(Vector2 anchoredPosition) const override;
    void SetHorizontalPosition(float position, bool immediately, float duration = 0, float delay = 0,
                               Action completed = {}) override;
    void SetEnabledScroll(bool enabled) override;
    /// Renews the room piece by piece under a pan, then offers its conversations and Continue, and calls back.
    virtual void Presentation(float duration, Action callback = {});

    void Destruct() override;

protected:
    explicit MapComponent(Wiring wiring) : _wiring(std::move(wiring)) {}

    void OnCreated() override;
    virtual void OnShowCompleted(float duration);
    virtual void OnQuestCompleted(BaseMapQuest& quest);
    virtual void OnCompleted();
    virtual void OnQuestClick(BaseMapQuest& quest) { QuestClick.Raise(quest); }
    virtual void OnQuestChanged(const QuestList& quests) { QuestChanged.Raise(quests); }
    virtual void OnQuestShowCompleted(BaseMapQuest& quest) { QuestShowCompleted.Raise(quest); }
    virtual void OnCollectStarted(BaseMapQuest& quest) { CollectStarted.Raise(quest); }
    virtual void OnCollectCompleted(BaseMapQuest& quest) { CollectCompleted.Raise(quest); }

    /// How long the view takes to come to a quest.
    static constexpr float QuestScrollSeconds = 0.3f;

    Wiring _wiring;
    std::shared_ptr<MapData> _data;
    MapPlayerData* _playerMapData = nullptr;

private:
    std::optional<int> OpenQuestIndex() const;
    int GetExtraQuestIndex(Ref<BaseMapQuest> quest) const;
    void PrepareQuests();
    void Register(BaseMapQuest& quest);
    void Unregister(BaseMapQuest& quest);
    void Quest_Completed(BaseMapQuest& quest);
    void ExecuteRewards(BaseMapQuest& quest);
    void PreparePlayerMapData(BaseMapQuest& quest);

    void PreparePresentation();
    void AddDialogueButton(BaseMapQuest& quest, bool isExtra);
    void RemoveDialogueButtons();
    void ContinueButton_Click();
    void SwitchDialoguesButton_Changed(SwitchButton& button, bool isOn);

    std::vector<Ref<MapQuest>> _quests;
    std::vector<Ref<ExtraQuest>> _extraQuests;
    Ref<MapQuest> _currentQuest;
    std::vector<Ref<ExtraQuest>> _currentExtraQuests;
    Ref<BaseMapQuest> _prevQuest;
    int _mapIndex = 0;
    bool _isCompleted = false;

    std::vector<Ref<DialogueButton>> _dialogueButtons;
    Tween _tweener;
};

} // namespace Korvel::Merge

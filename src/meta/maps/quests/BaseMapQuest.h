#pragma once

#include "engine/text/TextStyle.h"
#include "framework/audio/AudioType.h"
#include "framework/core/BaseUIComponent.h"
#include "framework/transitions/ITransition.h"
#include "widgets/dialogue/DialogueContent.h"

namespace Korvel::Engine {
class Image;
class ShowHide;
class Text;
} // namespace Korvel::Engine

namespace Korvel::Merge {

class BaseQuestPopup;
class IMap;
class MapQuestCommand;
struct QuestData;

/// The marker of a quest. It shows the price while the quest is open, and plays the quest's scene once it is paid: a
/// dialogue, the renovation and another dialogue. The UIButton on its node opens it.
class BaseMapQuest : public BaseUIComponent {
public:
    /// What differs between a price that the player can pay and one that they cannot.
    struct Look {
        Sprite Border;
        Sprite TextBackground;
        TextStyle Cost;
    };

    struct Wiring {
        Ref<ITransition> Transition;
        Ref<Image> Icon;
        Color IconPassiveColor;
        Ref<Text> Cost;
        Ref<Text> Title;
        Ref<Image> BorderBG;
        Ref<Image> TextBG;
        Look Active;
        Look Deactive;
        Ref<ShowHide> ShineGroup;
        /// Before and after the command; either may be null.
        std::vector<DialogueContent::Handle> Dialogues;
        /// Optional.
        Ref<MapQuestCommand> Command;
        /// For when the marker first shows.
        Korvel::AudioType AudioType = Korvel::AudioType::MapQuestShow;
    };

    /// The scene is over, and the fade covers the screen.
    Event<BaseMapQuest&> Completed;
    Event<BaseMapQuest&> Click;

    ITransition& Transition() const { return _wiring.Transition; }
    const std::string& Title() const;
    const std::vector<DialogueContent::Handle>& Dialogues() const { return _wiring.Dialogues; }
    Korvel::AudioType AudioType() const { return _wiring.AudioType; }
    Ref<IMap> Map() const { return _map; }
    /// Null until the quest opens.
    const std::shared_ptr<QuestData>& Data() const { return _data; }
    void SetData(std::shared_ptr<QuestData> data);

    void Initialize(IMap& map, std::shared_ptr<QuestData> data, int index);
    /// Filled with this quest, and not shown yet.
    Ref<BaseQuestPopup> GetPopup();
    void SetEnabledQuest(bool active);
    virtual void ChangeVisibility(bool visible, bool immediately = false, Action started = {}, Action completed = {});

    /// Plays the quest's scene from under the fade, or immediately puts its finished state into the room.
    void Begin(bool immediately);
    bool IsDialogueEnabled(int index) const;

    void Destruct() override;

protected:
    explicit BaseMapQuest(Wiring wiring) : _wiring(std::move(wiring)) {}

    virtual Ref<BaseQuestPopup> FindPopup() const = 0;

private:
    void OnCreated() override;
    void OnTransitionShowStarted();
    void Consumer_Activated(bool active);

    void OnBegan();
    bool OnFirstDialogueShow();
    void OnFirstDialogueCompleted() { ExecuteCommand(); }
    void ExecuteCommand();
    void OnCommandCompleted();
    void OnCompleted();
    /// False if the quest has no such dialogue, and `completed` will not be called.
    bool ShowDialogue(int index, void (BaseMapQuest::*completed)());

    Wiring _wiring;
    int _questIndex = 0;
    Ref<IMap> _map;
    std::shared_ptr<QuestData> _data;
};

} // namespace Korvel::Merge

#pragma once

#include "engine/core/Callback.h"
#include "framework/core/BaseUIComponent.h"

namespace Korvel::Engine {
class Image;
}

namespace Korvel::Merge {

class BaseMapQuest;
class MapElementGroup;

/// One step of a command.
struct MapQuestData {
    /// Of the scroll to the pivot.
    float Duration = 0.5f;
    /// The spot that the view goes to first, if any.
    Ref<Node> Pivot;
    Ref<MapElementGroup> Group;
};

/// The animation that renovates the spot of a quest, step by step. It runs once.
class MapQuestCommand : public BaseUIComponent {
public:
    /// With the index of the step.
    Event<int> AnimationStarted;
    Event<int> AnimationCompleted;

    bool IsExecuted() const { return _isExecuted; }
    /// Once executed, a command does nothing and does not call back.
    virtual void Execute(BaseMapQuest& quest, bool immediately, Action completed = {});

protected:
    explicit MapQuestCommand(std::vector<MapQuestData> datas) : _datas(std::move(datas)) {}

    virtual void OnAnimationStarted(int index) { AnimationStarted.Raise(index); }
    virtual void OnAnimationCompleted(int index) { AnimationCompleted.Raise(index); }

private:
    void PlayStep();
    void Group_ShowCompleted();
    void Finish();

    std::vector<MapQuestData> _datas;
    int _currentIndex = 0;
    Action _completed;
    Ref<BaseMapQuest> _quest;
    bool _isExecuted = false;
};

class DefaultQuestCommand : public MapQuestCommand {
public:
    explicit DefaultQuestCommand(std::vector<MapQuestData> datas) : MapQuestCommand(std::move(datas)) {}
};

/// Scrubs a picture away as its first step starts.
class GraffitiQuestCommand : public MapQuestCommand {
public:
    GraffitiQuestCommand(std::vector<MapQuestData> datas, Ref<Image> dissolve)
        : MapQuestCommand(std::move(datas)), _dissolve(dissolve) {}

private:
    void OnAnimationStarted(int index) override;

    Ref<Image> _dissolve;
};

} // namespace Korvel::Merge

#pragma once

#include "meta/maps/quests/BaseMapQuest.h"

namespace Korvel::Merge {

/// A main quest. They are played in order.
class MapQuest : public BaseMapQuest {
public:
    explicit MapQuest(Wiring wiring) : BaseMapQuest(std::move(wiring)) {}

private:
    Ref<BaseQuestPopup> FindPopup() const override;
};

/// A quest on the side, which opens together with one of the main quests.
class ExtraQuest : public BaseMapQuest {
public:
    ExtraQuest(Wiring wiring, int afterQuestIndex, Ref<MapQuestCommand> firstCommand = nullptr)
        : BaseMapQuest(std::move(wiring)), _firstCommand(firstCommand), _afterQuestIndex(afterQuestIndex) {}

    int AfterQuestIndex() const { return _afterQuestIndex; }
    /// Brings on whatever the quest is there to deal with, the first time only.
    void ExecuteFirstCommand(bool immediately);
    void ChangeVisibility(bool visible, bool immediately = false, Action started = {}, Action completed = {}) override;

private:
    Ref<BaseQuestPopup> FindPopup() const override;

    Ref<MapQuestCommand> _firstCommand;
    int _afterQuestIndex;
};

} // namespace Korvel::Merge

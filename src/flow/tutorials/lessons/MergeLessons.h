#pragma once

#include "flow/tutorials/OverlayTutorial.h"

namespace Korvel::Merge {

class BaseProducerItem;
struct GameModeMatchedEventArgs;

/// One of the five merges that a new player is led through. The lessons know nothing of each other: they fall into
/// line because each waits for what the one before leaves on the board, which has the right items on the cells that
/// they name. One that was under way when the game stopped shows again when the board next opens, and one whose two
/// items would no longer merge then ends without showing.
class MergeLesson : public OverlayTutorial {
public:
    using OverlayTutorial::OverlayTutorial;

protected:
    /// Takes the two items and calls ShowMerge, in the frame after the lesson began.
    virtual bool Show() = 0;
    void OnBegin() override;
    Routine ShowOrEnd();
    Ref<Item> ItemAt(Coord coord) const;
    /// Has a lesson that was under way begin again when the board opens.
    void ResumeOnBoard();
    /// Those that the player can move.
    std::vector<Ref<Item>> FreeItems() const;
};

/// As soon as the board opens: the first two pans.
class MergeTutorialStep1 : public MergeLesson {
public:
    using MergeLesson::MergeLesson;

private:
    void Manager_Initialized() override;
    bool Show() override;
    void OnEnd() override;
};

/// After the first merge: its result and the pan beside it.
class MergeTutorialStep2 : public MergeLesson {
public:
    using MergeLesson::MergeLesson;

private:
    void Manager_Initialized() override;
    bool Show() override;
};

/// Begins at the merge whose result would merge with the item on a cell, and leads it there.
class TargetMergeLesson : public MergeLesson {
protected:
    TargetMergeLesson(Wiring wiring, Coord target) : MergeLesson(std::move(wiring)), _target(target) {}

    bool Show() override;
    Ref<Item> Created() const { return _item1; }
    Ref<Item> Target() const { return ItemAt(_target); }

private:
    void Manager_Initialized() override;
    void Mode_Matched(GameMode& mode, const GameModeMatchedEventArgs& args);

    Coord _target;
    Ref<Item> _item1;
};

/// The merge that makes the first producer.
class MergeTutorialStep3 : public TargetMergeLesson {
public:
    explicit MergeTutorialStep3(Wiring wiring) : TargetMergeLesson(std::move(wiring), {3, 5}) {}
};

/// That producer's first two products, or the first pair that it makes.
class MergeTutorialStep4 : public MergeLesson {
public:
    using MergeLesson::MergeLesson;

private:
    void Manager_Initialized() override;
    void OnBegin() override { StartRoutine(ShowWhenLanded()); }
    bool Show() override;
    void OnEnd() override;
    Routine ShowWhenLanded();
    void Follow(Item& item);
    void Producer_Produced(BaseProducerItem& producer, Item& product);

    Ref<Item> _item1;
    Ref<Item> _item2;
};

/// The merge that makes what the first customer wants.
class MergeTutorialStep5 : public TargetMergeLesson {
public:
    explicit MergeTutorialStep5(Wiring wiring) : TargetMergeLesson(std::move(wiring), {3, 6}) {}

private:
    bool Show() override;
};

} // namespace Korvel::Merge

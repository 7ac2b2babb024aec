#pragma once

#include "flow/tutorials/OverlayTutorial.h"

namespace Korvel::Merge {

class BaseProducerItem;

/// One of the five merges that a new player is led through. The lessons know nothing of each other: they fall into
/// line because each counts from the start of the run, and the first board has the right items on the cells that they
/// name. After a restart it may not, and a lesson whose two items would not merge ends without showing.
class MergeLesson : public OverlayTutorial {
public:
    using OverlayTutorial::OverlayTutorial;

protected:
    /// Takes the two items and calls ShowMerge, in the frame after the lesson began.
    virtual bool Show() = 0;
    void OnBegin() override;
    Routine ShowOrEnd();
    Ref<Item> ItemAt(Coord coord) const;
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

/// Begins at the merge that makes the so-manieth item of the run, and leads that item onto a cell.
class CountingMergeLesson : public MergeLesson {
protected:
    CountingMergeLesson(Wiring wiring, int count, Coord target)
        : MergeLesson(std::move(wiring)), _count(count), _target(target) {}

    bool Show() override { return ShowMerge(0, _item1, Target()); }
    Ref<Item> Created() const { return _item1; }
    Ref<Item> Target() const { return ItemAt(_target); }

private:
    void Manager_Initialized() override;
    void Mode_ItemCreated(GameMode&, Item& item);
    void Mode_Matched();

    int _count;
    Coord _target;
    int _createCount = 0;
    Ref<Item> _item1;
};

/// The merge that makes the first producer.
class MergeTutorialStep3 : public CountingMergeLesson {
public:
    explicit MergeTutorialStep3(Wiring wiring) : CountingMergeLesson(std::move(wiring), 2, {3, 5}) {}
};

/// That producer's first two products.
class MergeTutorialStep4 : public MergeLesson {
public:
    using MergeLesson::MergeLesson;

private:
    void Manager_Initialized() override;
    void OnBegin() override { StartRoutine(ShowWhenLanded()); }
    bool Show() override { return ShowMerge(0, _item1, _item2); }
    void OnEnd() override;
    Routine ShowWhenLanded();
    void Mode_ItemCreated(GameMode&, Item& item);
    void Producer_Produced(BaseProducerItem& producer, Item& product);

    int _createCount = 0;
    Ref<Item> _item1;
    Ref<Item> _item2;
};

/// The merge that makes what the first customer wants.
class MergeTutorialStep5 : public CountingMergeLesson {
public:
    explicit MergeTutorialStep5(Wiring wiring) : CountingMergeLesson(std::move(wiring), 6, {3, 6}) {}

private:
    bool Show() override;
};

} // namespace Korvel::Merge

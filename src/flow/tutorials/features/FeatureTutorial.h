#pragma once

#include "flow/tutorials/OverlayTutorial.h"

namespace Korvel::Merge {

class BaseProducerItem;
class InfoBar;
class UIButton;

/// Introduces something on the board the first time that it arrives there, and holds the steps that such tutorials
/// share. Items of the saved board do not count, nor those that arrive while the player is elsewhere, except for one
/// that was under way when the game stopped: that one looks for its item on the board whenever the board has opened.
class FeatureTutorial : public OverlayTutorial {
public:
    using OverlayTutorial::OverlayTutorial;

protected:
    /// Where the card lies during a step about a button of the bar under the board.
    static constexpr Coord BarInfoCell{3, 7};
    /// Where the hand taps such a button, from its middle: low on its right, clear of its label.
    static constexpr Vector2 BarButtonHand{0.3f * WorldUnit, -0.2f * WorldUnit};

    /// Whether the item that has just been added begins the tutorial.
    virtual bool Check(Item& item) = 0;
    void Manager_Initialized() override;
    /// Of one that is resuming, once the board has opened: begins with the first item on it that passes the check.
    virtual void Resume();
    /// Begins with its item, if that is still on the board and still passes the check.
    void OnTurn() override;

    /// The item that began it.
    Item& Target() const { return _item; }
    InfoBar& GetInfoBar() const;
    /// Whether a tap or a drag would reach the item itself, and not a lock or an obstacle.
    static bool IsFree(const Item& item);
    /// Whether the item is a working producer of that chain.
    static bool IsProducer(Item& item, std::string_view id);

    /// A step about an item, which alone can be touched.
    TutorialOverlay& OverlayOn(int keyIndex, Item& item);
    /// The same, and the tutorial ends if the item goes before the step does.
    TutorialOverlay& PrepareOverlay(int keyIndex, Item& item);
    /// The same, with the hand on it.
    void ShowItem(int keyIndex, Item& item);
    /// The same for a producer, which ends the tutorial if it finds no room.
    void ShowProducer(int keyIndex, Item& producer);
    /// A step about a button of the info bar, whose click ends the tutorial, as does the button's absence.
    void ShowBarButton(int keyIndex, UIButton& button, bool hasPointer = true);

    /// Locks the input until the item has landed.
    Routine Landing(Item& item);
    /// Locks it for the moment that the info bar needs to show a selection.
    Routine InfoBarChange();
    /// During this step, with every item that is added.
    void WhenAdded(std::function<void(Item&)> handler);
    /// During this step, when the player selects the item, or taps it while it is selected already.
    void WhenSelected(Item& item, Action handler);
    static void SetDraggable(Item& item, bool isDraggable);

private:
    Ref<Item> _item;
};

/// Introduces two items that belong together, and so also looks at the board whenever that has opened.
class PairTutorial : public FeatureTutorial {
public:
    using FeatureTutorial::FeatureTutorial;

protected:
    /// Sets the two below, if the board has such a pair.
    virtual bool FindPair() = 0;
    /// Once they are at rest, and the hand drags the one onto the other.
    virtual void OnPairShown() = 0;

    Ref<Item> _dragged;
    Ref<Item> _receiver;

private:
    void Manager_Initialized() override;
    bool Check(Item&) final { return FindPair(); }
    void OnTurn() final {
        if (FindPair())
            Begin();
    }
    /// It looks at the board whenever that opens anyway.
    void Resume() final {}
    void OnBegin() final { StartRoutine(ShowPair()); }
    Routine ShowPair();
};

} // namespace Korvel::Merge

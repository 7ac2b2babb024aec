#pragma once

#include <string>
#include <vector>

#include "flow/tutorials/Tutorial.h"

namespace Korvel::Merge {

/// A tutorial that explains its steps on an overlay, one at a time. The overlay goes with the step.
class OverlayTutorial : public Tutorial {
public:
    struct Wiring {
        std::string ID;
        /// Of the mask.
        Vector2 Size{500, 500};
        /// The texts of the steps, in the interface's table.
        std::vector<std::string> Keys;
    };

    explicit OverlayTutorial(Wiring wiring) : Tutorial(wiring.ID), _size(wiring.Size), _keys(std::move(wiring.Keys)) {}

protected:
    /// Replaces the one that shows. Closing it ends the tutorial.
    TutorialOverlay& CreateOverlay(int keyIndex, bool closeable = false);
    Ref<TutorialOverlay> Overlay() const { return _overlay; }
    void RemoveOverlay();
    void EndStep() override;

    /// A whole step: the overlay's mask and the hand are on the button, which alone can be touched.
    TutorialOverlay& ShowButton(int keyIndex, Node& button, Vector2 infoPosition,
                                int overlayOrder = TutorialOrder::RaisedOverlay);
    /// Whether the player could drag the one onto the other, and merge them.
    static bool WouldMerge(const Ref<Item>& item, const Ref<Item>& target);
    /// A whole step: the hand drags one item onto the other. Returns false, and shows nothing, if that would not merge.
    /// The mask is midway between them, and the tutorial ends with any merge or when either item goes.
    bool ShowMerge(int keyIndex, Ref<Item> item, Ref<Item> target);
    /// Sizes the mask to both items' cells and half a cell around them.
    void FitMask(const Item& first, const Item& second);
    /// Has the board's own hint lean these two towards each other during this step.
    void HintAt(Item& item, Item& target);

private:
    Vector2 _size;
    std::vector<std::string> _keys;
    Ref<TutorialOverlay> _overlay;
};

/// The cells on which the card of a lesson lies, out of the way of the customers or of the middle of the board.
constexpr Coord UpperInfoCell{3, 1};
constexpr Coord LowerInfoCell{3, 8};

} // namespace Korvel::Merge

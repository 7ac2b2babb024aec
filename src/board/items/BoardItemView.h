#pragma once

#include "data/catalogues/ItemVisuals.h"
#include "engine/ui/Image.h"
#include "framework/core/BaseUIComponent.h"

namespace Korvel::Merge {

/// The picture of an item.
class BoardItemIcon : public BaseUIComponent {
public:
    Image& Picture() const { return GetNode().Get<Image>(); }
    const Sprite& GetSprite() const { return Picture().GetSprite(); }
    void SetSprite(Sprite sprite) { Picture().SetSprite(std::move(sprite)); }
};

/// The visible parts of an item.
class BoardItemView : public BaseUIComponent {
public:
    struct Wiring {
        /// Holds the icon, and takes the obstacle and the power-up.
        Ref<Node> Container;
        Ref<BoardItemIcon> Icon;
        Ref<BaseUIComponent> MergeActiveParticle;
        Ref<Image> Locked;
        Ref<Node> LastItemIcon;
    };

    explicit BoardItemView(Wiring wiring) : _wiring(wiring) {}

    Node& Container() const { return _wiring.Container; }
    BoardItemIcon& Icon() const { return _wiring.Icon; }
    Image& Locked() const { return _wiring.Locked; }

    void Initialize(const ItemVisualData& entry);
    void UpdateIcon(const ItemVisualData& entry) { Icon().SetSprite(entry.Sprite); }
    void ShowLocked(bool isLocked);
    /// Lights up while letting go would merge.
    void Notice(bool same);
    void IsLastItem(bool value) { _wiring.LastItemIcon->SetActive(value); }

private:
    Wiring _wiring;
};

} // namespace Korvel::Merge

/*
 * Builds the nodes of board items and the manager that pools them. ItemNode and BuildItemView make
 * the root and the view that the item kinds share, and the producer and currency builders use them
 * as well. A builder first makes the node and its view, then adds the item's component with
 * references to those parts. BuildItemManager ties the builders to the keys of the pool.
 */
#include "scenes/board/ItemTemplates.h"

#include "board/items/BoosterItem.h"
#include "board/items/DefaultItem.h"
#include "board/items/ItemManager.h"
#include "engine/animation/Particles.h"
#include "engine/ui/Shine.h"
#include "framework/pool/PoolManager.h"
#include "scenes/board/ProducerTemplates.h"
#include "scenes/theme/Theme.h"
#include "scenes/widgets/Effects.h"

namespace Korvel::Merge {

namespace {

using namespace Theme;

Ref<Component> BuildDefaultItem(Node& parent) {
    Node& node = ItemNode(parent, "DefaultItem");
    return node.Add<DefaultItem>(BuildItemView(node));
}

Ref<Component> BuildBoosterItem(Node& parent) {
    Node& node = ItemNode(parent, "BoosterItem");
    const Ref<BoardItemView> view = BuildItemView(node);
    // The shine sits on the icon's own node and is started at once, so a booster shines from the
    // moment it is built.
    const Ref<Shine> shine = view->Icon().GetNode().Add<Shine>();
    shine->Play();
    return node.Add<BoosterItem>(view, shine);
}

} // namespace

// The node is a square of 130 in a cell 142 wide, which leaves 6 free on either side.
Node& ItemNode(Node& parent, std::string name) {
    return parent.AddChild(std::move(name), Sized(CellSide, CellSide));
}

// The node must not have a view yet, since this adds a new one. Order sets the layers: shadow,
// icon, locked image, crown. Builders that put more into the container later place it over these.
Ref<BoardItemView> BuildItemView(Node& item) {
    Node& view = item.AddChild("View", Placement::Fill());
    Node& container = view.AddChild("Container", Placement::Fill());
    Plate(container, "Shadow", Placement::Centered({84, 22}, {0, -46}), "ui/shadow");
    Node& icon = Icon(container, "Icon", Sized(108, 108))->GetNode();
    const Ref<Image> locked = Icon(container, "Locked", Sized(124, 124));
    Node& crown =
        Icon(container, "LastItemIcon", Placement::At(Anchor::BottomLeft, {26, 24}, {40, 40}), "👑")->GetNode();
    crown.SetActive(false);

    // The glow is a sibling of the container, so whatever is done to the container leaves it
    // alone. At 210 it reaches 40 beyond the item on every side, and it starts inactive like the
    // crown.
    Node& glow = Plate(view, "MergeActiveParticle", Sized(210, 210), "ui/glow", Color::Hex(0xfff3b0, 0.55f));
    glow.Add<Particles>(Effects::Twinkle({150, 150}));
    glow.SetActive(false);

    return view.Add<BoardItemView>({
        .Container = container,
        .Icon = icon.Add<BoardItemIcon>(),
        .MergeActiveParticle = glow.Add<BaseUIComponent>(),
        .Locked = locked,
        .LastItemIcon = crown,
    });
}

Ref<ItemManager> BuildItemManager(Node& parent) {
    Node& node = parent.AddChild("ItemManager", Placement::Fill());
    // The pool is made first because the manager takes it as an argument, and both live on the
    // same node. The keys differ from the node names: "Default" makes a node called "DefaultItem".
    return node.Add<ItemManager>(
        node.Add<PoolManager>({.Items = {
                                   {"Default", 48, BuildDefaultItem},
                                   {"Producer", 4, BuildProducerItem},
                                   {"Currency", 4, BuildCurrencyItem},
                                   {"Booster", 2, BuildBoosterItem},
                                   {"ProgressiveProducer", 1, BuildProgressiveProducerItem},
                                   {"DisappearProgressiveProducer", 1, BuildDisappearProgressiveProducerItem},
                               }}));
}

} // namespace Korvel::Merge

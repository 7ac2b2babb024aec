/*
 * Builds the pooled nodes of producers and currencies on top of the common item view.
 * BuildProducerParts adds sparkles, a price badge, a consumer and a cooldown, and returns them as
 * the wiring that the three producer kinds take. A currency needs just the view and sparkles. The
 * parts are built before the item's component is added, because its constructor receives them.
 */
#include "scenes/board/ProducerTemplates.h"

#include "board/currency/CurrencyItem.h"
#include "board/producers/ItemCooldownComponent.h"
#include "board/producers/ProgressiveProducerItem.h"
#include "scenes/board/ItemTemplates.h"
#include "scenes/theme/Theme.h"
#include "scenes/widgets/Effects.h"
#include "widgets/tweeners/Tweeners.h"

namespace Korvel::Merge {

namespace {

using namespace Theme;

Ref<Node> BuildSparkles(Node& parent, std::string name) {
    // The changes touch this copy of the effect and leave other users of Twinkle as they are.
    Particles::Wiring twinkle = Effects::Twinkle({96, 96});
    twinkle.Emitters.front().Rate = 2.5f;
    twinkle.Emitters.front().Size = {22, 42};
    const Ref<Node> node = parent.AddChild(std::move(name), Placement::Fill());
    node->Add<Particles>(std::move(twinkle));
    return node;
}

// The badge and the sparkles go into the view's container and move with it, whereas the consumer
// and the cooldown sit on the item's own node.
BaseProducerItem::Wiring BuildProducerParts(Node& item) {
    const Ref<BoardItemView> view = BuildItemView(item);
    const Ref<Node> sparkles = BuildSparkles(view->Container(), "Particle");
    // The badge covers the corner from 2 to 52 inside both edges. An obstacle's countdown spans 1
    // to 57 there, so the two would overlap if shown together.
    Node& badge = view->Container().AddChild("Badge", Placement::At(Anchor::BottomRight, {-27, 27}, {50, 50}));
    const Ref<Node> plate = Plate(badge, "Plate", Placement::Fill(), "board/price");
    // The badge fades between 1 and 0.8 for as long as it runs, 0.9 seconds each way.
    const Tweener::TweenSettings breathing{
        .Duration = 0.9f, .Ease = Ease::InOutSine, .Loop = Tween::Endless, .LoopType = LoopType::Yoyo};

    // Badge and plate are separate nodes, so the fade works on the outer one while the consumer
    // can handle the plate by itself.
    const Ref<ConsumerComponent> consumer = item.Add<ConsumerComponent>({
        .Badge = badge.Add<Tweener::FadeTweener>(1.0f, 0.8f, breathing),
        .Plate = plate,
        .Icon = Icon(plate, "Icon", Placement::Centered({30, 30}, {0, 1})),
        .Particle = sparkles,
    });
    return {view, consumer, item.Add<ItemCooldownComponent>()};
}

} // namespace

Ref<Component> BuildProducerItem(Node& parent) {
    Node& node = ItemNode(parent, "ProducerItem");
    return node.Add<ProducerItem>(BuildProducerParts(node));
}

Ref<Component> BuildProgressiveProducerItem(Node& parent) {
    Node& node = ItemNode(parent, "ProgressiveProducerItem");
    // The parts are kept in a variable because the second icon has to go into the same container
    // before the component is made.
    const BaseProducerItem::Wiring parts = BuildProducerParts(node);
    // The producer sets the icon's height itself, so a holder gives it its place.
    Node& holder = parts.View->Container().AddChild("Upper", Placement::At(Anchor::TopLeft, {38, -38}, {76, 76}));
    Node& upperIcon = Icon(holder, "UpperIcon", Placement::Fill())->GetNode();
    return node.Add<ProgressiveProducerItem>(parts, upperIcon.Add<BoardItemIcon>());
}

Ref<Component> BuildDisappearProgressiveProducerItem(Node& parent) {
    Node& node = ItemNode(parent, "DisappearProgressiveProducerItem");
    return node.Add<DisappearProgressiveProducerItem>(BuildProducerParts(node));
}

Ref<Component> BuildCurrencyItem(Node& parent) {
    Node& node = ItemNode(parent, "CurrencyItem");
    const Ref<BoardItemView> view = BuildItemView(node);
    // The sparkles are handed to the item under another node name, and there is no badge here
    // since a currency has no consumer.
    return node.Add<CurrencyItem>(view, BuildSparkles(view->Container(), "LastItemParticle"));
}

} // namespace Korvel::Merge

/*
 * Builds the overlays that obstacles and power-ups lay over an item, and the two managers that
 * create them. Builders start from Overlay, which fills the parent and lets the pointer through,
 * add their images and labels, and finish with the component that works them. The managers get
 * tables from a type to its builder, so nothing is built until a manager calls one.
 */
#include "scenes/board/ObstacleTemplates.h"

#include "board/obstacles/Boosters.h"
#include "board/powerups/PowerUpManager.h"
#include "scenes/widgets/Effects.h"
#include "scenes/widgets/Indicators.h"
#include "widgets/effects/ThemedComponents.h"
#include "widgets/tweeners/Tweeners.h"

namespace Korvel::Merge {

namespace {

using namespace Theme;

/// Taps and drags go through it to the item.
Node& Overlay(Node& parent, std::string name) {
    Node& node = parent.AddChild(std::move(name), Placement::Fill());
    node.SetReceivesPointer(false);
    return node;
}

// The cover stays 3 inside the item's edges. The disabled and the level obstacle share it.
Ref<Image> CoverImage(Node& cover) {
    return Icon(cover, "DisableImage", Placement::Fill(Insets::All(3)));
}

/// It takes the place of the price badge, which is hidden meanwhile.
Ref<CronometerComponent> Countdown(Node& obstacle) {
    // The clock's centre is 29 from both edges and its radius is 28, so it keeps 1 clear of the
    // corner.
    return CountdownClock(obstacle, "Cronometer", Placement::At(Anchor::BottomRight, {-29, 29}, {56, 56}));
}

Ref<Obstacle> BuildDisabledItemObstacle(Node& parent) {
    Node& node = Overlay(parent, "DisabledItemObstacle");
    return node.Add<DisabledItemObstacle>(CoverImage(node));
}

Ref<Obstacle> BuildLevelItemObstacle(Node& parent) {
    Node& node = Overlay(parent, "LevelItemObstacle");
    const Ref<Image> cover = CoverImage(node);
    // The star is added after the cover and before the number, so it lies between them. The label
    // starts empty, and its component gets the reference to it.
    Icon(node, "Star", Placement::Centered({96, 96}, {0, 4}), "⭐");
    const Ref<Text> level = Label(node, "Level", Placement::Centered({64, 50}, {0, -1}), {}, OneLine(Outlined(36)));
    level->GetNode().Add<TemplatePrepareTextColor>(ViewColorType::ItemObstacle);
    return node.Add<LevelItemObstacle>(cover, level);
}

Ref<Obstacle> BuildCooldownObstacle(Node& parent) {
    Node& node = Overlay(parent, "CooldownObstacle");
    return node.Add<CooldownObstacle>(Countdown(node));
}

Ref<Obstacle> BuildLockedObstacle(Node& parent) {
    Node& node = Overlay(parent, "LockedObstacle");
    // The padlock is made before the clock, so the clock lies on top where the two meet.
    Node& padlock = Icon(node, "Padlock", Placement::Centered({50, 56}, {0, -18}), "board/padlock")->GetNode();
    return node.Add<LockedObstacle>(Countdown(node), padlock);
}

Ref<Obstacle> BuildBubbleObstacle(Node& parent) {
    Node& node = Overlay(parent, "BubbleObstacle");
    // Icon, film and glints hang under one node, so the obstacle can animate the whole bubble
    // through it while its own root stays put.
    Node& anim = node.AddChild("Anim", Placement::Fill());
    const Ref<Image> icon = Icon(anim, "Icon", Sized(86, 86));
    Icon(anim, "Film", Sized(132, 132), "board/bubble");
    // This is a copy of the wiring, so the lower rate applies to this bubble alone. The call to
    // front() relies on the effect having at least one emitter.
    Particles::Wiring glints = Effects::Twinkle({100, 100});
    glints.Emitters.front().Rate = 1;
    anim.AddChild("Particle", Placement::Fill())->Add<Particles>(std::move(glints));
    return node.Add<BubbleObstacle>({.Icon = icon, .Anim = anim});
}

Ref<Obstacle> BuildItemObstacle(Node& parent) {
    Node& node = Overlay(parent, "ItemObstacle");
    Node& sign = Plate(node, "Sign", Placement::At(Anchor::TopRight, {-36, -36}, {72, 72}), "board/sign");
    // The sign fades from 1 to 0.4 and back without end, with half a second for each way.
    const Tweener::TweenSettings pulse{
        .Duration = 0.5f, .Ease = Ease::InOutSine, .Loop = Tween::Endless, .LoopType = LoopType::Yoyo};
    return node.Add<ItemObstacle>({
        .Icon = Icon(sign, "Icon", Placement::Centered({50, 50}, {0, 1})),
        .FadeTweener = sign.Add<Tweener::FadeTweener>(1.0f, 0.4f, pulse),
    });
}

Ref<PowerUp> BuildExtendedUsagePowerUp(Node& parent) {
    Node& node = Overlay(parent, "ExtendedUsagePowerUp");
    // The tag is 70 by 38 with its centre 38 from the right and 22 from the top, which keeps it 3
    // inside both edges.
    Node& tag = Plate(node, "Tag", Placement::At(Anchor::TopRight, {-38, -22}, {70, 38}), "ui/capsule", Purple);
    return node.Add<ExtendedUsagePowerUp>(
        Label(tag, "CountText", Placement::Fill({4, 0, 4, 0}), {}, OneLine(Body(28, White))));
}

} // namespace

// A new kind of obstacle needs a builder and a row in this table, as the type is what leads to the
// builder. The builders return the base type so that they all fit the table.
void BuildObstacleManager(Node& parent) {
    parent.AddChild("ObstacleManager")
        ->Add<ObstacleManager>(ObstacleManager::TemplateTable{
            {ObstacleType::Disabled, BuildDisabledItemObstacle},
            {ObstacleType::Level, BuildLevelItemObstacle},
            {ObstacleType::Cooldown, BuildCooldownObstacle},
            {ObstacleType::Locked, BuildLockedObstacle},
            {ObstacleType::Bubble, BuildBubbleObstacle},
            {ObstacleType::Item, BuildItemObstacle},
        });
}

// Neither this nor the obstacle manager is returned, so callers get no handle to them from here.
void BuildPowerUpManager(Node& parent) {
    parent.AddChild("PowerUpManager")
        ->Add<PowerUpManager>(PowerUpManager::TemplateTable{{PowerUpType::ExtendedUsage, BuildExtendedUsagePowerUp}});
}

} // namespace Korvel::Merge

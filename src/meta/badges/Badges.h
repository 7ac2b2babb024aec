#pragma once

#include "framework/core/BaseUIComponent.h"
#include "framework/transitions/ITransition.h"
#include "meta/badges/BadgeCommands.h"

namespace Korvel::Merge {

/// A marker that asks for the player's attention while a condition holds. It has to stay active while it is hidden.
class Badge : public BaseUIComponent {
public:
    /// After every evaluation, whatever its result.
    Event<Badge&> Updated;

    explicit Badge(Ref<ITransition> transition) : _transition(transition) {}

    bool Visibility() const { return _visibility; }

protected:
    void OnStart() override;
    void Execute();
    virtual void OnUpdated() { Updated.Raise(*this); }
    virtual bool Predicate() = 0;

private:
    Ref<ITransition> _transition;
    bool _visibility = false;
};

/// A badge that shows while any of its commands holds, and follows their changes.
class NewBadge : public Badge {
public:
    using Badge::Badge;

protected:
    virtual std::vector<Ref<BadgeCommand>> GetCommands() const = 0;

private:
    void OnStart() override;
    void OnDestroy() override;
    bool Predicate() override;

    std::vector<Ref<BadgeCommand>> _commands;
};

template <class... Commands>
class BadgeOf : public NewBadge {
public:
    using NewBadge::NewBadge;

private:
    std::vector<Ref<BadgeCommand>> GetCommands() const override { return {BadgeCommandFactory::Get<Commands>()...}; }
};

using DailySpecialsBadge = BadgeOf<DailySpecialsBadgeCommand>;
using EarnedItemsBadge = BadgeOf<EarnedItemsBadgeCommand>;
using InboxBadge = BadgeOf<InboxBadgeCommand>;
using MapQuestBadge = BadgeOf<MapQuestBadgeCommand>;
using ProfileBadge = BadgeOf<ProfileBadgeCommand>;
using BoardBackButtonBadge = BadgeOf<InboxBadgeCommand, MapQuestBadgeCommand>;

} // namespace Korvel::Merge

/*
 * Evaluates the conditions behind the badges and tells listeners when one has been evaluated
 * again. Listen subscribes a command to the records in its Sources; a message from one of them
 * arrives in ExecutesOn, which calls Execute(true), and that stores the Predicate's result and
 * raises Executed. A badge that only wants the current answer calls Execute(false) and then reads
 * Visibility. The factory hands out one shared command per class.
 */
#include "meta/badges/BadgeCommands.h"

#include "data/config/DataService.h"
#include "data/counters/CurrencyData.h"
#include "data/counters/StatisticsData.h"
#include "data/counters/ToolsData.h"
#include "data/maps/MapData.h"
#include "data/player/PlayerData.h"
#include "data/prices/Consumer.h"
#include "engine/core/Statics.h"
#include "ui/player/profile/DisplayNameRules.h"

namespace Korvel::Merge {

namespace {

constexpr int ProfileLevel = 4;

Static<std::map<std::type_index, std::unique_ptr<BadgeCommand>>> storage;

// An index outside the list and a quest without a Consumer both count as not payable. With two
// quests, open indexes 1 and 2 lead to a look at quest 1 only.
bool CanPayAny(const std::vector<std::shared_ptr<QuestData>>& quests, const std::vector<int>& open) {
    return std::ranges::any_of(open, [&](int index) {
        return index >= 0 && index < std::ssize(quests) && quests[index]->Consumer && quests[index]->Consumer->IsActive();
    });
}

} // namespace

void BadgeCommand::Execute(bool announce) {
    // Stored before the event is raised, so that a subscriber who asks for Visibility gets the new
    // value.
    _visibility = Predicate();
    if (announce)
        OnExecuted();
}

void BadgeCommand::Listen() {
    // The factory calls Listen on every Get, and the flag keeps a command shared by several badges
    // from subscribing twice.
    if (std::exchange(_isListening, true))
        return;
    for (ISubscription* source : Sources())
        source->Subscribe(this);
}

void BadgeCommand::Destruct() {
    if (!std::exchange(_isListening, false))
        return;
    for (ISubscription* source : Sources())
        source->Unsubscribe(this);
}

bool DailySpecialsBadgeCommand::Predicate() const {
    return std::ranges::any_of(PlayerData::Store().DailySpecials,
                               [](const auto& special) { return special && special->Left > 0; });
}

std::vector<ISubscription*> DailySpecialsBadgeCommand::Sources() const {
    return {&PlayerData::Store()};
}

bool EarnedItemsBadgeCommand::Predicate() const {
    return !PlayerData::EarnedItems().Items().empty();
}

std::vector<ISubscription*> EarnedItemsBadgeCommand::Sources() const {
    return {&PlayerData::EarnedItems()};
}

bool InboxBadgeCommand::Predicate() const {
    return PlayerData::Messages().NonInteractionCount() > 0;
}

std::vector<ISubscription*> InboxBadgeCommand::Sources() const {
    return {&PlayerData::Messages()};
}

bool MapQuestBadgeCommand::Predicate() const {
    const auto maps = DataService::Current().GetMaps();
    const MapPlayerData& progress = PlayerData::Map();
    // An index equal to the number of maps is out of range too: with three maps, index 3 shows no
    // badge.
    if (progress.MapIndex() < 0 || progress.MapIndex() >= std::ssize(*maps))
        return false;
    const MapData& map = *maps->at(progress.MapIndex());
    return CanPayAny(map.Quests, progress.GetIndexes()) || CanPayAny(map.ExtraQuests, progress.GetExtraIndexes());
}

std::vector<ISubscription*> MapQuestBadgeCommand::Sources() const {
    std::vector<ISubscription*> sources{&PlayerData::Currencies().Money, &PlayerData::Map()};
    // The tool names come from the data service, so without it the list holds just the money and
    // the map.
    if (!DataService::IsInitialized())
        return sources;
    for (const std::string& name : DataService::Current().GetNames("Tools").value_or(std::vector<std::string>())) {
        if (IntValueSubscriber* tool = PlayerData::Tools().GetTool(name))
            sources.push_back(tool);
    }
    return sources;
}

bool ProfileBadgeCommand::Predicate() const {
    // At level 3 the result is false whatever the profile; from level 4 on it depends on whether a
    // profile has been saved.
    return PlayerData::Statistics().Level.Value() >= ProfileLevel && !DisplayNameRules::IsProfileSaved();
}

std::vector<ISubscription*> ProfileBadgeCommand::Sources() const {
    return {&PlayerData::Info().Profile, &PlayerData::Statistics().Level};
}

std::unique_ptr<BadgeCommand>& BadgeCommandFactory::Slot(std::type_index type) {
    // A type asked for the first time gets an empty pointer here, which Get then fills through the
    // returned reference.
    return (*storage)[type];
}

} // namespace Korvel::Merge

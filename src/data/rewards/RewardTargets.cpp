/*
 * Keeps the flight targets in statics shared by the whole game, where a later call replaces an
 * earlier target.
 */
#include "data/rewards/RewardTargets.h"

#include <map>

#include "engine/core/Statics.h"
#include "engine/scene/Node.h"

namespace Korvel::Merge {

namespace {

Static<std::map<RewardType, Ref<ICollector>>> collectors;
Static<Ref<Node>> itemTarget;

} // namespace

void RewardTargets::SetCollector(RewardType type, Ref<ICollector> collector) {
    (*collectors)[type] = collector;
}

Ref<ICollector> RewardTargets::GetCollector(RewardType type) {
    // Looking up a type that has no collector adds an empty entry and returns an empty Ref.
    return (*collectors)[type];
}

void RewardTargets::SetItemTarget(Ref<Node> target) {
    *itemTarget = target;
}

Ref<Node> RewardTargets::GetItemTarget() {
    return *itemTarget;
}

} // namespace Korvel::Merge

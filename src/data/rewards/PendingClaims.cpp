/*
 * Keeps a stored list of claims from before they are sent until they are settled. Add writes a
 * claim and hands out its number, and Remove deletes it once its answer is dealt with. For claims
 * that were cut short, Judge asks the caller what became of them, and PayOwed then executes the
 * rewards of those marked as owed.
 */
#include "data/rewards/PendingClaims.h"

#include <fmt/format.h>

#include "data/rewards/Reward.h"
#include "engine/storage/Preferences.h"
#include "framework/cache/CacheSystem.h"
#include "framework/core/Debugger.h"
#include "framework/serialization/EnumName.h"
#include "framework/serialization/FieldTable.h"

namespace Korvel::Merge {

namespace {

/// The stored claims, if there are any that can be read. Those that cannot are dropped: they must not stop the start.
std::shared_ptr<PendingClaimsData> Stored() {
    if (!CacheSystem::HasData<PendingClaimsData>())
        return nullptr;
    try {
        return CacheSystem::Read<PendingClaimsData>();
    } catch (const std::exception& error) {
        Debugger::LogWarning(fmt::format("The claims on their way cannot be read, and are dropped: {}", error.what()));
        // Deleted as well, so that the next call finds nothing instead of failing on the same
        // data.
        CacheSystem::Delete<PendingClaimsData>();
        return nullptr;
    }
}

void Store(const PendingClaimsData& claims) {
    // An empty list is deleted, so HasData is false again and Stored gives null.
    if (claims.Items().empty())
        CacheSystem::Delete<PendingClaimsData>();
    else
        CacheSystem::Save(claims);
}

} // namespace

const FieldTable& PendingClaim::Fields() const {
    // IsInFlight is left out, so a claim loaded from disk starts with false and can be judged.
    static const FieldTable table{
        {"Number", &PendingClaim::Number}, {"Kind", &PendingClaim::Kind},       {"IsOwed", &PendingClaim::IsOwed},
        {"Keys", &PendingClaim::Keys},     {"Rewards", &PendingClaim::Rewards},
    };
    return table;
}

const FieldTable& PendingClaimsData::Fields() const {
    static const FieldTable table{{"Items", &PendingClaimsData::_items}};
    return table;
}

int PendingClaims::Add(ClaimKind kind, std::vector<std::string> keys, std::vector<std::shared_ptr<Reward>> rewards) {
    std::shared_ptr<PendingClaimsData> claims = Stored();
    if (!claims)
        claims = CacheSystem::Read<PendingClaimsData>();
    // One above the highest number in the list: 2 and 5 give 6, an empty list gives 1.
    int number = 1;
    for (const PendingClaim& claim : claims->_items)
        number = std::max(number, claim.Number + 1);

    PendingClaim& claim = claims->_items.emplace_back();
    claim.Number = number;
    claim.Kind = kind;
    claim.Keys = std::move(keys);
    claim.IsInFlight = true;
    for (const auto& reward : rewards) {
        // A clone, so the stored claim does not depend on the caller's reward object.
        if (reward)
            claim.Rewards.push_back(reward->Clone());
    }
    Store(*claims);
    // On the disk before the request leaves, together with whatever the claim has marked as paid.
    Preferences::Commit();
    return number;
}

void PendingClaims::Remove(int number) {
    const auto claims = Stored();
    if (!claims)
        return;
    if (std::erase_if(claims->_items, [number](const PendingClaim& claim) { return claim.Number == number; }))
        Store(*claims);
}

void PendingClaims::Judge(ClaimKind kind, const Verdict& isDone) {
    const auto claims = Stored();
    if (!claims)
        return;
    bool isChanged = false;
    for (auto claim = claims->_items.begin(); claim != claims->_items.end();) {
        // Claims that are of another kind, already owed or in flight get an empty verdict without
        // a call to isDone, and stay as they are.
        const std::optional<bool> isCarriedOut =
            claim->Kind == kind && !claim->IsOwed && !claim->IsInFlight ? isDone(*claim) : std::optional<bool>();
        if (isCarriedOut)
            Debugger::LogWarning(fmt::format("A claim of {} was cut short, and the backend has {}", EnumName(kind),
                                             *isCarriedOut ? "carried it out" : "not carried it out"));
        isChanged |= isCarriedOut.has_value();
        // True for a verdict of false but not for an empty one: a claim that cannot be told yet is
        // kept for a later call.
        if (isCarriedOut == false) {
            claim = claims->_items.erase(claim);
            continue;
        }
        claim->IsOwed |= isCarriedOut.value_or(false);
        ++claim;
    }
    if (isChanged)
        Store(*claims);
}

void PendingClaims::PayOwed() {
    const auto claims = Stored();
    if (!claims)
        return;
    // Pays inside the predicate, which erase_if calls exactly once for each claim. The kind is not
    // looked at, so owed claims of all kinds are paid.
    const auto pay = [](const PendingClaim& claim) {
        if (!claim.IsOwed)
            return false;
        for (const auto& reward : claim.Rewards) {
            if (reward)
                reward->Execute(true);
        }
        return true;
    };
    if (std::erase_if(claims->_items, pay))
        Store(*claims);
}

} // namespace Korvel::Merge

#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/cache/IPrefsData.h"
#include "framework/serialization/Record.h"

namespace Korvel::Merge {

class Reward;

/// What a claim asks for: messages of the inbox, the tiers of an event, or a product of the store.
enum class ClaimKind { Messages, EventTiers, Purchase };

/// One claim that has been sent, with what it pays.
struct PendingClaim : Record {
    const FieldTable& Fields() const override;

    int Number = 0;
    ClaimKind Kind = ClaimKind::Messages;
    /// The backend is known to have carried it out, and the player is owed its rewards.
    bool IsOwed = false;
    /// What it is for: the messages' identifiers; the event's name, its run and the tiers; the product.
    std::vector<std::string> Keys;
    std::vector<std::shared_ptr<Reward>> Rewards;
    /// Sent in this run, whose answer is still to come. Not stored: at the next start no claim is on its way.
    bool IsInFlight = false;
};

/// The claims on their way. Each is on the disk before it is sent, and is forgotten in the frame in which its answer
/// pays it, so that a claim that a kill cuts short is still here at the next start, which pays it if the backend has
/// carried it out.
class PendingClaimsData : public Record, public IPrefsData {
public:
    static constexpr char StorageKey[] = "KorvelMergePendingClaimsData";

    const std::vector<PendingClaim>& Items() const { return _items; }

    void OnReaded() override {}
    void Reset() override { _items.clear(); }
    const FieldTable& Fields() const override;

private:
    friend struct PendingClaims;

    std::vector<PendingClaim> _items;
};

struct PendingClaims {
    /// Whether the backend has carried a claim out; nothing while that cannot be told yet.
    using Verdict = std::function<std::optional<bool>(const PendingClaim&)>;

    /// Stores the claim and commits the store, and gives the number by which its answer settles it.
    static int Add(ClaimKind kind, std::vector<std::string> keys, std::vector<std::shared_ptr<Reward>> rewards);
    /// The answer has come, and has been paid if it was a success.
    static void Remove(int number);
    /// Marks as owed each claim of the kind that the backend has carried out, and forgets those that it has not. A
    /// claim whose answer is still to come in this run is left to its answer.
    static void Judge(ClaimKind kind, const Verdict& isDone);
    /// Pays what is owed, once.
    static void PayOwed();
    static void Settle(ClaimKind kind, const Verdict& isDone) {
        Judge(kind, isDone);
        PayOwed();
    }
};

} // namespace Korvel::Merge

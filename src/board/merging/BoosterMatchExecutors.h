#pragma once

#include "board/merging/MatchExecutor.h"

namespace Korvel::Merge {

/// Raises any ordinary item by a level.
class JokerMatchExecutor : public DefaultMatchExecutor {
public:
    bool IsSame(Item& joker, Item& other) const override;

private:
    void PlayAudio(int) const override { MatchExecutor::PlayAudio(AudioType::ItemBooster, 0); }
};

/// Cuts an item into two of the level below.
class SplitterMatchExecutor : public MatchExecutor {
public:
    bool IsSame(Item& splitter, Item& other) const override;
    Items Execute(Item& splitter, Item& other) override;
};

/// The two different halves of a splitter join into a whole one.
class SplitterPieceMatchExecutor : public MatchExecutor {
public:
    bool IsSame(Item& piece, Item& other) const override;
    Items Execute(Item& piece, Item& other) override;
};

/// A card gives a producer some uses that cost it no limit and no cooldown. Equal cards merge like any items.
class CardBoosterMatchExecutor : public DefaultMatchExecutor {
public:
    explicit CardBoosterMatchExecutor(int count) : _count(count) {}

    int Count() const { return _count; }
    bool IsSame(Item& card, Item& other) const override;
    Items Execute(Item& card, Item& other) override;

protected:
    virtual bool IsSameForExtendedUsage(Item& card, Item& other) const;

private:
    void AddPowerUp(Item& item, int previousCount) const;

    int _count;
};

class ProducerCardMatchExecutor : public CardBoosterMatchExecutor {
public:
    using CardBoosterMatchExecutor::CardBoosterMatchExecutor;

private:
    bool IsSameForExtendedUsage(Item& card, Item& other) const override;
};

class CrateCardMatchExecutor : public CardBoosterMatchExecutor {
public:
    using CardBoosterMatchExecutor::CardBoosterMatchExecutor;

private:
    bool IsSameForExtendedUsage(Item& card, Item& other) const override;
};

} // namespace Korvel::Merge

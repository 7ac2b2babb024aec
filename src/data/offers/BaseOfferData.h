#pragma once

#include <optional>
#include <utility>

#include "data/offers/OfferData.h"
#include "framework/cache/IPrefsData.h"
#include "framework/json/JsonData.h"
#include "framework/time/DateTime.h"

namespace Korvel::Merge {

/// The player's offer of one kind. It is filled from the store, and lasts until that day of the game clock ends.
class BaseOfferData : public OfferData, public IPrefsData {
public:
    virtual std::string GetOfferName() const = 0;
    /// The first product of this kind in the "Stores" table, and its entry.
    std::optional<std::pair<std::string, JsonData>> GetData() const;

    /// Refills the offer if its day is over. Without a store entry that says how many are left, it is switched off.
    void Initialize();
    bool IsAvailable() const { return Enabled && Left() > 0; }
    float GetRemainingSeconds() const;
    /// Midnight after the offer was made, when it stops being sold; long past for an offer never made.
    DateTime GetEndTime() const;

    /// Whether the offer has been proposed, so that its button may show.
    bool Activated() const { return _activated; }
    /// These two save.
    void SetActivated(bool activated);
    void SetLeft(int left) override;

    /// Whether to propose the offer on this occasion. A shortage counts the occasion as used at once.
    virtual bool IsShowed() = 0;
    /// Its popup has shown.
    virtual void OnShowed() {}

    void Save() const;
    void OnReaded() override {}
    void Reset() override {}
    void Validate() const override;
    const FieldTable& Fields() const override;

    /// When it was last filled; empty before the first time.
    std::string CreatedTime;
    std::string Product;

protected:
    virtual void OnInitialized() { _showed = true; }

    bool _activated = false;
    bool _showed = false;
};

/// Proposed at start-up, once for each filling: until the player has seen it, every start-up proposes it again.
class LoggedInOfferData : public BaseOfferData {
public:
    static constexpr char StorageKey[] = "KorvelMergeLoggedInOfferData";

    std::string GetOfferName() const override { return "LoggedIn"; }
    bool IsShowed() override { return _showed; }
    void OnShowed() override;

private:
    void OnInitialized() override { _activated = _showed = true; }
};

/// Proposed when the player runs out of something: on the first occasion, and then on every second one.
class ShortageOfferData : public BaseOfferData {
public:
    bool IsShowed() override;
};

class OutOfEnergyOfferData : public ShortageOfferData {
public:
    static constexpr char StorageKey[] = "KorvelMergeOutOfEnergyOfferData";

    std::string GetOfferName() const override { return "OutOfEnergy"; }
};

class OutOfDiamondOfferData : public ShortageOfferData {
public:
    static constexpr char StorageKey[] = "KorvelMergeOutOfDiamondOfferData";

    std::string GetOfferName() const override { return "OutOfDiamond"; }
};

} // namespace Korvel::Merge

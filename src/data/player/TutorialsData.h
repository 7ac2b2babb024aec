#pragma once

#include <map>
#include <string>
#include <vector>

#include "framework/cache/IPrefsData.h"
#include "framework/serialization/Record.h"

namespace Korvel::Merge {

/// The tutorials that the player has had, in order, and of those the ones that were under way when the game last
/// stopped, with the step that each had reached, which only this device knows of.
class TutorialsData : public Record, public IPrefsData {
public:
    static constexpr char StorageKey[] = "KorvelMergeTutorialsData";

    const std::vector<std::string>& Items() const { return _items; }
    void Initialize(std::vector<std::string> items);
    bool Contains(std::string_view id) const;
    /// Also under way.
    void Add(std::string id);

    const std::vector<std::string>& Underway() const { return _underway; }
    bool IsUnderway(std::string_view id) const;
    /// Of one under way; 0 until it records another.
    int StepOf(std::string_view id) const;
    void SetStep(std::string_view id, int step);
    void SetFinished(std::string_view id);

    /// Forgets what a damaged record or a downloaded list of tutorials leaves over: one under way that the player has
    /// not had, and a step of one not under way or below the first.
    void OnReaded() override;
    void Reset() override {
        _items.clear();
        _underway.clear();
        _steps.clear();
    }
    const FieldTable& Fields() const override;

private:
    std::vector<std::string> _items;
    std::vector<std::string> _underway;
    std::map<std::string, int> _steps;
};

} // namespace Korvel::Merge

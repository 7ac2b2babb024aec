/*
 * Keeps a history of tutorials, the ones under way, and their steps. Add enters a tutorial in the
 * first two, SetStep works only while it is under way, and SetFinished takes it out of the last
 * two but leaves the history.
 */
#include "data/player/TutorialsData.h"

#include "framework/cache/CacheSystem.h"
#include "framework/serialization/FieldTable.h"

namespace Korvel::Merge {

void TutorialsData::Initialize(std::vector<std::string> items) {
    _items = std::move(items);
    CacheSystem::Save(*this);
}

bool TutorialsData::Contains(std::string_view id) const {
    return std::ranges::find(_items, id) != _items.end();
}

void TutorialsData::Add(std::string id) {
    // One that was finished earlier passes this test: it goes under way again without a second
    // entry in the history.
    if (IsUnderway(id))
        return;
    _underway.push_back(id);
    if (!Contains(id))
        _items.push_back(std::move(id));
    CacheSystem::Save(*this);
}

bool TutorialsData::IsUnderway(std::string_view id) const {
    return std::ranges::find(_underway, id) != _underway.end();
}

int TutorialsData::StepOf(std::string_view id) const {
    const auto step = _steps.find(std::string(id));
    return step != _steps.end() ? step->second : 0;
}

void TutorialsData::SetStep(std::string_view id, int step) {
    // StepOf gives 0 for a tutorial without a step, so setting 0 on a new one stores and saves
    // nothing.
    if (!IsUnderway(id) || StepOf(id) == step)
        return;
    _steps.insert_or_assign(std::string(id), step);
    CacheSystem::Save(*this);
}

void TutorialsData::SetFinished(std::string_view id) {
    // Erased on its own line, because inside the condition below a successful first erase would
    // skip it.
    const bool hadStep = _steps.erase(std::string(id)) > 0;
    if (std::erase(_underway, id) || hadStep)
        CacheSystem::Save(*this);
}

void TutorialsData::OnReaded() {
    // This must come first: the steps are checked against the list that it has just trimmed.
    std::erase_if(_underway, [this](const std::string& id) { return !Contains(id); });
    std::erase_if(_steps, [this](const auto& step) { return !IsUnderway(step.first) || step.second < 0; });
}

const FieldTable& TutorialsData::Fields() const {
    static const FieldTable table{{"Items", &TutorialsData::_items}, {"Underway", &TutorialsData::_underway},
                                  {"Steps", &TutorialsData::_steps}};
    return table;
}

} // namespace Korvel::Merge

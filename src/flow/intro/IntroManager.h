#pragma once

#include "widgets/Skippable.h"

namespace Korvel::Merge {

/// Plays the steps of the story's opening, once on each device. Skipping ends only the step that is running.
class IntroManager : public BaseComponent {
public:
    /// Raised inside Initialize if the intro has been seen.
    Event<> Completed;

    explicit IntroManager(std::vector<Ref<Skippable>> items) : _items(std::move(items)) {}

    void Initialize();

private:
    void OnCreated() override;
    void Next();

    std::vector<Ref<Skippable>> _items;
    int _currentIndex = -1;
};

} // namespace Korvel::Merge

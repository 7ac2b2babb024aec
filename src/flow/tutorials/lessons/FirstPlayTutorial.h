#pragma once

#include "flow/tutorials/lessons/Lesson.h"

namespace Korvel::Merge {

/// Points at the home screen's Play button until the player opens the board.
class FirstPlayTutorial : public Lesson {
public:
    using Lesson::Lesson;

private:
    void OnInitialize() override;
    void OnBegin() override;
    void OnEnd() override;
    void MapManager_QuestShowCompleted();
};

} // namespace Korvel::Merge

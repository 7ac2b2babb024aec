#pragma once

#include "framework/core/BaseComponent.h"

namespace Korvel::Merge {

/// Hides its node, except in a preview build that has signed in.
class PreviewBuildController : public BaseComponent {
private:
    void OnStart() override;
};

} // namespace Korvel::Merge

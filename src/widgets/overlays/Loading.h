#pragma once

#include "framework/core/BaseUIComponent.h"

namespace Korvel::Engine {
class ShowHide;
}

namespace Korvel::Merge {

/// Covers the screen while the backend is being asked. One Hide ends any number of Shows.
class Loading : public BaseUIComponent {
public:
    explicit Loading(Ref<ShowHide> group) : _group(group) {}

    /// In a scene without an overlay these do nothing.
    static void Show() { ChangeVisibility(true); }
    static void Hide() { ChangeVisibility(false); }

private:
    void OnCreated() override;
    static void ChangeVisibility(bool visible);

    Ref<ShowHide> _group;
};

} // namespace Korvel::Merge

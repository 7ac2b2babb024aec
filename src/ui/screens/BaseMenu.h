#pragma once

#include "engine/scene/Node.h"
#include "framework/core/BaseComponent.h"

namespace Korvel::Merge {

/// A page or a layer of the main screen. It starts out transparent.
class BaseMenu : public BaseComponent {
public:
    /// Without a group it has nothing to fade.
    explicit BaseMenu(Ref<Node> group = nullptr) : _group(group) {}

    virtual void ChangeVisibility(bool visibility) {
        if (_group)
            _group->SetAlpha(visibility ? 1 : 0);
    }

protected:
    /// An override also calls it.
    void OnCreated() override { ChangeVisibility(false); }

private:
    Ref<Node> _group;
};

} // namespace Korvel::Merge

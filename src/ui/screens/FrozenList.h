#pragma once

#include <vector>

#include "widgets/lists/AutoActiveScrollComponent.h"

namespace Korvel::Merge {

/// A long scrolling list whose rows are arranged once, and from then on are only active while they can be seen.
struct FrozenList {
    /// Fixes the rows that lie in the content where they are now.
    void Freeze() const;
    /// Lets the content be filled anew.
    void Thaw() const;

    Ref<Node> Content;
    Ref<AutoActiveScrollComponent> ScrollView;
};

} // namespace Korvel::Merge

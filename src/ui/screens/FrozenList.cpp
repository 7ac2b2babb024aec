/*
 * Switches a list between being laid out and being scrolled with fixed rows.
 */
#include "ui/screens/FrozenList.h"

#include "engine/ui/Fitters.h"
#include "engine/ui/LayoutGroups.h"

namespace Korvel::Merge {

namespace {

void SetArranged(Node& content, bool isArranged) {
    content.Get<ContentFitter>()->SetEnabled(isArranged);
    content.Get<LayoutGroup>()->SetEnabled(isArranged);
}

} // namespace

void FrozenList::Freeze() const {
    // Must come before the layout is switched off, or rows added since the last pass would be
    // fixed in stale places.
    Layout::Rebuild(*Content);
    SetArranged(*Content, false);
    for (const Ref<Node>& row : Content->Children())
        ScrollView->Add(*row);
    ScrollView->Initialize();
}

void FrozenList::Thaw() const {
    ScrollView->Reset();
    SetArranged(*Content, true);
}

} // namespace Korvel::Merge

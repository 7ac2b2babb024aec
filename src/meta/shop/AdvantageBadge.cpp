/*
 * Shows the plate and its text for a key that has a sprite, and hides the plate for one that has
 * none.
 */
#include "meta/shop/AdvantageBadge.h"

#include "engine/scene/Node.h"
#include "widgets/texts/Localization.h"

namespace Korvel::Merge {

void AdvantageBadge::Show(const std::string& advantage) const {
    const bool isKnown = Advantages.contains(advantage);
    Plate->GetNode().SetActive(isKnown);
    if (!isKnown)
        return;
    Plate->SetSprite(Advantages.at(advantage));
    Label->SetText(Localization::GetAdvantage(advantage));
}

} // namespace Korvel::Merge

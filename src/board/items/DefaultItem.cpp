/*
 * Decides whether a plain item may be removed.
 */
#include "board/items/DefaultItem.h"

#include "data/config/DataService.h"
#include "data/producers/ProducerItemData.h"

namespace Korvel::Merge {

bool DefaultItem::IsRemove() const {
    SerializeDataService& tables = DataService::Current();
    bool isProducerChain = tables.GetProducers() && tables.GetProducers()->Contains(ID());
    const auto* levels = isProducerChain && tables.GetDefaults() ? tables.GetDefaults()->Find(ID()) : nullptr;
    if (levels && !levels->empty()) {
        // The last level speaks for the whole chain: with a Limit it no longer counts as a
        // producer chain. If the cast fails, the chain is still kept.
        if (const auto* last = dynamic_cast<const BaseProducerItemData*>(std::prev(levels->end())->second.get()))
            isProducerChain = !last->Limit;
    }
    return !isProducerChain && !tables.ContainsNames("Tools", ID());
}

} // namespace Korvel::Merge

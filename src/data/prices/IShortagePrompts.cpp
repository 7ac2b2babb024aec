/*
 * Keeps the one prompts object of the process and forwards each popup request to it.
 */
#include "data/prices/IShortagePrompts.h"

#include "engine/core/Statics.h"
#include "engine/scene/Component.h"

namespace Korvel::Merge {

namespace {

Static<Ref<IShortagePrompts>> installed;

} // namespace

void ShortagePrompts::Initialize(Ref<IShortagePrompts> prompts) {
    // Null is ignored, so installed prompts can be replaced but not removed.
    if (prompts)
        *installed = prompts;
}

Ref<Component> ShortagePrompts::GetPopup(ConsumerType type, int missingAmount) {
    return *installed ? (*installed)->GetPopup(type, missingAmount) : nullptr;
}

} // namespace Korvel::Merge

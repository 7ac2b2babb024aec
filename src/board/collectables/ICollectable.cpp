/*
 * Dismiss reaches the destructible side of an icon through a dynamic_cast, and the dummy runs both
 * callbacks inside Initialize, before it returns.
 */
#include "board/collectables/ICollectable.h"

#include "framework/core/IDestructible.h"

namespace Korvel::Merge {

void ICollectable::Dismiss() {
    if (auto* destructible = dynamic_cast<IDestructible*>(this))
        destructible->Destruct();
}

void DummyCollectable::Initialize(Vector2, Vector2, Callback completed, Callback initialized) {
    if (initialized)
        initialized(*this);
    if (completed)
        completed(*this);
}

} // namespace Korvel::Merge

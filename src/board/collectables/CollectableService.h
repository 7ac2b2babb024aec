#pragma once

#include <string>

#include "board/collectables/ICollectable.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "framework/utilities/TypeName.h"

namespace Korvel::Merge {

/// A number of icons to be sent from one point of the canvas to another.
struct CollectRequest {
    Vector2 Start;
    Vector2 End;
    /// The pooled template; empty for the one named after the icon's class.
    std::string Name;
    int Count = 1;
    /// Each is called once for every icon, and may be empty. Created is the place to set its picture and delay.
    ICollectable::Callback Completed;
    ICollectable::Callback Created;
    ICollectable::Callback Initialized;
};

/// Spawns flying icons.
class ICollectableService {
public:
    virtual ~ICollectableService() = default;

    /// The caller starts the routine, which ends when the last icon has been created.
    template <class T>
    Routine Collect(CollectRequest request) {
        if (request.Name.empty())
            request.Name = TypeName(typeid(T));
        return OnCollect(std::move(request));
    }

private:
    virtual Routine OnCollect(CollectRequest request) = 0;
};

/// Lets every icon arrive at once, so that rewards apply in a scene where nothing flies.
class DummyCollectableManager final : public ICollectableService, public Object {
    Routine OnCollect(CollectRequest request) override;
};

namespace CollectableService {

ICollectableService& Current();
/// Null is ignored.
void Initialize(Ref<ICollectableService> service);

} // namespace CollectableService
} // namespace Korvel::Merge

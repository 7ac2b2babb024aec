#pragma once

namespace Korvel {

/// Something that is ended explicitly, and knows that it was.
class IDestructible {
public:
    virtual ~IDestructible() = default;

    virtual bool IsDestroyed() const = 0;
    virtual void Destruct() = 0;
};

} // namespace Korvel

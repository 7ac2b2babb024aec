#pragma once

namespace Korvel {

/// A record that CacheSystem keeps between runs. Its class also derives from Record.
class IPrefsData {
public:
    virtual ~IPrefsData() = default;

    /// Runs after every read through the cache, also those served from memory, so it must be safe to repeat.
    virtual void OnReaded() = 0;
    /// Puts a fresh record into its new-player state.
    virtual void Reset() = 0;
    /// Throws for a record that has been read whole but that the game still could not use, such as a date that is no
    /// date. The start-up then sets it aside.
    virtual void Validate() const {}
};

} // namespace Korvel

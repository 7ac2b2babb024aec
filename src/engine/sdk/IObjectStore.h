#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "engine/core/Namespace.h"

namespace Korvel::Engine {

/// A hosted store of users and of objects with named fields. Fields travel as the text of a JSON object, times are
/// milliseconds since 1970, and every answer comes on a later frame, empty if the call failed.
class IObjectStore {
public:
    static constexpr char UserClass[] = "_User";

    struct Connection {
        std::string Server, ApplicationID, ClientKey;
        std::string OperatingSystem, Platform, TimeZone;
        std::string HostName, HostIdentifier, HostShortVersion, HostVersion;
        std::string CacheFolder;
    };

    struct User {
        std::string ObjectID;
        std::int64_t CreatedAt = 0;
        std::string Fields;
    };
    using UserAnswer = std::function<void(const std::optional<User>&)>;

    virtual ~IObjectStore() = default;

    /// Makes the client that all later calls use.
    virtual void Open(const Connection& connection) = 0;
    virtual void SignUp(const std::string& name, const std::string& password, UserAnswer answer) = 0;
    virtual void LogIn(const std::string& name, const std::string& password, UserAnswer answer) = 0;
    /// Answers with the time at which the current login was made.
    virtual void GetLoginSession(std::function<void(std::optional<std::int64_t>)> answer) = 0;

    virtual std::string NewObjectID() = 0;
    /// Makes the object or replaces its fields. The answer may be left out.
    virtual void Save(const std::string& className, const std::string& objectID, const std::string& fields,
                      std::function<void(bool isSaved)> answer) = 0;
};

} // namespace Korvel::Engine

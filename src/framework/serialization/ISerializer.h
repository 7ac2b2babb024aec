#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "framework/serialization/Codec.h"

namespace Korvel::Serialization {

/// Turns records, and lists and maps of them, into text and back.
class ISerializer {
public:
    virtual ~ISerializer() = default;

    template <class T>
    std::string Serialize(const T& value) const {
        return Write(
            [&](Json& json, const JsonSerializerSettings& settings) { Codec<T>::Write(json, value, settings); });
    }

    /// Null for empty text, for "null", and for a record of a family that has no class for its "Type". Throws for text
    /// that is malformed or does not fit.
    template <class T>
    std::shared_ptr<T> Deserialize(std::string_view text) const {
        std::shared_ptr<T> value;
        Read(text, [&](const Json& json) { Codec<std::shared_ptr<T>>::Read(json, value); });
        return value;
    }

    /// The same from a tree that has been parsed already, such as one element of a long list read whole.
    template <class T>
    std::shared_ptr<T> DeserializeTree(const Json& tree) const {
        std::shared_ptr<T> value;
        Codec<std::shared_ptr<T>>::Read(tree, value);
        return value;
    }

    /// Reads into a record that exists already. False, with the record untouched, for empty text and for "null".
    bool Populate(std::string_view text, Record& record) const {
        return Read(text, [&](const Json& json) { Tree::Read(json, record); });
    }

protected:
    virtual std::string Write(const std::function<void(Json&, const JsonSerializerSettings&)>& fill) const = 0;
    /// Hands the parsed text over and answers true, unless it holds nothing.
    virtual bool Read(std::string_view text, const std::function<void(const Json&)>& take) const = 0;
};

} // namespace Korvel::Serialization

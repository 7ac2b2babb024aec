#pragma once

#include <concepts>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>

#include "framework/cache/IDataStorage.h"
#include "framework/cache/IPrefsData.h"
#include "framework/serialization/Record.h"

namespace Korvel {

namespace Serialization {
class ISerializer;
}

/// A record that CacheSystem keeps. Its class gives the key that it is stored under, `static constexpr char
/// StorageKey[]`, which players' saves depend on: it stays as it is when the class is renamed or moved.
template <class T>
concept PrefsRecord = std::derived_from<T, IPrefsData> && std::derived_from<T, Record> && requires {
    { T::StorageKey } -> std::convertible_to<std::string_view>;
};

/// The player's records: one JSON document for each class of record, read once in a run and shared from then on.
class CacheSystem {
public:
    /// Leaves the cached records as they are.
    static void Initialize(std::shared_ptr<Serialization::ISerializer> serializer,
                           std::shared_ptr<IDataStorage> storage);
    static bool IsInitialized();
    static Serialization::ISerializer& Serializer();
    static IDataStorage& DataStorage();

    /// The one record of its class; with nothing stored, a reset one, which is saved at once. Throws for a malformed
    /// document. If the storage itself fails, a reset record stands in, and nothing is saved over the stored one.
    template <PrefsRecord T>
    static std::shared_ptr<T> Read() {
        return std::static_pointer_cast<T>(Read(Register<T>(), Create<T>));
    }

    /// Writes a record under the key of its own class, which must have been used with the cache before unless it is
    /// the static type. Saving and deleting leave the cached object alone.
    static void Save(const Record& data);
    template <PrefsRecord T>
    static void Save(const T& data) {
        Register<T>();
        Save(static_cast<const Record&>(data));
    }
    template <PrefsRecord T>
    static void Save(std::string_view json) {
        Write(Register<T>(), json);
    }
    template <PrefsRecord T>
    static void Delete() {
        Delete(Register<T>());
    }

    /// Drops the cached object, so that the next read loads a new one.
    template <PrefsRecord T>
    static void Forget() {
        Forget(Register<T>());
    }

    /// A reset record, which takes the place of the cached one if there is one. Nothing is written.
    template <PrefsRecord T>
    static std::shared_ptr<T> Reset() {
        return std::static_pointer_cast<T>(Reset(Register<T>(), Create<T>));
    }
    /// Forgets every cached record, so that the next reads load new objects.
    static void Reset();

    /// The key of a class that has been used with the cache.
    static std::string GetKey(std::type_index type);
    template <PrefsRecord T>
    static std::string GetKey() {
        return T::StorageKey;
    }
    template <PrefsRecord T>
    static bool HasData() {
        return DataStorage().HasKey(GetKey<T>());
    }
    /// The stored text; empty if there is none or it cannot be read.
    template <PrefsRecord T>
    static std::string GetJson() {
        return TryGetJson(Register<T>()).value_or("");
    }

private:
    using Factory = std::shared_ptr<IPrefsData> (*)();

    /// Remembers the class's key, for the calls that know the class only by its type.
    template <PrefsRecord T>
    static std::type_index Register() {
        Register(typeid(T), T::StorageKey);
        return typeid(T);
    }
    static void Register(std::type_index type, std::string_view key);

    template <class T>
    static std::shared_ptr<IPrefsData> Create() {
        return std::make_shared<T>();
    }

    static std::shared_ptr<IPrefsData> Read(std::type_index type, Factory create);
    static std::shared_ptr<IPrefsData> Load(std::type_index type, Factory create);
    static std::shared_ptr<IPrefsData> Reset(std::type_index type, Factory create);
    static std::optional<std::string> TryGetJson(std::type_index type);
    static void Write(std::type_index type, std::string_view json);
    static void Delete(std::type_index type);
    static void Forget(std::type_index type);
};

} // namespace Korvel

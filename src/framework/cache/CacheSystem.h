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

template <class T>
concept PrefsRecord = std::derived_from<T, IPrefsData> && std::derived_from<T, Record>;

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
        return std::static_pointer_cast<T>(Read(typeid(T), Create<T>));
    }

    /// Writes a record under the key of its own class. Saving and deleting leave the cached object alone.
    static void Save(const Record& data);
    template <PrefsRecord T>
    static void Save(std::string_view json) {
        Write(typeid(T), json);
    }
    template <PrefsRecord T>
    static void Delete() {
        Delete(typeid(T));
    }

    /// Drops the cached object, so that the next read loads a new one.
    template <PrefsRecord T>
    static void Forget() {
        Forget(typeid(T));
    }

    /// A reset record, which takes the place of the cached one if there is one. Nothing is written.
    template <PrefsRecord T>
    static std::shared_ptr<T> Reset() {
        return std::static_pointer_cast<T>(Reset(typeid(T), Create<T>));
    }
    /// Forgets every cached record, so that the next reads load new objects.
    static void Reset();

    /// The class's name with its namespaces run together. Renaming or moving a class orphans what players have stored.
    static std::string GetKey(std::type_index type);
    template <PrefsRecord T>
    static std::string GetKey() {
        return GetKey(typeid(T));
    }
    template <PrefsRecord T>
    static bool HasData() {
        return DataStorage().HasKey(GetKey<T>());
    }
    /// The stored text; empty if there is none or it cannot be read.
    template <PrefsRecord T>
    static std::string GetJson() {
        return TryGetJson(typeid(T)).value_or("");
    }

private:
    using Factory = std::shared_ptr<IPrefsData> (*)();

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

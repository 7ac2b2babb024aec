/*
 * Keeps one live object per record class and mirrors it as text in a key-value storage. A read
 * registers the class's key, then returns the cached object or has Load fetch, parse and repair
 * one; a save serialises the record and goes through Write. The calls share one static state, and
 * a key has to be registered before a call that knows only the type. A mark in that state holds
 * back writes while a stored text is not fully in memory.
 */
#include "framework/cache/CacheSystem.h"

#include <map>
#include <set>

#include "engine/core/Statics.h"
#include "framework/cache/PlayerPrefsDataStorage.h"
#include "framework/core/Debugger.h"
#include "framework/serialization/FieldTable.h"
#include "framework/serialization/JsonSerializer.h"
#include "framework/utilities/TypeName.h"

namespace Korvel {

namespace {

struct State {
    bool IsInitialized = false;
    std::shared_ptr<Serialization::ISerializer> Serializer = std::make_shared<Serialization::JsonSerializer>();
    std::shared_ptr<IDataStorage> DataStorage = std::make_shared<PlayerPrefsDataStorage>();
    std::map<std::type_index, std::shared_ptr<IPrefsData>> Caches;
    // The keys are views, so the text behind them has to outlive the state, as the static
    // StorageKey arrays do.
    std::map<std::type_index, std::string_view> Keys;
    /// The classes whose stored document is not in memory and so must not be written over.
    std::set<std::type_index> Unread;
};

Static<State> state;

/// Setters save their record, so a record that is half read would otherwise replace the whole one.
class WriteGuard {
public:
    explicit WriteGuard(std::type_index type) : _type(type) { state->Unread.insert(type); }
    ~WriteGuard() { state->Unread.erase(_type); }

private:
    std::type_index _type;
};

bool Populate(Record& record, std::string_view json) {
    // The mark is lifted also when parsing throws. Leaving clears one from an earlier failed read
    // too, since the text has now been obtained.
    const WriteGuard guard(typeid(record));
    return state->Serializer->Populate(json, record);
}

bool RepairDefaults(Record& record) {
    bool anyReplaced = false;
    for (const auto& field : record.Fields()) {
        for (const auto& attribute : field.DefaultValues()) {
            bool replaced = false;
            // Fetched anew for each attribute, so a later one judges what an earlier one has put
            // in.
            const std::any value = attribute->GetDefaultValue(field.Get(record), replaced);
            if (replaced)
                field.Set(record, value);
            anyReplaced |= replaced;
        }
    }
    return anyReplaced;
}

} // namespace

void CacheSystem::Initialize(std::shared_ptr<Serialization::ISerializer> serializer,
                             std::shared_ptr<IDataStorage> storage) {
    state->IsInitialized = true;
    state->Serializer = std::move(serializer);
    state->DataStorage = std::move(storage);
}

bool CacheSystem::IsInitialized() {
    return state->IsInitialized;
}

Serialization::ISerializer& CacheSystem::Serializer() {
    return *state->Serializer;
}

IDataStorage& CacheSystem::DataStorage() {
    return *state->DataStorage;
}

std::string CacheSystem::GetKey(std::type_index type) {
    const auto key = state->Keys.find(type);
    if (key == state->Keys.end())
        throw std::logic_error("The class " + FullTypeName(type) + " has not been stored before");
    return std::string(key->second);
}

void CacheSystem::Register(std::type_index type, std::string_view key) {
    state->Keys.try_emplace(type, key);
}

std::shared_ptr<IPrefsData> CacheSystem::Read(std::type_index type, Factory create) {
    // Nothing is cached until Load returns, so if it throws, the next read tries again.
    if (!state->Caches.contains(type))
        state->Caches.emplace(type, Load(type, create));
    const auto data = state->Caches.at(type);
    data->OnReaded();
    return data;
}

std::shared_ptr<IPrefsData> CacheSystem::Load(std::type_index type, Factory create) {
    const auto json = TryGetJson(type);
    const auto data = create();
    auto& record = dynamic_cast<Record&>(*data);
    if (!json) {
        // Marked before the reset, whose setters could otherwise save over the stored text.
        state->Unread.insert(type);
        data->Reset();
    } else if (!Populate(record, *json)) {
        data->Reset();
        Save(record);
    } else if (RepairDefaults(record)) {
        Save(record);
    }
    return data;
}

std::optional<std::string> CacheSystem::TryGetJson(std::type_index type) {
    const auto key = GetKey(type);
    try {
        // An empty text means that nothing is stored, nullopt that reading failed; only the latter
        // makes Load leave a mark.
        return DataStorage().HasKey(key) ? DataStorage().Read(key) : "";
    } catch (const std::exception&) {
        Debugger::LogWarning("JsonPrefs Error reading data. " + key);
        return std::nullopt;
    }
}

void CacheSystem::Save(const Record& data) {
    Write(typeid(data), Serializer().Serialize(data));
}

void CacheSystem::Write(std::type_index type, std::string_view json) {
    const auto key = GetKey(type);
    // The mark counts only while the key exists: once that is deleted there is nothing to protect,
    // and the write goes through.
    if (state->Unread.contains(type) && DataStorage().HasKey(key))
        return;
    state->Unread.erase(type);
    DataStorage().Write(key, json);
}

void CacheSystem::Delete(std::type_index type) {
    if (const auto key = GetKey(type); DataStorage().HasKey(key))
        DataStorage().Delete(key);
}

std::shared_ptr<IPrefsData> CacheSystem::Reset(std::type_index type, Factory create) {
    const auto data = create();
    data->Reset();
    // Holders of the old object keep it and do not see the new one. With nothing cached, the
    // record is only returned.
    if (const auto cached = state->Caches.find(type); cached != state->Caches.end())
        cached->second = data;
    return data;
}

void CacheSystem::Forget(std::type_index type) {
    state->Caches.erase(type);
}

void CacheSystem::Reset() {
    state->Caches.clear();
}

} // namespace Korvel

#pragma once

#include <map>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/LogHook.h"
#include "engine/scene/Application.h"
#include "engine/scene/Scene.h"
#include "framework/cache/CacheSystem.h"
#include "framework/serialization/JsonSerializer.h"

namespace Korvel {

/// A storage that can be looked into and made to fail.
struct MemoryStorage : IDataStorage {
    std::map<std::string, std::string, std::less<>> Values;
    bool FailsToRead = false;

    std::string Read(std::string_view key) override {
        if (FailsToRead)
            throw std::runtime_error("unreadable");
        return HasKey(key) ? Values.find(key)->second : "";
    }
    void Write(std::string_view key, std::string_view value) override { Values[std::string(key)] = value; }
    void Delete(std::string_view key) override { Values.erase(std::string(key)); }
    void DeleteAll() override { Values.clear(); }
    bool HasKey(std::string_view key) override { return Values.contains(key); }
};

/// A running application with a trace of what happened. An exception that reaches the loop fails the test.
class FrameworkTest : public testing::Test {
protected:
    FrameworkTest() {
        using namespace Serialization;
        CacheSystem::Initialize(std::make_shared<JsonSerializer>(JsonSerializerSettings{.OmitNulls = true}), _storage);
        Log::Received().Subscribe([this](const LogEntry& entry) {
            EXPECT_NE(entry.Type, LogType::Exception) << entry.Message;
            _log.push_back(entry.Message);
        });
    }

    template <class T, class... Arguments>
    static Ref<T> Spawn(Arguments&&... arguments) {
        return Scene::Root().AddChild("Spawned")->Add<T>(std::forward<Arguments>(arguments)...);
    }

    /// A handler that adds a word to the trace.
    Action Note(std::string word) {
        return [this, word] { _trace += word + ' '; };
    }
    std::string TakeTrace() { return std::exchange(_trace, {}); }

    std::string _trace;
    std::vector<std::string> _log;
    std::shared_ptr<MemoryStorage> _storage = std::make_shared<MemoryStorage>();
    Application _app;
};

} // namespace Korvel

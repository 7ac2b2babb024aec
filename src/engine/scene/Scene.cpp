#include "engine/scene/Scene.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/Frame.h"
#include "engine/core/Log.h"
#include "engine/core/Statics.h"

namespace Korvel::Engine {

namespace {

Static<Scene> current;

} // namespace

Scene& Scene::Current() {
    return *current;
}

Scene::Scene() : _root(new Node("Canvas", Placement::Centered(CanvasSize))) {}

void Scene::Register(std::string name, Builder builder) {
    _scenes.push_back({std::move(name), std::move(builder)});
}

void Scene::Load(const std::string& name) {
    const auto found = std::ranges::find(_scenes, name, &Entry::Name);
    if (found == _scenes.end())
        throw std::invalid_argument(fmt::format("There is no scene named \"{}\"", name));
    Load(static_cast<int>(found - _scenes.begin()));
}

void Scene::Load(int index) {
    if (index < 0 || index >= std::ssize(_scenes))
        throw std::out_of_range(fmt::format("There is no scene number {}", index));
    _requestedIndex = index;
}

void Scene::KeepAcrossLoads(Node& node) {
    node.SetParent(*_root);
    _kept.emplace_back(node);
}

void Scene::List(Component& component) {
    if (!std::exchange(component._isListed, true))
        _starting.emplace_back(component);
}

void Scene::RunStarts() {
    // What a start creates is appended, and starts in this same visit.
    for (std::size_t index = 0; index < _starting.size(); ++index) {
        Component* component = _starting[index].Get();
        if (!component)
            continue;
        if (!component->_isRunning) {
            component->_isListed = false;
            continue;
        }
        _updating.emplace_back(component);
        if (!std::exchange(component->_hasStarted, true))
            Guarded("OnStart", [&] { component->OnStart(); });
    }
    _starting.clear();
}

void Scene::RunUpdates() {
    for (const Ref<Component>& component : _updating) {
        if (component && component->_isRunning && component->_hasUpdate)
            Guarded("OnUpdate", [&] { component->OnUpdate(); });
    }
}

void Scene::RunLateUpdates() {
    for (const Ref<Component>& component : _updating) {
        if (component && component->_isRunning && component->_hasLateUpdate)
            Guarded("OnLateUpdate", [&] { component->OnLateUpdate(); });
    }
    std::erase_if(_updating, [](const Ref<Component>& component) {
        if (!component || !(component->_hasUpdate || component->_hasLateUpdate))
            return true;
        component->_isListed = component->_isRunning;
        return !component->_isRunning;
    });
}

void Scene::DestroyDoomed() {
    while (!_doomedNodes.empty() || !_doomedComponents.empty()) {
        for (const Ref<Node>& node : std::exchange(_doomedNodes, {})) {
            if (node)
                node->DestroyNow();
        }
        for (const Ref<Component>& component : std::exchange(_doomedComponents, {})) {
            if (component)
                component->GetNode().Detach(*component);
        }
    }
}

void Scene::LoadRequested() {
    if (!_requestedIndex)
        return;
    _activeIndex = *std::exchange(_requestedIndex, std::nullopt);
    TearDown(false);
    Guarded("loading a scene", [this] { _scenes[_activeIndex].Build(*_root); });
}

void Scene::TearDown(bool everything) {
    // Gathered under one node, the whole scene hears of its end while all its handles still work.
    const std::vector<Ref<Node>> nodes = _root->Children();
    Node& leaving = _root->AddChild("Leaving", Placement::Fill());
    for (const Ref<Node>& node : nodes) {
        if (everything || std::ranges::find(_kept, node) == _kept.end())
            node->SetParent(leaving, Keep::Local);
    }
    leaving.DestroyNow();
    DestroyDoomed();
    Frame::FreeRetired();
}

void Scene::NotifyFocus(bool hasFocus) {
    ForEachRunning("OnApplicationFocus", [=](Component& component) { component.OnApplicationFocus(hasFocus); });
}

void Scene::NotifyPause(bool isPaused) {
    ForEachRunning("OnApplicationPause", [=](Component& component) { component.OnApplicationPause(isPaused); });
}

void Scene::NotifyQuit() {
    ForEachRunning("OnApplicationQuit", [](Component& component) { component.OnApplicationQuit(); });
}

void Scene::ForEachRunning(std::string_view where, const std::function<void(Component&)>& callback) {
    for (Component* component : _root->ComponentsBelow(Inactive::Skip)) {
        if (component->_isRunning)
            Guarded(where, [&] { callback(*component); });
    }
}

} // namespace Korvel::Engine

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

void Scene::RegisterInParts(std::string name, Builder first) {
    _scenes.push_back({std::move(name), std::move(first), true});
}

void Scene::ThenMake(std::function<void()> part) {
    if (!IsMaking())
        throw std::logic_error("Only a scene registered in parts is made in parts");
    _parts.push_back(std::move(part));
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
    // One of a scene that is made in parts joins the root with the rest of it, and wakes in its turn.
    node.SetParent(IsMaking() && node.IsWithin(*_making) ? *_making : *_root);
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
    if (!_requestedIndex) {
        MakeNextPart();
        return;
    }
    _activeIndex = *std::exchange(_requestedIndex, std::nullopt);
    TearDown(false);
    const Entry& entry = _scenes[_activeIndex];
    if (!entry.IsInParts) {
        Guarded("loading a scene", [&] { entry.Build(*_root); });
        return;
    }
    // Held inactive, its components neither run nor start, and the canvas neither draws nor lays it out.
    Node& holder = _root->AddChild("Making", Placement::Fill());
    holder.SetActive(false);
    _making = holder;
    Guarded("loading a scene", [&] { entry.Build(holder); });
    if (_parts.empty())
        PutMadeInPlace();
}

void Scene::MakeNextPart() {
    if (!IsMaking())
        return;
    const std::function<void()> part = std::move(_parts.front());
    _parts.erase(_parts.begin());
    Guarded("loading a scene", part);
    if (_parts.empty())
        PutMadeInPlace();
}

void Scene::Made(Component& component) {
    if (IsMaking() && component.GetNode().IsWithin(*_making))
        _made.emplace_back(component);
}

/// The holder's children move under the root without waking, and then each component in the order of its making, as
/// it would have woken had the root held it from the start.
void Scene::PutMadeInPlace() {
    const Ref<Node> holder = std::exchange(_making, nullptr);
    // In the holder's place, before what a part put under the root itself.
    auto place = _root->_children.begin() + holder->SiblingIndex();
    for (const Ref<Node>& child : holder->Children()) {
        std::unique_ptr<Node> taken = child->TakeFromParent();
        place = std::next(_root->_children.insert(place, std::move(taken)));
        child->_parent = _root.get();
        child->SpreadActive();
        child->InvalidateLayout();
    }
    for (const Ref<Component>& component : std::exchange(_made, {})) {
        if (component)
            component->RefreshRunning();
    }
    holder->DestroyNow();
    _root->RequestRedraw();
}

void Scene::TearDown(bool everything) {
    // A scene half made goes with the rest, but for what it keeps across loads, which wakes under the root.
    if (const Ref<Node> holder = std::exchange(_making, nullptr); holder && !everything) {
        for (const Ref<Node>& node : _kept) {
            if (node && node->Parent() == holder)
                node->SetParent(*_root);
        }
    }
    _parts.clear();
    _made.clear();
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

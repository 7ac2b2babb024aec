#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Node.h"

namespace Korvel::Engine {

/// The tree of nodes that is being played, and the list of scenes that can be loaded into it.
class Scene {
public:
    using Builder = std::function<void(Node& root)>;

    static Scene& Current();
    /// The node that covers the canvas. It stays when a scene is loaded.
    static Node& Root() { return *Current()._root; }

    Scene();

    /// Scenes are numbered in the order in which they are registered.
    void Register(std::string name, Builder builder);
    /// A scene too large to make in one frame. Its builder makes the first part and hands each next one to
    /// `ThenMake`, which makes it in the frame after. Meanwhile the scene is held apart, unseen and still, with the
    /// scene before it gone; once its last part is made it takes its place, and its components start running in the
    /// order in which they were made, as those of a scene made at once do.
    void RegisterInParts(std::string name, Builder first);
    /// Called while a scene registered in parts is made: the part that is made in the next frame.
    void ThenMake(std::function<void()> part);
    /// True from the end of the frame that makes a scene's first part until its last part is made.
    bool IsMaking() const { return _making.Get() != nullptr; }
    /// At the end of the frame the old scene is torn down, and then the new one is built.
    void Load(const std::string& name);
    void Load(int index);
    int ActiveIndex() const { return _activeIndex; }

    /// Moves a node under the root, where it survives every load; one of a scene that is made in parts goes there with
    /// the rest of that scene.
    void KeepAcrossLoads(Node& node);

private:
    friend class Application;
    friend class Component;
    friend class Node;

    struct Entry {
        std::string Name;
        Builder Build;
        bool IsInParts = false;
    };

    void List(Component& component);
    void DestroyLater(Node& node) { _doomedNodes.emplace_back(node); }
    void DestroyLater(Component& component) { _doomedComponents.emplace_back(component); }

    void RunStarts();
    void RunUpdates();
    void RunLateUpdates();
    void DestroyDoomed();
    void LoadRequested();
    void MakeNextPart();
    void PutMadeInPlace();
    void Made(Component& component);
    void TearDown(bool everything);

    void NotifyFocus(bool hasFocus);
    void NotifyPause(bool isPaused);
    void NotifyQuit();
    void ForEachRunning(std::string_view where, const std::function<void(Component&)>& callback);

    std::unique_ptr<Node> _root;
    std::vector<Entry> _scenes;
    int _activeIndex = -1;
    std::optional<int> _requestedIndex;

    std::vector<Ref<Component>> _starting;
    std::vector<Ref<Component>> _updating;
    std::vector<Ref<Node>> _doomedNodes;
    std::vector<Ref<Component>> _doomedComponents;
    std::vector<Ref<Node>> _kept;

    /// What holds a scene that is made in parts, the parts still to make, and its components as they were made.
    Ref<Node> _making;
    std::vector<std::function<void()>> _parts;
    std::vector<Ref<Component>> _made;
};

} // namespace Korvel::Engine

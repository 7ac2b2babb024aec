#pragma once

#include <functional>
#include <string>

#include "engine/scene/Node.h"

namespace Korvel::Engine {

/// Builds a new object under a parent. Components get the templates they need through their wiring.
template <class T>
using Template = std::function<Ref<T>(Node& parent)>;

/// The templates that code with no wiring of its own finds by name.
namespace Templates {

void Register(std::string name, Template<Component> build);
bool Exists(const std::string& name);

/// What warms, with Sprite::Warm, the art that an object of a template will show, so that it can be rasterised ahead
/// of the object, which is not made yet.
void RegisterWarming(std::string name, std::function<void()> warm);
/// Nothing for a template that has no warming.
void Warm(const std::string& name);

/// Throws AssetError for a name that was not registered.
Ref<Component> Instantiate(const std::string& name, Node& parent);

/// The component of class T on the new object's root node.
template <class T>
Ref<T> Instantiate(const std::string& name, Node& parent) {
    return Instantiate(name, parent)->GetNode().Get<T>();
}

} // namespace Templates

} // namespace Korvel::Engine

#include "engine/scene/Templates.h"

#include <map>

#include "engine/core/Assets.h"
#include "engine/core/Statics.h"

namespace Korvel::Engine::Templates {

namespace {

Static<std::map<std::string, Template<Component>>> templates;

} // namespace

void Register(std::string name, Template<Component> build) {
    templates->insert_or_assign(std::move(name), std::move(build));
}

bool Exists(const std::string& name) {
    return templates->contains(name);
}

Ref<Component> Instantiate(const std::string& name, Node& parent) {
    const auto found = templates->find(name);
    if (found == templates->end())
        throw AssetError("The template " + name + " is missing");
    return found->second(parent);
}

} // namespace Korvel::Engine::Templates

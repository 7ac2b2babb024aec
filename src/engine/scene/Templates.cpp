/*
 * Keeps two separate tables keyed by name, one of build functions and one of warming functions,
 * and calls the one that a name leads to. Registering a warming does not make Exists true, since
 * that looks at the builds alone.
 */
#include "engine/scene/Templates.h"

#include <map>

#include "engine/core/Assets.h"
#include "engine/core/Statics.h"

namespace Korvel::Engine::Templates {

namespace {

Static<std::map<std::string, Template<Component>>> templates;
Static<std::map<std::string, std::function<void()>>> warmings;

} // namespace

// A name registered twice keeps the later build.
void Register(std::string name, Template<Component> build) {
    templates->insert_or_assign(std::move(name), std::move(build));
}

bool Exists(const std::string& name) {
    return templates->contains(name);
}

void RegisterWarming(std::string name, std::function<void()> warm) {
    warmings->insert_or_assign(std::move(name), std::move(warm));
}

void Warm(const std::string& name) {
    if (const auto found = warmings->find(name); found != warmings->end())
        found->second();
}

Ref<Component> Instantiate(const std::string& name, Node& parent) {
    const auto found = templates->find(name);
    if (found == templates->end())
        throw AssetError("The template " + name + " is missing");
    return found->second(parent);
}

} // namespace Korvel::Engine::Templates

#pragma once

#include <string>

#include "engine/scene/Templates.h"

namespace Korvel::Merge {

/// Names the template that shows one kind of a family.
struct EnumToPrefabAttribute {
    /// The name of the component's class.
    std::string Type;
    /// Empty where the template is named after the class.
    std::string Name;

    const std::string& TemplateName() const { return Name.empty() ? Type : Name; }

    /// Makes a new object of the template. Throws AssetError if there is no such template.
    template <class T>
    Ref<T> GetComponent(Node& parent) const {
        return Templates::Instantiate<T>(TemplateName(), parent);
    }
};

} // namespace Korvel::Merge

#pragma once

#include <any>
#include <functional>
#include <initializer_list>
#include <string_view>
#include <typeindex>
#include <vector>

#include "framework/serialization/Codec.h"
#include "framework/serialization/DefaultValueAttribute.h"
#include "framework/serialization/Record.h"

namespace Korvel::Serialization {

/// Marks a member of a live object that is left out when a record is made from the object.
struct DataIgnoreAttribute {
    /// The exact classes of value that are left out. With none listed, every value is.
    std::vector<std::type_index> IgnoreTypes;

    bool IsIgnore(std::type_index type) const;
};

/// Stands in place of the JSON key of a member that is copied by name, but neither read nor written.
inline constexpr struct NotSavedTag {
} NotSaved;

/// One row of a field table: a member's name, its JSON key, and the way to reach it. The way is a data member, a
/// getter with a setter, or a getter alone, which makes a member that is written but never read.
class Field {
public:
    template <class Getter, class Setter = std::nullptr_t>
    Field(std::string_view name, NotSavedTag, Getter get, Setter set = nullptr) : _name(name) {
        BindCopying(get, SetterOf(get, set));
    }

    template <class Getter, class Setter = std::nullptr_t>
    Field(std::string_view name, std::string_view key, Getter get, Setter set = nullptr)
        : Field(name, NotSaved, get, set) {
        _key = key;
        BindJson(get, SetterOf(get, set));
    }

    /// A member whose key is its name.
    template <class Getter, class Setter = std::nullptr_t>
    requires std::is_member_pointer_v<Getter> Field(std::string_view name, Getter get, Setter set = nullptr)
        : Field(name, name, get, set) {}

    /// Lets an empty text count as unset.
    Field UnsetIfEmpty() &&;
    Field With(DataIgnoreAttribute attribute) &&;
    Field WithDefault(std::shared_ptr<const DefaultValueAttribute> attribute) &&;

    std::string_view Name() const { return _name; }
    /// Empty for a member that is not saved.
    std::string_view Key() const { return _key; }
    bool IsWritable() const { return _set != nullptr; }
    /// Whether the member has a value that its DataIgnoreAttribute leaves out.
    bool IsIgnored(const Record& record) const;
    const std::vector<std::shared_ptr<const DefaultValueAttribute>>& DefaultValues() const { return _defaultValues; }

    /// Empty if the member is unset. An optional gives the value that it holds, so that it copies to a plain member.
    std::any Get(const Record& record) const;
    /// An empty value unsets the member, or zeroes it if it cannot be unset. Throws for a value of another type.
    void Set(Record& record, const std::any& value) const;

    void Read(const Json& json, Record& record) const { _read(json, record); }
    void Write(Json& json, const Record& record, const JsonSerializerSettings& settings) const;

private:
    template <class Member, class Owner>
    static Owner& As(Member Owner::*, Record& record) {
        return dynamic_cast<Owner&>(record);
    }
    template <class Member, class Owner>
    static decltype(auto) ValueOf(Member Owner::*get, const Record& record) {
        return std::invoke(get, dynamic_cast<const Owner&>(record));
    }
    template <class Getter>
    using TypeOf = std::remove_cvref_t<decltype(ValueOf(std::declval<Getter>(), std::declval<const Record&>()))>;

    template <class Getter, class Setter>
    static auto SetterOf([[maybe_unused]] Getter get, [[maybe_unused]] Setter set) {
        if constexpr (!std::is_null_pointer_v<Setter>)
            return [set](Record& record, TypeOf<Getter> value) { (As(set, record).*set)(std::move(value)); };
        else if constexpr (std::is_member_object_pointer_v<Getter>)
            return [get](Record& record, TypeOf<Getter> value) { As(get, record).*get = std::move(value); };
        else
            return nullptr;
    }

    template <class T>
    static std::any Box(const T& value) {
        return value;
    }
    template <class T>
    static std::any Box(const std::optional<T>& value) {
        return value ? std::any(*value) : std::any();
    }
    template <class T>
    static std::any Box(const std::shared_ptr<T>& value) {
        return value ? std::any(value) : std::any();
    }
    template <class T>
    static void Unbox(const std::any& boxed, T& value) {
        value = std::any_cast<const T&>(boxed);
    }
    template <class T>
    static void Unbox(const std::any& boxed, std::optional<T>& value) {
        value = std::any_cast<const T&>(boxed);
    }
    template <class T>
    static std::type_index ClassOf(const T&) {
        return typeid(T);
    }
    template <class T>
    static std::type_index ClassOf(const std::shared_ptr<T>& value) {
        const T& object = *value;
        return typeid(object);
    }

    template <class Getter, class Setter>
    void BindCopying(Getter get, [[maybe_unused]] Setter set) {
        _get = [get](const Record& record) { return Box(ValueOf(get, record)); };
        _classOf = [get](const Record& record) { return ClassOf(ValueOf(get, record)); };
        if constexpr (!std::is_null_pointer_v<Setter>) {
            _set = [set](Record& record, const std::any& boxed) {
                TypeOf<Getter> value{};
                if (boxed.has_value())
                    Unbox(boxed, value);
                set(record, std::move(value));
            };
        }
    }

    template <class Getter, class Setter>
    void BindJson(Getter get, [[maybe_unused]] Setter set) {
        _write = [get](Json& json, const Record& record, const JsonSerializerSettings& settings) {
            Codec<TypeOf<Getter>>::Write(json, ValueOf(get, record), settings);
        };
        if constexpr (!std::is_null_pointer_v<Setter>) {
            _read = [set](const Json& json, Record& record) {
                TypeOf<Getter> value{};
                Codec<TypeOf<Getter>>::Read(json, value);
                set(record, std::move(value));
            };
        }
    }

    std::string_view _name;
    std::string_view _key;
    bool _isUnsetIfEmpty = false;
    std::optional<DataIgnoreAttribute> _ignore;
    std::vector<std::shared_ptr<const DefaultValueAttribute>> _defaultValues;
    std::function<std::any(const Record&)> _get;
    std::function<void(Record&, const std::any&)> _set;
    std::function<std::type_index(const Record&)> _classOf;
    std::function<void(const Json&, Record&)> _read;
    std::function<void(Json&, const Record&, const JsonSerializerSettings&)> _write;
};

/// The members of one class of record, in the order in which they are written. Include this in source files only.
class FieldTable {
public:
    FieldTable(std::initializer_list<Field> fields) : _fields(fields) {}
    /// The members of a base class, and then more.
    FieldTable(const FieldTable& base, std::initializer_list<Field> fields);

    const Field* FindByName(std::string_view name) const;
    /// Prefers the exact key, and takes one that differs in case otherwise.
    const Field* FindByKey(std::string_view key) const;

    auto begin() const { return _fields.begin(); }
    auto end() const { return _fields.end(); }

private:
    std::vector<Field> _fields;
};

bool EqualsIgnoringCase(std::string_view left, std::string_view right);

} // namespace Korvel::Serialization

namespace Korvel {

using Serialization::Field;
using Serialization::NotSaved;

} // namespace Korvel

/*
 * Wraps the typed functions that a Field binds at construction with the checks that are the same
 * for every type: unset values, read-only members and mismatched types. Tables are searched in
 * order, so the first match wins and a base class's row comes before a later one of the same name.
 */
#include "framework/serialization/FieldTable.h"

#include <algorithm>
#include <cctype>

namespace Korvel::Serialization {

bool EqualsIgnoringCase(std::string_view left, std::string_view right) {
    // Taking the letter as unsigned char matters: std::tolower is undefined for negative values
    // other than EOF.
    auto lower = [](unsigned char letter) { return std::tolower(letter); };
    return std::ranges::equal(left, right, {}, lower, lower);
}

bool DataIgnoreAttribute::IsIgnore(std::type_index type) const {
    return IgnoreTypes.empty() || std::ranges::find(IgnoreTypes, type) != IgnoreTypes.end();
}

Field Field::UnsetIfEmpty() && {
    _isUnsetIfEmpty = true;
    return std::move(*this);
}

Field Field::With(DataIgnoreAttribute attribute) && {
    _ignore = std::move(attribute);
    return std::move(*this);
}

Field Field::WithDefault(std::shared_ptr<const DefaultValueAttribute> attribute) && {
    _defaultValues.push_back(std::move(attribute));
    return std::move(*this);
}

bool Field::IsIgnored(const Record& record) const {
    // The value check must come first, because _classOf dereferences a shared pointer to learn its
    // dynamic class.
    return _ignore && Get(record).has_value() && _ignore->IsIgnore(_classOf(record));
}

std::any Field::Get(const Record& record) const {
    std::any value = _get(record);
    if (const auto* text = std::any_cast<std::string>(&value); _isUnsetIfEmpty && text && text->empty())
        return {};
    return value;
}

void Field::Set(Record& record, const std::any& value) const {
    if (!_set)
        throw RecordError(fmt::format("The member {} cannot be set.", _name));
    try {
        // A mismatch throws while the value is being unboxed, before the setter runs, so the
        // member keeps its old value.
        _set(record, value);
    } catch (const std::bad_any_cast&) {
        throw RecordError(fmt::format("The member {} cannot take a value of that type.", _name));
    }
}

void Field::Write(Json& json, const Record& record, const JsonSerializerSettings& settings) const {
    if (!_isUnsetIfEmpty || Get(record).has_value())
        _write(json, record, settings);
}

FieldTable::FieldTable(const FieldTable& base, std::initializer_list<Field> fields) : _fields(base._fields) {
    _fields.insert(_fields.end(), fields);
}

const Field* FieldTable::FindByName(std::string_view name) const {
    auto field = std::ranges::find(_fields, name, &Field::Name);
    return field == _fields.end() ? nullptr : &*field;
}

const Field* FieldTable::FindByKey(std::string_view key) const {
    // Members that are not saved have an empty key, so an empty search would otherwise find one of
    // them.
    if (key.empty())
        return nullptr;
    auto field = std::ranges::find(_fields, key, &Field::Key);
    if (field == _fields.end())
        field = std::ranges::find_if(_fields, [&](const Field& other) { return EqualsIgnoringCase(other.Key(), key); });
    return field == _fields.end() ? nullptr : &*field;
}

} // namespace Korvel::Serialization

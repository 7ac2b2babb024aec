#include "framework/serialization/Codec.h"

#include <charconv>
#include <cmath>
#include <limits>

#include <nlohmann/json.hpp>

#include "framework/json/JsonValue.h"
#include "framework/serialization/FieldTable.h"
#include "framework/time/DateTimeParser.h"

namespace Korvel::Serialization {

namespace {

[[noreturn]] void Mismatch(const Json& json, std::string_view expected) {
    throw RecordError(fmt::format("expected {}, found {}", expected, json.type_name()));
}

template <class Number>
Number Parse(const std::string& text) {
    Number number{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    // from_chars stops at the first character that does not fit, so the whole text must have been
    // used: "12" passes, while "12x", "12 " and an empty text throw.
    if (error != std::errc() || stop != end)
        throw RecordError(fmt::format("'{:.40}' is not a number of the expected kind", text));
    return number;
}

double ToDouble(const Json& json) {
    if (json.is_string())
        return Parse<double>(json.get_ref<const std::string&>());
    if (!json.is_number())
        Mismatch(json, "a number");
    return json.get<double>();
}

template <class Integer>
Integer ToInteger(const Json& json) {
    // The minimum is a power of two and exact as a double, which the maximum of a 64-bit type is
    // not. Negated, it is the first value above the range: 2147483648 for a 32-bit int. Hence the
    // lower bound is included below and the upper one is not.
    constexpr double limit = -static_cast<double>(std::numeric_limits<Integer>::min());
    const double number = ToDouble(json);
    // A fraction is refused as a text is: an item level of 1.5 rounded would be a level that was never made.
    if (std::isfinite(number) && std::trunc(number) != number)
        throw RecordError(fmt::format("{} is no whole number", number));
    // Written as a negation so that NaN, for which both comparisons are false, is refused as well.
    // Infinities also end here, having skipped the fraction check.
    if (!(number >= -limit && number < limit))
        throw RecordError(fmt::format("{} is out of range", number));
    // A double cannot hold every 64-bit integer.
    return json.is_number_integer() ? json.get<Integer>() : static_cast<Integer>(number);
}

} // namespace

bool Tree::IsNull(const Json& json) {
    return json.is_null();
}

void Tree::ForEachElement(const Json& array, const std::function<void(const Json&)>& visit) {
    // Null counts as an empty array: the loop below then has nothing to visit.
    if (!array.is_array() && !array.is_null())
        Mismatch(array, "an array");
    for (const Json& element : array)
        visit(element);
}

void Tree::ForEachMember(const Json& object, const std::function<void(const std::string&, const Json&)>& visit) {
    if (!object.is_object() && !object.is_null())
        Mismatch(object, "an object");
    for (auto member = object.begin(); member != object.end(); ++member) {
        try {
            visit(member.key(), member.value());
        } catch (const RecordError& error) {
            // Each level of nesting puts its own key in front, so a fault in B inside A reads "A:
            // B: ...". Keys are cut to 40 characters.
            throw RecordError(fmt::format("{:.40}: {}", member.key(), error.what()));
        }
    }
}

// Empty when the object has no such member. Case is ignored, so an object with both "Type" and
// "type" has two types and throws.
std::optional<int> Tree::TypeOf(const Json& object) {
    std::optional<int> type;
    ForEachMember(object, [&](const std::string& key, const Json& value) {
        if (!EqualsIgnoringCase(key, "Type"))
            return;
        if (type)
            throw RecordError("the record has a type already");
        type = ToInteger<int>(value);
    });
    return type;
}

// The whole key must be an integer: "7" gives 7, while "7.5" throws.
int Tree::ParseKey(const std::string& key) {
    return Parse<int>(key);
}

void Tree::MakeArray(Json& json) {
    json = Json::array();
}

void Tree::MakeObject(Json& json) {
    json = Json::object();
}

Json& Tree::Append(Json& array) {
    // Adds a null element for the caller to fill. The reference holds only until the next Append,
    // which may move the elements.
    return array.emplace_back();
}

Json& Tree::Member(Json& object, const std::string& key) {
    // A new key gets a null member; a key already there gives its present value, which the caller
    // then overwrites.
    return object[key];
}

void Tree::Read(const Json& json, bool& value) {
    if (!json.is_boolean() && !json.is_number())
        Mismatch(json, "a boolean");
    // Any number but 0 is true, so 2 reads as true.
    value = json.is_boolean() ? json.get<bool>() : json.get<double>() != 0;
}

void Tree::Read(const Json& json, int& value) {
    value = ToInteger<int>(json);
}

void Tree::Read(const Json& json, std::int64_t& value) {
    value = ToInteger<std::int64_t>(json);
}

void Tree::Read(const Json& json, float& value) {
    value = static_cast<float>(ToDouble(json));
}

void Tree::Read(const Json& json, double& value) {
    value = ToDouble(json);
}

void Tree::Read(const Json& json, std::string& value) {
    // Only arrays and objects are refused. Null becomes an empty text, and a number or boolean
    // becomes its JSON text.
    if (json.is_structured())
        Mismatch(json, "a text");
    if (json.is_string())
        value = json.get<std::string>();
    else
        value = json.is_null() ? "" : JsonText::Write(json);
}

void Tree::Read(const Json& json, DateTime& value) {
    if (!json.is_string())
        Mismatch(json, "a date");
    value = DateTimeParser::From(json.get<std::string>());
}

void Tree::Read(const Json& json, JsonValue& value) {
    value = JsonValue::FromTree(json);
}

void Tree::Read(const Json& json, JsonData& value) {
    if (!json.is_object())
        Mismatch(json, "an object");
    const JsonValue read = JsonValue::FromTree(json);
    // The check for an object ensures that As finds a map here. That map was built just now for
    // `read` alone, so its contents can be moved out instead of copied.
    value = JsonData(std::move(**read.As<std::shared_ptr<JsonMap>>()));
}

void Tree::Read(const Json& json, Record& record) {
    const FieldTable& fields = record.Fields();
    ForEachMember(json, [&](const std::string& key, const Json& value) {
        // Keys without a writable field are skipped, and fields that the tree does not mention
        // keep their present values.
        if (const Field* field = fields.FindByKey(key); field && field->IsWritable())
            field->Read(value, record);
    });
}

void Tree::Write(Json& json, bool value) {
    json = value;
}

void Tree::Write(Json& json, int value) {
    json = value;
}

void Tree::Write(Json& json, std::int64_t value) {
    json = value;
}

void Tree::Write(Json& json, float value) {
    json = JsonText::Widen(value);
}

void Tree::Write(Json& json, double value) {
    json = value;
}

void Tree::Write(Json& json, const std::string& value) {
    json = value;
}

void Tree::Write(Json& json, const DateTime& value) {
    json = DateTimeParser::To(value);
}

void Tree::Write(Json& json, const JsonValue& value) {
    json = value.ToTree();
}

void Tree::Write(Json& json, const JsonData& value) {
    json = JsonValue(value).ToTree();
}

void Tree::Write(Json& json, const Record& record, const JsonSerializerSettings& settings) {
    // Done first, so that a record with nothing to write still becomes an empty object and not
    // null.
    MakeObject(json);
    for (const Field& field : record.Fields()) {
        // A field without a key is never written.
        if (field.Key().empty())
            continue;
        // The value is built on its own because only then is it known whether it is null, which
        // OmitNulls leaves out altogether.
        Json value;
        field.Write(value, record, settings);
        if (!value.is_null() || !settings.OmitNulls)
            json[std::string(field.Key())] = std::move(value);
    }
}

} // namespace Korvel::Serialization

#include "services/analytics/AdParameters.h"

namespace Korvel::Merge {

EventParameters ToAdParameters(const JsonMap& revenue) {
    EventParameters parameters;
    for (const auto& [key, value] : revenue) {
        if (key == "value") {
            // Going through the text makes a double of whichever kind of number it is.
            const JsonValue number = JsonValue::Parse(value.JSON());
            parameters.emplace_back(key, number.As<double>() ? *number.As<double>() : 0.0);
        } else if (const std::string* text = value.As<std::string>()) {
            parameters.emplace_back(key, *text);
        } else {
            parameters.emplace_back(key, value.IsNull() ? std::string() : value.JSON());
        }
    }
    return parameters;
}

} // namespace Korvel::Merge

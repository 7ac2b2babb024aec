/*
 * Supplies the text format behind ISerializer, whose public templates call the two private
 * overrides. The settings are taken at construction and reach the codecs only on writing.
 */
#pragma once

#include "framework/serialization/ISerializer.h"

namespace Korvel::Serialization {

/// The serializer for compact JSON.
class JsonSerializer final : public ISerializer {
public:
    explicit JsonSerializer(JsonSerializerSettings settings = {}) : _settings(settings) {}

private:
    std::string Write(const std::function<void(Json&, const JsonSerializerSettings&)>& fill) const override;
    bool Read(std::string_view text, const std::function<void(const Json&)>& take) const override;

    JsonSerializerSettings _settings;
};

} // namespace Korvel::Serialization

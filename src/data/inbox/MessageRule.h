#pragma once

#include <string>

#include "framework/serialization/Record.h"

namespace Korvel::Merge {

enum class MessageRuleType { None, Update };

/// What must hold before a message's rewards can be claimed.
struct MessageRule : Record {
    static const KindTable<MessageRule>& Kinds();

    virtual MessageRuleType Type() const = 0;
    virtual bool Execute() const = 0;
    const FieldTable& Fields() const override;
};

struct NoneMessageRule : MessageRule {
    MessageRuleType Type() const override { return MessageRuleType::None; }
    bool Execute() const override { return true; }
};

/// The game must have been updated to a version.
struct UpdateMessageRule : MessageRule {
    MessageRuleType Type() const override { return MessageRuleType::Update; }
    bool Execute() const override;
    const FieldTable& Fields() const override;

    std::string Version;
};

} // namespace Korvel::Merge

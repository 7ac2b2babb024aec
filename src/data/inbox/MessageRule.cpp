/*
 * Decides whether a message that carries a condition may be claimed. The kind table ties each rule
 * type to the class made for it, the field tables fill that object, and Execute then answers from
 * the version of the running game.
 */
#include "data/inbox/MessageRule.h"

#include "data/config/VersionNumber.h"
#include "engine/scene/Application.h"
#include "framework/serialization/FieldTable.h"
#include "framework/serialization/KindTable.h"

namespace Korvel::Merge {

const KindTable<MessageRule>& MessageRule::Kinds() {
    static const KindTable<MessageRule> kinds{
        {MessageRuleType::None, New<NoneMessageRule>},
        {MessageRuleType::Update, New<UpdateMessageRule>},
    };
    return kinds;
}

const FieldTable& MessageRule::Fields() const {
    static const FieldTable table{{"Type", &MessageRule::Type}};
    return table;
}

bool UpdateMessageRule::Execute() const {
    const std::optional<int> required = VersionNumber(Version);
    // A Version that gives no number makes the rule refuse, as the left side is tested first. A
    // game at exactly the required version passes.
    return required && VersionNumber(Application::Version()).value() >= *required;
}

const FieldTable& UpdateMessageRule::Fields() const {
    static const FieldTable table(MessageRule::Fields(), {{"Version", &UpdateMessageRule::Version}});
    return table;
}

} // namespace Korvel::Merge

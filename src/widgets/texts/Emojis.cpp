/*
 * Maps short codes to emoji. The table is built on the first call, and each caller gets a
 * reference to that same constant map.
 */
#include "widgets/texts/Emojis.h"

namespace Korvel::Merge::Emojis {

const std::map<std::string, std::string>& Dict() {
    static const std::map<std::string, std::string> codes{
        {":womangesturingno:", "\U0001F645\u200D\u2640\uFE0F\uFE0F"},
        {":zap:", "\u26A1\uFE0F"},
        {":fire:", "\U0001F525"},
        {":gift:", "\U0001F381"},
        {":heart:", "\u2764\uFE0F\uFE0F"},
        {":coffee:", "\u2615\uFE0F"},
        {":eyes:", "\U0001F440"},
    };
    return codes;
}

} // namespace Korvel::Merge::Emojis

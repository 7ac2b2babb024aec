/*
 * Finds the marks in a text and copies the text without them.
 */
#include "engine/text/PhraseMarks.h"

namespace Korvel::Engine::PhraseMarks {

bool Has(std::string_view text) {
    return text.find(Mark) != std::string_view::npos;
}

std::string Without(std::string_view text) {
    std::string kept;
    kept.reserve(text.size());
    for (std::size_t begin = 0; begin < text.size();) {
        // Without a further mark the piece ends with the text, and the loop stops.
        const std::size_t end = std::min(text.find(Mark, begin), text.size());
        kept += text.substr(begin, end - begin);
        begin = end + Mark.size();
    }
    return kept;
}

} // namespace Korvel::Engine::PhraseMarks

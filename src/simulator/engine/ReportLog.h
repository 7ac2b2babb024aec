#pragma once

#include "engine/scene/Templates.h"
#include "framework/core/BaseComponent.h"

namespace Korvel::Engine {
class ScrollView;
class Text;
} // namespace Korvel::Engine

namespace Korvel::Merge::Test {

/// A scrolling text that only grows. Each message has a label of its own, because one label for a long run would be set
/// anew with every message and would outgrow any texture.
class ReportLog : public BaseComponent {
public:
    /// What sets a block apart from the one before.
    static constexpr char Gap[] = "<br><br>";

    ReportLog(Ref<ScrollView> scrollRect, Template<Text> paragraph)
        : _scrollRect(scrollRect), _paragraph(std::move(paragraph)) {}

    const std::string& GetText() const { return _result; }
    /// Ends a frame later, scrolled to the bottom.
    Routine Append(std::string message);
    /// With a gap before it, unless it is the first.
    Routine AppendBlock(const std::string& block) { return Append(_result.empty() ? block : Gap + block); }
    void Clear();

private:
    Ref<ScrollView> _scrollRect;
    Template<Text> _paragraph;
    std::string _result;
};

} // namespace Korvel::Merge::Test

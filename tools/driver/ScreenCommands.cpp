/*
 * Prints and checks what the game shows: the tree of visible nodes, the texts and how they fit,
 * the cells of the board and the logged exceptions. Most checks resolve a Target to its visible
 * nodes, read from those and throw ScriptError on a mismatch, and the visibility checks can also
 * wait for the state they want. Printed and kept trees come from the same recursive writer, so
 * they have the same form.
 */
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <ranges>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "board/Board.h"
#include "board/items/Item.h"
#include "data/items/MatchIDFactory.h"
#include "driver/Commands.h"
#include "driver/Target.h"
#include "engine/core/Assets.h"
#include "engine/scene/Scene.h"
#include "engine/text/Markup.h"
#include "engine/text/PhraseMarks.h"
#include "engine/text/StringTables.h"
#include "engine/text/Utf8.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"

namespace Korvel::Drive {

namespace {

// Goes down depth first, a parent before its children. An inactive or fully transparent node cuts
// off everything below it, while a node that merely has no visible area is left out and its
// children are still written, one level deeper, so an indent can jump by more than one level.
void WriteTree(std::string& out, const Node& node, int depth) {
    if (!node.IsActive() || node.Alpha() <= 0)
        return;
    if (IsVisible(node)) {
        const Vector2 center = ToScript(node.Bounds().Center());
        const Ref<Text> label = node.Get<Text>();
        // The empty text is padded to twice the depth, which makes the indent. Positions are in
        // script coordinates, so one can be copied into a target such as @540,960. Everything is
        // rounded to whole units, which keeps tiny shifts out of the comparison.
        fmt::format_to(std::back_inserter(out), "{:{}}{} @{:.0f},{:.0f} {:.0f}x{:.0f}{}\n", "", depth * 2, node.Name(),
                       center.X, center.Y, node.Bounds().Width(), node.Bounds().Height(),
                       label ? " \"" + label->PlainText() + '"' : "");
    }
    for (const Ref<Node>& child : node.Children())
        WriteTree(out, child, depth + 1);
}

/// The visible nodes at or below the target, or all of them.
std::string TreeOf(std::string_view target) {
    std::string out;
    if (target.empty())
        WriteTree(out, Scene::Root(), 0);
    else {
        for (const Ref<Node>& node : Target(std::string(target)).VisibleNodes())
            WriteTree(out, node, 0);
    }
    return out;
}

void Tree(Driver&, Arguments& arguments) {
    fmt::print("{}", TreeOf(arguments.IsEmpty() ? "" : arguments.Word()));
}

// The lines are views into the text, which must outlive them. A newline at the end adds an empty
// last line: "a\nb\n" gives three.
std::vector<std::string_view> Lines(std::string_view text) {
    std::vector<std::string_view> lines;
    for (const auto line : std::views::split(text, '\n'))
        lines.emplace_back(line.begin(), line.end());
    return lines;
}

bool IsSet(const char* variable) {
    const char* value = std::getenv(variable);
    return value && std::string_view(value) == "1";
}

/// Compares what the target shows with the tree kept in the file. VELMORA_KEEP_TREES=1 keeps what it shows instead, and
/// VELMORA_SHOTS=1 also saves a picture of the screen, of the same name, for a person to look at.
void ExpectTree(Driver& driver, Arguments& arguments) {
    const std::string target = arguments.Word();
    const std::filesystem::path kept = arguments.Rest();
    if (IsSet("VELMORA_SHOTS"))
        driver.SaveScreenshot(kept.filename().replace_extension(".png"));
    // As a picture would, whether or not one is taken.
    Layout::Update();
    // A word must stand in the target's place in the script, so "all" stands for the whole screen,
    // which TreeOf knows as an empty target.
    const std::string shown = TreeOf(target == "all" ? "" : target);
    if (IsSet("VELMORA_KEEP_TREES")) {
        std::filesystem::create_directories(kept.parent_path());
        // Binary on writing and on reading, so that line ends are not translated and the texts
        // compare byte for byte.
        std::ofstream(kept, std::ios::binary) << shown;
        return;
    }
    std::ifstream stream(kept, std::ios::binary);
    if (!stream)
        throw ScriptError(kept.string() + " is not kept yet; VELMORA_KEEP_TREES=1 keeps it");
    const std::string expected((std::istreambuf_iterator<char>(stream)), std::istreambuf_iterator<char>());
    if (shown == expected)
        return;
    const std::filesystem::path actual = Driver::Output(kept.filename().replace_extension(".shown.tree"));
    std::ofstream(actual, std::ios::binary) << shown;
    const std::vector<std::string_view> want = Lines(expected), got = Lines(shown);
    // Finds the first line that differs, or the end of the shorter list if one text begins with
    // the other. The message counts from 1 and shows an empty text for a line that one side lacks.
    std::size_t line = 0;
    while (line < want.size() && line < got.size() && want[line] == got[line])
        ++line;
    throw ScriptError(fmt::format("{} differs from {} at line {}: \"{}\" where it keeps \"{}\"; all of it is in {}, and "
                                  "VELMORA_KEEP_TREES=1 keeps it", target,
                                  kept.filename().string(), line + 1, line < got.size() ? got[line] : "",
                                  line < want.size() ? want[line] : "", actual.string()));
}

// One body serves both commands. The condition holds when "there are no visible nodes" differs
// from Wanted, so true waits for a node to appear and false for the last one to go. Without a
// number in the script the time limit is 0 seconds.
template <bool Wanted>
void ExpectVisibility(Driver& driver, Arguments& arguments) {
    const Target target(arguments.Word());
    if (!driver.WaitUntil([&] { return target.VisibleNodes().empty() != Wanted; }, arguments.NumberOr(0)))
        throw ScriptError(target.Name() + (Wanted ? " is not visible" : " is visible"));
}

// Compares only the first visible label at or below the target, and the whole of its text.
void ExpectText(Driver&, Arguments& arguments) {
    const Target target(arguments.Word());
    const std::optional<std::string> shown = target.ShownText();
    if (!shown)
        throw ScriptError(target.Name() + " shows no text");
    if (*shown != arguments.Rest())
        throw ScriptError(fmt::format("{} says \"{}\"", target.Name(), *shown));
}

/// A label may shrink its text to fit, but not below this share of its size, nor below the size that is still easy to
/// read, in canvas units, unless it was made smaller than that.
constexpr float LeastShare = 0.8f;
constexpr float LeastReadableSize = 24;

// The topmost node is left out unless it is the node itself, since Target also searches from below
// the root. The path can thus be used as a target.
std::string NodePath(const Node& node) {
    return node.Parent() && node.Parent()->Parent() ? NodePath(*node.Parent()) + '/' + node.Name() : node.Name();
}

// The marks are looked for at the end of the line, so it must be passed as LineTexts gives it,
// before PhraseMarks::Without takes them out.
bool EndsPhrase(std::string_view line) {
    return line.ends_with('\n') || line.ends_with(' ') || line.ends_with(PhraseMarks::Mark) ||
           line.ends_with(PhraseMarks::FullStop);
}

/// The Japanese entry that a label most likely shows, as its file and key: the one with the longest stretch of text
/// between placeholders that the label holds. Read only when a check fails, to tell which string to mend.
std::string SourceOf(const std::string& shown) {
    std::string source = "a Japanese string";
    std::size_t longest = 0;
    for (const std::string& table : Assets::List("strings/ja")) {
        for (const std::string& file : Assets::List(table)) {
            const Json entries = Assets::ReadJson(file);
            for (const auto& [key, value] : entries.items()) {
                const std::string text = PhraseMarks::Without(Markup::Strip(value.get<std::string>()));
                // Walks the stretches between placeholders. In "ab{0}cde" the first runs from 0 to
                // 2; the next begins at 5, after the brace, and runs to 8. Without a further
                // brace, begin passes the end and the loop stops. Lengths are in bytes, and of
                // equally long matches the first one found stays.
                for (std::size_t begin = 0; begin < text.size();) {
                    const std::size_t end = std::min(text.find('{', begin), text.size());
                    if (end - begin > longest && shown.find(text.substr(begin, end - begin)) != std::string::npos) {
                        longest = end - begin;
                        source = fmt::format("\"{}\" in {}", key, file);
                    }
                    begin = std::min(text.find('}', end), text.size()) + 1;
                }
            }
        }
    }
    return source;
}

/// Where a Japanese label ends a line that its string does not allow: inside a phrase, or before a closing mark.
std::string MisbreakOf(const Text& label) {
    const std::vector<std::string> lines = label.LineTexts();
    // The last line has no break after it, so a label of one line passes. Only the first bad break
    // is reported.
    for (std::size_t line = 0; line + 1 < lines.size(); ++line) {
        const std::u32string next = Utf8::Decode(lines[line + 1]);
        // A line that ends with a newline was broken by the string itself, so the next one may
        // then start with any mark. At other breaks a closing mark is wrong even where the phrase
        // has ended.
        const bool closes = !lines[line].ends_with('\n') && !next.empty() &&
                            PhraseMarks::NeverStartALine.find(next.front()) != std::u32string_view::npos;
        if (EndsPhrase(lines[line]) && !closes)
            continue;
        std::string where = PhraseMarks::Without(lines[line]) + '/' + PhraseMarks::Without(lines[line + 1]);
        if (where.ends_with('\n'))
            where.pop_back();
        if (closes)
            return fmt::format("starts a line with a closing mark at \"{}\"", where);
        return fmt::format("breaks inside a phrase at \"{}\": {} {}", where, SourceOf(label.PlainText()),
                           PhraseMarks::Has(label.GetText()) ? "needs a mark (U+200B) where a line may end there"
                                                             : "has no marks (U+200B) between its phrases");
    }
    return {};
}

// Gathers the misfits of all labels before it throws, so one run lists them together.
void ExpectFits(Driver&, Arguments& arguments) {
    const Target target(arguments.Word());
    std::string misfits;
    for (const Ref<Node>& node : target.VisibleNodes()) {
        for (const Ref<Text>& label : node->GetAllInChildren<Text>()) {
            if (!IsVisible(label->GetNode()) || label->PlainText().empty())
                continue;
            const float size = label->Style().Size;
            // The smallest size allowed: for a style of 40 it is 32, from the share; for 26 it is
            // 24, since 20.8 would be too small to read; for 20 it stays 20, so such a label may
            // not shrink at all. The half unit below forgives rounding.
            const float floor = std::max(size * LeastShare, std::min(size, LeastReadableSize));
            if (!label->Fits() || label->FontSize() < floor - 0.5f)
                misfits += fmt::format("\n  {} \"{}\" at {:.0f} of {:.0f} in {:.0f}x{:.0f}", NodePath(label->GetNode()),
                                       label->PlainText(), label->FontSize(), size, label->GetNode().Size().X,
                                       label->GetNode().Size().Y);
            else if (const std::string misbreak = StringTables::Language() == "ja" ? MisbreakOf(*label) : "";
                     !misbreak.empty())
                misfits += fmt::format("\n  {} \"{}\" {}", NodePath(label->GetNode()), label->PlainText(), misbreak);
        }
    }
    if (!misfits.empty())
        throw ScriptError("texts do not fit:" + misfits);
}

// Takes a cell and then the ID of the item in it, or "empty".
void ExpectCell(Driver&, Arguments& arguments) {
    if (!FindBoard())
        throw ScriptError("there is no board yet");
    const Ref<Merge::Item> item = FindBoard()->GetItem(Merge::Board::ToCoord(arguments.Word()));
    const std::string found = item ? Merge::MatchIDFactory::ToID(*item) : "empty";
    if (found != arguments.Word())
        throw ScriptError("the cell is " + found);
}

// Claiming takes the exception off the driver's list, so the check that Script::Run makes after
// this command no longer finds it.
void ExpectException(Driver& driver, Arguments& arguments) {
    if (!driver.ClaimException(arguments.Rest()))
        throw ScriptError("no such exception was logged");
}

} // namespace

// Script::Run looks for "expect exception" and Script::Read for "expect tree" by these very names,
// so a new name here must be changed there too.
Commands ScreenCommands() {
    return {
        {"shot", [](Driver& driver, Arguments& arguments) { driver.SaveScreenshot(arguments.Rest()); }},
        {"tree", Tree},
        {"expect visible", ExpectVisibility<true>},
        {"expect hidden", ExpectVisibility<false>},
        {"expect text", ExpectText},
        {"expect fits", ExpectFits},
        {"expect tree", ExpectTree},
        {"expect cell", ExpectCell},
        {"expect exception", ExpectException},
    };
}

} // namespace Korvel::Drive

#include <fmt/format.h>

#include "board/Board.h"
#include "board/items/Item.h"
#include "data/items/MatchIDFactory.h"
#include "driver/Commands.h"
#include "driver/Target.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Text.h"

namespace Korvel::Drive {

namespace {

void PrintTree(const Node& node, int depth) {
    if (!node.IsActive() || node.Alpha() <= 0)
        return;
    if (IsVisible(node)) {
        const Vector2 center = ToScript(node.Bounds().Center());
        const Ref<Text> label = node.Get<Text>();
        fmt::print("{:{}}{} @{:.0f},{:.0f} {:.0f}x{:.0f}{}\n", "", depth * 2, node.Name(), center.X, center.Y,
                   node.Bounds().Width(), node.Bounds().Height(), label ? " \"" + label->PlainText() + '"' : "");
    }
    for (const Ref<Node>& child : node.Children())
        PrintTree(child, depth + 1);
}

void Tree(Driver&, Arguments& arguments) {
    if (arguments.IsEmpty())
        return PrintTree(Scene::Root(), 0);
    for (const Ref<Node>& node : Target(arguments.Word()).VisibleNodes())
        PrintTree(node, 0);
}

template <bool Wanted>
void ExpectVisibility(Driver& driver, Arguments& arguments) {
    const Target target(arguments.Word());
    if (!driver.WaitUntil([&] { return target.VisibleNodes().empty() != Wanted; }, arguments.NumberOr(0)))
        throw ScriptError(target.Name() + (Wanted ? " is not visible" : " is visible"));
}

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

std::string NodePath(const Node& node) {
    return node.Parent() && node.Parent()->Parent() ? NodePath(*node.Parent()) + '/' + node.Name() : node.Name();
}

void ExpectFits(Driver&, Arguments& arguments) {
    const Target target(arguments.Word());
    std::string misfits;
    for (const Ref<Node>& node : target.VisibleNodes()) {
        for (const Ref<Text>& label : node->GetAllInChildren<Text>()) {
            if (!IsVisible(label->GetNode()) || label->PlainText().empty())
                continue;
            const float size = label->Style().Size;
            const float floor = std::max(size * LeastShare, std::min(size, LeastReadableSize));
            if (!label->Fits() || label->FontSize() < floor - 0.5f)
                misfits += fmt::format("\n  {} \"{}\" at {:.0f} of {:.0f} in {:.0f}x{:.0f}", NodePath(label->GetNode()),
                                       label->PlainText(), label->FontSize(), size, label->GetNode().Size().X,
                                       label->GetNode().Size().Y);
        }
    }
    if (!misfits.empty())
        throw ScriptError("texts do not fit:" + misfits);
}

void ExpectCell(Driver&, Arguments& arguments) {
    if (!FindBoard())
        throw ScriptError("there is no board yet");
    const Ref<Merge::Item> item = FindBoard()->GetItem(Merge::Board::ToCoord(arguments.Word()));
    const std::string found = item ? Merge::MatchIDFactory::ToID(*item) : "empty";
    if (found != arguments.Word())
        throw ScriptError("the cell is " + found);
}

void ExpectException(Driver& driver, Arguments& arguments) {
    if (!driver.ClaimException(arguments.Rest()))
        throw ScriptError("no such exception was logged");
}

} // namespace

Commands ScreenCommands() {
    return {
        {"shot", [](Driver& driver, Arguments& arguments) { driver.SaveScreenshot(arguments.Rest()); }},
        {"tree", Tree},
        {"expect visible", ExpectVisibility<true>},
        {"expect hidden", ExpectVisibility<false>},
        {"expect text", ExpectText},
        {"expect fits", ExpectFits},
        {"expect cell", ExpectCell},
        {"expect exception", ExpectException},
    };
}

} // namespace Korvel::Drive

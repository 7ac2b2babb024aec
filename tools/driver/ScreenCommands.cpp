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
        {"expect cell", ExpectCell},
        {"expect exception", ExpectException},
    };
}

} // namespace Korvel::Drive

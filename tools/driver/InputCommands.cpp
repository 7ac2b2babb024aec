#include <fmt/format.h>

#include "driver/Commands.h"
#include "driver/Target.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Pointer.h"

namespace Korvel::Drive {

namespace {

void Until(Driver& driver, Arguments& arguments) {
    const Target target(arguments.Word());
    const double seconds = arguments.NumberOr(30);
    // It must also have come to rest: a tap takes two frames, and would miss a button that is flying in.
    std::optional<Vector2> last;
    const auto isAtRest = [&] {
        const std::optional<Vector2> before = std::exchange(last, target.TapPoint());
        return before && last && Distance(*before, *last) < 3;
    };
    if (!driver.WaitUntil(isAtRest, seconds))
        throw ScriptError(fmt::format("{} could not be tapped within {} seconds", target.Name(), seconds));
}

void PressKey(Driver& driver, Arguments& arguments) {
    static constexpr std::pair<std::string_view, Key> Keys[]{
        {"backspace", Key::Backspace}, {"enter", Key::Enter}, {"escape", Key::Escape}};
    const std::string name = arguments.Word();
    const auto* found = std::ranges::find(Keys, name, &std::pair<std::string_view, Key>::first);
    if (found == std::end(Keys))
        throw ScriptError("there is no key named " + name);
    const double count = arguments.NumberOr(1);
    // Held, the key is pressed once and the rest are the repeats that the desktop sends while it stays down.
    const bool held = arguments.Accept("held");
    for (int press = 0; press < count; ++press)
        driver.Send(WindowEvents::KeyPressed{.Key = found->second, .IsRepeat = held && press > 0});
}

/// Mostly somewhere that reacts, since most of a screen does not.
Vector2 RandomPoint(RandomSource& dice) {
    std::vector<Vector2> points;
    if (dice.Value() < 0.8f) {
        for (const Ref<IPointerHandler>& handler : Scene::Root().GetAllInChildren<IPointerHandler>()) {
            if (const std::optional<Vector2> point = TapPoint(handler.As<Component>()->GetNode()))
                points.push_back(*point);
        }
    }
    if (points.empty())
        return CanvasRect.Min + CanvasSize * Vector2{dice.Value(), dice.Value()};
    return points[dice.Range(0, static_cast<int>(points.size()))];
}

void Monkey(Driver& driver, Arguments& arguments) {
    RandomSource& dice = driver.Dice();
    for (const double end = driver.Elapsed() + arguments.Number(); driver.Elapsed() < end;) {
        // Some buttons quit the game; a player would start it again.
        if (!driver.IsRunning())
            driver.Launch();
        const float choice = dice.Value();
        const Vector2 point = RandomPoint(dice);
        if (choice < 0.45f) {
            driver.Tap(point);
        } else if (choice < 0.55f) {
            // Only a name gets it out of the first profile.
            driver.Tap(point);
            driver.Send(WindowEvents::TextTyped{"Pip"});
        } else if (choice < 0.68f) {
            driver.Tap(point);
            driver.Tap(point);
        } else if (choice < 0.98f) {
            driver.Drag(point, RandomPoint(dice));
        } else {
            driver.Game().Loop().SetFocus(!Application::HasFocus());
        }
        driver.Wait(dice.Range(0.0f, 0.6f));
        driver.CheckExceptions();
    }
    if (!driver.IsRunning())
        driver.Launch();
    driver.Game().Loop().SetFocus(true);
}

} // namespace

Commands InputCommands() {
    return {
        {"wait", [](Driver& driver, Arguments& arguments) { driver.Wait(arguments.Number()); }},
        {"until", Until},
        {"tap", [](Driver& driver, Arguments& arguments) { driver.Tap(Target(arguments.Word()).Point()); }},
        {"drag",
         [](Driver& driver, Arguments& arguments) {
             const Vector2 from = Target(arguments.Word()).Point();
             const Vector2 to = Target(arguments.Word()).Point();
             driver.Drag(from, to, static_cast<int>(arguments.NumberOr(Driver::DragMoves)));
         }},
        {"type", [](Driver& driver, Arguments& arguments) { driver.Send(WindowEvents::TextTyped{arguments.Rest()}); }},
        {"key", PressKey},
        {"monkey", Monkey},
    };
}

} // namespace Korvel::Drive

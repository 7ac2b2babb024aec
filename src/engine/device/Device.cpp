/*
 * Answers the game's questions about its device from one shared record, the environment, SDL and
 * the operating system. Configure stores the host's settings, whose TouchesDesktop decides whether
 * the clipboard and opened addresses reach the desktop or stay in the record. Both identifiers are
 * digests of one seed that is kept in the data folder. OpenAddress checks an address, notes it and
 * then passes it to a separate process.
 */
#include "engine/device/Device.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cctype>
#include <cstdlib>
#include <ctime>
#include <thread>

#include <SDL.h>
#include <fmt/format.h>
#include <glib.h>
#include <spawn.h>
#include <sys/utsname.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/core/Log.h"
#include "engine/core/Statics.h"
#include "engine/render/Viewport.h"
#include "engine/storage/DataFolder.h"
#include "engine/text/PhraseMarks.h"
#include "engine/text/SpokenLanguages.h"

namespace Korvel::Engine::Device {

namespace {

struct State {
    Settings Host;
    bool IsOnline = true;
    std::string Seed;
    std::string Clipboard;
    std::vector<std::string> OpenedAddresses;
    bool OpensAddresses = true;
};

Static<State> state;

std::string Digest(const std::string& text, std::size_t length) {
    // The checksum is 64 hexadecimal digits, of which the first `length` are kept. The length must
    // not exceed 64, since the string is built by reading that many characters from the pointer.
    const std::unique_ptr<char, void (*)(void*)> digest(
        g_compute_checksum_for_string(G_CHECKSUM_SHA256, text.data(), std::ssize(text)), g_free);
    return {digest.get(), length};
}

/// The file follows a folder that is moved, and a lost file is made again with the same text: either way the player
/// keeps their account.
const std::string& IdentifierSeed() {
    constexpr std::string_view File = "device-id";
    // The seed is looked for in memory, then in the file, and is made from the folder's path only
    // if both are empty. A missing file and an empty one therefore count the same.
    if (state->Seed.empty())
        state->Seed = DataFolder::ReadFile(File).value_or("");
    if (state->Seed.empty()) {
        state->Seed = Digest(DataFolder::Path(), 32);
        Guarded("keeping the device's identifier", [&] { DataFolder::WriteFile(File, state->Seed); });
    }
    return state->Seed;
}

// A variable that is not set reads as empty. The view covers a whole C string, so its data() ends
// in a null, which the call of atoi in DesktopSettings relies on.
std::string_view Environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

utsname System() {
    utsname system{};
    uname(&system);
    return system;
}

bool IsSafeAddress(std::string_view address) {
    // The schemes are compared as written, in small letters. Control characters, such as a line
    // break, rule out an address anywhere in it; the letters are taken as unsigned because iscntrl
    // is undefined for negative values.
    return (address.starts_with("http://") || address.starts_with("https://") || address.starts_with("mailto:")) &&
           std::ranges::none_of(address, [](unsigned char letter) { return std::iscntrl(letter); });
}

/// The desktop's opener, given the address as one argument with no shell in between. It gives up at once when nothing
/// on the desktop takes the address, but may keep running until the program that took it ends, so a wait that runs out
/// counts as taken, and the opener is left to end on its own.
bool HandToDesktop(const std::string& address) {
    using namespace std::chrono_literals;
    constexpr auto Verdict = 1500ms;
    std::string program = "xdg-open";
    std::array<char*, 3> arguments{program.data(), const_cast<char*>(address.c_str()), nullptr};
    pid_t opener = 0;
    // posix_spawnp returns its error number instead of setting errno, so the message is made from
    // the result.
    if (const int error = posix_spawnp(&opener, program.c_str(), nullptr, nullptr, arguments.data(), environ)) {
        Log::Warning(fmt::format("{} cannot be opened: {} cannot start: {}", address, program, g_strerror(error)));
        return false;
    }
    // The caller is held here for about 1.5 seconds at most. The sleep stands in the loop's last
    // clause, so that the `continue` for an opener that is still running passes through it too.
    for (const auto deadline = std::chrono::steady_clock::now() + Verdict; std::chrono::steady_clock::now() < deadline;
         std::this_thread::sleep_for(20ms)) {
        int status = 0;
        if (waitpid(opener, &status, WNOHANG) != opener)
            continue;
        // An opener ended by a signal counts as a failure, just like one with an exit status other
        // than 0.
        if (WIFEXITED(status) && WEXITSTATUS(status) == 0)
            return true;
        Log::Warning(fmt::format("{} cannot be opened: nothing on the desktop takes it", address));
        return false;
    }
    // A child that nobody waits for stays in the process table after it ends, so a thread of its
    // own collects it without holding up the game.
    std::thread([opener] { waitpid(opener, nullptr, 0); }).detach();
    return true;
}

} // namespace

Settings DesktopSettings() {
    // The country starts out empty instead of with its usual default, so a locale without one does
    // not claim to be from the US.
    Settings settings{.Country = "", .TouchesDesktop = true};
    // The first variable that is not empty decides alone, and the later ones are not looked at.
    // From "pt_BR.UTF-8" the ending is cut off, which leaves "pt" and "BR"; "C.UTF-8" becomes "C",
    // which keeps the default language and names no country.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        std::string_view locale = Environment(name);
        if (locale.empty())
            continue;
        locale = locale.substr(0, locale.find_first_of(".@"));
        const std::size_t separator = locale.find('_');
        if (locale != "C" && locale != "POSIX")
            settings.Language = locale.substr(0, separator);
        if (separator != locale.npos)
            settings.Country = locale.substr(separator + 1);
        break;
    }
    // atoi gives 0 for an empty text or one that does not start with a number, so the default
    // level stays in both cases.
    if (const int level = std::atoi(Environment("VELMORA_API_LEVEL").data()); level > 0)
        settings.ApiLevel = level;
    return settings;
}

void Configure(Settings settings) {
    state->Host = std::move(settings);
}

bool IsOnline() {
    return state->IsOnline;
}

void SetOnline(bool isOnline) {
    state->IsOnline = isOnline;
}

const std::string& Language() {
    return state->Host.Language;
}

const std::string& Country() {
    return state->Host.Country;
}

std::string LanguageName() {
    const SpokenLanguage* language = FindSpokenLanguage(Language());
    return language ? std::string(language->EnglishName) : "Unknown";
}

std::string TimeZoneName() {
    tzset();
    return tzname[0];
}

std::int64_t ZoneOffsetMilliseconds(std::int64_t utcMilliseconds) {
    // Unlike localtime, localtime_r need not notice that the zone has changed since it was last read.
    tzset();
    const auto seconds = static_cast<std::time_t>(utcMilliseconds / 1000);
    std::tm local{};
    localtime_r(&seconds, &local);
    // tm_gmtoff is in seconds and positive east of UTC: one hour ahead is 3600, which gives
    // 3'600'000.
    return static_cast<std::int64_t>(local.tm_gmtoff) * 1000;
}

int ApiLevel() {
    return state->Host.ApiLevel;
}

std::string SecureIdentifier() {
    // The word before the seed makes this differ from the unique identifier. Changing the word or
    // the length would give every existing data folder a new identifier.
    return Digest("secure " + IdentifierSeed(), 16);
}

std::string UniqueIdentifier() {
    return Digest("unique " + IdentifierSeed(), 32);
}

std::string Name() {
    return "Desktop";
}

std::string Model() {
    return fmt::format("Desktop {}", System().machine);
}

std::string OperatingSystem() {
    const utsname system = System();
    return fmt::format("{} {}", system.sysname, system.release);
}

int MemoryMegabytes() {
    return SDL_GetSystemRAM();
}

Rect SafeArea() {
    return CanvasRect;
}

std::string Clipboard() {
    if (!state->Host.TouchesDesktop)
        return state->Clipboard;
    // SDL allocates the text and wants it back through SDL_free. The result is copied into the
    // returned string before the temporary pointer frees it at the end of the statement.
    return std::unique_ptr<char, void (*)(void*)>(SDL_GetClipboardText(), SDL_free).get();
}

void SetClipboard(std::string_view text) {
    // Pasted elsewhere, a mark between phrases would hide in the text and break a search for it.
    state->Clipboard = PhraseMarks::Without(text);
    if (state->Host.TouchesDesktop)
        SDL_SetClipboardText(state->Clipboard.c_str());
}

void PlayHaptic(HapticPattern pattern) {
    // The names stand in the order of HapticPattern, whose value is the index. A pattern added
    // there without a name here makes at() throw.
    constexpr std::array Names{"Selection",    "Success",     "Warning",     "Failure",   "LightImpact",
                               "MediumImpact", "HeavyImpact", "RigidImpact", "SoftImpact"};
    Log::Info(fmt::format("Haptic: {}", Names.at(static_cast<std::size_t>(pattern))));
}

bool OpenAddress(std::string_view address) {
    if (!IsSafeAddress(address)) {
        Log::Warning(fmt::format("Refused to open {}: it is not a web or mail address", address));
        return false;
    }
    // The address is noted before anything tries to open it, so the list also holds those that
    // failed, but not those refused above.
    const std::string& opened = state->OpenedAddresses.emplace_back(address);
    if (!state->OpensAddresses) {
        Log::Warning(fmt::format("{} cannot be opened: nothing opens it", opened));
        return false;
    }
    // Without the desktop, noting the address counts as opening it, and the result is true.
    return !state->Host.TouchesDesktop || HandToDesktop(opened);
}

void SetOpensAddresses(bool opens) {
    state->OpensAddresses = opens;
}

const std::vector<std::string>& OpenedAddresses() {
    return state->OpenedAddresses;
}

} // namespace Korvel::Engine::Device

/*
 * Keeps the telemetry queue in memory and writes it to the store as one JSON text after each Add
 * or Skip. The events and their texts are two parallel lists, and Save joins the texts instead of
 * serializing the whole record again. Both changing methods begin with WriteTexts, since a queue
 * fresh from the store has events but no texts.
 */
#include "data/network/TelemetryPrefsData.h"

#include "framework/cache/CacheSystem.h"
#include "framework/serialization/FieldTable.h"
#include "framework/serialization/ISerializer.h"

namespace Korvel::Merge {

namespace {

// The key in this text must stay the same as the one in TelemetryPrefsData::Fields, through which
// the stored text is read back.
constexpr std::string_view Opening = R"({"Events":[)";
constexpr std::string_view Closing = "]}";

} // namespace

const FieldTable& TelemetryEvent::Fields() const {
    static const FieldTable table{{"Entity", "entity", &TelemetryEvent::Entity},
                                  {"Name", "name", &TelemetryEvent::Name},
                                  {"Data", "data", &TelemetryEvent::Data}};
    return table;
}

// A negative count gives an empty list, and one beyond the end gives the whole queue.
std::vector<TelemetryEvent> TelemetryPrefsData::GetEvents(int take) const {
    return {_events.begin(), After(take)};
}

void TelemetryPrefsData::Add(const TelemetryEvent& telemetry, int sending) {
    WriteTexts();
    // Done before either list grows, so that an event that cannot be serialized leaves them in
    // step.
    std::string text = CacheSystem::Serializer().Serialize(telemetry);
    _textsSize += text.size();
    _events.push_back(telemetry);
    _texts.push_back(std::move(text));
    // The oldest that may go is the first after those on their way; the new event always stays.
    const auto oldest = static_cast<std::ptrdiff_t>(std::clamp(sending, 0, static_cast<int>(_events.size())));
    std::size_t size = StoredSize();
    std::ptrdiff_t dropped = 0;
    // Only counts what goes, so the indices hold until the single erase below. With 5 events and 2
    // on their way, at most the third and the fourth can go.
    for (; size > MaxSize && oldest + dropped + 1 < std::ssize(_events); ++dropped) {
        // Its text and the comma after it.
        size -= _texts[oldest + dropped].size() + 1;
        _textsSize -= _texts[oldest + dropped].size();
    }
    if (dropped > 0) {
        _events.erase(_events.begin() + oldest, _events.begin() + oldest + dropped);
        _texts.erase(_texts.begin() + oldest, _texts.begin() + oldest + dropped);
    }
    Save();
}

void TelemetryPrefsData::Skip(int skip) {
    WriteTexts();
    // Kept as a number because both lists need it, and erasing from the first invalidates the
    // iterator that After gave.
    const auto count = After(skip) - _events.begin();
    for (auto text = _texts.begin(); text != _texts.begin() + count; ++text)
        _textsSize -= text->size();
    _events.erase(_events.begin(), _events.begin() + count);
    _texts.erase(_texts.begin(), _texts.begin() + count);
    Save();
}

const FieldTable& TelemetryPrefsData::Fields() const {
    static const FieldTable table{{"Events", &TelemetryPrefsData::_events}};
    return table;
}

std::vector<TelemetryEvent>::const_iterator TelemetryPrefsData::After(int count) const {
    return _events.begin() + std::clamp(count, 0, static_cast<int>(_events.size()));
}

void TelemetryPrefsData::WriteTexts() {
    // Equal lengths are taken to mean matching texts, so code that changes one list must change
    // the other too.
    if (_texts.size() == _events.size())
        return;
    _texts.clear();
    _textsSize = 0;
    for (const TelemetryEvent& event : _events) {
        _texts.push_back(CacheSystem::Serializer().Serialize(event));
        _textsSize += _texts.back().size();
    }
}

std::size_t TelemetryPrefsData::StoredSize() const {
    // Two texts of 50 and 70 characters give 11 + 120 + 1 + 2 = 134; an empty queue gives 13.
    const std::size_t commas = _texts.empty() ? 0 : _texts.size() - 1;
    return Opening.size() + _textsSize + commas + Closing.size();
}

void TelemetryPrefsData::Save() {
    std::string text;
    text.reserve(StoredSize());
    text += Opening;
    for (const std::string& event : _texts)
        (text += event) += ',';
    // Each text was followed by a comma, so the last one has to go. In an empty queue this would
    // cut off the opening bracket instead.
    if (!_texts.empty())
        text.pop_back();
    text += Closing;
    CacheSystem::Save<TelemetryPrefsData>(text);
}

} // namespace Korvel::Merge

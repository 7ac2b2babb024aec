/*
 * Holds the shared configuration source. Initialize must supply one before Current is called, and
 * may replace it later, so a reference from Current should not be kept across that.
 */
#include "data/config/DataService.h"

#include "engine/core/Statics.h"

namespace Korvel::Merge {

namespace {

Static<std::shared_ptr<SerializeDataService>> current;

} // namespace

SerializeDataService& DataService::Current() {
    if (!*current)
        throw std::logic_error("The configuration was asked for before it was loaded.");
    return **current;
}

bool DataService::IsInitialized() {
    return *current != nullptr;
}

void DataService::Initialize(std::shared_ptr<SerializeDataService> source) {
    if (source)
        *current = std::move(source);
}

} // namespace Korvel::Merge

/*
 * Finds the unit from which a network's format would load, and warns when there is none. The first
 * network's formats ask the configuration first, which can put a test unit in place of their own.
 */
#include "services/ads/NetworkAdapters.h"

#include "data/catalogues/Catalogue.h"
#include "engine/core/Statics.h"
#include "framework/serialization/FieldTable.h"
#include "framework/utilities/StringExtensions.h"
#include "framework/utilities/TypeName.h"

namespace Korvel::Advertisement {

namespace {

Static<std::shared_ptr<AdmobConfigurationData>> configuration;

} // namespace

std::string UnitIds::GetId() const {
    return StringExtensions::Trim(Android);
}

// GetId is virtual, so a format switched to its test unit is judged by that one, not by its own.
// For the same reason typeid names the derived class.
void UnitBehaviour::CheckUnit() const {
    if (GetId().empty())
        Debugger::LogWarning(TypeName(typeid(*this)) + " has no unit");
}

const FieldTable& AdmobConfigurationData::Fields() const {
    static const FieldTable table{{"IsTest", &AdmobConfigurationData::IsTest}};
    return table;
}

const AdmobConfigurationData& AdmobConfiguration::Instance() {
    if (!*configuration)
        *configuration = Merge::Catalogue::Load<AdmobConfigurationData>("AdmobConfigurationData");
    return **configuration;
}

std::string AdmobBehaviour::GetId() const {
    return AdmobConfiguration::Instance().IsTest ? GetTestId() : UnitBehaviour::GetId();
}

void AdmobInterstitial::DestroyAd() {
    throw std::logic_error("Destroying an interstitial is not implemented");
}

} // namespace Korvel::Advertisement

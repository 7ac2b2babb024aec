/*
 * Names the members that the profile answer is read into. PlayFabNetwork reads it again member by
 * member if one does not fit, so the others still arrive.
 */
#include "data/network/AuthenticationModel.h"

#include "framework/serialization/FieldTable.h"

namespace Korvel::Merge {

const FieldTable& AuthenticationModel::Fields() const {
    static const FieldTable table{{"DisplayName", &AuthenticationModel::DisplayName},
                                  {"Avatar", &AuthenticationModel::Avatar},
                                  {"Segments", &AuthenticationModel::Segments},
                                  {"Version", &AuthenticationModel::Version},
                                  {"Data", &AuthenticationModel::Data}};
    return table;
}

} // namespace Korvel::Merge

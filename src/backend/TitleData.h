#pragma once

#include <string>

#include "engine/core/Json.h"

/// The configuration that the backend hands out, which is the shipped tables.
namespace Korvel::Backend::TitleData {

/// Reads every table, once in a run. Throws AssetError for one that is malformed.
void Load();

const std::string& Text(const std::string& key);
Json Parse(const std::string& key);

/// The answer of "GetDatas2", and the shape of the shipped "Datas.json".
Json All();

} // namespace Korvel::Backend::TitleData

#pragma once

// Every sink, for the files that route to them and the template that makes them.
#include "services/analytics/AdjustManager.h"
#include "services/analytics/ByteBrewManager.h"
#include "services/analytics/CrashlyticsManager.h"
#include "services/analytics/FacebookAnalyticsManager.h"
#include "services/analytics/FirebaseManager.h"
#include "services/analytics/GameAnalyticsManager.h"
#include "services/analytics/PlayFabAnalytics.h"

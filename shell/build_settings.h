// Values fixed when the game is built: cache variables of shell/CMakeLists.txt.
#pragma once

namespace qv {

extern const char* const kDefaultWalkthroughHost;
extern const char* const kDefaultStoreHost;
// The push service's application id: five groups of 8, 4, 4, 4 and 12 hex digits.
extern const char* const ONESIGNAL_APP_ID;
// The push sender's project number: 12 decimal digits.
extern const char* const GCM_PROJECT_NUMBER;

}  // namespace qv

#include "shell/build_settings.h"

namespace qv {

const char* const kDefaultWalkthroughHost = QUORVELS_WALKTHROUGH_HOST;
const char* const kDefaultStoreHost = QUORVELS_STORE_HOST;
const char* const ONESIGNAL_APP_ID = QUORVELS_PUSH_APP_ID;
const char* const GCM_PROJECT_NUMBER = QUORVELS_PUSH_PROJECT;

}  // namespace qv

// The addresses the shell builds: pages it opens in the browser and files it fetches.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace qv {

inline constexpr int kLevelCount = 20;                        // levels 1 to 20
inline constexpr const char* kAppId = "com.Plovix.Quorvels";  // the store knows the app by it

// Index n holds level n's walkthrough page; index 0 is empty.
using WalkthroughTable = std::array<std::string, kLevelCount + 1>;
WalkthroughTable walkthroughTable(const std::string& walkthroughHost);

std::string storePageUrl(const std::string& storeHost, const std::string& appId);

// The update descriptor, with a query that differs at every request so no cache answers it.
std::string descriptorUrl(const std::string& assetHost, std::uint64_t msSinceStart);

// "quorvel" followed by the level number and the package extension.
std::string packageFileName(int level);
// Levels 1 and 2 travel with the app; the others come from the asset store.
bool travelsWithApp(int level);
std::string packageUrl(int level, const std::string& packagesUrl, const std::string& assetHost);

// The level class name: "GameMc" followed by the level number.
std::string levelClassName(int level);

}  // namespace qv

#include "shell/links.h"

#include "platform/package/package.h"

namespace qv {

WalkthroughTable walkthroughTable(const std::string& walkthroughHost) {
  WalkthroughTable table;
  for (int n = 1; n <= kLevelCount; ++n) table[n] = walkthroughHost + "/game/quorvels-" + std::to_string(n);
  return table;
}

std::string storePageUrl(const std::string& storeHost, const std::string& appId) {
  return storeHost + "/store/apps/details?id=air." + appId;
}

std::string descriptorUrl(const std::string& assetHost, std::uint64_t msSinceStart) {
  return assetHost + "/verxml/Quorvel.xml?" + std::to_string(msSinceStart);
}

std::string packageFileName(int level) {
  return "quorvel" + std::to_string(level) + kPackageExtension;
}

bool travelsWithApp(int level) {
  return level <= 2;
}

std::string packageUrl(int level, const std::string& packagesUrl, const std::string& assetHost) {
  if (travelsWithApp(level)) return packagesUrl + "/" + packageFileName(level);
  return assetHost + "/quorvels/assets/" + packageFileName(level);
}

std::string levelClassName(int level) {
  return "GameMc" + std::to_string(level);
}

}  // namespace qv

// Where the shell finds its packages and pages. Each host has a default, may be set in the
// settings file of the private folder, and may be set again on the command line (which wins).
#pragma once

#include <optional>
#include <string>

#include "platform/device/device.h"

namespace qv {

// The settings file in the private folder: a JSON object with any of the keys
// "asset-host", "walkthrough-host" and "store-host".
inline constexpr const char* kSettingsFile = "settings.json";

struct ShellSettings {
  std::string assetHost;        // remote packages and the update descriptor; http, https or file
  std::string walkthroughHost;  // the walkthrough pages; http or https
  std::string storeHost;        // the store page; http or https
  std::string packagesUrl;      // the packages that travel with the app, as a file URL
  std::string appVersion;       // this build's version, as the update notice reads it
};

// What the command line gives; an absent field keeps the file's or the default value.
struct SettingsOverrides {
  std::optional<std::string> assetHost;
  std::optional<std::string> walkthroughHost;
  std::optional<std::string> storeHost;
};

enum class HostKind { Packages, Page };

// The host as the shell uses it (no trailing slash), or nothing when it is not an address the
// shell will follow: an unknown scheme, no host part, a blank or control character, a query or
// a fragment. Packages may come from http, https or file addresses; pages open only http(s).
std::optional<std::string> normaliseHost(const std::string& text, HostKind kind);

// Defaults, then the file, then the overrides. An unusable value in the file is skipped (the
// file is the player's, and a typo in it must not stop the game); `problems` collects one
// sentence for each value dropped, the command line's included.
ShellSettings resolveSettings(const std::string& packagesFolder, const std::string& appVersion,
                              const Storage& storage, const SettingsOverrides& overrides,
                              std::string* problems = nullptr);

// "file://" followed by the absolute path, with every byte outside the unreserved set and "/"
// written as %XX.
std::string fileUrl(const std::string& absolutePath);
// The absolute path that a file:// address names, or nothing for another address or a broken one.
std::optional<std::string> filePath(const std::string& url);

}  // namespace qv

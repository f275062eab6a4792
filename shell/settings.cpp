#include "shell/settings.h"

#include <nlohmann/json.hpp>

#include "shell/build_settings.h"

namespace qv {
namespace {

bool startsWith(const std::string& text, const std::string& prefix) {
  return text.compare(0, prefix.size(), prefix) == 0;
}

bool plainCharacters(const std::string& text) {
  for (unsigned char c : text) {
    if (c <= 0x20 || c == 0x7f || c == '?' || c == '#' || c == '\\') return false;
  }
  return true;
}

std::optional<std::string> schemeOf(const std::string& text, HostKind kind) {
  for (const char* scheme : {"https://", "http://", "file://"}) {
    if (!startsWith(text, scheme)) continue;
    if (kind == HostKind::Page && std::string(scheme) == "file://") return std::nullopt;
    return std::string(scheme);
  }
  return std::nullopt;
}

// Takes one key of the settings file into `target` when it holds a usable host.
void takeFromFile(const nlohmann::json& file, const char* key, HostKind kind, std::string& target,
                  std::string* problems) {
  auto it = file.find(key);
  if (it == file.end()) return;
  std::optional<std::string> host =
      it->is_string() ? normaliseHost(it->get<std::string>(), kind) : std::nullopt;
  if (host) {
    target = *host;
  } else if (problems) {
    *problems += std::string("The settings file's \"") + key + "\" is not a usable address; it is ignored. ";
  }
}

void takeOverride(const std::optional<std::string>& value, const char* option, HostKind kind,
                  std::string& target, std::string* problems) {
  if (!value) return;
  if (auto host = normaliseHost(*value, kind)) {
    target = *host;
  } else if (problems) {
    *problems += std::string("--") + option + " \"" + *value + "\" is not a usable address; it is ignored. ";
  }
}

}  // namespace

std::optional<std::string> normaliseHost(const std::string& text, HostKind kind) {
  auto scheme = schemeOf(text, kind);
  if (!scheme || !plainCharacters(text)) return std::nullopt;
  std::string host = text;
  while (host.size() > scheme->size() && host.back() == '/') host.pop_back();
  std::string rest = host.substr(scheme->size());
  if (*scheme == "file://") {
    // A file host names an absolute folder: file:///path (an empty authority) only.
    if (rest.size() < 2 || rest[0] != '/') return std::nullopt;
  } else if (rest.empty() || rest[0] == '/') {
    return std::nullopt;
  }
  return host;
}

ShellSettings resolveSettings(const std::string& packagesFolder, const std::string& appVersion,
                              const Storage& storage, const SettingsOverrides& overrides,
                              std::string* problems) {
  ShellSettings settings;
  settings.packagesUrl = fileUrl(packagesFolder);
  settings.assetHost = settings.packagesUrl;
  settings.walkthroughHost = kDefaultWalkthroughHost;
  settings.storeHost = kDefaultStoreHost;
  settings.appVersion = appVersion;

  if (auto bytes = storage.read(kSettingsFile)) {
    auto file = nlohmann::json::parse(bytes->begin(), bytes->end(), nullptr, false);
    if (file.is_object()) {
      takeFromFile(file, "asset-host", HostKind::Packages, settings.assetHost, problems);
      takeFromFile(file, "walkthrough-host", HostKind::Page, settings.walkthroughHost, problems);
      takeFromFile(file, "store-host", HostKind::Page, settings.storeHost, problems);
    } else if (problems) {
      *problems += "The settings file is not a JSON object; it is ignored. ";
    }
  }
  takeOverride(overrides.assetHost, "asset-host", HostKind::Packages, settings.assetHost, problems);
  takeOverride(overrides.walkthroughHost, "walkthrough-host", HostKind::Page, settings.walkthroughHost,
               problems);
  takeOverride(overrides.storeHost, "store-host", HostKind::Page, settings.storeHost, problems);
  if (problems && !problems->empty() && problems->back() == ' ') problems->pop_back();
  return settings;
}

std::string fileUrl(const std::string& absolutePath) {
  static const char* hex = "0123456789ABCDEF";
  std::string url = "file://";
  for (unsigned char c : absolutePath) {
    bool keep = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
                c == '.' || c == '_' || c == '~' || c == '/';
    if (keep) {
      url += static_cast<char>(c);
    } else {
      url += '%';
      url += hex[c >> 4];
      url += hex[c & 15];
    }
  }
  return url;
}

std::optional<std::string> filePath(const std::string& url) {
  const std::string scheme = "file://";
  if (url.compare(0, scheme.size(), scheme) != 0 || url.size() <= scheme.size() || url[scheme.size()] != '/')
    return std::nullopt;  // not a file, or one on another host
  auto digit = [](char c) -> int {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
  };
  std::string path;
  for (std::size_t i = scheme.size(); i < url.size(); ++i) {
    if (url[i] != '%') {
      path += url[i];
      continue;
    }
    const int high = i + 2 < url.size() ? digit(url[i + 1]) : -1;
    const int low = high < 0 ? -1 : digit(url[i + 2]);
    if (low < 0 || (high == 0 && low == 0)) return std::nullopt;  // a broken escape, or a NUL
    path += static_cast<char>(high * 16 + low);
    i += 2;
  }
  return path;
}

}  // namespace qv

#include "platform/sdl/system.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>

namespace qv::sdl {

namespace {

std::string takeSdlString(char* s) {
  std::string out = s ? s : "";
  SDL_free(s);
  return out;
}

bool startsWithNoCase(const std::string& s, const std::string& prefix) {
  return s.size() >= prefix.size() && std::equal(prefix.begin(), prefix.end(), s.begin(), [](char p, char c) {
           return std::tolower(static_cast<unsigned char>(c)) == p;
         });
}

}  // namespace

bool isWebLink(const std::string& url) {
  const bool plain = std::none_of(url.begin(), url.end(),
                                  [](char c) { return static_cast<unsigned char>(c) <= ' ' || c == '\x7f'; });
  return plain && (startsWithNoCase(url, "http://") || startsWithNoCase(url, "https://")) &&
         url.find("://") + 3 < url.size();
}

void SdlSystem::openUrl(const std::string& url) {
  if (isWebLink(url)) SDL_OpenURL(url.c_str());
}

std::string privateFolder(const std::string& org, const std::string& app) {
  return takeSdlString(SDL_GetPrefPath(org.c_str(), app.c_str()));
}

std::string programFolder() {
  return takeSdlString(SDL_GetBasePath());
}

}  // namespace qv::sdl

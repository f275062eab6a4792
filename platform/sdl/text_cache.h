// Text rendered with the Linux Libertine faces, regular and bold: the serif of the packages'
// painted lettering. Fonts are opened once per pixel size, rendered lines are kept as textures in
// a cache bounded by bytes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <utility>

#include "platform/runtime/symbol.h"
#include "platform/sdl/lru_cache.h"
#include "platform/sdl/picture_cache.h"
#include "platform/sdl/sdl_ptr.h"

namespace qv::sdl {

inline constexpr const char* kFontFolder = "/usr/share/fonts/opentype/linux-libertine/";

struct TextRequest {
  std::string text;
  int pixelSize = 16;
  bool bold = false;
  std::uint32_t color = 0xffffffff;  // 0xRRGGBBAA
  TextStyle::Align align = TextStyle::Align::Left;
  int wrapWidth = 0;  // pixels; 0 breaks only at line ends
};

class TextCache {
 public:
  TextCache(SDL_Renderer* renderer, std::size_t boundBytes);
  ~TextCache();
  TextCache(const TextCache&) = delete;
  TextCache& operator=(const TextCache&) = delete;

  // The rendered text, or null for empty text or when the font cannot be opened.
  const CachedTexture* get(const TextRequest& request);
  std::size_t bytes() const { return cache_.bytes(); }

 private:
  TTF_Font* font(int pixelSize, bool bold);

  SDL_Renderer* renderer_;
  bool ready_;
  std::map<std::pair<int, bool>, FontPtr> fonts_;
  LruCache<CachedTexture> cache_;
};

}  // namespace qv::sdl

#include "platform/sdl/text_cache.h"

#include <algorithm>

namespace qv::sdl {

namespace {

// A window being resized asks for ever new sizes; past this many open fonts all are closed.
constexpr std::size_t kMaxFonts = 24;

int wrapAlign(TextStyle::Align align) {
  switch (align) {
    case TextStyle::Align::Center:
      return TTF_WRAPPED_ALIGN_CENTER;
    case TextStyle::Align::Right:
      return TTF_WRAPPED_ALIGN_RIGHT;
    case TextStyle::Align::Left:
      break;
  }
  return TTF_WRAPPED_ALIGN_LEFT;
}

std::string keyOf(const TextRequest& r) {
  return std::to_string(r.pixelSize) + ':' + (r.bold ? 'b' : 'r') + ':' + std::to_string(r.color) + ':' +
         std::to_string(static_cast<int>(r.align)) + ':' + std::to_string(r.wrapWidth) + ':' + r.text;
}

}  // namespace

TextCache::TextCache(SDL_Renderer* renderer, std::size_t boundBytes)
    : renderer_(renderer), ready_(TTF_Init() == 0), cache_(boundBytes) {}

TextCache::~TextCache() {
  cache_.clear();
  fonts_.clear();
  if (ready_) TTF_Quit();
}

TTF_Font* TextCache::font(int pixelSize, bool bold) {
  auto key = std::make_pair(pixelSize, bold);
  if (auto it = fonts_.find(key); it != fonts_.end()) return it->second.get();
  if (fonts_.size() >= kMaxFonts) fonts_.clear();
  const std::string path = std::string(kFontFolder) + (bold ? "LinLibertine_RB.otf" : "LinLibertine_R.otf");
  FontPtr f(TTF_OpenFont(path.c_str(), pixelSize));
  if (!f) return nullptr;
  return fonts_.emplace(key, std::move(f)).first->second.get();
}

const CachedTexture* TextCache::get(const TextRequest& request) {
  if (!ready_ || request.text.empty() || request.pixelSize <= 0) return nullptr;
  const std::string key = keyOf(request);
  if (auto* hit = cache_.find(key)) return hit;
  TTF_Font* f = font(std::min(request.pixelSize, 512), request.bold);
  if (!f) return nullptr;
  TTF_SetFontWrappedAlign(f, wrapAlign(request.align));
  const std::uint32_t c = request.color;
  const SDL_Color color{static_cast<Uint8>(c >> 24), static_cast<Uint8>(c >> 16), static_cast<Uint8>(c >> 8),
                        static_cast<Uint8>(c)};
  SurfacePtr surface(TTF_RenderUTF8_Blended_Wrapped(f, request.text.c_str(), color,
                                                    static_cast<Uint32>(std::max(request.wrapWidth, 0))));
  if (!surface) return nullptr;
  CachedTexture t = makeTexture(renderer_, surface.get());
  if (!t.texture) return nullptr;
  const std::size_t bytes = static_cast<std::size_t>(t.w) * static_cast<std::size_t>(t.h) * 4;
  return &cache_.put(key, std::move(t), bytes);
}

}  // namespace qv::sdl

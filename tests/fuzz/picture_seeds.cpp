// Writes the picture fuzzer's seeds: small WebP pictures, lossless and lossy, opaque and with
// alpha, each behind the byte that chooses its scale.
#include <webp/encode.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace {

std::vector<std::uint8_t> pixels(int w, int h, bool alpha) {
  std::vector<std::uint8_t> px;
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      px.insert(px.end(),
                {static_cast<std::uint8_t>(x * 40), static_cast<std::uint8_t>(y * 40),
                 static_cast<std::uint8_t>((x + y) * 20), static_cast<std::uint8_t>(alpha ? x * 50 : 255)});
    }
  }
  return px;
}

bool write(const std::string& path, std::uint8_t scale, const std::uint8_t* bytes, std::size_t size) {
  std::FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return false;
  const bool ok = std::fwrite(&scale, 1, 1, f) == 1 && std::fwrite(bytes, 1, size, f) == size;
  return std::fclose(f) == 0 && ok;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: picture_seeds CORPUS-FOLDER\n");
    return 2;
  }
  int n = 0;
  for (bool lossless : {true, false}) {
    for (bool alpha : {false, true}) {
      const int w = 5 + n;
      const int h = 3 + n;
      const std::vector<std::uint8_t> px = pixels(w, h, alpha);
      std::uint8_t* out = nullptr;
      const std::size_t size = lossless ? WebPEncodeLosslessRGBA(px.data(), w, h, w * 4, &out)
                                        : WebPEncodeRGBA(px.data(), w, h, w * 4, 80, &out);
      const bool ok = size > 0 && write(std::string(argv[1]) + "/seed-" + std::to_string(n),
                                        static_cast<std::uint8_t>(n * 3), out, size);
      WebPFree(out);
      if (!ok) {
        std::fprintf(stderr, "picture_seeds: cannot write into %s\n", argv[1]);
        return 1;
      }
      ++n;
    }
  }
  return 0;
}

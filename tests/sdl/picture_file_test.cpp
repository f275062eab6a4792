#include "platform/sdl/picture_file.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "sdl/memory_pictures.h"

namespace qv::sdl {
namespace {

void le32(Bytes& out, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}

void be32(Bytes& out, std::uint32_t v) {
  for (int i = 3; i >= 0; --i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}

// A lossless WebP of 34 bytes whose header says `w` x `h`, with no pixels behind it.
Bytes losslessHeader(int w, int h) {
  const std::uint32_t bits = static_cast<std::uint32_t>(w - 1) | static_cast<std::uint32_t>(h - 1) << 14;
  Bytes chunk{0x2f};
  le32(chunk, bits);
  chunk.resize(14, 0);
  Bytes out{'R', 'I', 'F', 'F'};
  le32(out, static_cast<std::uint32_t>(4 + 8 + chunk.size()));
  out.insert(out.end(), {'W', 'E', 'B', 'P', 'V', 'P', '8', 'L'});
  le32(out, static_cast<std::uint32_t>(chunk.size()));
  out.insert(out.end(), chunk.begin(), chunk.end());
  return out;
}

// The first bytes of a PNG of 30000 x 30000 pixels: its signature and header chunk.
Bytes hugePngHeader() {
  Bytes out{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  be32(out, 13);
  out.insert(out.end(), {'I', 'H', 'D', 'R'});
  be32(out, 30000);
  be32(out, 30000);
  out.insert(out.end(), {8, 6, 0, 0, 0, 0, 0, 0, 0});
  return out;
}

// A BMP of 2 x 2 blue pixels.
Bytes smallBmp() {
  Bytes out{'B', 'M'};
  le32(out, 14 + 40 + 16);
  le32(out, 0);
  le32(out, 14 + 40);
  le32(out, 40);
  le32(out, 2);
  le32(out, 2);
  out.insert(out.end(), {1, 0, 32, 0});
  for (int i = 0; i < 6; ++i) le32(out, 0);
  for (int i = 0; i < 4; ++i) out.insert(out.end(), {255, 0, 0, 255});
  return out;
}

TEST(PictureFile, RefusesBeforeDecodingWhatItsHeaderGivesAway) {
  const Bytes bomb = losslessHeader(16383, 16383);
  ASSERT_EQ(bomb.size(), 34u);
  struct Case {
    const char* name;
    Bytes file;
    Size declared;
    const char* why;
  };
  const Case cases[] = {
      {"a huge lossless header, declared as such", bomb, {16383, 16383}, "more than 4096 x 4096"},
      {"a huge lossless header, declared small", bomb, {240, 160}, "more than 4096 x 4096"},
      {"a picture of another size",
       test::solidWebp(0xff0000ff, 8, 8),
       {8, 9},
       "where its package declares 8 x 9"},
      {"a huge PNG", hugePngHeader(), {30000, 30000}, "not a WebP picture"},
      {"a BMP under a WebP name", smallBmp(), {2, 2}, "not a WebP picture"},
      {"empty", {}, {8, 8}, "not a WebP picture"},
      {"a header without its pixels", losslessHeader(8, 8), {8, 8}, "cannot be decoded"},
  };
  for (const Case& c : cases) {
    std::string why;
    EXPECT_EQ(decodePicture(c.file, c.declared, c.declared, why), nullptr) << c.name;
    EXPECT_NE(why.find(c.why), std::string::npos) << c.name << ": " << why;
  }
}

TEST(PictureFile, DecodesAtTheSizeItIsDrawnNeverAbove) {
  // Left half red, right half blue, opaque: shrunk, each half keeps its colour.
  std::vector<std::uint8_t> px;
  for (int y = 0; y < 40; ++y) {
    for (int x = 0; x < 64; ++x)
      px.insert(px.end(), {std::uint8_t(x < 32 ? 255 : 0), 0, std::uint8_t(x < 32 ? 0 : 255), 255});
  }
  const Bytes file = encodeWebp(64, 40, px.data());
  for (Size wanted : {Size{64, 40}, Size{16, 10}, Size{200, 125}}) {
    std::string why;
    SurfacePtr s = decodePicture(file, {64, 40}, wanted, why);
    ASSERT_NE(s, nullptr) << why;
    EXPECT_EQ(s->w, std::min(wanted.w, 64));
    EXPECT_EQ(s->h, std::min(wanted.h, 40));
    const auto* row = static_cast<const std::uint8_t*>(s->pixels) + (s->h / 2) * s->pitch;
    EXPECT_EQ(row[0], 255);
    EXPECT_EQ(row[4 * (s->w - 1) + 2], 255);
    EXPECT_EQ(row[4 * (s->w - 1) + 3], 255);
  }
}

}  // namespace
}  // namespace qv::sdl

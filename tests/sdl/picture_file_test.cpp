#include "platform/sdl/picture_file.h"

#include <gtest/gtest.h>
#include <webp/decode.h>
#include <webp/encode.h>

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

Bytes chunk(const char* fourcc, Bytes payload) {
  Bytes out(fourcc, fourcc + 4);
  le32(out, static_cast<std::uint32_t>(payload.size()));
  out.insert(out.end(), payload.begin(), payload.end());
  if (payload.size() % 2) out.push_back(0);
  return out;
}

Bytes riff(std::initializer_list<Bytes> chunks) {
  Bytes body{'W', 'E', 'B', 'P'};
  for (const Bytes& c : chunks) body.insert(body.end(), c.begin(), c.end());
  Bytes out{'R', 'I', 'F', 'F'};
  le32(out, static_cast<std::uint32_t>(body.size()));
  out.insert(out.end(), body.begin(), body.end());
  return out;
}

// A lossless bitstream whose header says `w` x `h`, with no pixels behind it.
Bytes losslessChunk(int w, int h) {
  const std::uint32_t bits = static_cast<std::uint32_t>(w - 1) | static_cast<std::uint32_t>(h - 1) << 14;
  Bytes payload{0x2f};
  le32(payload, bits);
  payload.resize(14, 0);
  return chunk("VP8L", payload);
}

// A lossy key frame's header saying `w` x `h`, with no picture behind it.
Bytes lossyChunk(int w, int h) {
  Bytes payload{0x30, 0, 0, 0x9d, 0x01, 0x2a};  // a shown key frame, first partition of 1 byte
  for (int side : {w, h}) payload.insert(payload.end(), {std::uint8_t(side & 0xff), std::uint8_t(side >> 8)});
  payload.resize(16, 0);
  return chunk("VP8 ", payload);
}

// The extended header: a canvas of `w` x `h`, with these flags (0x02 animation, 0x10 alpha).
Bytes extendedChunk(std::uint8_t flags, int w, int h) {
  Bytes payload{flags, 0, 0, 0};
  for (int side : {w, h}) {
    for (int i = 0; i < 3; ++i) payload.push_back(static_cast<std::uint8_t>((side - 1) >> (8 * i)));
  }
  return chunk("VP8X", payload);
}

Bytes cut(Bytes file, std::size_t size) {
  file.resize(size);
  return file;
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
  const Bytes bomb = riff({losslessChunk(16383, 16383)});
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
      {"a header without its pixels", riff({losslessChunk(8, 8)}), {8, 8}, "cannot be decoded"},
      {"a huge lossy header", riff({lossyChunk(16383, 16383)}), {240, 160}, "more than 4096 x 4096"},
      {"a lossy header without its picture", riff({lossyChunk(8, 8)}), {8, 8}, "cannot be decoded"},
      {"a lossy header cut short", cut(riff({lossyChunk(8, 8)}), 24), {8, 8}, "cut short"},
      {"a huge canvas",
       riff({extendedChunk(0x10, 16383, 16383), lossyChunk(16383, 16383)}),
       {8, 8},
       "more than"},
      {"a small canvas over a huge picture",
       riff({extendedChunk(0, 8, 8), losslessChunk(16383, 16383)}),
       {8, 8},
       "not a WebP picture"},
      {"an animation", riff({extendedChunk(0x02, 8, 8)}), {8, 8}, "an animation"},
      {"a huge animation", riff({extendedChunk(0x02, 16383, 16383)}), {8, 8}, "more than"},
  };
  for (const Case& c : cases) {
    std::string why;
    EXPECT_EQ(decodePicture(c.file, c.declared, c.declared, why), nullptr) << c.name;
    EXPECT_NE(why.find(c.why), std::string::npos) << c.name << ": " << why;
  }
}

// Left half opaque red, right half blue of the given alpha.
std::vector<std::uint8_t> halves(int w, int h, std::uint8_t rightAlpha) {
  std::vector<std::uint8_t> px;
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      const bool left = x < w / 2;
      px.insert(px.end(), {std::uint8_t(left ? 255 : 0), 0, std::uint8_t(left ? 0 : 255),
                           left ? std::uint8_t(255) : rightAlpha});
    }
  }
  return px;
}

Bytes lossy(const std::vector<std::uint8_t>& rgba, int w, int h) {
  std::uint8_t* out = nullptr;
  const std::size_t size = WebPEncodeRGBA(rgba.data(), w, h, w * 4, 90, &out);
  Bytes bytes(out, out + size);
  WebPFree(out);
  return bytes;
}

// Each form a package may hold, shrunk or not: each half keeps its colour and its alpha.
TEST(PictureFile, DecodesAtTheSizeItIsDrawnNeverAbove) {
  struct Form {
    const char* name;
    Bytes file;
    std::uint8_t rightAlpha;
    bool lossless;
  };
  const Form forms[] = {
      {"lossless", encodeWebp(64, 40, halves(64, 40, 255).data()), 255, true},
      {"lossless with alpha", encodeWebp(64, 40, halves(64, 40, 0).data()), 0, true},
      {"lossy", lossy(halves(64, 40, 255), 64, 40), 255, false},
      {"lossy with alpha", lossy(halves(64, 40, 0), 64, 40), 0, false},
  };
  for (const Form& f : forms) {
    WebPBitstreamFeatures features;
    ASSERT_EQ(WebPGetFeatures(f.file.data(), f.file.size(), &features), VP8_STATUS_OK);
    ASSERT_EQ(features.format, f.lossless ? 2 : 1) << f.name;
    ASSERT_EQ(features.has_alpha != 0, f.rightAlpha == 0) << f.name;
    const int near = f.lossless ? 0 : 24;
    for (Size wanted : {Size{64, 40}, Size{16, 10}, Size{200, 125}}) {
      std::string why;
      SurfacePtr s = decodePicture(f.file, {64, 40}, wanted, why);
      ASSERT_NE(s, nullptr) << f.name << ": " << why;
      EXPECT_EQ(s->w, std::min(wanted.w, 64)) << f.name;
      EXPECT_EQ(s->h, std::min(wanted.h, 40)) << f.name;
      const auto* row = static_cast<const std::uint8_t*>(s->pixels) + (s->h / 2) * s->pitch;
      const std::uint8_t* right = row + 4 * (s->w - 1);
      EXPECT_NEAR(row[0], 255, near) << f.name << " at " << s->w;
      EXPECT_NEAR(row[2], 0, near) << f.name << " at " << s->w;
      EXPECT_EQ(row[3], 255) << f.name << " at " << s->w;
      EXPECT_EQ(right[3], f.rightAlpha) << f.name << " at " << s->w;
      if (f.rightAlpha) EXPECT_NEAR(right[2], 255, near) << f.name << " at " << s->w;
    }
  }
}

}  // namespace
}  // namespace qv::sdl

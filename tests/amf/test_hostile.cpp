// Bytes that are not a record read as nothing: no crash, no huge allocation, no long wait.
#include <gtest/gtest.h>

#include "platform/amf/codec.h"
#include "print.h"

namespace qv::amf {
namespace {

// Builds hostile inputs that are too long to write out by hand.
struct Builder {
  Bytes bytes;
  Builder& raw(std::initializer_list<std::uint8_t> b) {
    bytes.insert(bytes.end(), b);
    return *this;
  }
  Builder& u29(std::uint32_t v) {
    if (v < 0x80) return raw({std::uint8_t(v)});
    if (v < 0x4000) return raw({std::uint8_t(v >> 7 | 0x80), std::uint8_t(v & 0x7F)});
    if (v < 0x200000)
      return raw(
          {std::uint8_t(v >> 14 | 0x80), std::uint8_t((v >> 7 & 0x7F) | 0x80), std::uint8_t(v & 0x7F)});
    return raw({std::uint8_t(v >> 22 | 0x80), std::uint8_t((v >> 15 & 0x7F) | 0x80),
                std::uint8_t((v >> 8 & 0x7F) | 0x80), std::uint8_t(v & 0xFF)});
  }
  Builder& recordStart() { return raw({0x0A, 0x0B, 0x01}); }
  Builder& key(char c) { return raw({0x03, std::uint8_t(c)}); }
  Builder& end() { return raw({0x01}); }
};

Bytes nestedArrays(int depth) {
  Builder b;
  b.recordStart().key('a');
  for (int i = 0; i < depth; ++i) b.raw({0x09, 0x03, 0x01});  // an array of one, holding the next
  b.raw({0x01});
  b.end();
  return b.bytes;
}

TEST(AmfHostile, MalformedInputReadsAsNothing) {
  struct Case {
    const char* what;
    Bytes bytes;
  };
  const Case cases[] = {
      {"empty file", {}},
      {"a lone object marker", {0x0A}},
      {"a string, not an object", {0x06, 0x03, 'a'}},
      {"an integer, not an object", {0x04, 0x01}},
      {"an array, not an object", {0x09, 0x01, 0x01}},
      {"the record as a reference to itself", {0x0A, 0x00}},
      {"unknown marker", {0x0A, 0x0B, 0x01, 0x03, 'a', 0xFF, 0x01}},
      {"a date", {0x0A, 0x0B, 0x01, 0x03, 'a', 0x08, 0x01, 0, 0, 0, 0, 0, 0, 0, 0, 0x01}},
      {"a byte array", {0x0A, 0x0B, 0x01, 0x03, 'a', 0x0C, 0x03, 0x00, 0x01}},
      {"a dictionary", {0x0A, 0x0B, 0x01, 0x03, 'a', 0x11, 0x01, 0x00, 0x01}},
      {"externalizable traits", {0x0A, 0x07, 0x03, 'X'}},
      {"string length past the end", {0x0A, 0x0B, 0x01, 0x03, 'a', 0x06, 0xFF, 0xFF, 0xFF, 0xFF}},
      {"array count past the end", {0x0A, 0x0B, 0x01, 0x03, 'a', 0x09, 0xFF, 0xFF, 0xFF, 0xFF, 0x01}},
      {"sealed count past the end", {0x0A, 0xFF, 0xFF, 0xFF, 0xFB, 0x01}},
      {"string reference to an empty table", {0x0A, 0x0B, 0x01, 0x02, 0x03, 0x01}},
      {"traits reference to an empty table", {0x0A, 0x05, 0x01}},
      {"object reference to the record being read", {0x0A, 0x0B, 0x01, 0x03, 'a', 0x0A, 0x00, 0x01}},
      {"array holding a reference to itself",
       {0x0A, 0x0B, 0x01, 0x03, 'a', 0x09, 0x03, 0x01, 0x09, 0x02, 0x01}},
      {"object reference to an entry not yet read", {0x0A, 0x0B, 0x01, 0x03, 'a', 0x09, 0x04, 0x01}},
      {"the same key twice", {0x0A, 0x0B, 0x01, 0x03, 'a', 0x03, 0x00, 0x03, 0x01}},
      {"sealed name repeated as a dynamic one", {0x0A, 0x1B, 0x01, 0x03, 'x', 0x03, 0x00, 0x03, 0x01}},
      {"a double cut short", {0x0A, 0x0B, 0x01, 0x03, 'a', 0x05, 0x3F, 0xF8}},
      {"no end of members", {0x0A, 0x0B, 0x01, 0x03, 'a', 0x03}},
      {"nesting far too deep", nestedArrays(1000)},
  };
  for (const Case& c : cases) EXPECT_EQ(decode(c.bytes), std::nullopt) << c.what;
}

TEST(AmfHostile, ModerateNestingIsFine) {
  EXPECT_NE(decode(nestedArrays(20)), std::nullopt);
}

// Cutting a good record anywhere leaves something that is not a record.
TEST(AmfHostile, EveryTruncationReadsAsNothing) {
  Object r;
  r["labelname"] = "main3";
  r["timeCount"] = std::int32_t{1 << 20};
  r["long"] = 3e9;
  r["inven1"] = Array{true, true, std::int32_t{12}, "i12"};
  r["nested"] = Object{{"labelname", "main3"}};
  const Bytes whole = encode(r);
  ASSERT_EQ(decode(whole), r);
  for (std::size_t n = 0; n < whole.size(); ++n) {
    const Bytes cut(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(n));
    EXPECT_EQ(decode(cut), std::nullopt) << "cut at " << n;
  }
}

// Each array holds two references to the one before: a few hundred bytes that would expand
// to 2^40 values if references were copied without a budget.
TEST(AmfHostile, DoublingReferencesAreStopped) {
  Builder b;
  b.recordStart().key('a').raw({0x09}).u29(41 << 1 | 1).raw({0x01});  // table entry 1
  b.raw({0x09, 0x05, 0x01, 0x04, 0x01, 0x04, 0x01});                  // [1, 1], entry 2
  for (std::uint32_t k = 1; k <= 40; ++k) {                           // entry k + 2
    b.raw({0x09, 0x05, 0x01, 0x09}).u29((k + 1) << 1).raw({0x09}).u29((k + 1) << 1);
  }
  b.end();
  EXPECT_EQ(decode(b.bytes), std::nullopt);
}

// A long string referenced many times would expand far past its file.
TEST(AmfHostile, RepeatedStringReferencesAreStopped) {
  Builder b;
  b.recordStart().key('a').raw({0x06}).u29(100000 << 1 | 1);
  b.bytes.insert(b.bytes.end(), 100000, 'x');
  b.key('b').raw({0x09}).u29(1000 << 1 | 1).raw({0x01});
  for (int i = 0; i < 1000; ++i) b.raw({0x06, 0x02});  // string 1 is the long one
  b.end();
  EXPECT_EQ(decode(b.bytes), std::nullopt);
}

// Half a million values, each backed by a real byte, are far more than any record holds.
TEST(AmfHostile, CountsWithinTheFileAreStillBoundedByTheBudget) {
  Builder b;
  b.recordStart().key('a').raw({0x09}).u29(500000 << 1 | 1).raw({0x01});
  b.bytes.insert(b.bytes.end(), 500000, 0x01);  // half a million nulls
  b.end();
  EXPECT_EQ(decode(b.bytes), std::nullopt);
}

}  // namespace
}  // namespace qv::amf

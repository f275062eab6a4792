// Byte-exact fixtures written by hand from the format: what we write is what the format says,
// and what other writers may legally produce (sealed members, object references, named array
// members, inline traits on every object) reads as the record it stands for.
#include <gtest/gtest.h>

#include "platform/amf/codec.h"
#include "print.h"

namespace qv::amf {
namespace {

struct Fixture {
  const char* what;
  Bytes bytes;
  Object record;
};

// Our writer produces exactly these bytes, and reads them back.
TEST(AmfFixtures, WriterMatchesTheFormat) {
  const Fixture fixtures[] = {
      {"empty record: dynamic anonymous traits inline, no members", {0x0A, 0x0B, 0x01, 0x01}, {}},
      {"the value repeats the key, so it is a reference to string 0",
       {0x0A, 0x0B, 0x01, 0x0B, 's', 'a', 'v', 'e', 'd', 0x06, 0x00, 0x01},
       {{"saved", "saved"}}},
      {"slot entry: dense array of four, empty named part",
       {0x0A, 0x0B, 0x01, 0x03, 'a', 0x09, 0x09, 0x01, 0x03, 0x03, 0x04, 0x07, 0x06, 0x05, 'i', '7', 0x01},
       {{"a", Array{true, true, std::int32_t{7}, "i7"}}}},
      {"nested objects refer to the record's traits",
       {0x0A, 0x0B, 0x01, 0x03, 'a', 0x0A, 0x01, 0x01, 0x03, 'b', 0x0A, 0x01, 0x01, 0x01},
       {{"a", Object{}}, {"b", Object{}}}},
      {"integers: one, two and four byte forms, sign in bit 28",
       {0x0A, 0x0B, 0x01,                                             //
        0x03, 'a',  0x04, 0x7F,                                       // 127
        0x03, 'b',  0x04, 0x81, 0x00,                                 // 128
        0x03, 'c',  0x04, 0xBF, 0xFF, 0xFF, 0xFF,                     // 2^28 - 1
        0x03, 'd',  0x04, 0xC0, 0x80, 0x80, 0x00,                     // -2^28
        0x03, 'e',  0x04, 0xFF, 0xFF, 0xFF, 0xFF,                     // -1
        0x03, 'f',  0x05, 0x41, 0xB0, 0,    0,    0, 0, 0, 0, 0x01},  // 2^28 does not fit: a double
       {{"a", std::int32_t{127}},
        {"b", std::int32_t{128}},
        {"c", std::int32_t{(1 << 28) - 1}},
        {"d", std::int32_t{-(1 << 28)}},
        {"e", std::int32_t{-1}},
        {"f", std::int32_t{1 << 28}}}},
      {"scalars",
       {0x0A, 0x0B, 0x01, 0x03, 'a',  0x00, 0x03, 'b', 0x01, 0x03, 'c', 0x02,
        0x03, 'd',  0x05, 0x3F, 0xF8, 0,    0,    0,   0,    0,    0,   0x01},
       {{"a", Value{}}, {"b", Value::Null{}}, {"c", false}, {"d", 1.5}}},
  };
  for (const Fixture& f : fixtures) {
    SCOPED_TRACE(f.what);
    const Bytes written = encode(f.record);
    EXPECT_EQ(written, f.bytes);
    // Compared as bytes: the 2^28 written as a double reads back as a double.
    const auto back = decode(f.bytes);
    ASSERT_TRUE(back);
    EXPECT_EQ(encode(*back), f.bytes);
  }
}

// Legal forms that our writer does not produce but must read.
TEST(AmfFixtures, ReaderTakesOtherLegalForms) {
  const Fixture fixtures[] = {
      {"typed object with one sealed member as the record",
       {0x0A, 0x13, 0x03, 'P', 0x03, 'x', 0x04, 0x05},
       {{"x", std::int32_t{5}}}},
      {"sealed and dynamic members together",
       {0x0A, 0x1B, 0x01, 0x03, 'x', 0x04, 0x05, 0x03, 'y', 0x03, 0x01},
       {{"x", std::int32_t{5}}, {"y", true}}},
      {"object reference: member b is the array that a holds (table: record 0, array 1)",
       {0x0A, 0x0B, 0x01, 0x03, 'a', 0x09, 0x03, 0x01, 0x04, 0x01, 0x03, 'b', 0x09, 0x02, 0x01},
       {{"a", Array{std::int32_t{1}}}, {"b", Array{std::int32_t{1}}}}},
      {"inline traits again for a nested object, then a reference to those second traits",
       {0x0A, 0x0B, 0x01, 0x03, 'a', 0x0A, 0x0B, 0x01, 0x01, 0x03, 'b', 0x0A, 0x05, 0x01, 0x01},
       {{"a", Object{}}, {"b", Object{}}}},
      {"named members of an array are read and dropped",
       {0x0A, 0x0B, 0x01, 0x03, 'a', 0x09, 0x03, 0x03, 'k', 0x04, 0x01, 0x01, 0x04, 0x02, 0x01},
       {{"a", Array{std::int32_t{2}}}}},
      {"a key given as a reference to a string value read before",
       {0x0A, 0x0B, 0x01, 0x03, 'a', 0x06, 0x03, 'b', 0x02, 0x03, 0x01},
       {{"a", "b"}, {"b", true}}},
      {"bytes after the record are not read", {0x0A, 0x0B, 0x01, 0x01, 0xFF, 0x00}, {}},
  };
  for (const Fixture& f : fixtures) {
    SCOPED_TRACE(f.what);
    EXPECT_EQ(decode(f.bytes), f.record);
  }
}

}  // namespace
}  // namespace qv::amf

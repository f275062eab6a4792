// A record comes back from its bytes exactly as it went in.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/amf/codec.h"
#include "print.h"

namespace qv::amf {
namespace {

Object typicalRecord() {
  Object r;
  r["saved"] = "saved";
  r["labelname"] = "zoom16";
  r["timeCount"] = std::int32_t{754};
  r["puzzlesolved1"] = true;
  r["jug_hit"] = false;
  r["inven1"] = Array{true, true, std::int32_t{7}, "i7"};
  r["inven2"] = Array{};
  r["inven3"] = Array{true, true, std::int32_t{7}, "i7"};  // repeats every string of inven1
  return r;
}

TEST(AmfRoundTrip, TypicalRecordComesBackWhole) {
  const Object r = typicalRecord();
  EXPECT_EQ(decode(encode(r)), r);
}

TEST(AmfRoundTrip, EveryKindOfValue) {
  Object r;
  r["undefined"] = Value{};
  r["null"] = Value::Null{};
  r["text"] = "päivää, 世界";
  r["empty text"] = "";
  r["half"] = 0.5;
  r["negative zero"] = -0.0;
  r["huge"] = std::numeric_limits<double>::max();
  r["infinity"] = std::numeric_limits<double>::infinity();
  r["nested"] = Object{{"inner", Object{{"deep", Array{Array{std::int32_t{1}}, Object{}}}}}};
  r["objects share traits"] = Array{Object{{"a", std::int32_t{1}}}, Object{{"a", std::int32_t{2}}}};
  const auto back = decode(encode(r));
  ASSERT_TRUE(back);
  EXPECT_EQ(*back, r);
  EXPECT_TRUE(std::signbit(*back->at("negative zero").as<double>()));
}

TEST(AmfRoundTrip, NotANumberStaysNotANumber) {
  const auto back = decode(encode({{"x", std::numeric_limits<double>::quiet_NaN()}}));
  ASSERT_TRUE(back);
  EXPECT_TRUE(std::isnan(*back->at("x").as<double>()));
}

// Integers of the 29-bit range stay integers; wider ones travel as doubles of the same value.
TEST(AmfRoundTrip, IntegersAtTheEdgesOfTheRange) {
  struct Case {
    std::int32_t value;
    bool staysInteger;
  };
  const Case cases[] = {{0, true},
                        {127, true},
                        {128, true},
                        {16383, true},
                        {16384, true},
                        {2097151, true},
                        {2097152, true},
                        {-1, true},
                        {(1 << 28) - 1, true},
                        {-(1 << 28), true},
                        {1 << 28, false},
                        {-(1 << 28) - 1, false},
                        {std::numeric_limits<std::int32_t>::max(), false},
                        {std::numeric_limits<std::int32_t>::min(), false}};
  for (const Case& c : cases) {
    const auto back = decode(encode({{"n", c.value}}));
    ASSERT_TRUE(back) << c.value;
    const Value& v = back->at("n");
    if (c.staysInteger) {
      ASSERT_NE(v.as<std::int32_t>(), nullptr) << c.value;
      EXPECT_EQ(*v.as<std::int32_t>(), c.value);
    } else {
      ASSERT_NE(v.as<double>(), nullptr) << c.value;
      EXPECT_EQ(*v.as<double>(), static_cast<double>(c.value));
    }
  }
}

TEST(AmfRoundTrip, RepeatedStringsAreSentOnce) {
  Object r;
  const std::string longText(200, 'x');
  for (int i = 0; i < 10; ++i) r["k" + std::to_string(i)] = longText;
  const Bytes bytes = encode(r);
  EXPECT_LT(bytes.size(), 2 * longText.size());
  EXPECT_EQ(decode(bytes), r);
}

TEST(AmfRoundTrip, LongStringsAndArraysUseWideHeaders) {
  Object r;
  r["text"] = std::string(70000, 'q');  // a three-byte length
  Array many;
  for (std::int32_t i = 0; i < 20000; ++i) many.emplace_back(i);
  r["many"] = std::move(many);
  EXPECT_EQ(decode(encode(r)), r);
}

// A key that is the empty string would end the member list, so it is left out.
TEST(AmfRoundTrip, EmptyKeyIsLeftOut) {
  const auto back = decode(encode({{"", true}, {"a", true}}));
  ASSERT_TRUE(back);
  EXPECT_EQ(*back, (Object{{"a", true}}));
}

}  // namespace
}  // namespace qv::amf

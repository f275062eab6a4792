#include "fixture.h"

namespace qv::level08::test {

void Castle::walkTo(std::string_view room, std::initializer_list<std::string_view> links) {
  auto step = [this](std::string_view link) {
    tap(link);
    settle();
  };
  while (label().starts_with("zoom")) step("downbtn");
  if (label() != room && label() != "main2") step("main2");  // the hall and the storehouse
  if (label() != room) step(room == "main1" ? "bmain1" : "dmain3");
  ASSERT_EQ(label(), room);
  for (std::string_view link : links) step(link);
}

}  // namespace qv::level08::test

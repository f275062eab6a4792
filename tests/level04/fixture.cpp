#include "fixture.h"

namespace qv::level04::test {

void Catacomb::walkTo(std::string_view room, std::string_view closeUp) {
  auto step = [this](std::string_view link) {
    tap(link);
    settle();
  };
  if (label().starts_with("zoom")) step("downbtn");
  if (label() == "main4" && room != "main4") step("main2");
  if (label() != room && label() != "main1" && !(label() == "main2" && room == "main4")) step("main1");
  if (label() != room && room == "main4" && label() == "main1") step("main2");
  if (label() != room) step(room);
  ASSERT_EQ(label(), room);
  if (closeUp.empty()) return;
  step(closeUp);
  ASSERT_EQ(label(), closeUp);
}

}  // namespace qv::level04::test

#include "fixture.h"

#include "framework/inventory.h"

namespace qv::level03::test {

void Farm::walkTo(std::string_view room, std::string_view closeUp) {
  if (label() != room && label().starts_with("zoom")) {
    tap("downbtn");
    settle();
  }
  if (label() != room) {
    tap(room == "main3" ? "main3" : "main2");
    settle();
  }
  EXPECT_EQ(label(), room);
  if (closeUp.empty()) return;
  tap(closeUp);
  settle();
  EXPECT_EQ(label(), closeUp);
}

bool Farm::noHoles() {
  fw::Inventory& bar = level().inventory();
  bool empty = false;
  for (int k = 1; k <= bar.count(); ++k) {
    if (!bar.placed(k))
      empty = true;
    else if (empty)
      return false;
  }
  return true;
}

}  // namespace qv::level03::test

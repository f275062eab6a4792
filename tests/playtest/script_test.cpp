#include "tools/playtest/script.h"

#include <gtest/gtest.h>

namespace qv::playtest {
namespace {

Walkthrough good(const std::string& text, const std::string& file = "w.txt") {
  Parsed p = parse(text, file);
  if (auto* errors = std::get_if<std::vector<ParseError>>(&p)) {
    ADD_FAILURE() << errors->front().text();
    return {};
  }
  return std::get<Walkthrough>(p);
}

std::vector<std::string> bad(const std::string& text) {
  Parsed p = parse(text, "bad.txt");
  std::vector<std::string> out;
  if (auto* errors = std::get_if<std::vector<ParseError>>(&p))
    for (const ParseError& e : *errors) out.push_back(e.text());
  return out;
}

TEST(WalkthroughFormat, ReadsGoalsStepsAndTheirLines) {
  const Walkthrough w = good(
      "# the drawer level\n"
      "level 12\n"
      "\n"
      "goal Open the drawer: under the window: until num5_Corrected\n"
      "  go zoom7                  # finds its way\n"
      "  turn drawer5.V1 to 2\n"
      "goal Set a diamond: until obj_hit14\n"
      "  use 7|8|14 on stand1.hit\n"
      "  drag knob to 412,300.5\n"
      "  hold bell for 1.5s\n"
      "  hold lever until lever rotation -10..10\n"
      "  wait\n"
      "  wait 300ms\n"
      "  expect mc.door label open\n"
      "  open 3\n"
      "  background\n"
      "  restart\n"
      "  tap 10,20\n");
  EXPECT_EQ(w.level, 12);
  EXPECT_EQ(w.levelLine, 2);
  ASSERT_EQ(w.goals.size(), 2u);
  EXPECT_EQ(w.goals[0].title, "Open the drawer: under the window");
  EXPECT_EQ(w.goals[0].line, 4);
  EXPECT_EQ(w.goals[0].until.word, "num5_Corrected");
  ASSERT_EQ(w.goals[0].steps.size(), 2u);
  EXPECT_EQ(w.goals[0].steps[0].label, "zoom7");
  EXPECT_EQ(w.goals[0].steps[0].line, 5);
  EXPECT_EQ(w.goals[0].steps[0].text, "go zoom7");
  const Step& turn = w.goals[0].steps[1];
  EXPECT_EQ(turn.kind, Step::Kind::Turn);
  EXPECT_EQ(turn.target.path, (std::vector<std::string>{"drawer5", "V1"}));
  EXPECT_EQ(turn.frame, 2);

  const std::vector<Step>& s = w.goals[1].steps;
  ASSERT_EQ(s.size(), 11u);
  EXPECT_EQ(s[0].kinds, (std::vector<int>{7, 8, 14}));
  EXPECT_EQ(s[0].target.text, "stand1.hit");
  EXPECT_EQ(s[1].to.point, (Point{412, 300.5}));
  EXPECT_EQ(s[2].ms, 1500u);
  EXPECT_EQ(s[3].kind, Step::Kind::HoldUntil);
  EXPECT_EQ(s[3].condition.kind, Condition::Kind::Rotation);
  EXPECT_EQ(s[3].condition.low, -10);
  EXPECT_EQ(s[3].condition.high, 10);
  EXPECT_EQ(s[4].kind, Step::Kind::Wait);
  EXPECT_EQ(s[5].kind, Step::Kind::WaitFor);
  EXPECT_EQ(s[5].ms, 300u);
  EXPECT_EQ(s[6].condition.kind, Condition::Kind::Label);
  EXPECT_EQ(s[6].condition.word, "open");
  EXPECT_EQ(s[7].kinds, (std::vector<int>{3}));
  EXPECT_EQ(s[8].kind, Step::Kind::Background);
  EXPECT_EQ(s[9].kind, Step::Kind::Restart);
  EXPECT_EQ(s[10].target.point, (Point{10, 20}));
  EXPECT_EQ(w.stepCount(), 13);
}

TEST(WalkthroughFormat, StepsBeforeAnyGoalAreAPrelude) {
  const Walkthrough w = good("tap Titlecontinue\nwait 2s\n");
  EXPECT_TRUE(w.goals.empty());
  EXPECT_EQ(w.prelude.size(), 2u);
  EXPECT_FALSE(w.level);
}

TEST(WalkthroughFormat, TheLevelComesFromTheLineOrTheFolder) {
  EXPECT_EQ(levelOf(good("goal a: until b\n", "levels/level07/walkthrough.txt")), 7);
  EXPECT_EQ(levelOf(good("level 3\n", "levels/level07/walkthrough.txt")), 3);
  EXPECT_EQ(levelOf(good("wait\n", "tests/walk.txt")), std::nullopt);
}

TEST(WalkthroughFormat, EveryBadLineIsReportedWithItsLine) {
  struct Case {
    std::string text;
    std::string error;
  };
  const std::vector<Case> cases = {
      {"jump zoom1", "bad.txt:1: unknown step 'jump'"},
      {"tap drawer5..V1", "bad.txt:1: 'drawer5..V1' is not a clip path"},
      {"tap 12,", "bad.txt:1: '12,' is not a stage point"},
      {"tap 1,2,3", "bad.txt:1: '1,2,3' is not a stage point"},
      {"tap", "bad.txt:1: write it as: tap TARGET"},
      {"turn dial 3", "bad.txt:1: write it as: turn TARGET to N"},
      {"turn dial to 0", "bad.txt:1: '0' is not a frame number"},
      {"use 7|x on stand", "bad.txt:1: '7|x' is not a list of item kinds"},
      {"use 7 onto stand", "bad.txt:1: write it as: use KINDS on TARGET"},
      {"hold bell for 3 minutes", "bad.txt:1: write it as: hold TARGET for TIME"},
      {"hold bell for 3m", "bad.txt:1: '3m' is not a time"},
      {"wait soon", "bad.txt:1: 'soon' is not a time"},
      {"expect door frame", "bad.txt:1: 'door frame' is not a condition"},
      {"expect door colour red", "bad.txt:1: 'colour' is not frame, label or rotation"},
      {"expect lever rotation 10..-10", "bad.txt:1: '10..-10' is not a range of degrees"},
      {"goal Open the drawer", "bad.txt:1: write a goal as: goal TITLE: until CONDITION"},
      {"goal : until x", "bad.txt:1: the goal has no title"},
      {"goal a: until 3x", "bad.txt:1: '3x' is not a flag or a label"},
      {"wait\nlevel 3", "bad.txt:2: the level line must come first"},
      {"level three", "bad.txt:1: write it as: level N"},
      {"restart now", "bad.txt:1: write it as: restart"},
  };
  for (const Case& c : cases) {
    const std::vector<std::string> errors = bad(c.text);
    ASSERT_EQ(errors.size(), 1u) << c.text;
    EXPECT_EQ(errors[0].substr(0, c.error.size()), c.error) << c.text;
  }
}

TEST(WalkthroughFormat, AllBadLinesAreListedAndNothingIsGiven) {
  const std::vector<std::string> errors = bad("goal a: until b\n  tap ok\n  fly away\n  tap x..y\n");
  ASSERT_EQ(errors.size(), 2u);
  EXPECT_EQ(errors[0].substr(0, 10), "bad.txt:3:");
  EXPECT_EQ(errors[1].substr(0, 10), "bad.txt:4:");
}

TEST(WalkthroughFormat, AMissingFileIsOneError) {
  const Parsed p = load("/nonexistent/walkthrough.txt");
  ASSERT_TRUE(std::holds_alternative<std::vector<ParseError>>(p));
  EXPECT_EQ(std::get<std::vector<ParseError>>(p)[0].text(),
            "/nonexistent/walkthrough.txt: cannot read the file");
}

}  // namespace
}  // namespace qv::playtest

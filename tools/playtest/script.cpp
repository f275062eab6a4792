#include "tools/playtest/script.h"

#include <charconv>
#include <cmath>
#include <fstream>
#include <regex>
#include <sstream>

namespace qv::playtest {
namespace {

// One line cannot be read; the parser records it and goes on with the next line.
struct Bad {
  std::string reason;
};

std::vector<std::string> words(std::string_view line) {
  std::vector<std::string> out;
  std::istringstream in{std::string(line)};
  for (std::string w; in >> w;) out.push_back(w);
  return out;
}

std::string_view trim(std::string_view s) {
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
  return s;
}

std::string join(const std::vector<std::string>& w, std::size_t from, std::size_t to) {
  std::string out;
  for (std::size_t i = from; i < to && i < w.size(); ++i) out += (out.empty() ? "" : " ") + w[i];
  return out;
}

bool isName(std::string_view s) {
  static const std::regex name("[A-Za-z_$][A-Za-z0-9_$]*");
  return std::regex_match(s.begin(), s.end(), name);
}

std::optional<double> number(std::string_view s) {
  static const std::regex form("-?[0-9]+(\\.[0-9]+)?");
  if (!std::regex_match(s.begin(), s.end(), form)) return std::nullopt;
  return std::stod(std::string(s));
}

std::optional<int> whole(std::string_view s) {
  int value = 0;
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
  if (ec != std::errc() || end != s.data() + s.size()) return std::nullopt;
  return value;
}

Target target(const std::string& s) {
  Target t;
  t.text = s;
  if (const auto comma = s.find(','); comma != std::string::npos) {
    const auto x = number(std::string_view(s).substr(0, comma));
    const auto y = number(std::string_view(s).substr(comma + 1));
    if (!x || !y) throw Bad{"'" + s + "' is not a stage point (write it as 412,300)"};
    t.point = Point{*x, *y};
    return t;
  }
  std::string_view rest = s;
  while (true) {
    const auto dot = rest.find('.');
    const std::string_view part = rest.substr(0, dot);
    if (!isName(part))
      throw Bad{"'" + s + "' is not a clip path (instance names joined by dots) or a stage point"};
    t.path.emplace_back(part);
    if (dot == std::string_view::npos) break;
    rest.remove_prefix(dot + 1);
  }
  return t;
}

std::vector<int> kinds(const std::string& s) {
  std::vector<int> out;
  std::string_view rest = s;
  while (true) {
    const auto bar = rest.find('|');
    const auto k = whole(rest.substr(0, bar));
    if (!k || *k < 1) throw Bad{"'" + s + "' is not a list of item kinds (numbers joined by |)"};
    out.push_back(*k);
    if (bar == std::string_view::npos) break;
    rest.remove_prefix(bar + 1);
  }
  return out;
}

std::uint64_t duration(const std::string& s) {
  static const std::regex form("([0-9]+(\\.[0-9]+)?)(ms|s)");
  std::smatch m;
  if (!std::regex_match(s, m, form)) throw Bad{"'" + s + "' is not a time (write 300ms or 2s)"};
  const double v = std::stod(m[1].str()) * (m[3].str() == "s" ? 1000 : 1);
  return static_cast<std::uint64_t>(std::llround(v));
}

Condition condition(const std::vector<std::string>& w, std::size_t from) {
  Condition c;
  c.text = join(w, from, w.size());
  const std::size_t n = w.size() - from;
  if (n == 1) {
    if (!isName(w[from])) throw Bad{"'" + w[from] + "' is not a flag or a label"};
    c.word = w[from];
    return c;
  }
  if (n != 3)
    throw Bad{"'" + c.text +
              "' is not a condition (FLAG, LABEL, or TARGET frame N / label NAME / rotation A..B)"};
  c.target = target(w[from]);
  const std::string& what = w[from + 1];
  const std::string& value = w[from + 2];
  if (what == "frame") {
    const auto f = whole(value);
    if (!f || *f < 1) throw Bad{"'" + value + "' is not a frame number"};
    c.kind = Condition::Kind::Frame;
    c.frame = *f;
  } else if (what == "label") {
    if (!isName(value)) throw Bad{"'" + value + "' is not a label"};
    c.kind = Condition::Kind::Label;
    c.word = value;
  } else if (what == "rotation") {
    const auto dots = value.find("..");
    const auto lo = dots == std::string::npos ? std::nullopt : number(value.substr(0, dots));
    const auto hi = dots == std::string::npos ? std::nullopt : number(value.substr(dots + 2));
    if (!lo || !hi || *lo > *hi) throw Bad{"'" + value + "' is not a range of degrees (write -10..10)"};
    c.kind = Condition::Kind::Rotation;
    c.low = *lo;
    c.high = *hi;
  } else {
    throw Bad{"'" + what + "' is not frame, label or rotation"};
  }
  return c;
}

void expectCount(const std::vector<std::string>& w, std::size_t n, const char* form) {
  if (w.size() != n) throw Bad{std::string("write it as: ") + form};
}

void expectWord(const std::vector<std::string>& w, std::size_t at, const char* word, const char* form) {
  if (w.size() <= at || w[at] != word) throw Bad{std::string("write it as: ") + form};
}

Step step(const std::vector<std::string>& w) {
  Step s;
  const std::string& verb = w[0];
  using K = Step::Kind;
  if (verb == "go") {
    expectCount(w, 2, "go LABEL");
    if (!isName(w[1])) throw Bad{"'" + w[1] + "' is not a label"};
    s.kind = K::Go;
    s.label = w[1];
  } else if (verb == "tap") {
    expectCount(w, 2, "tap TARGET");
    s.kind = K::Tap;
    s.target = target(w[1]);
  } else if (verb == "turn") {
    constexpr const char* form = "turn TARGET to N";
    expectCount(w, 4, form);
    expectWord(w, 2, "to", form);
    s.kind = K::Turn;
    s.target = target(w[1]);
    const auto f = whole(w[3]);
    if (!f || *f < 1) throw Bad{"'" + w[3] + "' is not a frame number"};
    s.frame = *f;
  } else if (verb == "use") {
    constexpr const char* form = "use KINDS on TARGET";
    expectCount(w, 4, form);
    expectWord(w, 2, "on", form);
    s.kind = K::Use;
    s.kinds = kinds(w[1]);
    s.target = target(w[3]);
  } else if (verb == "open") {
    expectCount(w, 2, "open KINDS");
    s.kind = K::Open;
    s.kinds = kinds(w[1]);
  } else if (verb == "drag") {
    constexpr const char* form = "drag TARGET to TARGET";
    expectCount(w, 4, form);
    expectWord(w, 2, "to", form);
    s.kind = K::Drag;
    s.target = target(w[1]);
    s.to = target(w[3]);
  } else if (verb == "hold") {
    constexpr const char* form = "hold TARGET for TIME, or hold TARGET until CONDITION";
    if (w.size() < 4 || (w[2] != "for" && w[2] != "until")) throw Bad{std::string("write it as: ") + form};
    s.target = target(w[1]);
    if (w[2] == "for") {
      expectCount(w, 4, form);
      s.kind = K::HoldFor;
      s.ms = duration(w[3]);
    } else {
      s.kind = K::HoldUntil;
      s.condition = condition(w, 3);
    }
  } else if (verb == "wait") {
    if (w.size() > 2) throw Bad{"write it as: wait, or wait TIME"};
    s.kind = w.size() == 1 ? K::Wait : K::WaitFor;
    if (w.size() == 2) s.ms = duration(w[1]);
  } else if (verb == "expect") {
    if (w.size() < 2) throw Bad{"write it as: expect CONDITION"};
    s.kind = K::Expect;
    s.condition = condition(w, 1);
  } else if (verb == "background" || verb == "restart") {
    expectCount(w, 1, verb == "background" ? "background" : "restart");
    s.kind = verb == "background" ? K::Background : K::Restart;
  } else {
    throw Bad{"unknown step '" + verb +
              "' (go, tap, turn, use, open, drag, hold, wait, expect, background, restart)"};
  }
  return s;
}

Goal goal(std::string_view rest) {
  // "goal TITLE: until CONDITION"; the title may hold colons of its own.
  const auto mark = rest.rfind(": until ");
  if (mark == std::string_view::npos) throw Bad{"write a goal as: goal TITLE: until CONDITION"};
  Goal g;
  g.title = std::string(trim(rest.substr(0, mark)));
  if (g.title.empty()) throw Bad{"the goal has no title"};
  const std::vector<std::string> w = words(rest.substr(mark + 8));
  if (w.empty()) throw Bad{"the goal's condition is missing"};
  g.until = condition(w, 0);
  return g;
}

}  // namespace

int Walkthrough::stepCount() const {
  std::size_t n = prelude.size();
  for (const Goal& g : goals) n += g.steps.size();
  return static_cast<int>(n);
}

std::string ParseError::text() const {
  return line > 0 ? file + ":" + std::to_string(line) + ": " + reason : file + ": " + reason;
}

Parsed parse(std::string_view text, const std::string& file) {
  Walkthrough out;
  out.file = file;
  std::vector<ParseError> errors;
  bool first = true;
  int number = 0;
  std::istringstream in{std::string(text)};
  for (std::string raw; std::getline(in, raw);) {
    ++number;
    std::string_view line = raw;
    if (const auto hash = line.find('#'); hash != std::string_view::npos) line = line.substr(0, hash);
    line = trim(line);
    if (line.empty()) continue;
    const std::vector<std::string> w = words(line);
    try {
      if (w[0] == "level") {
        if (!first) throw Bad{"the level line must come first"};
        const auto n = w.size() == 2 ? whole(w[1]) : std::nullopt;
        if (!n || *n < 1) throw Bad{"write it as: level N"};
        out.level = *n;
        out.levelLine = number;
      } else if (w[0] == "goal") {
        Goal g = goal(line.substr(4));
        g.line = number;
        out.goals.push_back(std::move(g));
      } else {
        Step s = step(w);
        s.line = number;
        s.text = std::string(line);
        (out.goals.empty() ? out.prelude : out.goals.back().steps).push_back(std::move(s));
      }
    } catch (const Bad& bad) {
      errors.push_back({file, number, bad.reason});
    }
    first = false;
  }
  if (!errors.empty()) return errors;
  return out;
}

Parsed load(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::vector<ParseError>{{file.string(), 0, "cannot read the file"}};
  std::ostringstream text;
  text << in.rdbuf();
  return parse(text.str(), file.string());
}

std::optional<int> levelOf(const Walkthrough& walkthrough) {
  if (walkthrough.level) return walkthrough.level;
  static const std::regex folder("level0*([1-9][0-9]*)");
  const std::string name = std::filesystem::path(walkthrough.file).parent_path().filename().string();
  std::smatch m;
  if (std::regex_match(name, m, folder)) return std::stoi(m[1].str());
  return std::nullopt;
}

}  // namespace qv::playtest

// build/playtest FILE: plays a walkthrough through the whole game. See docs/walkthroughs.md.
#include <cstdio>
#include <filesystem>
#include <string>

#include "app/level_classes.h"
#include "platform/sdl/system.h"
#include "shell/links.h"
#include "shell/settings.h"
#include "tools/command_line.h"
#include "tools/playtest/app_game.h"
#include "tools/playtest/options.h"
#include "tools/playtest/scratch.h"
#include "tools/playtest/watchdog.h"
#ifdef QV_PLAYTEST_TESTLEVEL
#include "soundpanel/sound_panel.h"
#include "testlevel/test_level.h"
#endif

namespace {

namespace fs = std::filesystem;
using namespace qv::playtest;

void say(std::FILE* to, const std::string& line) {
  std::fprintf(to, "%s\n", line.c_str());
  std::fflush(to);
}

qv::LevelClasses levelClasses() {
  qv::LevelClasses classes = qv::app::gameLevelClasses();
#ifdef QV_PLAYTEST_TESTLEVEL
  // The framework's test level: it has no place in the menu, and stands in for the first level.
  // The sound panel's table has rows for the menu's levels only; this one has no loop.
  static const qv::SoundPanelRow sound{99, ""};
  classes["GameMc99"] = [](qv::LevelDevices d) {
    auto panel = [d](qv::Clip& skin, qv::SoundSettings& settings) {
      auto p = std::make_unique<qv::SoundPanel>(sound, d.stage, d.sound);
      p->init(skin, settings);
      return std::unique_ptr<qv::SoundPanelApi>(std::move(p));
    };
    return std::make_unique<qv::fw::testlevel::TestLevel>(d, panel);
  };
#endif
  return classes;
}

// A level beyond the menu's (the framework's test level) is entered at the menu's first place:
// the shell finds its package and class under that number in a packages folder of links.
int standIn(int level, fs::path& packages, qv::LevelClasses& classes, const fs::path& scratch) {
  if (level >= 1 && level <= qv::kLevelCount) return level;
  const fs::path folder = scratch / "packages";
  fs::create_directories(folder);
  fs::create_symlink(fs::absolute(packages / "shell.pack"), folder / "shell.pack");
  const std::string own = "quorvel" + std::to_string(level) + ".pack";
  fs::create_symlink(fs::absolute(packages / own), folder / "quorvel1.pack");
  const auto it = classes.find(qv::levelClassName(level));
  if (it != classes.end()) classes[qv::levelClassName(1)] = it->second;
  packages = folder;
  return 1;
}

void reportFrames(const FrameLog& frames, const std::string& file) {
  for (const std::string& line : frames.summary()) say(stdout, line);
  if (!file.empty() && !frames.write(file)) say(stderr, "playtest: cannot write the frames to " + file);
}

int run(const Options& o) {
  const Parsed parsed = load(o.file);
  if (const auto* errors = std::get_if<std::vector<ParseError>>(&parsed)) {
    for (const ParseError& e : *errors) say(stderr, e.text());
    say(stdout, "playtest: " + o.file + ": FAILED, the walkthrough cannot be read (" +
                    std::to_string(errors->size()) + (errors->size() == 1 ? " error)" : " errors)"));
    return 1;
  }
  const Walkthrough& w = std::get<Walkthrough>(parsed);
  if (const int swept = sweepScratch(fs::temp_directory_path()))
    say(stderr, "playtest: removed " + std::to_string(swept) + " scratch folder" + (swept == 1 ? "" : "s") +
                    " of runs that ended without removing them");
  Scratch scratch("run");
  fs::path packages =
      o.packages.empty() ? fs::path(qv::sdl::programFolder()) / "packages" : fs::path(o.packages);
  qv::LevelClasses classes = levelClasses();
  const int level = levelOf(w).value_or(0);
  const int place = level ? standIn(level, packages, classes, scratch.path()) : 0;
  const fs::path storage = o.storage.empty() ? scratch.path() / "storage" : fs::path(o.storage);
  fs::create_directories(storage);
  FrameLog frames;
  AppGameSettings settings{storage.string(), packages.string(),
                           o.assetHost.empty() ? qv::fileUrl(fs::absolute(packages).string()) : o.assetHost,
                           classes};
  if (o.window) {
    settings.frames = &frames;
    if (o.pictureCacheMiB > 0) settings.pictureBytes = static_cast<std::size_t>(o.pictureCacheMiB) << 20;
  }
  const GameMaker make = [&settings] {
    auto game = std::make_unique<AppGame>(settings);
    if (!game->startProblem().empty()) throw std::runtime_error(game->startProblem());
    return game;
  };

  RunOptions ro;
  ro.mode = o.mode;
  ro.rounds = o.rounds;
  ro.seed = o.seed;
  ro.shots = o.shots;
  Watchdog dog(std::chrono::seconds(o.watchdogSeconds), [&](int line) {
    say(stderr, w.file + ":" + std::to_string(line) + ": the run stopped progressing: no step finished for " +
                    std::to_string(o.watchdogSeconds) + " s");
    say(stdout, "playtest: " + w.file + ": FAILED, stopped by the watchdog");
  });
  ro.progress = [&dog, &frames](int line) {
    dog.pet(line);
    frames.stepDone(line);
  };
  if (o.trace) ro.trace = [](const std::string& what) { say(stderr, "  " + what); };
  const Report r = play(w, make, ro, place);
  for (const std::string& line : r.lines) say(r.passed ? stdout : stderr, line);
  if (o.window) reportFrames(frames, o.frames);
  say(stdout, r.summary);
  return r.passed ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  removeScratchOnSignals();  // before the run starts any thread
  const ParsedOptions parsed = parseOptions(argc, argv);
  if (!parsed.options) return qv::tools::answer({parsed.status, parsed.text});
  try {
    return run(*parsed.options);
  } catch (const std::exception& e) {
    say(stdout, "playtest: " + parsed.options->file + ": FAILED, " + e.what());
    return 1;
  }
}

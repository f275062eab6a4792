#include "tools/playtest/options.h"

#include "tools/command_line.h"

namespace qv::playtest {

ParsedOptions parseOptions(int argc, const char* const* argv) {
  Options o;
  CLI::App cli(
      "Plays a walkthrough through the whole game, from the title screen on, by real pointer input "
      "on a virtual clock. Exit status 0 when it passes, 1 when it fails, 2 for a command line it "
      "cannot use; the last line of a run sums it up.",
      "playtest");
  cli.add_option("FILE", o.file, "The walkthrough, e.g. levels/level01/walkthrough.txt")
      ->required()
      ->check(CLI::ExistingFile);
  bool interrupt = false;
  auto* interruptFlag = cli.add_flag("--interrupt", interrupt,
                                     "After every step and in the middle of its animation: save, kill, start "
                                     "again and Continue");
  auto* mischief = cli.add_option("--mischief", o.rounds,
                                  "N rounds of part of the solution, then random input; then the rest")
                       ->type_name("N")
                       ->check(CLI::Range(1, 100000));
  mischief->excludes(interruptFlag);
  cli.add_option("--seed", o.seed, "The seed of mischief's random choices")->type_name("S")->needs(mischief);
  cli.add_option("--shots", o.shots, "A picture after each step in this folder")->type_name("DIR");
  cli.add_option("--storage", o.storage, "Keep the save files in this folder")->type_name("DIR");
  cli.add_option("--packages", o.packages, "The packages that travel with the app (default: build/packages)")
      ->type_name("DIR")
      ->check(CLI::ExistingDirectory);
  cli.add_option("--asset-host", o.assetHost,
                 "Where the other levels come from (default: the packages folder)")
      ->type_name("URL");
  cli.add_option("--watchdog", o.watchdogSeconds, "End a run that finishes no step for this many seconds")
      ->type_name("SECONDS")
      ->check(CLI::Range(1, 86400));
  cli.add_flag("--trace", o.trace, "Print every press and release, with what it lands on");
  auto* window = cli.add_flag("--window", o.window,
                              "Draw into a real window with the game's renderer and report what every frame "
                              "cost in real time, and the memory");
  cli.add_option("--picture-cache", o.pictureCacheMiB, "The window's bound on decoded pictures")
      ->type_name("MIB")
      ->check(CLI::Range(1, 4096))
      ->needs(window);
  cli.add_option("--frames", o.frames, "Write every frame measured in the window to this file")
      ->type_name("FILE")
      ->needs(window);
  if (auto refused = tools::parseCommandLine(cli, argc, argv, "playtest"))
    return {std::nullopt, refused->status, refused->text};
  if (interrupt) o.mode = Mode::Interrupt;
  if (*mischief) o.mode = Mode::Mischief;
  return {o, 0, ""};
}

}  // namespace qv::playtest

#include "app/options.h"

#include <CLI/CLI.hpp>
#include <filesystem>
#include <map>

namespace qv::app {

namespace {

std::string checkFolder(const std::string& path) {
  std::error_code ec;
  if (path.empty()) return "needs a folder";
  if (std::filesystem::exists(path, ec) && !std::filesystem::is_directory(path, ec)) {
    return "not a folder: " + path;
  }
  return "";
}

std::string checkUrl(const std::string& url) {
  for (const char* scheme : {"http://", "https://", "file://"}) {
    const std::string s = scheme;
    if (url.size() > s.size() && url.compare(0, s.size(), s) == 0) return "";
  }
  return "not an http://, https:// or file:// address: " + url;
}

// Hidden options carry no name in the parser's messages, so this one names itself.
std::string checkMilliseconds(const std::string& ms) {
  const bool digits =
      !ms.empty() && ms.size() < 16 && ms.find_first_not_of("0123456789") == std::string::npos;
  return digits ? "" : "--run-for needs a number of milliseconds, not " + ms;
}

}  // namespace

Parsed parseOptions(int argc, const char* const* argv) {
  Options o;
  CLI::App cli("Quorvels, a point-and-click escape game.", "quorvels");
  cli.add_flag("--headless", o.headless, "Run on a virtual clock, without a window and without sound");
  cli.add_option("--storage", o.storage, "The folder that keeps the saved games")
      ->type_name("DIR")
      ->check(checkFolder);
  cli.add_option("--asset-host", o.assetHost,
                 "Where the levels that do not come with the app are fetched from")
      ->type_name("URL")
      ->check(checkUrl);
  const std::map<std::string, RendererOption> renderers{{"auto", RendererOption::Automatic},
                                                        {"gl", RendererOption::Gl},
                                                        {"software", RendererOption::Software}};
  cli.add_option("--renderer", o.renderer,
                 "What draws the window: auto (the default: GL where it runs on a graphics processor, "
                 "else the software renderer), gl or software")
      ->type_name("auto|gl|software")
      ->transform(CLI::CheckedTransformer(renderers, CLI::ignore_case).description(""));
  cli.add_flag("--demo", o.demo)->group("");
  std::uint64_t runFor = 0;
  auto* runForOption =
      cli.add_option("--run-for", runFor)->type_name("MS")->check(checkMilliseconds)->group("");
  cli.add_flag("--report-first-frame", o.reportFirstFrame)->group("");
  cli.add_flag("--report-frames", o.reportFrames)->group("");
  try {
    cli.parse(argc, argv);
  } catch (const CLI::CallForHelp&) {
    return {std::nullopt, 0, cli.help()};
  } catch (const CLI::ExtrasError& e) {
    const auto extras = cli.remaining();
    const std::string first = extras.empty() ? std::string("?") : extras.front();
    const bool option = !first.empty() && first[0] == '-';
    return {std::nullopt, 2,
            std::string("quorvels: unknown ") + (option ? "option " : "argument ") + first + " (see --help)"};
  } catch (const CLI::ParseError& e) {
    std::string why = e.what();
    if (why.rfind(": ", 0) == 0) why.erase(0, 2);
    return {std::nullopt, 2, "quorvels: " + why};
  }
  if (runForOption->count() > 0) o.runFor = runFor;
  if (o.runFor && !o.headless) return {std::nullopt, 2, "quorvels: --run-for: needs --headless"};
  return {o, 0, ""};
}

}  // namespace qv::app

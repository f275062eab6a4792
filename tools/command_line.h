// How every tool answers a command line that it does not run: --help goes to standard output with
// status 0; a command line it cannot use gets one line on standard error, "TOOL: why (see --help)",
// and status 2, so that a script can tell a usage error from a run that failed (status 1).
#pragma once

#include <CLI/CLI.hpp>
#include <cstdio>
#include <optional>
#include <string>

namespace qv::tools {

inline constexpr int kUsageStatus = 2;

struct CommandLineAnswer {
  int status = 0;
  std::string text;  // for standard output when the status is 0, else for standard error
};

// Parses the command line into the options bound to `cli`; nothing when the tool is to run.
inline std::optional<CommandLineAnswer> parseCommandLine(CLI::App& cli, int argc, const char* const* argv,
                                                         const std::string& tool) {
  try {
    cli.parse(argc, argv);
    return std::nullopt;
  } catch (const CLI::CallForHelp&) {
    return CommandLineAnswer{0, cli.help()};
  } catch (const CLI::ParseError& e) {
    std::string why = e.what();
    if (why.rfind(": ", 0) == 0) why.erase(0, 2);  // the parser starts some of its sentences so
    return CommandLineAnswer{kUsageStatus, tool + ": " + why + " (see --help)"};
  }
}

// A refusal that the tool itself finds in its arguments, worded like the parser's.
inline CommandLineAnswer usageError(const std::string& tool, const std::string& why) {
  return {kUsageStatus, tool + ": " + why + " (see --help)"};
}

// Prints the answer where it belongs and gives the status to exit with.
inline int answer(const CommandLineAnswer& a) {
  if (a.status == 0) {
    std::fputs(a.text.c_str(), stdout);
  } else {
    std::fputs(a.text.c_str(), stderr);
    std::fputc('\n', stderr);
  }
  return a.status;
}

}  // namespace qv::tools

// viewshot PACKAGE [LABEL...] --out DIR: draws each labelled frame of the package's root clip as the
// game would show it, one PNG per label (every label when none is named). Not part of the game.
#include <cstdio>
#include <filesystem>
#include <string>
#include <variant>
#include <vector>

#include "platform/package/package.h"
#include "platform/runtime/stage.h"
#include "platform/sdl/canvas.h"
#include "tools/command_line.h"

int main(int argc, char** argv) {
  CLI::App cli{"Draws the views of a package to PNG files."};
  std::string packagePath;
  std::vector<std::string> labels;
  std::string out = ".";
  int width = 1600;
  cli.add_option("package", packagePath, "the .pack file")->required();
  cli.add_option("labels", labels, "labels of the root clip to draw (default: all)");
  cli.add_option("--out", out, "folder for the PNG files");
  cli.add_option("--width", width, "picture width in pixels (the height follows the stage)")
      ->check(CLI::Range(16, 8192));
  if (auto refused = qv::tools::parseCommandLine(cli, argc, argv, "viewshot"))
    return qv::tools::answer(*refused);

  auto opened = qv::Package::openFile(packagePath);
  if (auto* error = std::get_if<std::string>(&opened)) {
    std::fprintf(stderr, "viewshot: %s\n", error->c_str());
    return 1;
  }
  const qv::Package& package = *std::get<std::unique_ptr<qv::Package>>(opened);
  qv::Stage stage;
  qv::ClipPtr root = qv::Clip::make(package.library(), package.library().root, &package);
  stage.root().addChild(root);
  if (labels.empty())
    for (const auto& [label, frame] : root->labels()) labels.push_back(label);
  // Every label is checked before anything is drawn, so that a misspelt one leaves no half set.
  std::string unknown;
  for (const std::string& label : labels)
    if (!root->frameOf(label)) unknown += (unknown.empty() ? "" : ", ") + label;
  if (!unknown.empty()) return qv::tools::answer(qv::tools::usageError("viewshot", "no label " + unknown));

  std::filesystem::create_directories(out);
  qv::sdl::Canvas canvas(width, width * 5 / 8);
  for (const std::string& label : labels) {
    root->jumpTo(label);
    canvas.draw(stage.draw());
    std::string error;
    const std::string file = out + "/" + label + ".png";
    if (!canvas.savePng(file, &error)) {
      std::fprintf(stderr, "viewshot: %s: %s\n", file.c_str(), error.c_str());
      return 1;
    }
  }
  std::printf("drew %zu views into %s\n", labels.size(), out.c_str());
  return 0;
}

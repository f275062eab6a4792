// build/packer: packs level and shell packages from their layouts. See docs/package-format.md.
#include <unistd.h>

#include <cstdio>

#include "tools/command_line.h"
#include "tools/packer/packer.h"

int main(int argc, char** argv) {
  qv::packer::PackOptions options;
  std::vector<std::string> layouts;
  CLI::App app{"Packs level and shell packages from their YAML layouts, SVG pictures and sounds."};
  app.add_option("layouts", layouts, "package.yaml files")->required()->check(CLI::ExistingFile);
  app.add_option("--out", options.outDir, "where the archives go");
  app.add_option("--cache", options.cacheDir, "where baked pictures are kept between runs");
  app.add_option("--kit", options.kit, "the kit folder, unless a layout names its own");
  app.add_option("--sounds", options.soundDirs, "more folders of <name>.ogg sounds")->allow_extra_args(false);
  app.add_option("--requires-dir", options.requireDirs, "folders of <package>.txt: names the code needs")
      ->allow_extra_args(false);
  app.add_option("--stamp", options.stamp, "touched when done, with a depfile beside it");
  app.add_option("--jobs", options.threads, "threads for baking (default: one per core it may run on)");
  app.add_flag("--check", options.checkOnly, "check the layouts and write nothing");
  if (auto refused = qv::tools::parseCommandLine(app, argc, argv, "packer"))
    return qv::tools::answer(*refused);
  options.progress = true;
  try {
    auto result = qv::packer::pack(layouts, options);
    if (options.checkOnly) {
      std::printf("checked %zu layout%s: no faults\n", layouts.size(), layouts.size() == 1 ? "" : "s");
      return 0;
    }
    std::printf("packed %zu packages into %s (%d pictures, %d baked, %d from the cache)\n",
                result.archives.size(), options.outDir.c_str(), result.bake.pictures, result.bake.baked,
                result.bake.pictures - result.bake.baked);
    return 0;
  } catch (const qv::packer::SourceError& e) {
    for (const std::string& f : e.faults()) std::fprintf(stderr, "%s\n", f.c_str());
    const std::size_t n = e.faults().size();
    std::fprintf(stderr, "packer: %zu fault%s; nothing was written\n", n, n == 1 ? "" : "s");
  } catch (const std::exception& e) {
    std::fprintf(stderr, "packer: %s\n", e.what());
  }
  return 1;
}

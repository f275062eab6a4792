#include "tools/packer/packer.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>

#include "platform/package/package.h"
#include "platform/package/timeline.h"
#include "tools/packer/archive.h"
#include "tools/packer/checks.h"
#include "tools/packer/compose.h"

namespace qv::packer {
namespace fs = std::filesystem;
namespace {

Bytes readBytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + file.string());
  return Bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

struct Prepared {
  Composed composed;
  Emitted emitted;
};

void writeDepfile(const std::string& stamp, const std::set<std::string>& inputs) {
  std::ofstream dep(stamp + ".d", std::ios::trunc);
  dep << stamp << ":";
  for (const std::string& f : inputs) {
    std::string escaped;
    for (char ch : f) {
      if (ch == ' ') escaped += '\\';
      escaped += ch;
    }
    dep << " \\\n  " << escaped;
  }
  dep << "\n";
  std::ofstream(stamp, std::ios::trunc) << "packed\n";
}

// What the level's code needs of the package: the layout's requires files and, from every
// requires folder that has one, the list its build wrote. Each file read is an input.
std::vector<Requirement> requirementsOf(const Composed& composed, const PackOptions& options,
                                        std::set<std::string>& inputs, std::vector<std::string>& faults) {
  std::vector<std::string> files = composed.requireFiles;
  for (const std::string& dir : options.requireDirs) {
    fs::path generated = fs::path(dir) / (composed.package + ".txt");
    if (fs::is_regular_file(generated)) files.push_back(generated.string());
  }
  std::vector<Requirement> wanted;
  for (const std::string& f : files) {
    inputs.insert(f);
    auto more = readRequirements(f, faults);
    wanted.insert(wanted.end(), more.begin(), more.end());
  }
  return wanted;
}

// Writes one archive from its timeline, its baked pictures and its sounds; returns its path.
std::string writePackage(const Prepared& p, const PackOptions& options) {
  std::map<std::string, ArchiveEntry> entries;
  std::string json = encodeTimeline(p.emitted.library);
  entries["timeline.json"] = {Bytes(json.begin(), json.end()), true};
  for (const auto& [file, baked] : p.emitted.pictures)
    entries[file] = {readBytes(fs::path(options.cacheDir) / baked), false};
  for (const auto& [name, source] : p.composed.sounds)
    entries[p.emitted.library.sounds.at(name)] = {readBytes(source), false};
  const std::string path = (fs::path(options.outDir) / (p.composed.package + kPackageExtension)).string();
  writeArchive(path, entries);
  return path;
}

}  // namespace

PackResult pack(const std::vector<std::string>& layouts, const PackOptions& options) {
  std::map<std::string, std::unique_ptr<Kit>> kits;
  auto kitFor = [&](const std::string& dir) -> const Kit& {
    auto& kit = kits[fs::path(dir).lexically_normal().string()];
    if (!kit) kit = std::make_unique<Kit>(dir);
    return *kit;
  };
  const ComposeOptions composeOptions{options.kit, options.soundDirs};
  std::set<std::string> inputs;
  std::map<std::string, PictureJob> jobs;
  std::vector<Prepared> packages;
  std::vector<std::string> faults;
  std::set<std::string> names;

  std::set<std::string> seen;  // a part composed again (a prop placed twice) finds its fault again
  auto add = [&](const std::vector<std::string>& more) {
    for (const std::string& f : more)
      if (seen.insert(f).second) faults.push_back(f);
  };
  for (const std::string& layout : layouts) {
    try {
      Prepared p;
      p.composed = compose(layout, composeOptions, kitFor, inputs);
      add(p.composed.faults);
      if (!p.composed.package.empty() && !names.insert(p.composed.package).second)
        add({Mark{layout, 0}.text("another layout also makes package \"" + p.composed.package + "\"")});
      if (p.composed.root) {
        add(checkNames(p.composed));
        add(checkTapTargets(p.composed));
      }
      std::vector<std::string> unread;
      const std::vector<Requirement> wanted = requirementsOf(p.composed, options, inputs, unread);
      add(unread);
      // What the code needs is looked for only in a whole package: a part left out for its fault
      // would be reported missing as well.
      if (!p.composed.faults.empty()) continue;
      p.emitted = emit(p.composed, jobs);
      add(checkRequirements(p.emitted.library, wanted));
      packages.push_back(std::move(p));
    } catch (const SourceError& e) {
      add(e.faults());
    } catch (const YAML::Exception& e) {
      add({Mark{layout, e.mark.line + 1}.text(e.msg)});
    }
  }
  if (!faults.empty()) throw SourceError(faults);
  PackResult result;
  if (options.checkOnly) return result;

  result.bake = bakeAll(jobs, options.cacheDir, options.threads, options.progress);
  fs::create_directories(options.outDir);
  for (const Prepared& p : packages) result.archives.push_back(writePackage(p, options));
  if (!options.stamp.empty()) writeDepfile(options.stamp, inputs);
  return result;
}

}  // namespace qv::packer

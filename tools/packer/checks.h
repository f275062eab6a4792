// The checks that every package passes before it is written: no two children of one name on a
// frame, every tap target large enough for a finger, and every name the level's code needs.
#pragma once

#include <string>
#include <vector>

#include "platform/runtime/symbol.h"
#include "tools/packer/model.h"

namespace qv::packer {

inline constexpr double kTapSize = 44;
inline constexpr double kDenseTapSize = 36;

// Each fault as "file:line: reason"; none when the package is sound.
std::vector<std::string> checkNames(const Composed& composed);
std::vector<std::string> checkTapTargets(const Composed& composed);
std::vector<Requirement> readRequirements(const std::string& file, std::vector<std::string>& faults);
std::vector<std::string> checkRequirements(const Library& library, const std::vector<Requirement>& wanted);

}  // namespace qv::packer

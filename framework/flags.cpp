#include "framework/flags.h"

#include <algorithm>
#include <memory>

#include "platform/runtime/events.h"

namespace qv::fw {

Flag::Flag(FlagRegistry& owner, std::string name, Kind kind)
    : owner_(owner), name_(std::move(name)), kind_(kind) {
  owner_.add(*this);
}

void Flag::set(bool value) {
  value_ = value;
  owner_.record().setFlag(name_, value);
}

FlagFamily::FlagFamily(FlagRegistry& owner, const std::string& prefix, int count) : prefix_(prefix) {
  for (int n = 1; n <= count; ++n) numbers_.push_back(n);
  for (int n : numbers_) flags_.push_back(std::make_unique<Flag>(owner, prefix + std::to_string(n)));
}

FlagFamily::FlagFamily(FlagRegistry& owner, const std::string& prefix, std::initializer_list<int> numbers)
    : prefix_(prefix), numbers_(numbers) {
  for (int n : numbers_) flags_.push_back(std::make_unique<Flag>(owner, prefix + std::to_string(n)));
}

FlagFamily::FlagFamily(FlagRegistry& owner, const Around& name, int count)
    : prefix_(name.prefix), suffix_(name.suffix) {
  for (int n = 1; n <= count; ++n) numbers_.push_back(n);
  for (int n : numbers_)
    flags_.push_back(std::make_unique<Flag>(owner, prefix_ + std::to_string(n) + suffix_));
}

FlagFamily::FlagFamily(FlagRegistry& owner, const Around& name, std::initializer_list<int> numbers)
    : prefix_(name.prefix), suffix_(name.suffix), numbers_(numbers) {
  for (int n : numbers_)
    flags_.push_back(std::make_unique<Flag>(owner, prefix_ + std::to_string(n) + suffix_));
}

Flag& FlagFamily::operator[](int number) {
  return const_cast<Flag&>(static_cast<const FlagFamily&>(*this)[number]);
}

const Flag& FlagFamily::operator[](int number) const {
  auto it = std::find(numbers_.begin(), numbers_.end(), number);
  if (it == numbers_.end()) throw ScriptError("no flag " + prefix_ + std::to_string(number) + suffix_);
  return *flags_[static_cast<std::size_t>(it - numbers_.begin())];
}

bool FlagFamily::allUpTo(int count) const {
  if (count <= 0) return false;
  for (int n = 1; n <= count; ++n)
    if (!(*this)[n]) return false;
  return true;
}

bool FlagFamily::all() const {
  return !flags_.empty() &&
         std::all_of(flags_.begin(), flags_.end(), [](const auto& f) { return f->value(); });
}

std::vector<bool> FlagFamily::values() const {
  std::vector<bool> out;
  for (const auto& f : flags_) out.push_back(f->value());
  return out;
}

void FlagRegistry::add(Flag& flag) {
  if (find(flag.name())) throw ScriptError("the flag " + flag.name() + " is declared twice");
  flags_.push_back(&flag);
}

void FlagRegistry::resetAll() {
  for (Flag* f : flags_) f->value_ = false;
}

void FlagRegistry::loadAll() {
  for (Flag* f : flags_)
    if (f->kind_ == Flag::Kind::Saved) f->value_ = record_.flag(f->name_);
}

const Flag* FlagRegistry::find(std::string_view name) const {
  for (const Flag* f : flags_)
    if (f->name() == name) return f;
  return nullptr;
}

}  // namespace qv::fw

// Writes a record as one AMF 3 value: an anonymous dynamic object whose traits are sent once
// and referenced by every nested object, with each repeated string sent once.
#include <bit>
#include <cstring>
#include <memory_resource>
#include <stdexcept>
#include <string_view>
#include <unordered_map>

#include "platform/amf/codec.h"
#include "platform/amf/format.h"

namespace qv::amf {
namespace {

using namespace format;

class Writer {
 public:
  // Sized for a flat record: most members bring a key and one short value.
  explicit Writer(std::size_t members) : strings_(&arena_) {
    out_.reserve(16 * members + 16);
    strings_.reserve(2 * members + 8);
  }

  Bytes take() { return std::move(out_); }

  void object(const Object& members) {
    out_.push_back(kObject);
    if (traitsSent_) {
      out_.push_back(kFirstTraitsReference);
    } else {
      out_.push_back(kDynamicTraitsInline);
      out_.push_back(kEmptyString);  // anonymous class
      traitsSent_ = true;
    }
    for (const auto& [key, value] : members) {
      if (key.empty()) continue;  // an empty name would end the member list; it cannot be carried
      text(key);
      this->value(value);
    }
    out_.push_back(kEmptyString);
  }

 private:
  void value(const Value& v) {
    std::visit([this](const auto& d) { write(d); }, v.data);
  }

  void write(const Value::Undefined&) { out_.push_back(kUndefined); }
  void write(const Value::Null&) { out_.push_back(kNull); }
  void write(bool b) { out_.push_back(b ? kTrue : kFalse); }
  void write(std::int32_t i) {
    if (i < kIntMin || i > kIntMax) return write(static_cast<double>(i));
    out_.push_back(kInteger);
    u29(static_cast<std::uint32_t>(i) & kU29Max);
  }
  void write(double d) {
    out_.push_back(kDouble);
    const auto bits = std::bit_cast<std::uint64_t>(d);
    for (int shift = 56; shift >= 0; shift -= 8) out_.push_back(static_cast<std::uint8_t>(bits >> shift));
  }
  void write(const std::string& s) {
    out_.push_back(kString);
    text(s);
  }
  void write(const Array& items) {
    out_.push_back(kArray);
    u29(count(items.size()) << 1 | 1);
    out_.push_back(kEmptyString);  // no named members
    for (const Value& item : items) value(item);
  }
  void write(const Object& members) { object(members); }

  // A string body: a reference to an earlier copy, or inline (and remembered unless empty).
  void text(std::string_view s) {
    if (s.empty()) return out_.push_back(kEmptyString);
    const auto [known, added] = strings_.try_emplace(s, static_cast<std::uint32_t>(strings_.size()));
    if (!added) return u29(known->second << 1);
    u29(count(s.size()) << 1 | 1);
    out_.insert(out_.end(), s.begin(), s.end());
  }

  static std::uint32_t count(std::size_t n) {
    // Far beyond any record; the format simply has no way to say it.
    if (n > kMaxInlineCount) throw std::length_error("AMF 3 cannot carry a string or array this long");
    return static_cast<std::uint32_t>(n);
  }

  void u29(std::uint32_t v) {
    if (v < 0x80) {
      out_.push_back(static_cast<std::uint8_t>(v));
    } else if (v < 0x4000) {
      out_.push_back(static_cast<std::uint8_t>(v >> 7 | 0x80));
      out_.push_back(static_cast<std::uint8_t>(v & 0x7F));
    } else if (v < 0x200000) {
      out_.push_back(static_cast<std::uint8_t>(v >> 14 | 0x80));
      out_.push_back(static_cast<std::uint8_t>((v >> 7 & 0x7F) | 0x80));
      out_.push_back(static_cast<std::uint8_t>(v & 0x7F));
    } else {
      out_.push_back(static_cast<std::uint8_t>(v >> 22 | 0x80));
      out_.push_back(static_cast<std::uint8_t>((v >> 15 & 0x7F) | 0x80));
      out_.push_back(static_cast<std::uint8_t>((v >> 8 & 0x7F) | 0x80));
      out_.push_back(static_cast<std::uint8_t>(v & 0xFF));
    }
  }

  Bytes out_;
  // The string table lives in one block on the stack for a typical record, not in a node apiece.
  std::byte arenaBlock_[16 * 1024];
  std::pmr::monotonic_buffer_resource arena_{arenaBlock_, sizeof arenaBlock_};
  std::pmr::unordered_map<std::string_view, std::uint32_t> strings_;  // views into the record
  bool traitsSent_ = false;
};

}  // namespace

Bytes encode(const Object& record) {
  Writer writer(record.size());
  writer.object(record);
  return writer.take();
}

}  // namespace qv::amf

// Readable values in test failures.
#pragma once

#include <ostream>

#include "platform/amf/value.h"

namespace qv::amf {

inline void PrintTo(const Value& v, std::ostream* os) {
  struct Visit {
    std::ostream* os;
    void operator()(const Value::Undefined&) const { *os << "undefined"; }
    void operator()(const Value::Null&) const { *os << "null"; }
    void operator()(bool b) const { *os << (b ? "true" : "false"); }
    void operator()(std::int32_t i) const { *os << i; }
    void operator()(double d) const { *os << d << 'd'; }
    void operator()(const std::string& s) const { *os << '"' << s << '"'; }
    void operator()(const Array& a) const {
      *os << '[';
      for (std::size_t i = 0; i < a.size(); ++i) {
        if (i) *os << ", ";
        PrintTo(a[i], os);
      }
      *os << ']';
    }
    void operator()(const Object& o) const {
      *os << '{';
      bool first = true;
      for (const auto& [k, value] : o) {
        *os << (first ? "" : ", ") << k << ": ";
        PrintTo(value, os);
        first = false;
      }
      *os << '}';
    }
  };
  std::visit(Visit{os}, v.data);
}

}  // namespace qv::amf

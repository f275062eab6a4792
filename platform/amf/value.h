// A value of a save record as the AMF 3 object encoding carries it.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <variant>
#include <vector>

namespace qv::amf {

struct Value;
using Array = std::vector<Value>;             // dense array
using Object = std::map<std::string, Value>;  // dynamic object (anonymous class)

struct Value {
  struct Undefined {
    bool operator==(const Undefined&) const = default;
  };
  struct Null {
    bool operator==(const Null&) const = default;
  };
  using Data = std::variant<Undefined, Null, bool, std::int32_t, double, std::string, Array, Object>;
  Data data;

  Value() = default;
  Value(Null) : data(Null{}) {}
  Value(bool b) : data(b) {}
  Value(std::int32_t i) : data(i) {}
  Value(double d) : data(d) {}
  Value(std::string s) : data(std::move(s)) {}
  Value(const char* s) : data(std::string(s)) {}
  Value(Array a) : data(std::move(a)) {}
  Value(Object o) : data(std::move(o)) {}

  template <class T>
  const T* as() const {
    return std::get_if<T>(&data);
  }
  bool operator==(const Value&) const = default;
};

}  // namespace qv::amf

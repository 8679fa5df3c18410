#pragma once
// A small writer of the JSON texts the face hands the page.

#include <string>
#include <string_view>

#include "course/WindowWidgets.h"

namespace kavenor::json {

inline std::string Quote(std::string_view text) { return JsonString(text); }

// Members written one after another: {"a":1,"b":"x"}.
class Object {
 public:
  Object& Add(std::string_view key, std::string_view text) { return raw(key, Quote(text)); }
  Object& Add(std::string_view key, const char* text) { return raw(key, Quote(text)); }
  Object& Add(std::string_view key, const std::string& text) { return raw(key, Quote(text)); }
  Object& Add(std::string_view key, long long number) { return raw(key, std::to_string(number)); }
  Object& Add(std::string_view key, int number) { return raw(key, std::to_string(number)); }
  Object& Add(std::string_view key, bool flag) { return raw(key, flag ? "true" : "false"); }
  // A value already written as JSON (an array, an object).
  Object& raw(std::string_view key, std::string_view value) {
    out_ += out_.empty() ? "{" : ",";
    out_ += Quote(key);
    out_ += ':';
    out_ += value;
    return *this;
  }
  std::string Text() const { return out_.empty() ? "{}" : out_ + "}"; }

 private:
  std::string out_;
};

}  // namespace kavenor::json

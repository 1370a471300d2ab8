/*
 * Serializes JSON into one string as calls arrive, each returning the writer so calls can be
 * chained. Before every value, key or opening bracket, BeforeValue writes a comma when its
 * container already holds an element, using a stack with one flag per open container; right after
 * a key it writes none. Each End call pops the flag its Begin pushed, so Begin and End calls must
 * be paired.
 */
#include "cli/json_writer.h"

#include <cmath>
#include <cstdio>

namespace lumetta::cli {

std::string JsonEscape(const std::string& s) {
  std::string out = "\"";
  for (unsigned char c : s) {
    if (c == '"' || c == '\\') {
      out += '\\';
      out += static_cast<char>(c);
    } else if (c < 0x20) {
      char buf[8];
      std::snprintf(buf, sizeof buf, "\\u%04x", c);
      out += buf;
    } else {
      out += static_cast<char>(c);
    }
  }
  return out + "\"";
}

void JsonWriter::BeforeValue() {
  if (after_key_) {
    after_key_ = false;
    return;
  }
  // A value outside any container gets no comma; inside one, the first element clears its flag and
  // every later one is preceded by a comma.
  if (!first_.empty()) {
    if (!first_.back()) text_ += ',';
    first_.back() = false;
  }
}

JsonWriter& JsonWriter::BeginObject() {
  BeforeValue();
  text_ += '{';
  first_.push_back(true);
  return *this;
}

JsonWriter& JsonWriter::EndObject() {
  text_ += '}';
  first_.pop_back();
  return *this;
}

JsonWriter& JsonWriter::BeginArray() {
  BeforeValue();
  text_ += '[';
  first_.push_back(true);
  return *this;
}

JsonWriter& JsonWriter::EndArray() {
  text_ += ']';
  first_.pop_back();
  return *this;
}

JsonWriter& JsonWriter::Key(const std::string& key) {
  BeforeValue();
  text_ += JsonEscape(key) + ':';
  after_key_ = true;
  return *this;
}

JsonWriter& JsonWriter::String(const std::string& value) {
  BeforeValue();
  text_ += JsonEscape(value);
  return *this;
}

JsonWriter& JsonWriter::Number(double value) {
  BeforeValue();
  // JSON has no NaN or infinity, so those are written as null.
  if (!std::isfinite(value)) {
    text_ += "null";
    return *this;
  }
  char buf[32];
  // Six significant digits: 0.1 gives "0.1" and 1234567 gives "1.23457e+06".
  std::snprintf(buf, sizeof buf, "%.6g", value);
  text_ += buf;
  return *this;
}

JsonWriter& JsonWriter::Int(long long value) {
  BeforeValue();
  text_ += std::to_string(value);
  return *this;
}

JsonWriter& JsonWriter::Bool(bool value) {
  BeforeValue();
  text_ += value ? "true" : "false";
  return *this;
}

JsonWriter& JsonWriter::Null() {
  BeforeValue();
  text_ += "null";
  return *this;
}

JsonWriter& JsonWriter::Ints(const std::vector<long long>& values) {
  BeginArray();
  for (long long v : values) Int(v);
  return EndArray();
}

}  // namespace lumetta::cli

#pragma once
// One value on the evaluation stack. A number never touches the string, so
// numeric work allocates nothing; a text keeps its buffer for reuse.
#include <string>
#include <string_view>

namespace zx {

enum class ValueType : unsigned char { Number, Text, Logical };

struct Value {
    ValueType type = ValueType::Number;
    double number = 0;  // the number, or 1/0 for a logical value
    std::string text;

    void setNumber(double v) { type = ValueType::Number; number = v; }
    void setLogical(bool v) { type = ValueType::Logical; number = v ? 1 : 0; }
    void setText(std::string_view v) { type = ValueType::Text; text.assign(v); }
    bool isNumber() const { return type == ValueType::Number; }
    bool isText() const { return type == ValueType::Text; }
    bool isLogical() const { return type == ValueType::Logical; }
};

}  // namespace zx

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
    // A text read from a variable is borrowed rather than copied, until
    // something needs to change it.
    const std::string* borrowed = nullptr;
    // The borrowed text is a literal of the expression being evaluated, which
    // outlives anything a handler run meanwhile may do.
    bool constant = false;

    void setNumber(double v) { type = ValueType::Number; number = v; borrowed = nullptr; }
    void setLogical(bool v) { type = ValueType::Logical; number = v ? 1 : 0; borrowed = nullptr; }
    void setText(std::string_view v) { type = ValueType::Text; text.assign(v); borrowed = nullptr; }
    void borrow(const std::string& v) { type = ValueType::Text; borrowed = &v; constant = false; }
    void borrowConstant(const std::string& v) { type = ValueType::Text; borrowed = &v; constant = true; }
    // The text of a text value, owned or borrowed.
    const std::string& str() const { return borrowed ? *borrowed : text; }
    // Makes a borrowed text the value's own, to change it or to keep it.
    void own()
    {
        if (!borrowed) return;
        text.assign(*borrowed);
        borrowed = nullptr;
    }
    bool isNumber() const { return type == ValueType::Number; }
    bool isText() const { return type == ValueType::Text; }
    bool isLogical() const { return type == ValueType::Logical; }
};

}  // namespace zx

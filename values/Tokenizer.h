#pragma once
// Cuts an expression text into tokens: names, numbers, string literals,
// comparison operators and the single-character operators + - * / ( ) ,
#include <string_view>
#include <vector>

namespace zx {

enum class TokenType : unsigned char { Number, Text, Name, Comparison, Operator };

struct Token {
    TokenType type;
    std::string_view text;  // a literal without its quotes (an unclosed one keeps its opening quote)
};

// False when a character outside a string literal belongs to no token class
// (tabs and accented letters included).
bool tokenize(std::string_view text, std::vector<Token>& out);

}  // namespace zx

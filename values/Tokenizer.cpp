/*
 * tokenize walks the text once, classifying each character and either extending the token being
 * built or emitting it and starting another. start, sort and building hold that token between
 * characters. Names absorb digits (X1), numbers absorb only digits and dots, and a run of
 * comparison characters forms one token (<=, <>, =<). Each operator character is a token on its
 * own. Inside a literal every byte but the quote is kept.
 */
#include "values/Tokenizer.h"

namespace zx {

namespace {

enum class CharClass { Name, Number, Operator, Comparison, Quote, Space, Bad };

CharClass classify(char c)
{
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '$' || c == '%' || c == '_')
        return CharClass::Name;
    if ((c >= '0' && c <= '9') || c == '.') return CharClass::Number;
    switch (c) {
    case '+': case '-': case '*': case '/': case '(': case ')': case ',': return CharClass::Operator;
    case '<': case '=': case '>': return CharClass::Comparison;
    case '"': return CharClass::Quote;
    case ' ': return CharClass::Space;
    default: return CharClass::Bad;
    }
}

}  // namespace

bool tokenize(std::string_view text, std::vector<Token>& out)
{
    out.clear();
    size_t start = 0;
    bool building = false;
    TokenType sort = TokenType::Name;

    // Pushes the token being built, if any, ending just before `end`.
    auto emit = [&](size_t end) {
        if (building) out.push_back({sort, text.substr(start, end - start)});
        building = false;
    };
    auto begin = [&](size_t at, TokenType t) {
        start = at;
        sort = t;
        building = true;
    };

    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        const CharClass cls = classify(c);
        if (building && sort == TokenType::Text) {
            if (cls == CharClass::Quote) {
                // start is the opening quote, so the substring skips both quotes. "" gives an
                // empty literal, and a doubled quote closes one literal and opens another.
                out.push_back({TokenType::Text, text.substr(start + 1, i - start - 1)});
                building = false;
            }
            continue;
        }
        switch (cls) {
        case CharClass::Space:
            emit(i);
            break;
        case CharClass::Operator:
            emit(i);
            out.push_back({TokenType::Operator, text.substr(i, 1)});
            break;
        case CharClass::Name:
            if (!(building && sort == TokenType::Name)) { emit(i); begin(i, TokenType::Name); }
            break;
        case CharClass::Number:
            // A digit or dot continues a name or a number, so 1.2.3 stays one token. A letter
            // after digits starts a new name: 1E5 gives the number 1 and the name E5.
            if (!(building && (sort == TokenType::Name || sort == TokenType::Number))) {
                emit(i);
                begin(i, TokenType::Number);
            }
            break;
        case CharClass::Comparison:
            if (!(building && sort == TokenType::Comparison)) { emit(i); begin(i, TokenType::Comparison); }
            break;
        case CharClass::Quote:
            emit(i);
            begin(i, TokenType::Text);
            break;
        // Any other character, tab included, fails the whole text. In that case out keeps the
        // tokens emitted so far.
        case CharClass::Bad:
            return false;
        }
    }
    if (building && sort == TokenType::Text) {
        out.push_back({TokenType::Text, text.substr(start)});  // unclosed: keeps its quote
        building = false;
    }
    // Flushes a trailing name, number or comparison. It does nothing after a space, an operator or
    // a closed literal.
    emit(text.size());
    return true;
}

}  // namespace zx

// Recursive-descent compiler from tokens to postfix code.
//
//   logic      := negation { (AND | OR) negation }      equal rank, left to right
//   negation   := NOT negation | comparison
//   comparison := sum [ comparator sum ]
//   sum        := product { (+ | -) product }
//   product    := unary { (* | /) unary }
//   unary      := - unary | primary
//   primary    := number | text | ( logic ) | function ( args ) | name [ ( index [, index] ) ]
#include "values/CompiledExpression.h"

#include "values/NumberText.h"
#include "values/ReservedFunctions.h"
#include "values/TextUtil.h"
#include "values/Tokenizer.h"

namespace zx {

namespace {

// Bounds recursion through parentheses, NOT and unary minus, so deeply nested input fails to
// compile instead of overflowing the native stack.
constexpr int kMaxNesting = 256;
int adrFunction()
{
    // The function-local static looks the index up once, on the first use.
    static const int index = findReservedFunction("ADR");
    return index;
}

class Compiler {
public:
    // The compiler keeps references, so tokens and out must outlive it.
    Compiler(const std::vector<Token>& tokens, CompiledExpression& out) : tokens_(tokens), out_(out) {}

    bool compile()
    {
        if (tokens_.empty()) return false;
        if (!logic()) return false;
        // Every token must be consumed: "1 2" parses 1, stops with one token left, and fails.
        return pos_ == tokens_.size();
    }

private:
    const Token* peek() const { return pos_ < tokens_.size() ? &tokens_[pos_] : nullptr; }
    bool peekOperator(char c) const
    {
        const Token* t = peek();
        return t && t->type == TokenType::Operator && t->text[0] == c;
    }
    bool peekWord(std::string_view word) const
    {
        const Token* t = peek();
        return t && t->type == TokenType::Name && vtext::equalsIgnoringCase(t->text, word);
    }

    // depth_ tracks the stack height after each instruction, and stackNeeded keeps its maximum.
    // For "1+2" the heights go 1, 2, 1, so stackNeeded is 2.
    void emit(OpCode op, int32_t operand = 0, int stackEffect = 1, uint16_t argc = 0,
              Comparison cmp = Comparison::Equal)
    {
        out_.code.push_back({op, cmp, argc, operand});
        depth_ += stackEffect;
        if (depth_ > out_.stackNeeded) out_.stackNeeded = depth_;
    }

    int variable(std::string_view name)
    {
        // Names are upper-cased, so "a" and "A" share one entry; each distinct name is stored
        // once, with slot and generation 0 so that the first evaluation looks it up.
        std::string upper = vtext::upperCopy(name);
        for (size_t i = 0; i < out_.variables.size(); ++i)
            if (out_.variables[i].name == upper) return static_cast<int>(i);
        out_.variables.push_back({std::move(upper), 0, 0});
        return static_cast<int>(out_.variables.size()) - 1;
    }

    bool logic()
    {
        if (++nesting_ > kMaxNesting) return false;
        if (!negation()) return false;
        for (;;) {
            OpCode op;
            // AND and OR share one rank: "A OR B AND C" compiles as (A OR B) AND C.
            if (peekWord("AND")) op = OpCode::And;
            else if (peekWord("OR")) op = OpCode::Or;
            else break;
            ++pos_;
            if (!negation()) return false;
            emit(op, 0, -1);
        }
        // On failure nesting_ is not restored, but the whole compile is then abandoned.
        --nesting_;
        return true;
    }

    bool negation()
    {
        if (peekWord("NOT")) {
            ++pos_;
            if (++nesting_ > kMaxNesting || !negation()) return false;
            --nesting_;
            emit(OpCode::Not, 0, 0);
            return true;
        }
        return comparison();
    }

    bool comparison()
    {
        if (!sum()) return false;
        const Token* t = peek();
        // At most one comparator is taken: in "1<2<3" the trailing "<3" stays unconsumed, and
        // compile fails at its final check.
        if (!t || t->type != TokenType::Comparison) return true;
        Comparison cmp;
        std::string_view s = t->text;
        // Both orders of each two-character comparator are accepted, e.g. "<=" and "=<".
        if (s == "=") cmp = Comparison::Equal;
        else if (s == "<") cmp = Comparison::Less;
        else if (s == ">") cmp = Comparison::Greater;
        else if (s == "<=" || s == "=<") cmp = Comparison::LessOrEqual;
        else if (s == ">=" || s == "=>") cmp = Comparison::GreaterOrEqual;
        else if (s == "<>" || s == "><") cmp = Comparison::NotEqual;
        else return false;
        ++pos_;
        if (!sum()) return false;
        emit(OpCode::Compare, 0, -1, 0, cmp);
        return true;
    }

    bool sum()
    {
        if (!product()) return false;
        while (peekOperator('+') || peekOperator('-')) {
            OpCode op = peekOperator('+') ? OpCode::Add : OpCode::Subtract;
            ++pos_;
            if (!product()) return false;
            emit(op, 0, -1);
        }
        return true;
    }

    bool product()
    {
        if (!unary()) return false;
        while (peekOperator('*') || peekOperator('/')) {
            OpCode op = peekOperator('*') ? OpCode::Multiply : OpCode::Divide;
            ++pos_;
            if (!unary()) return false;
            emit(op, 0, -1);
        }
        return true;
    }

    bool unary()
    {
        if (!peekOperator('-')) return primary();
        ++pos_;
        // A minus right before a number literal is part of the literal, so
        // that a lone "-1.50" is still shown as written.
        const Token* t = peek();
        // "-1.50" becomes one PushNumber of -1.5 with the text "-1.50". "-X" becomes PushVariable
        // then Negate, and "--1" becomes a Negate of the literal -1.
        if (t && t->type == TokenType::Number) return number(*t, true);
        if (++nesting_ > kMaxNesting || !unary()) return false;
        --nesting_;
        emit(OpCode::Negate, 0, 0);
        return true;
    }

    bool number(const Token& t, bool negative)
    {
        double v;
        if (!parseNumber(t.text, v)) return false;  // 1.2.3 and the like
        ++pos_;
        out_.numbers.push_back(negative ? -v : v);
        emit(OpCode::PushNumber, static_cast<int32_t>(out_.numbers.size()) - 1);
        // Each literal overwrites literalText; compileExpression keeps it only when the whole code
        // is that one literal.
        out_.literalText.clear();
        if (negative) out_.literalText.push_back('-');
        out_.literalText.append(t.text);
        return true;
    }

    bool primary()
    {
        const Token* t = peek();
        if (!t) return false;
        switch (t->type) {
        case TokenType::Number:
            return number(*t, false);
        case TokenType::Text:
            ++pos_;
            out_.texts.emplace_back(t->text);
            emit(OpCode::PushText, static_cast<int32_t>(out_.texts.size()) - 1);
            return true;
        case TokenType::Comparison:
            // A comparator where an operand is expected fails.
            return false;
        case TokenType::Operator:
            // Any operator other than '(' fails here, e.g. "*" or ")".
            if (t->text[0] != '(') return false;
            ++pos_;
            if (!logic() || !peekOperator(')')) return false;
            ++pos_;
            return true;
        case TokenType::Name:
            break;
        }
        ++pos_;
        // The logical keywords cannot serve as names.
        if (vtext::equalsIgnoringCase(t->text, "AND") || vtext::equalsIgnoringCase(t->text, "OR") ||
            vtext::equalsIgnoringCase(t->text, "NOT"))
            return false;
        // Function names are checked before variables, so a reserved name always needs its
        // parenthesised arguments.
        int function = findReservedFunction(t->text);
        if (function >= 0) return call(function);
        int var = variable(t->text);
        if (!peekOperator('(')) {
            emit(OpCode::PushVariable, var);
            return true;
        }
        ++pos_;
        int indexes = 0;
        if (!arguments(indexes)) return false;
        // One index replaces itself on the stack (effect 0), two collapse into one (effect -1),
        // and three or more fail.
        if (indexes == 1) emit(OpCode::PushElement1, var, 0);
        else if (indexes == 2) emit(OpCode::PushElement2, var, -1);
        else return false;
        return true;
    }

    // Comma-separated expressions up to the closing parenthesis.
    bool arguments(int& count)
    {
        count = 0;
        for (;;) {
            if (!logic()) return false;
            ++count;
            if (peekOperator(',')) { ++pos_; continue; }
            if (peekOperator(')')) { ++pos_; return true; }
            return false;
        }
    }

    bool call(int function)
    {
        if (!peekOperator('(')) return false;
        ++pos_;
        const ReservedFunction& f = reservedFunction(function);
        // ADR of a plain scalar name gives the address of its value.
        if (function == adrFunction() && pos_ + 1 < tokens_.size() && tokens_[pos_].type == TokenType::Name &&
            findReservedFunction(tokens_[pos_].text) < 0 && tokens_[pos_ + 1].type == TokenType::Operator &&
            tokens_[pos_ + 1].text[0] == ')') {
            emit(OpCode::PushAddress, variable(tokens_[pos_].text));
            pos_ += 2;
            emit(OpCode::Call, function, 0, 1);
            return true;
        }
        int count = 0;
        // The number of arguments must match the signature exactly; the kinds are checked only at
        // call time.
        if (!arguments(count) || count != static_cast<int>(f.arguments.size())) return false;
        emit(OpCode::Call, function, 1 - count, static_cast<uint16_t>(count));
        return true;
    }

    const std::vector<Token>& tokens_;
    CompiledExpression& out_;
    size_t pos_ = 0;
    int depth_ = 0;
    int nesting_ = 0;
};

}  // namespace

void compileExpression(std::string_view text, CompiledExpression& out)
{
    // The output is reset first, so nothing from a previous compile of the same object remains.
    out = CompiledExpression{};
    std::vector<Token> tokens;
    if (!tokenize(text, tokens)) {
        out.valid = false;
        // Only a tokenizer failure sets a detail; a syntax failure leaves failureDetail unset, so
        // its evaluation fails without a cause.
        out.failureDetail = &details::BadCharacter;
        return;
    }
    Compiler compiler(tokens, out);
    out.valid = compiler.compile();
    // "1.50" is a lone literal, while "1.50+0" is not and its literalText is cleared.
    out.loneNumberLiteral = out.valid && out.code.size() == 1 && out.code[0].op == OpCode::PushNumber;
    if (!out.loneNumberLiteral) out.literalText.clear();
    if (!out.valid) out.code.clear();
}

}  // namespace zx

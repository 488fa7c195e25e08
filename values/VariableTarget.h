#pragma once
// A reference to a variable or an array element, as written on the left of
// an assignment or after READ and INPUT: A, B$(I+1), M%(2,J).
#include <cstdint>
#include <string>
#include <string_view>

namespace zx {

class Evaluator;
class VariableStore;

struct VariableTarget {
    bool ok = false;
    std::string name;   // upper case
    int kind = 0;
    int slot = 0;
    int64_t index1 = 0;
    int64_t index2 = 0;
    int64_t flat = 0;   // element position inside the array
    // Why the reference is not usable, in the message language; empty for a
    // scalar written with an index (the calling statement decides).
    std::string message;
};

// Resolves the reference; index expressions are evaluated and rounded to the
// nearest integer, ties to even.
VariableTarget parseVariableTarget(Evaluator& evaluator, std::string_view text);

// Evaluates an expression text for the target's kind and stores it: 0, or
// error 29 (numeric) / 52 (string) with the evaluator's detail left readable.
int assignExpression(Evaluator& evaluator, const VariableTarget& target, std::string_view valueText);

// Stores a text typed by the user or read from a file: a string target takes
// it as it is, a numeric target needs a number text. False when it is not one.
bool storeTypedText(VariableStore& store, const VariableTarget& target, std::string_view text);

// Stores a value as is; an integer target keeps the nearest integer's low 32 bits.
void storeNumber(VariableStore& store, const VariableTarget& target, double value);
void storeText(VariableStore& store, const VariableTarget& target, std::string_view value);

}  // namespace zx

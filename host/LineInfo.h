#pragma once
// What the line analyser learned about one distinct statement text. Lines are
// recognised once per text and run; every later execution reuses this.
#include <array>
#include <memory>
#include <string>

#include "host/ArgSplit.h"
#include "host/Keywords.h"

namespace zx {

class Runtime;
struct CompiledExpression;

enum class LineKind : uint8_t {
    Empty,       // nothing to run
    Statement,   // a keyword was recognised
    Assignment,  // no keyword, but an "="
    LabelLine,   // NAME: (does nothing once NAME is declared)
    Illegal,     // error 32
};

// Statement-specific data that a handler parses once from its line.
struct StatementData {
    virtual ~StatementData() = default;
};

struct LineInfo {
    std::string written;  // the statement as written
    std::string upper;    // upper-cased (letters a to z)
    LineKind kind = LineKind::Empty;
    const Keyword* keyword = nullptr;
    Stmt stmt = Stmt::None;
    // What executing the line runs: the statement's handler, or the report of
    // what is wrong with the line. Null only for an empty line.
    void (*handler)(Runtime&, LineInfo&) = nullptr;

    ArgSlots args;                // prepared argument slots arg1..arg5 (index 0..4)
    bool paramError = false;      // a separating comma was missing (error 24)
    int prepError = 0;            // an error a handler found while parsing its line (reported by it)

    // Expressions of the argument slots, compiled on first evaluation.
    std::array<const CompiledExpression*, 5> exprs{};

    // One-line IF: the statement after THEN, recognised when first needed.
    LineInfo* thenPart = nullptr;
    // A jump target resolved once (labels are never removed during a run): -1 = unknown.
    int cachedTarget = -1;
    std::unique_ptr<StatementData> data;

    template <class T> T* dataAs() { return static_cast<T*>(data.get()); }
};

}  // namespace zx

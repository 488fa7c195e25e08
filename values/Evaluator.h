#pragma once
// The expression evaluator: compiles each distinct expression text once,
// keeps the result for the run, and evaluates it on a value stack. Numeric,
// string and condition entry points differ only in how they read the result.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "values/CompiledExpression.h"
#include "values/Details.h"
#include "values/EvalHost.h"
#include "values/FunctionCall.h"
#include "values/NumberTree.h"
#include "values/NumericFastPath.h"
#include "values/Value.h"
#include "values/VariableStore.h"

namespace zx {

class Evaluator {
public:
    // Evaluations nested through host functions (dialogs, INKEY$ running an
    // event handler) deeper than this fail instead of exhausting the stack.
    static constexpr int kMaxNesting = 64;

    Evaluator(VariableStore& store, EvalHost& host);
    ~Evaluator();
    Evaluator(const Evaluator&) = delete;
    Evaluator& operator=(const Evaluator&) = delete;

    // Drops every compiled expression and clears the failure detail.
    void resetForRun();

    // The same text gives the same handle until resetForRun. Never null; a
    // text that does not compile gives a handle whose evaluation fails.
    const CompiledExpression* compile(std::string_view text);

    // Plain arithmetic takes the numeric fast path; everything else, and
    // whatever the fast path gives up on, the general one.
    bool evaluateNumeric(const CompiledExpression* e, double& out)
    {
        beginEvaluation();
        int64_t whole;
        if (!e->logicalResult && evaluateWhole(*e, store_, whole)) {
            out = static_cast<double>(whole);
            noteNumericResult(*e, out);
            return true;
        }
        bool logical = false;
        if (e->numericFast && evaluateNumericFast(*e, store_, out, logical) && !logical) {
            noteNumericResult(*e, out);
            return true;
        }
        return evaluateNumericGeneral(e, out);
    }
    bool evaluateString(const CompiledExpression* e, std::string& out);
    bool evaluateCondition(const CompiledExpression* e, bool& out)
    {
        beginEvaluation();
        int64_t whole;
        if (e->logicalResult && evaluateWhole(*e, store_, whole)) {
            out = whole != 0;
            return true;
        }
        double value;
        bool logical = false;
        if (e->numericFast && evaluateNumericFast(*e, store_, value, logical) && logical) {
            out = value != 0;
            return true;
        }
        return evaluateConditionGeneral(e, out);
    }
    // A whole number for a caller that stores it itself (an integer
    // variable): false when the expression is not one, and the general entry
    // points must run.
    bool evaluateWholeNumber(const CompiledExpression* e, int64_t& out)
    {
        if (e->logicalResult || !evaluateWhole(*e, store_, out)) return false;
        beginEvaluation();
        return true;
    }
    // "V% = V% + c" (or "- c") with the step of wholeStepOf: V%, the integer
    // variable in `slot`, moves in place; false when the result would leave
    // its range, and the general entry points must run.
    bool stepIntegerVariable(int slot, int64_t step)
    {
        const int64_t r = int64_t{store_.getInt(slot)} + step;
        if (r < INT32_MIN || r > INT32_MAX) return false;
        store_.setInt(slot, static_cast<int32_t>(r));
        beginEvaluation();
        return true;
    }
    // The same for a number stored in a real variable.
    bool evaluateRealNumber(const CompiledExpression* e, double& out)
    {
        bool logical = false;
        if (!e->numericFast || !evaluateNumericFast(*e, store_, out, logical) || logical) return false;
        beginEvaluation();
        return true;
    }
    // Appends the value to `target` when it is a text (not a number); false
    // otherwise, leaving `target` as it was. For "A$ = A$ + ..." without a copy of A$.
    bool appendText(const CompiledExpression* e, std::string& target);
    bool evaluateNumeric(std::string_view text, double& out) { return evaluateNumeric(compile(text), out); }
    bool evaluateString(std::string_view text, std::string& out) { return evaluateString(compile(text), out); }
    bool evaluateCondition(std::string_view text, bool& out) { return evaluateCondition(compile(text), out); }

    // Explains why the last evaluation failed; empty when it failed without a
    // cause of its own (an undeclared name, a missing operand).
    const std::string& errorDetail() const { return errorDetail_; }
    void setErrorDetail(const Detail& d) { errorDetail_.assign(d.in(language())); }
    void setErrorDetail(std::string_view english, std::string_view french)
    {
        errorDetail_.assign(language() == 2 ? french : english);
    }
    void clearErrorDetail() { errorDetail_.clear(); }
    // The detail of a function or system variable that is not built yet, naming it.
    void setNotAvailableDetail(std::string_view name);

    // The text PRINT shows for the last numeric result: a lone literal as
    // written, otherwise the number in the general 15-digit format.
    const std::string& displayNumber() const;

    // Gives a body to a reserved function name (any letter case). False when
    // the name is not a function name. A later definition replaces an earlier one.
    bool defineFunction(std::string_view name, FunctionBody body);
    // The same, also checking that the declared signature is the name's own:
    // argument kinds as 'N'/'T' letters and the result kind.
    bool defineFunction(std::string_view name, std::string_view argumentKinds, bool resultIsText,
                         FunctionBody body);
    bool isFunctionDefined(std::string_view name) const;
    // The body of reserved function `index` (empty when none is defined).
    const FunctionBody& functionBody(int index) const { return functions_[static_cast<size_t>(index)]; }
    // A built-in function of numbers that cannot fail: numeric expressions
    // call it directly on their fast path.
    bool definePureFunction(std::string_view name, PureNumericFunction f);
    PureNumericFunction pureFunction(int index) const { return pure_[static_cast<size_t>(index)]; }
    bool definePureTextFunction(std::string_view name, PureTextFunction f);
    PureTextFunction pureTextFunction(int index) const { return pureText_[static_cast<size_t>(index)]; }
    // The slice form of a text function already defined (LEFT$, RIGHT$,
    // MID$): the same result as its body wherever it gives one.
    bool definePureSliceFunction(std::string_view name, PureSliceFunction f);

    VariableStore& store() { return store_; }
    EvalHost& host() { return host_; }
    int language() const { return host_.messageLanguage(); }

private:
    struct Frame {
        std::vector<Value> stack;
        Value result;
    };
    struct TextHash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };

    // A detail belongs to the evaluation that failed: the next one starts without it.
    void beginEvaluation()
    {
        if (!errorDetail_.empty()) errorDetail_.clear();
    }
    // Runs the code; on success `result` points at the one remaining value.
    bool run(const CompiledExpression& e, const Value*& result);
    bool execute(const CompiledExpression& e, Frame& frame, const Value*& result);
    int resolve(const VariableRef& ref) const;
    bool pushScalar(int slot, Value& v);
    bool evaluateNumericGeneral(const CompiledExpression* e, double& out);
    bool evaluateConditionGeneral(const CompiledExpression* e, bool& out);
    // Formatting the number for PRINT waits until somebody asks for the text.
    void noteNumericResult(const CompiledExpression& e, double value)
    {
        if (e.loneNumberLiteral) {
            displayLiteral_ = &e.literalText;
            displayPending_ = false;
        } else {
            displayValue_ = value;
            displayPending_ = true;
            displayLiteral_ = nullptr;
        }
    }
    bool callFunction(const Instruction& ins, Value* arguments, Frame& frame);
    bool fail(const Detail& d)
    {
        setErrorDetail(d);
        return false;
    }

    VariableStore& store_;
    EvalHost& host_;
    std::unordered_map<std::string, std::unique_ptr<CompiledExpression>, TextHash, std::equal_to<>> cache_;
    std::vector<std::unique_ptr<CompiledExpression>> retired_;  // dropped during a nested evaluation
    std::vector<std::unique_ptr<Frame>> frames_;                 // one per nesting level
    int depth_ = 0;
    std::vector<FunctionBody> functions_;  // by reserved function index
    std::vector<unsigned char> outside_;   // defined by another subsystem, not a built-in
    std::vector<PureNumericFunction> pure_;  // by reserved function index, or null
    std::vector<PureTextFunction> pureText_;
    std::vector<PureSliceFunction> pureSlice_;
    bool builtinsInstalled_ = false;
    std::string errorDetail_;

    mutable std::string display_;
    mutable bool displayPending_ = false;
    const std::string* displayLiteral_ = nullptr;  // a lone literal's text, shown as written
    double displayValue_ = 0;
};

}  // namespace zx

/*
 * Compiles each distinct expression text once into postfix code, caches it by text, and evaluates
 * it. The public entry points first try the fast paths that compile prepared. Otherwise they fall
 * back to run, which picks the frame for the current nesting depth and has execute interpret the
 * instructions on that frame's value stack. Calls go through callFunction, which looks up bodies
 * by reserved-function index; the parallel pure_, pureText_ and pureSlice_ tables hold direct
 * forms for the fast paths. Host functions may re-enter the evaluator, so depth_, one frame per
 * depth and retired_ keep stacks and handles valid across nesting.
 */
#include "values/Evaluator.h"

#include <cmath>

#include "values/Builtins.h"
#include "values/NumberText.h"
#include "values/NumericFastPath.h"
#include "values/ReservedFunctions.h"
#include "values/Rounding.h"
#include "values/TextLimits.h"
#include "values/TextSlicePath.h"

namespace zx {

namespace {

// Longest text that joining may build; beyond it the evaluation fails
// instead of exhausting memory.

// Keeps the evaluation depth right on every way out.
struct DepthGuard {
    int& depth;
    // depth refers to the evaluator's counter; the destructor undoes the increment on every return
    // from run, including the early failures inside execute.
    explicit DepthGuard(int& d) : depth(d) { ++depth; }
    ~DepthGuard() { --depth; }
};

}  // namespace

// Every per-function table is sized to the reserved function count, so any index
// findReservedFunction returns is valid in each; outside_ starts at 0 and the pure tables at null.
Evaluator::Evaluator(VariableStore& store, EvalHost& host)
    : store_(store), host_(host), functions_(static_cast<size_t>(reservedFunctionCount())),
      outside_(functions_.size(), 0), pure_(functions_.size(), nullptr), pureText_(functions_.size(), nullptr),
      pureSlice_(functions_.size(), nullptr)
{
    store_.attachHost(&host_);
    // builtinsInstalled_ is still false while installBuiltins runs, so the built-ins are recorded
    // as not outside; every later definition is marked outside and gets its caller's borrowed
    // texts copied before each call.
    installBuiltins(*this);
    builtinsInstalled_ = true;
}

Evaluator::~Evaluator() = default;

void Evaluator::resetForRun()
{
    // Handles may still be in use by an evaluation that is running below us.
    if (depth_ > 0)
        for (auto& [text, e] : cache_) retired_.push_back(std::move(e));
    // With depth_ at 0 nothing is running, so clear destroys the cached expressions at once;
    // otherwise the map only holds emptied pointers by now.
    cache_.clear();
    errorDetail_.clear();
    display_.clear();
    displayPending_ = false;
    // displayLiteral_ may point at a cached expression's literalText, so it is reset together with
    // the cache it points into.
    displayLiteral_ = nullptr;
}

const CompiledExpression* Evaluator::compile(std::string_view text)
{
    // TextHash with std::equal_to<> lets a string_view find an entry without building a
    // std::string; only a miss allocates the key.
    auto it = cache_.find(text);
    if (it != cache_.end()) return it->second.get();
    auto e = std::make_unique<CompiledExpression>();
    compileExpression(text, *e);
    analyseNumericFastPath(*e, pure_.data(), pureText_.data());
    analyseTextSlice(*e, pureSlice_.data());
    // The handle stays valid across later insertions because the map owns the expression through a
    // unique_ptr, which keeps its address when the map rehashes.
    const CompiledExpression* handle = e.get();
    cache_.emplace(std::string(text), std::move(e));
    return handle;
}

void Evaluator::setNotAvailableDetail(std::string_view name)
{
    // The name is appended right after the localised text, with no separator added here.
    errorDetail_.assign(details::NotAvailableYet.in(language()));
    errorDetail_.append(name);
}

bool Evaluator::defineFunction(std::string_view name, FunctionBody body)
{
    // An unknown name returns false and changes nothing.
    int index = findReservedFunction(name);
    if (index < 0) return false;
    functions_[static_cast<size_t>(index)] = std::move(body);
    outside_[static_cast<size_t>(index)] = builtinsInstalled_;
    // Replacing a body clears the direct forms at the same index, so the fast paths cannot keep
    // calling a form that belongs to the old body.
    pure_[static_cast<size_t>(index)] = nullptr;
    pureText_[static_cast<size_t>(index)] = nullptr;
    pureSlice_[static_cast<size_t>(index)] = nullptr;
    return true;
}

bool Evaluator::defineFunction(std::string_view name, std::string_view argumentKinds, bool resultIsText,
                               FunctionBody body)
{
    int index = findReservedFunction(name);
    if (index < 0) return false;
    const ReservedFunction& f = reservedFunction(index);
    // The kinds must equal the reserved entry exactly, e.g. "TN" for a text then a number, and the
    // result kind must match; otherwise nothing is changed.
    if (f.arguments != argumentKinds || f.resultIsText != resultIsText) return false;
    functions_[static_cast<size_t>(index)] = std::move(body);
    outside_[static_cast<size_t>(index)] = builtinsInstalled_;
    pure_[static_cast<size_t>(index)] = nullptr;
    pureSlice_[static_cast<size_t>(index)] = nullptr;
    return true;
}

bool Evaluator::definePureFunction(std::string_view name, PureNumericFunction f)
{
    const int index = findReservedFunction(name);
    if (index < 0) return false;
    const ReservedFunction& r = reservedFunction(index);
    // Only a numeric result from one or two arguments that are all numbers qualifies: "N" and "NN"
    // pass, while "", "NNN" and "TN" fail.
    if (r.resultIsText || r.arguments.empty() || r.arguments.size() > 2 || r.arguments.find('T') != std::string_view::npos)
        return false;
    // The general path calls the same function through its FunctionCall.
    defineFunction(name, [](FunctionCall& c) {
        // A one-argument function still receives an array of two, with 0 in the unused second
        // place.
        const double arguments[2] = {c.number(0), c.argumentCount() > 1 ? c.number(1) : 0};
        // The lambda captures nothing; it fetches the direct form through
        // pureFunction(c.function()), so it calls whatever pure_ holds at call time.
        return c.returnNumber(c.evaluator().pureFunction(c.function())(arguments));
    });
    pure_[static_cast<size_t>(index)] = f;
    return true;
}

bool Evaluator::definePureTextFunction(std::string_view name, PureTextFunction f)
{
    const int index = findReservedFunction(name);
    if (index < 0) return false;
    const ReservedFunction& r = reservedFunction(index);
    // Only a numeric result from a single text argument qualifies; the same order applies as
    // above, body first, then the direct form.
    if (r.resultIsText || r.arguments != "T") return false;
    defineFunction(name, [](FunctionCall& c) {
        return c.returnNumber(c.evaluator().pureTextFunction(c.function())(c.text(0)));
    });
    pureText_[static_cast<size_t>(index)] = f;
    return true;
}

bool Evaluator::definePureSliceFunction(std::string_view name, PureSliceFunction f)
{
    const int index = findReservedFunction(name);
    // A body must already exist: only the direct form is stored and no general body is created
    // here.
    if (index < 0 || !functions_[static_cast<size_t>(index)]) return false;
    const ReservedFunction& r = reservedFunction(index);
    // The result and the first argument must be text, with at most three arguments, e.g. "TN" or
    // "TNN".
    if (!r.resultIsText || r.arguments.empty() || r.arguments[0] != 'T' || r.arguments.size() > 3) return false;
    pureSlice_[static_cast<size_t>(index)] = f;
    return true;
}

bool Evaluator::isFunctionDefined(std::string_view name) const
{
    int index = findReservedFunction(name);
    // False both for a name that is not reserved and for a reserved name that has no body yet.
    return index >= 0 && static_cast<bool>(functions_[static_cast<size_t>(index)]);
}

const std::string& Evaluator::displayNumber() const
{
    // A lone literal wins (e.g. "1.50" stays "1.50"); otherwise a pending value is formatted once
    // into display_ and the stored text is reused on later calls.
    if (displayLiteral_) return *displayLiteral_;
    if (displayPending_) {
        formatNumberInto(displayValue_, display_);
        displayPending_ = false;
    }
    return display_;
}

bool Evaluator::evaluateNumericGeneral(const CompiledExpression* e, double& out)
{
    const Value* v = nullptr;
    if (!run(*e, v)) return false;
    if (v->isNumber()) {
        out = v->number;
        noteNumericResult(*e, out);
        return true;
    }
    // A text result that parses as a number counts too: text "12" gives 12, and PRINT shows that
    // text as it was.
    if (v->isText() && parseNumber(v->str(), out)) {
        display_.assign(v->str());
        displayPending_ = false;
        displayLiteral_ = nullptr;
        return true;
    }
    return false;
}

bool Evaluator::evaluateString(const CompiledExpression* e, std::string& out)
{
    beginEvaluation();
    std::string_view part;
    // When the slice path gives up, evaluation falls through to the general run below.
    if (e->textSlice.slice && evaluateTextSlice(*e, store_, part)) {
        out.assign(part.data(), part.size());  // the part may lie in `out` itself
        return true;
    }
    const Value* v = nullptr;
    if (!run(*e, v)) return false;
    // The result's buffer changes hands instead of being copied; the stack
    // slot gets the old one back to reuse.
    if (v->isText() && v->borrowed) out.assign(*v->borrowed);
    else if (v->isText()) out.swap(const_cast<Value*>(v)->text);
    else if (!v->isNumber()) return false;
    else if (e->loneNumberLiteral) out.assign(e->literalText);
    else formatNumberInto(v->number, out);
    // A number result becomes text: a lone literal keeps its written form, anything else goes
    // through the 15-digit formatting.
    return true;
}

bool Evaluator::appendText(const CompiledExpression* e, std::string& target)
{
    beginEvaluation();
    std::string_view part;
    if (e->textSlice.slice && evaluateTextSlice(*e, store_, part)) {
        // Both paths check the joined length first, so on failure target stays exactly as it was.
        if (target.size() + part.size() > kMaxTextLength) return false;
        target.append(part.data(), part.size());  // the part may lie in `target` itself
        return true;
    }
    const Value* v = nullptr;
    // A number result returns false here, and the caller takes a general entry point instead.
    if (!run(*e, v) || !v->isText() || target.size() + v->str().size() > kMaxTextLength) return false;
    target.append(v->str());
    return true;
}

bool Evaluator::evaluateConditionGeneral(const CompiledExpression* e, bool& out)
{
    const Value* v = nullptr;
    if (!run(*e, v)) return false;
    if (v->isLogical()) {
        // A number such as 1 is not a logical, so it is rejected below instead of being read as
        // true.
        out = v->number != 0;
        return true;
    }
    // The result is judged by its text: a text "T" or "F" is a truth value too.
    if (v->isText() && (v->str() == "T" || v->str() == "F")) {
        out = v->str() == "T";
        return true;
    }
    return false;
}

bool Evaluator::run(const CompiledExpression& e, const Value*& result)
{
    if (!e.valid) {
        // Only failures found while compiling carry a detail, such as a bad character; the rest
        // fail with none.
        if (e.failureDetail) setErrorDetail(*e.failureDetail);
        return false;
    }
    // The nesting limit fails without a detail.
    if (depth_ >= kMaxNesting) return false;
    // Expressions dropped by a reset during a nested evaluation are freed only
    // once no entry point can still be reading them.
    if (depth_ == 0 && !retired_.empty()) retired_.clear();
    DepthGuard guard(depth_);
    // depth_ rises by one per nested run, so frames_ grows by at most one frame here. The frames
    // are heap-allocated and reused across runs, so an outer frame's address survives the growth
    // of frames_.
    if (static_cast<int>(frames_.size()) < depth_) frames_.push_back(std::make_unique<Frame>());
    Frame& frame = *frames_[static_cast<size_t>(depth_ - 1)];
    // The stack only ever grows, to the expression's stackNeeded, so execute can index it without
    // further checks.
    if (frame.stack.size() < static_cast<size_t>(e.stackNeeded)) frame.stack.resize(static_cast<size_t>(e.stackNeeded));
    return execute(e, frame, result);
}

int Evaluator::resolve(const VariableRef& ref) const
{
    // A cached slot is reused only while the store's generation is unchanged; slot 0 is never
    // trusted and is looked up again each time.
    if (ref.slot != 0 && ref.generation == store_.generation()) return ref.slot;
    ref.slot = store_.find(ref.name);
    ref.generation = store_.generation();
    return ref.slot;
}

bool Evaluator::pushScalar(int slot, Value& v)
{
    switch (store_.kind(slot)) {
    case KindInteger:
        v.setNumber(store_.getInt(slot));
        return true;
    case KindReal:
        if (VariableStore::isSystemSlot(slot)) {
            // The type is set before the store asks for the value; a failed system read fails the
            // evaluation.
            v.type = ValueType::Number;
            return store_.systemNumber(slot, v.number);
        }
        v.setNumber(store_.getReal(slot));
        return true;
    case KindString:
        v.type = ValueType::Text;
        if (VariableStore::isSystemSlot(slot)) {
            // Clearing borrowed makes str() read the text the store writes into v.text.
            v.borrowed = nullptr;
            return store_.systemString(slot, v.text);
        }
        // A non-system text is borrowed rather than copied.
        v.borrow(store_.textOf(slot));
        return true;
    default:
        return false;  // undeclared, or an array without its index
    }
}

bool Evaluator::callFunction(const Instruction& ins, Value* arguments, Frame& frame)
{
    const ReservedFunction& f = reservedFunction(ins.operand);
    for (int i = 0; i < ins.argumentCount; ++i) {
        const ValueType wanted = f.arguments[static_cast<size_t>(i)] == 'T' ? ValueType::Text : ValueType::Number;
        // A kind mismatch fails without a detail.
        if (arguments[i].type != wanted) return false;
    }
    const FunctionBody& body = functions_[static_cast<size_t>(ins.operand)];
    if (!body) {
        setNotAvailableDetail(f.name);
        return false;
    }
    if (outside_[static_cast<size_t>(ins.operand)]) {
        // A function from outside may show a dialog and let an event handler
        // run, which may change variables: borrowed texts become copies first.
        for (Value* v = frame.stack.data(); v != arguments + ins.argumentCount; ++v)
            if (!v->constant) v->own();
    }
    FunctionCall call(*this, ins.operand, arguments, ins.argumentCount, frame.result);
    bool ok;
    try {
        ok = body(call);
    } catch (...) {
        // Any exception from a body becomes an ordinary failure with ErrorInFunction.
        return fail(details::ErrorInFunction);
    }
    if (!ok) return false;
    if (frame.result.isNumber()) {
        // Function results get the same 15-digit rounding as the arithmetic operators.
        const double rounded = roundTo15Digits(frame.result.number);
        if (!std::isfinite(rounded)) return fail(details::ErrorInFunction);
        // The result goes into arguments[0], the one slot that the Call instruction leaves on the
        // stack.
        arguments[0].setNumber(rounded);
    } else {
        // The text changes hands; the old argument's buffer is reused next time.
        Value& slot = arguments[0];
        slot.type = frame.result.type;
        slot.text.swap(frame.result.text);
        slot.borrowed = frame.result.borrowed;
        // The borrowed pointer is moved too and cleared in frame.result, so the next call does not
        // start with a stale pointer.
        frame.result.borrowed = nullptr;
    }
    return true;
}

bool Evaluator::execute(const CompiledExpression& e, Frame& frame, const Value*& result)
{
    Value* s = frame.stack.data();
    // sp counts the live values on the stack; compile sized the stack so that sp never exceeds
    // stackNeeded.
    int sp = 0;
    for (const Instruction& ins : e.code) {
        switch (ins.op) {
        case OpCode::PushNumber:
            s[sp++].setNumber(e.numbers[static_cast<size_t>(ins.operand)]);
            break;
        case OpCode::PushText:
            s[sp++].borrowConstant(e.texts[static_cast<size_t>(ins.operand)]);
            break;
        case OpCode::PushVariable:
            if (!pushScalar(resolve(e.variables[static_cast<size_t>(ins.operand)]), s[sp])) return false;
            ++sp;
            break;
        case OpCode::PushAddress: {
            int slot = resolve(e.variables[static_cast<size_t>(ins.operand)]);
            int k = store_.kind(slot);
            // Only the kinds from KindInteger to KindReal are scalar values with an address;
            // anything else fails.
            if (k < KindInteger || k > KindReal) return false;
            s[sp++].setNumber(static_cast<double>(reinterpret_cast<uintptr_t>(store_.valueAddress(slot))));
            break;
        }
        case OpCode::PushElement1:
        case OpCode::PushElement2: {
            // For A(2,3) the stack holds 2 and 3; the element replaces the 2, and the extra pop
            // leaves one value where two were.
            const bool two = ins.op == OpCode::PushElement2;
            Value& first = s[sp - (two ? 2 : 1)];
            int64_t i = 0, j = 0, flat = 0;
            // Each index must be a whole number; the failure has no detail, while a whole index
            // outside the array fails with IndexOverflow.
            if (!first.isNumber() || !wholeIndex(first.number, i)) return false;
            if (two && (!s[sp - 1].isNumber() || !wholeIndex(s[sp - 1].number, j))) return false;
            int slot = resolve(e.variables[static_cast<size_t>(ins.operand)]);
            int k = store_.kind(slot);
            if (k < KindIntegerArray1) return false;  // undeclared or a scalar
            bool inRange = two ? store_.elementIndex(slot, i, j, flat) : store_.elementIndex(slot, i, flat);
            if (!inRange) return fail(details::IndexOverflow);
            if (isStringKind(k)) first.borrow(store_.elementText(slot, flat));
            else first.setNumber(store_.elementNumber(slot, flat));
            if (two) --sp;
            break;
        }
        case OpCode::Negate:
            if (!s[sp - 1].isNumber()) return false;
            s[sp - 1].number = -s[sp - 1].number;
            break;
        case OpCode::Add: {
            Value& a = s[sp - 2];
            const Value& b = s[sp - 1];
            --sp;
            if (a.isNumber() && b.isNumber()) {
                // Each sum is rounded to 15 digits, and an infinite result fails without a detail.
                a.number = roundTo15Digits(a.number + b.number);
                if (!std::isfinite(a.number)) return false;
            } else if (a.isText() && b.isText()) {
                if (a.str().size() + b.str().size() > kMaxTextLength) return false;
                // own() copies a borrowed text into the value's own buffer first, so joining never
                // writes into a variable or a constant: "AB" + "C" gives "ABC" in a's buffer.
                a.own();
                a.text.append(b.str());
            } else {
                return false;  // a text is never joined to a number
            }
            break;
        }
        case OpCode::Subtract:
        case OpCode::Multiply:
        case OpCode::Divide: {
            Value& a = s[sp - 2];
            const Value& b = s[sp - 1];
            --sp;
            if (!a.isNumber() || !b.isNumber()) return false;
            if (ins.op == OpCode::Divide) {
                // A zero divisor fails before dividing. Division overflow is reported as
                // DivisionError, while subtraction and multiplication overflow fail without a
                // detail.
                if (b.number == 0) return fail(details::DivisionError);
                a.number = roundTo15Digits(a.number / b.number);
                if (!std::isfinite(a.number)) return fail(details::DivisionError);
            } else {
                a.number = roundTo15Digits(ins.op == OpCode::Subtract ? a.number - b.number : a.number * b.number);
                if (!std::isfinite(a.number)) return false;
            }
            break;
        }
        case OpCode::Compare: {
            Value& a = s[sp - 2];
            const Value& b = s[sp - 1];
            --sp;
            if (a.isNumber() && b.isNumber()) {
                // The comparison leaves a logical in place of the left operand.
                a.setLogical(compareNumbers(ins.comparison, a.number, b.number));
            } else if (a.isText() && b.isText()) {
                // Texts compare for (in)equality only, byte for byte.
                if (ins.comparison == Comparison::Equal) a.setLogical(a.str() == b.str());
                else if (ins.comparison == Comparison::NotEqual) a.setLogical(a.str() != b.str());
                else return false;
            } else {
                return false;
            }
            break;
        }
        case OpCode::And:
        case OpCode::Or: {
            Value& a = s[sp - 2];
            const Value& b = s[sp - 1];
            --sp;
            // Both sides have already been evaluated, so there is no short circuit; number
            // operands, as in 1 AND 0, fail.
            if (!a.isLogical() || !b.isLogical()) return false;
            bool x = a.number != 0, y = b.number != 0;
            a.setLogical(ins.op == OpCode::And ? (x && y) : (x || y));
            break;
        }
        case OpCode::Not:
            if (!s[sp - 1].isLogical()) return false;
            s[sp - 1].setLogical(s[sp - 1].number == 0);
            break;
        case OpCode::MeasureText:
            return false;  // the fast path's own instruction
        case OpCode::Call: {
            Value* arguments = s + sp - ins.argumentCount;
            if (!callFunction(ins, arguments, frame)) return false;
            // The stack drops by count - 1. A zero-argument call has arguments = s + sp, writes
            // its result at s[sp] and grows sp by 1.
            sp -= ins.argumentCount - 1;
            // A host function may have run a nested evaluation that grew this
            // frame's stack of another depth, never this one: `s` stays valid.
            break;
        }
        }
    }
    // Exactly one value must remain; result points into the frame's stack and stays valid only
    // until the next run at this depth.
    if (sp != 1) return false;
    result = &s[0];
    return true;
}

}  // namespace zx

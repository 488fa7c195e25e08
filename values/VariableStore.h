#pragma once
// Every variable of the running program, by slot. Slot 0 means "none"; the 29
// system variables take slots 1..29 and the program's own variables follow in
// declaration order. Each array owns its elements.
#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "values/EvalHost.h"
#include "values/Names.h"

namespace zx {

class VariableStore {
public:
    // Largest memory one array may take; a larger DIM is refused, not attempted.
    static constexpr int64_t kMaxArrayBytes = int64_t{1} << 30;

    enum class ArrayStatus { Ok, BadSize, TooLarge };

    VariableStore();

    // Forgets every variable and declares the system variables again.
    void resetForRun();
    // The host that computes the system variables' values (may be null).
    void attachHost(EvalHost* host) { host_ = host; }

    // Slot of a name already in upper case; 0 when undeclared.
    int find(std::string_view upperName) const;
    // Same for a name in any letter case.
    int findAnyCase(std::string_view name) const;

    int kind(int slot) const { return valid(slot) ? (*slots_[slot]).kind : KindNone; }
    const std::string& name(int slot) const { return (*slots_[slot]).name; }
    int highestSlot() const { return static_cast<int>(slots_.size()) - 1; }
    // Variables the program declared itself (system variables not counted).
    int programVariableCount() const { return highestSlot() - kSystemVariableCount; }
    static bool isSystemSlot(int slot) { return slot >= 1 && slot <= kSystemVariableCount; }
    // Changes at every reset, so that cached slots of an earlier run are not trusted.
    uint64_t generation() const { return generation_; }

    // Declares a scalar whose kind follows from the name's last character.
    // The caller has checked the name and that it is new.
    int declareScalar(std::string_view upperName);
    // Declares an array of one (upper2 ignored) or two dimensions with the
    // given upper bounds. A bound below -1 is BadSize; too many elements is TooLarge.
    ArrayStatus declareArray(std::string_view upperName, int dimensions, int64_t upper1,
                             int64_t upper2, int* slotOut = nullptr);

    // Scalars. For system variables the reads give the computed value when
    // the host (or the store, for NUMBER_VARIABLES) supplies one.
    int32_t getInt(int slot) const { return (*slots_[slot]).intValue; }
    double getReal(int slot) const;
    const std::string& getString(int slot) const;
    void setInt(int slot, int32_t v) { (*slots_[slot]).intValue = v; }
    void setReal(int slot, double v) { (*slots_[slot]).realValue = v; }
    void setString(int slot, std::string_view v) { (*slots_[slot]).stringValue.assign(v); }
    // The value cell of a string scalar that is not a system variable, to fill in place.
    std::string& stringCell(int slot) { return (*slots_[slot]).stringValue; }
    // The text of a string variable that is not a system one, read in place.
    const std::string& textOf(int slot) const { return (*slots_[slot]).stringValue; }

    // Computed value of a numeric or string system variable; false when
    // nobody supplies it.
    bool systemNumber(int slot, double& out) const;
    bool systemString(int slot, std::string& out) const;

    // Arrays: element counts per dimension (upper bound + 1; count2 is 0 for
    // one-index arrays) and the flat position of an element.
    int32_t count1(int slot) const { return (*slots_[slot]).count1; }
    int32_t count2(int slot) const { return (*slots_[slot]).count2; }
    bool elementIndex(int slot, int64_t i, int64_t& flat) const
    {
        const int k = kind(slot);
        if (k < KindIntegerArray1 || k > KindRealArray1) return false;
        if (i < 0 || i >= (*slots_[slot]).count1) return false;
        flat = i;
        return true;
    }
    bool elementIndex(int slot, int64_t i, int64_t j, int64_t& flat) const
    {
        const int k = kind(slot);
        if (k < KindIntegerArray2 || k > KindRealArray2) return false;
        const Record& r = (*slots_[slot]);
        if (i < 0 || i >= r.count1 || j < 0 || j >= r.count2) return false;
        flat = i * r.count2 + j;
        return true;
    }
    bool indexInRange1(int slot, int64_t i) const { int64_t f; return elementIndex(slot, i, f); }
    bool indexInRange2(int slot, int64_t i, int64_t j) const { int64_t f; return elementIndex(slot, i, j, f); }

    double elementNumber(int slot, int64_t flat) const;           // integer and real arrays
    const std::string& elementText(int slot, int64_t flat) const;  // string arrays
    void setElementNumber(int slot, int64_t flat, double v);      // integer arrays round
    void setElementInt(int slot, int64_t flat, int32_t v);
    void setElementText(int slot, int64_t flat, std::string_view v);

    // Address of a scalar's value cell (string: its characters), for ADR.
    // The cells stay where they are until the next reset.
    const void* valueAddress(int slot) const;
    // An integer array's elements, by flat position.
    const int32_t* integerElements(int slot) const { return (*slots_[slot]).ints.data(); }
    int32_t* integerElements(int slot) { return (*slots_[slot]).ints.data(); }

private:
    struct Record {
        std::string name;
        int kind = KindNone;
        int32_t intValue = 0;
        double realValue = 0;
        std::string stringValue;
        int32_t count1 = 0;
        int32_t count2 = 0;
        std::vector<int32_t> ints;
        std::vector<double> reals;
        std::vector<std::string> strings;
    };
    struct NameHash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };

    bool valid(int slot) const { return slot > 0 && slot < static_cast<int>(slots_.size()); }
    int append(std::string_view upperName, int kind);

    std::deque<Record> records_;  // a deque keeps value addresses stable as it grows
    std::vector<Record*> slots_;  // by slot, for quick access
    std::unordered_map<std::string, int, NameHash, std::equal_to<>> index_;
    EvalHost* host_ = nullptr;
    mutable std::string computed_;
    uint64_t generation_ = 0;
};

}  // namespace zx

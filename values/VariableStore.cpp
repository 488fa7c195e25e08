/*
 * Records live in a deque, so their addresses survive later declarations. The same holds for the
 * numeric cells handed out by valueAddress. slots_ maps each slot number to its record, and index_
 * maps each upper-case name to its slot. resetForRun rebuilds all three with a dummy record at
 * slot 0 and the system variables next. It then bumps the generation, so cached slots are looked
 * up again. System-variable reads ask the attached host first and fall back to the stored cell.
 */
#include "values/VariableStore.h"

#include <new>

#include "values/NumberText.h"
#include "values/TextUtil.h"

namespace zx {

namespace {

// A system variable's name as it is looked up, and the kind its slot is declared with.
struct SystemVariableName {
    const char* name;
    int kind;
};

// In the order of SystemVariable, so that slot n is SystemVariable(n).
const SystemVariableName kSystemVariables[kSystemVariableCount] = {
    {"PARAM_NUMBER", KindReal}, {"SCANCODE", KindReal}, {"TIME$", KindString},
    {"DATE$", KindString}, {"DIR_CURRENT$", KindString}, {"FILE_FIND_FIRST$", KindString},
    {"FILE_FIND_NEXT$", KindString}, {"INKEY$", KindString}, {"ERROR_TYPE$", KindString},
    {"ERROR_NUMBER", KindReal}, {"ERROR_LINE", KindReal}, {"KEY_UP_CODE", KindReal},
    {"KEY_UP_SPECIAL", KindReal}, {"KEY_DOWN_CODE", KindReal}, {"KEY_DOWN_SPECIAL", KindReal},
    {"MESSAGE_TEXT$", KindString}, {"CLIPBOARD_STRING_PASTE$", KindString},
    {"NUMBER_VARIABLES", KindReal}, {"SCREEN_X", KindReal}, {"SCREEN_Y", KindReal},
    {"NUMBER_OBJECTS", KindReal}, {"NUMBER_EVENTS", KindReal}, {"NUMBER_CLICK", KindReal},
    {"NUMBER_CHANGE", KindReal}, {"NUMBER_CURRENT_LINE", KindReal}, {"NUMBER_KEY_UP", KindReal},
    {"NUMBER_KEY_DOWN", KindReal}, {"NUMBER_SPRITES", KindReal}, {"NUMBER_3D_OBJECTS", KindReal},
};

// Bytes per element, used for the array size limit. A string element counts only
// sizeof(std::string), not its characters.
int64_t elementBytes(int kind)
{
    if (isIntegerKind(kind)) return sizeof(int32_t);
    if (isStringKind(kind)) return sizeof(std::string);
    return sizeof(double);
}

}  // namespace

VariableStore::VariableStore() { resetForRun(); }

void VariableStore::resetForRun()
{
    records_.clear();
    slots_.clear();
    index_.clear();
    // The dummy record makes slot numbers equal to positions in slots_. It has no entry in index_,
    // so find never returns 0 for a real name.
    slots_.push_back(&records_.emplace_back());  // slot 0 is never used
    // Declared in table order, so system variable n takes slot n (1 to 29).
    for (const auto& v : kSystemVariables) append(v.name, v.kind);
    // Incremented after the rebuild, so a reference cached in the previous run re-resolves even
    // when the same slot numbers come back.
    ++generation_;
}

int VariableStore::append(std::string_view upperName, int kind)
{
    Record& r = records_.emplace_back();
    slots_.push_back(&r);
    r.name.assign(upperName);
    r.kind = kind;
    int slot = highestSlot();
    // emplace never replaces an entry. A repeated name would get a new slot that find never
    // returns, which is why callers check that the name is new.
    index_.emplace(r.name, slot);
    return slot;
}

int VariableStore::find(std::string_view upperName) const
{
    auto it = index_.find(upperName);
    return it == index_.end() ? 0 : it->second;
}

int VariableStore::findAnyCase(std::string_view name) const
{
    // A name longer than kMaxNameLength is answered 0 without a lookup. This also keeps the copy
    // within the fixed buffer.
    if (name.size() > static_cast<size_t>(kMaxNameLength)) return 0;
    char buffer[kMaxNameLength];
    for (size_t i = 0; i < name.size(); ++i) buffer[i] = vtext::upper(name[i]);
    return find(std::string_view(buffer, name.size()));
}

int VariableStore::declareScalar(std::string_view upperName)
{
    return append(upperName, kindForName(upperName, 0));
}

VariableStore::ArrayStatus VariableStore::declareArray(std::string_view upperName, int dimensions,
                                                       int64_t upper1, int64_t upper2, int* slotOut)
{
    // Bounds are upper indices: -1 gives an empty dimension and 0 gives one element. A
    // one-dimension array ignores upper2.
    if (dimensions != 2) upper2 = 0;
    if (upper1 < -1 || upper2 < -1) return ArrayStatus::BadSize;
    const int kind = kindForName(upperName, dimensions);
    // For example, a real array may have at most 2^30 / 8 = 134217728 elements.
    const int64_t maxElements = kMaxArrayBytes / elementBytes(kind);
    const int64_t n1 = upper1 + 1;
    const int64_t n2 = dimensions == 2 ? upper2 + 1 : 1;
    // Checked one factor at a time so the product cannot overflow.
    if (n1 > maxElements || n2 > maxElements || (n2 > 0 && n1 > maxElements / n2))
        return ArrayStatus::TooLarge;
    const size_t total = static_cast<size_t>(n1 * n2);

    Record r;
    r.name.assign(upperName);
    r.kind = kind;
    // Each count is at most maxElements, so it fits in int32_t.
    r.count1 = static_cast<int32_t>(n1);
    r.count2 = dimensions == 2 ? static_cast<int32_t>(n2) : 0;
    // A failed allocation is reported as TooLarge. The record is dropped before the store changes,
    // so nothing is left half-declared.
    try {
        if (isIntegerKind(kind)) r.ints.assign(total, 0);
        else if (isStringKind(kind)) r.strings.resize(total);
        else r.reals.assign(total, 0.0);
    } catch (const std::bad_alloc&) {
        return ArrayStatus::TooLarge;
    }
    records_.push_back(std::move(r));
    slots_.push_back(&records_.back());
    int slot = highestSlot();
    index_.emplace(records_.back().name, slot);
    if (slotOut) *slotOut = slot;
    return ArrayStatus::Ok;
}

bool VariableStore::systemNumber(int slot, double& out) const
{
    // The host may supply any system number. NUMBER_VARIABLES falls back to the store's own count
    // when the host does not supply it.
    if (host_ && host_->systemNumber(static_cast<SystemVariable>(slot), out)) return true;
    if (slot == static_cast<int>(SystemVariable::NUMBER_VARIABLES)) {
        out = programVariableCount();
        return true;
    }
    return false;
}

bool VariableStore::systemString(int slot, std::string& out) const
{
    return host_ && host_->systemString(static_cast<SystemVariable>(slot), out);
}

double VariableStore::getReal(int slot) const
{
    double v;
    // A program slot, or a system slot that nobody computes, returns the stored realValue.
    if (isSystemSlot(slot) && systemNumber(slot, v)) return v;
    return (*slots_[slot]).realValue;
}

const std::string& VariableStore::getString(int slot) const
{
    // A computed value lives in computed_ until the next such read.
    if (isSystemSlot(slot) && systemString(slot, computed_)) return computed_;
    return (*slots_[slot]).stringValue;
}

double VariableStore::elementNumber(int slot, int64_t flat) const
{
    const Record& r = (*slots_[slot]);
    // flat must come from elementIndex for this slot, which checked the bounds.
    return isIntegerKind(r.kind) ? r.ints[static_cast<size_t>(flat)] : r.reals[static_cast<size_t>(flat)];
}

const std::string& VariableStore::elementText(int slot, int64_t flat) const
{
    return (*slots_[slot]).strings[static_cast<size_t>(flat)];
}

void VariableStore::setElementNumber(int slot, int64_t flat, double v)
{
    Record& r = (*slots_[slot]);
    // Integer arrays round the value through roundToInt32; real arrays store it unchanged.
    if (isIntegerKind(r.kind)) r.ints[static_cast<size_t>(flat)] = roundToInt32(v);
    else r.reals[static_cast<size_t>(flat)] = v;
}

void VariableStore::setElementInt(int slot, int64_t flat, int32_t v)
{
    Record& r = (*slots_[slot]);
    // An int32 value stored into a real array converts exactly.
    if (isIntegerKind(r.kind)) r.ints[static_cast<size_t>(flat)] = v;
    else r.reals[static_cast<size_t>(flat)] = v;
}

void VariableStore::setElementText(int slot, int64_t flat, std::string_view v)
{
    (*slots_[slot]).strings[static_cast<size_t>(flat)].assign(v);
}

const void* VariableStore::valueAddress(int slot) const
{
    const Record& r = (*slots_[slot]);
    switch (r.kind) {
    case KindInteger: return &r.intValue;
    // The characters of a string may move if the text later grows, unlike the numeric cells.
    case KindString: return r.stringValue.c_str();
    case KindReal: return &r.realValue;
    // Every other kind, arrays included, gives null.
    default: return nullptr;
    }
}

}  // namespace zx

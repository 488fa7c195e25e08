#pragma once
// How compiled expressions reach their variables: the slot of each name is
// looked up once per run, and a numeric scalar's value cell is kept with it,
// so that a loop reads the value directly.
#include "values/CompiledExpression.h"
#include "values/Names.h"
#include "values/VariableStore.h"

namespace zx {

// Looks the name up again: in a new run, or while it is undeclared. System
// variables get no cell: their values are computed.
void resolveVariable(const VariableRef& ref, const VariableStore& store);

inline int slotOf(const VariableRef& ref, const VariableStore& store)
{
    if (ref.slot == 0 || ref.generation != store.generation()) [[unlikely]] resolveVariable(ref, store);
    return ref.slot;
}

// Reads a numeric scalar; false for anything else (system variables included).
inline bool readVariable(const VariableRef& ref, const VariableStore& store, double& out)
{
    slotOf(ref, store);
    if (ref.cellKind == KindInteger) out = *static_cast<const int32_t*>(ref.cell);
    else if (ref.cellKind == KindReal) out = *static_cast<const double*>(ref.cell);
    else return false;
    return true;
}

}  // namespace zx

#pragma once
// The block tables built by the structure checks before a run: for every
// block, the line indexes of its opener and partners, plus per-line indexes so
// that block statements find their entry without searching.
#include <cstdint>
#include <string>
#include <vector>

#include "values/Rounding.h"

namespace zx {

struct IfEntry { int ifLine = 0, elseLine = 0, endIfLine = 0; };

struct ForEntry {
    std::string name;   // loop variable as the FOR statement named it
    int type = 0;       // 1 integer, 3 real
    int slot = 0;       // variable slot in the store
    int forLine = 0, nextLine = 0;
    double end = 0.0, step = 1.0;
    int32_t wholeStep = 1;  // the step as an integer loop variable takes it
    RoundingScale scale = 0;  // of a real loop variable's last value
};

struct WhileEntry { int whileLine = 0, endWhileLine = 0; };
struct RepeatEntry { int repeatLine = 0, untilLine = 0; };

struct SelectEntry {
    int selectLine = 0, endSelectLine = 0;
    std::vector<int> caseLines;
    std::vector<int32_t> caseValues;
};

struct BlockTables {
    // Entries in the order of their openers (entry numbers start at 0 here).
    std::vector<IfEntry> ifs;
    std::vector<ForEntry> fors;
    std::vector<WhileEntry> whiles;
    std::vector<RepeatEntry> repeats;
    std::vector<SelectEntry> selects;

    // Per program line: the entry that has this line in the given role, or -1.
    std::vector<int> ifAtLine, elseAtLine, forAtLine, nextAtLine, whileAtLine,
        endWhileAtLine, untilAtLine, selectAtLine, caseAtLine;

    void clear();
    // Fills the per-line indexes from the entries (after the checks passed).
    void indexLines(size_t lineCount);
};

}  // namespace zx

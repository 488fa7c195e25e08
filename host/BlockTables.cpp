#include "host/BlockTables.h"

namespace zx {

void BlockTables::clear()
{
    ifs.clear();
    fors.clear();
    whiles.clear();
    repeats.clear();
    selects.clear();
    for (auto* v : {&ifAtLine, &elseAtLine, &forAtLine, &nextAtLine, &whileAtLine,
                    &endWhileAtLine, &untilAtLine, &selectAtLine, &caseAtLine})
        v->clear();
}

namespace {

// Records entry e for line `line` (0 means "not found" for partner fields).
// `lastWins` keeps the last matching entry, otherwise the first.
void mark(std::vector<int>& at, int line, int e, bool lastWins, bool lineZeroValid)
{
    if (line < 0 || static_cast<size_t>(line) >= at.size()) return;
    if (line == 0 && !lineZeroValid) return;
    if (lastWins || at[static_cast<size_t>(line)] < 0) at[static_cast<size_t>(line)] = e;
}

}  // namespace

void BlockTables::indexLines(size_t n)
{
    for (auto* v : {&ifAtLine, &elseAtLine, &forAtLine, &nextAtLine, &whileAtLine,
                    &endWhileAtLine, &untilAtLine, &selectAtLine, &caseAtLine})
        v->assign(n, -1);
    // Opener lines are real indexes (line 0 included); a partner field of 0 means
    // the partner was not found. Statements look for the first matching entry,
    // except FOR and NEXT, which take the last.
    for (size_t e = 0; e < ifs.size(); ++e) {
        mark(ifAtLine, ifs[e].ifLine, int(e), false, true);
        mark(elseAtLine, ifs[e].elseLine, int(e), false, false);
    }
    for (size_t e = 0; e < fors.size(); ++e) {
        mark(forAtLine, fors[e].forLine, int(e), true, true);
        mark(nextAtLine, fors[e].nextLine, int(e), true, false);
    }
    for (size_t e = 0; e < whiles.size(); ++e) {
        mark(whileAtLine, whiles[e].whileLine, int(e), false, true);
        mark(endWhileAtLine, whiles[e].endWhileLine, int(e), false, false);
    }
    for (size_t e = 0; e < repeats.size(); ++e)
        mark(untilAtLine, repeats[e].untilLine, int(e), false, false);
    for (size_t e = 0; e < selects.size(); ++e) {
        mark(selectAtLine, selects[e].selectLine, int(e), false, true);
        for (int line : selects[e].caseLines) mark(caseAtLine, line, int(e), false, false);
    }
}

}  // namespace zx

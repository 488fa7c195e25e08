/*
 * Walks the program's DATA lines for READ and RESTORE through one shared DataPointer.
 * findFirstData resets the pointer and records the items of the first DATA line as both the
 * current position and the restart position. READ and RESTORE fail with NoDataFound until it has
 * found such a line. Each READ takes the next comma-separated item, moves on to the next DATA line
 * once the current one is used up, and assigns the item to its target as an expression.
 */
#include "values/Evaluator.h"
#include "values/ExpressionSplit.h"
#include "values/TextUtil.h"
#include "values/ValueStatements.h"

namespace zx {

namespace {

// The items of a DATA line: its trimmed text after "DATA ", as written.
std::string_view itemsOf(std::string_view line) { return vtext::trimBlanks(line).substr(5); }

}  // namespace

bool isDataLine(std::string_view line)
{
    std::string_view t = vtext::trimBlanks(line);
    // The trimmed line needs at least one byte after "DATA " (in any case). A line holding only
    // "DATA " trims to four bytes and is not counted.
    return t.size() >= 6 && vtext::equalsIgnoringCase(t.substr(0, 5), "DATA ");
}

void findFirstData(DataPointer& data, const std::vector<std::string>& programLines)
{
    data = DataPointer{};
    for (size_t i = 0; i < programLines.size(); ++i) {
        if (!isDataLine(programLines[i])) continue;
        data.dataFound = true;
        data.firstDataLine = data.dataLine = static_cast<int>(i);
        data.firstDataRest = data.dataRest = std::string(itemsOf(programLines[i]));
        return;
    }
}

int executeRestore(DataPointer& data)
{
    if (!data.dataFound) return errors::NoDataFound;
    data.dataLine = data.firstDataLine;
    data.dataRest = data.firstDataRest;
    data.itemPending = false;
    return errors::None;
}

int executeRead(Evaluator& evaluator, DataPointer& data, const std::vector<std::string>& programLines,
                std::string_view targetText)
{
    if (!data.dataFound) return errors::NoDataFound;
    const VariableTarget target = parseVariableTarget(evaluator, targetText);
    if (!target.ok) return errors::NotDefinedVariable;

    // itemPending stops an empty rest left after a trailing comma from moving to the next line, so
    // "DATA 1," gives the item "1" and then an empty one.
    if (data.dataRest.empty() && !data.itemPending) {
        size_t next = static_cast<size_t>(data.dataLine) + 1;
        while (next < programLines.size() && !isDataLine(programLines[next])) ++next;
        // The search goes forward only from the current line; running past the last line gives
        // OutOfData until RESTORE.
        if (next >= programLines.size()) return errors::OutOfData;
        data.dataLine = static_cast<int>(next);
        data.dataRest.assign(itemsOf(programLines[next]));
    }
    std::string item;
    const size_t comma = findCommaOutsideQuotes(data.dataRest);
    if (comma == std::string::npos) {
        item.swap(data.dataRest);
        data.dataRest.clear();
        data.itemPending = false;
    } else {
        // After a comma one more item follows, even an empty one.
        item.assign(data.dataRest, 0, comma);
        data.dataRest.erase(0, comma + 1);
        data.itemPending = true;
    }
    // The item is assigned as the expression text it is written as; the assignment's result code
    // is READ's result.
    return assignExpression(evaluator, target, item);
}

}  // namespace zx

#pragma once
// The statements that declare and set variables. Each returns 0 on success or
// the numbered error to report; for 29 and 52 the evaluator's errorDetail()
// holds the detail to append. A failing statement stores nothing further.
#include <string>
#include <string_view>
#include <vector>

#include "values/ErrorNumbers.h"
#include "values/VariableTarget.h"

namespace zx {

class Evaluator;

// DIM: `list` is the upper-cased text after "DIM ", e.g. "A, B$, C%(10), M(3,4)".
// Items declared before a failing item stay declared.
int executeDim(Evaluator& evaluator, std::string_view list);

// Assignment: the statement text upper-cased and as written (same length);
// the value is taken from the written text so literals keep their case.
int executeAssignment(Evaluator& evaluator, std::string_view upperText, std::string_view writtenText);

// Where READ stands in the DATA lines.
struct DataPointer {
    bool dataFound = false;
    int firstDataLine = 0;
    std::string firstDataRest;  // items of the first DATA line, as written
    int dataLine = 0;           // the DATA line being consumed
    std::string dataRest;       // its items not read yet
    bool itemPending = false;   // a comma was consumed, so one (maybe empty) item remains
};

// A program line "DATA items" (any case, blanks around ignored).
bool isDataLine(std::string_view line);

// Before a run: points at the first item of the first DATA line.
void findFirstData(DataPointer& data, const std::vector<std::string>& programLines);

// READ: `targetText` is the text after "READ ". Errors 59, 28, 60, 29, 52.
int executeRead(Evaluator& evaluator, DataPointer& data, const std::vector<std::string>& programLines,
                std::string_view targetText);

// RESTORE: back to the first DATA item. Error 59 without DATA.
int executeRestore(DataPointer& data);

}  // namespace zx

/*
 * A fixed table of the reserved function names, each with its family, one letter per argument and
 * whether its result is text, plus a hash index from name to table position built on first use.
 * findReservedFunction copies the name into a stack buffer in upper case and looks it up there;
 * the position it returns is what reservedFunction takes, so the table order is the index space.
 * The family tests are lookups followed by a check of the entry's family.
 */
#include "values/ReservedFunctions.h"

#include <string>
#include <unordered_map>

#include "values/TextUtil.h"

namespace zx {

namespace {

// One-letter aliases that keep the table rows short.
constexpr FunctionFamily F = FunctionFamily::Numeric;
constexpr FunctionFamily W = FunctionFamily::StringSide;

// Each row is name, family, argument letters and text result. In the string-side list, names
// without '$' return numbers and names ending in '$' return texts.
constexpr ReservedFunction kFunctions[] = {
    // Numeric functions of one number.
    {"ABS", F, "N", false}, {"ACOS", F, "N", false}, {"ACTIVE", F, "N", false},
    {"ADR", F, "N", false}, {"ASIN", F, "N", false}, {"ATN", F, "N", false},
    {"CHECKED", F, "N", false}, {"CLICKED", F, "N", false}, {"COUNT", F, "N", false},
    {"COS", F, "N", false}, {"EVEN", F, "N", false}, {"EXP", F, "N", false},
    {"FILE_EOF", F, "N", false}, {"FILEBIN_POS", F, "N", false}, {"FILEBIN_SIZE", F, "N", false},
    {"FRAC", F, "N", false}, {"HCOS", F, "N", false}, {"HIDE", F, "N", false},
    {"HANDLE", F, "N", false}, {"HANDLE_CANVAS", F, "N", false}, {"HEIGHT", F, "N", false},
    {"HSIN", F, "N", false}, {"HTAN", F, "N", false}, {"ITEM_INDEX", F, "N", false},
    {"INACTIVE", F, "N", false}, {"INT", F, "N", false}, {"LEFT", F, "N", false},
    {"LOG", F, "N", false}, {"LOG10", F, "N", false}, {"LOG2", F, "N", false},
    {"MOUSE_LEFT_DOWN", F, "N", false}, {"MOUSE_LEFT_UP", F, "N", false},
    {"MOUSE_RIGHT_DOWN", F, "N", false}, {"MOUSE_RIGHT_UP", F, "N", false},
    {"MOUSE_X_LEFT_DOWN", F, "N", false}, {"MOUSE_X_LEFT_UP", F, "N", false},
    {"MOUSE_X_POSITION", F, "N", false}, {"MOUSE_X_RIGHT_DOWN", F, "N", false},
    {"MOUSE_X_RIGHT_UP", F, "N", false}, {"MOUSE_Y_LEFT_DOWN", F, "N", false},
    {"MOUSE_Y_LEFT_UP", F, "N", false}, {"MOUSE_Y_POSITION", F, "N", false},
    {"MOUSE_Y_RIGHT_DOWN", F, "N", false}, {"MOUSE_Y_RIGHT_UP", F, "N", false},
    {"O3D_ANIMATION_COUNT", F, "N", false}, {"O3D_FRAME_COUNT", F, "N", false},
    {"O3D_X_POSITION", F, "N", false}, {"O3D_X_ROTATE", F, "N", false}, {"O3D_X_SCALE", F, "N", false},
    {"O3D_Y_POSITION", F, "N", false}, {"O3D_Y_ROTATE", F, "N", false}, {"O3D_Y_SCALE", F, "N", false},
    {"O3D_Z_POSITION", F, "N", false}, {"O3D_Z_ROTATE", F, "N", false}, {"O3D_Z_SCALE", F, "N", false},
    {"ODD", F, "N", false}, {"PARALLEL_INP", F, "N", false}, {"POSITION", F, "N", false},
    {"RND", F, "N", false}, {"SGN", F, "N", false}, {"SHOW", F, "N", false},
    {"SIN", F, "N", false}, {"SPRITE_HEIGHT", F, "N", false}, {"SPRITE_WIDTH", F, "N", false},
    {"SPRITE_X_POSITION", F, "N", false}, {"SPRITE_Y_POSITION", F, "N", false},
    {"SQR", F, "N", false}, {"TAN", F, "N", false}, {"TOP", F, "N", false}, {"WIDTH", F, "N", false},
    // Numeric functions of several numbers.
    {"POWER", F, "NN", false}, {"BIN_AND", F, "NN", false}, {"BIN_OR", F, "NN", false},
    {"BIN_XOR", F, "NN", false}, {"O3D_COLLISION", F, "NN", false},
    {"O3D_ANIMATION_FRAME_START", F, "NN", false}, {"O3D_ANIMATION_FRAME_END", F, "NN", false},
    {"O3D_ANIMATION_FRAME_COUNT", F, "NN", false},
    {"COLOR_PIXEL_RED", F, "NNN", false}, {"COLOR_PIXEL_GREEN", F, "NNN", false},
    {"COLOR_PIXEL_BLUE", F, "NNN", false},
    // Numeric functions of texts.
    {"MESSAGE_INFORMATION_OK", F, "T", false}, {"MESSAGE_WARNING_OK", F, "T", false},
    {"MESSAGE_ERROR_OK", F, "T", false}, {"MESSAGE_CONFIRMATION_OK", F, "T", false},
    {"MESSAGE_INFORMATION_YES_NO", F, "T", false}, {"MESSAGE_WARNING_YES_NO", F, "T", false},
    {"MESSAGE_ERROR_YES_NO", F, "T", false}, {"MESSAGE_CONFIRMATION_YES_NO", F, "T", false},
    {"INSTR", F, "TT", false}, {"MESSAGE_INPUT", F, "TTT", false},
    {"DLL_CALL0", F, "T", false}, {"DLL_CALL1", F, "TN", false}, {"DLL_CALL2", F, "TNN", false},
    {"DLL_CALL3", F, "TNNN", false}, {"DLL_CALL4", F, "TNNNN", false},
    {"DLL_CALL5", F, "TNNNNN", false}, {"DLL_CALL6", F, "TNNNNNN", false},
    // String-side functions with a number result.
    {"ASC", W, "T", false}, {"DIR_EXISTS", W, "T", false}, {"FILE_EXISTS", W, "T", false},
    {"LABEL", W, "T", false}, {"LEN", W, "T", false}, {"NUMERIC", W, "T", false},
    {"VAL", W, "T", false}, {"VARIABLE", W, "T", false},
    // String functions.
    {"BIN$", W, "N", true}, {"CAPTION$", W, "N", true}, {"CHR$", W, "N", true},
    {"EXCEL_READ$", W, "T", true}, {"FILE_NAME$", W, "N", true}, {"GRID_READ$", W, "NNN", true},
    {"HEX$", W, "N", true}, {"INSERT$", W, "TTN", true}, {"ITEM_READ$", W, "NN", true},
    {"ITEM_INDEX$", W, "N", true}, {"LOWER$", W, "T", true}, {"LEFT$", W, "TN", true},
    {"LTRIM$", W, "T", true}, {"MESSAGE_INPUT$", W, "TTT", true}, {"MID$", W, "TNN", true},
    {"PARAM_VALUE$", W, "N", true}, {"RIGHT$", W, "TN", true}, {"RTRIM$", W, "T", true},
    {"SELECT_READ$", W, "N", true}, {"STR$", W, "N", true}, {"TEXT$", W, "N", true},
    {"TRIM$", W, "T", true}, {"UPPER$", W, "T", true}, {"STRING$", W, "NT", true},
};

// Number of rows, and so the upper bound (exclusive) of every valid index.
constexpr int kCount = static_cast<int>(sizeof kFunctions / sizeof kFunctions[0]);

const std::unordered_map<std::string_view, int>& nameIndex()
{
    // Built once on first use; C++ makes the initialisation of a function-local static safe
    // against concurrent first calls. The keys view the table's string literals, which last for
    // the whole program.
    static const std::unordered_map<std::string_view, int> index = [] {
        std::unordered_map<std::string_view, int> m;
        // If a name occurred twice, emplace would keep the first row's index.
        for (int i = 0; i < kCount; ++i) m.emplace(kFunctions[i].name, i);
        return m;
    }();
    return index;
}

}  // namespace

int findReservedFunction(std::string_view name)
{
    // The longest reserved name has 27 characters; longer texts cannot match.
    char buffer[32];
    // An empty name or one that does not fit the buffer is reported as no function.
    if (name.empty() || name.size() >= sizeof buffer) return -1;
    // Upper-casing makes the lookup independent of letter case, since the table holds upper-case
    // names: "len" finds "LEN".
    for (size_t i = 0; i < name.size(); ++i) buffer[i] = vtext::upper(name[i]);
    // The key views the local buffer only for the duration of the lookup; the map keeps none of
    // it.
    auto it = nameIndex().find(std::string_view(buffer, name.size()));
    return it == nameIndex().end() ? -1 : it->second;
}

// No bounds check: the index must come from findReservedFunction or lie below
// reservedFunctionCount.
const ReservedFunction& reservedFunction(int index) { return kFunctions[index]; }
int reservedFunctionCount() { return kCount; }

bool isNumericFunctionName(std::string_view name)
{
    int i = findReservedFunction(name);
    // Unknown names give -1 and so are never numeric.
    return i >= 0 && kFunctions[i].family == FunctionFamily::Numeric;
}

bool isStringFunctionName(std::string_view name)
{
    int i = findReservedFunction(name);
    // Covers both the text-returning functions and those that take texts and return numbers.
    return i >= 0 && kFunctions[i].family == FunctionFamily::StringSide;
}

}  // namespace zx

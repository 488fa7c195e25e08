#pragma once
// Cutting statement arguments apart: the comma splitters and the list
// extractors that statements use to take their items one by one.
#include <array>
#include <string>
#include <string_view>

namespace zx {

using ArgSlots = std::array<std::string, 5>;

// Splits `text` into n (2..5) slots at commas outside parentheses and outside
// double quotes; the last slot keeps everything after the (n-1)th separating
// comma. Returns false (the parameter error) when a separating comma is missing;
// the slots are then unspecified.
bool Separe_Expression(std::string_view text, int n, ArgSlots& slots);

// The text up to its first comma outside double quotes (the whole text if none).
std::string Extrait_Gauche_READ(std::string_view text);

// Takes the first item off `list` (DIM lists: commas inside one level of
// parentheses do not separate). Returns false when the list was empty.
bool Extrait_Gauche_DIM(std::string& list, std::string& item);

// Takes the first item off a PRINT list. Returns 1 when it ended at a comma,
// 2 at a semicolon (the list then loses the item and the separator) and 0 when
// no separator was found (the item is the whole list; the list is unchanged).
int Extrait_Gauche_PRINT(std::string& list, std::string& item);

// Like Extrait_Gauche_DIM, but any comma ends the item.
bool Extrait_Gauche_LABEL(std::string& list, std::string& item);

}  // namespace zx

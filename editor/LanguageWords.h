#pragma once
// What the editor knows of the language: its statement keywords (from the
// runtime's keyword table), its function names, and the hints shown while typing.
#include <QString>
#include <QStringList>

namespace zx::editor {

enum class WordKind { Other, Keyword, Function };

// The kind of an upper-case word.
WordKind wordKind(const QString& upperWord);

// Every statement keyword and every function name, sorted.
const QStringList& keywordList();
const QStringList& functionList();

// The hint for a keyword or function: its arguments as the runtime splits
// them ("2D_LINE n1, n2, n3, n4", "MID$(text, number, number)"); empty when
// the word is neither.
QString callTipFor(const QString& upperWord);

// Whether a word on its own at the start of a statement opens or closes a
// block that the editor folds.
bool opensBlock(const QString& upperWord);
bool closesBlock(const QString& upperWord);
// ELSE closes one part of a block and opens the next.
bool splitsBlock(const QString& upperWord);

// Words whose argument is a label (GOTO, GOSUB, ON_...).
bool takesLabel(const QString& upperWord);

}  // namespace zx::editor

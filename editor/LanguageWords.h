#pragma once
// What the editor knows of the language: its statement keywords (from the
// runtime's keyword table), its function names, and the hints shown while typing.
#include <QString>
#include <QStringList>

namespace zx::editor {

enum class WordKind { Other, Keyword, Function };

// The kind of an upper-case word. Some words are both (WIDTH 1,200 sets a
// width, WIDTH(1) reads it): at the start of a statement such a word is the
// keyword, elsewhere the function.
WordKind wordKind(const QString& upperWord, bool atStatementStart = false);

// Every statement keyword and every function name, sorted.
const QStringList& keywordList();
const QStringList& functionList();

// The hints shown while typing: a statement's arguments as the runtime
// splits them ("2D_LINE a, b, c, d"), a function's ("MID$(text, number,
// number)"); empty for a word that is no such statement or function.
QString statementTip(const QString& upperWord);
QString functionTip(const QString& upperWord);

// Whether a word on its own at the start of a statement opens or closes a
// block that the editor folds.
bool opensBlock(const QString& upperWord);
bool closesBlock(const QString& upperWord);
// ELSE closes one part of a block and opens the next.
bool splitsBlock(const QString& upperWord);

// Words whose argument is a label (GOTO, GOSUB, ON_...).
bool takesLabel(const QString& upperWord);

}  // namespace zx::editor

/*
 * Supplies QScintilla's completion lists and function call tips from three word sets: the
 * language's keywords, its functions and names found in the program text. updateProgramNames scans
 * the text with two line-anchored patterns. It upper-cases the names, removes duplicates and sorts
 * them. Completion matches the last context word as a case-insensitive prefix, and call tips look
 * up the word before the parenthesis.
 */
#include "editor/CompletionWords.h"

#include <QRegularExpression>

#include "editor/LanguageWords.h"

namespace zx::editor {

CompletionWords::CompletionWords(QsciLexer* lexer) : QsciAbstractAPIs(lexer) {}

void CompletionWords::updateProgramNames(const QString& text)
{
    // A label is a line holding only a name and a colon: "  LOOP1:" gives LOOP1, and digits alone
    // such as "100:" also match.
    static const QRegularExpression label(QStringLiteral("^\\s*([A-Za-z0-9_]+):\\s*$"),
                                          QRegularExpression::MultilineOption);
    // Takes the name after DIM in any letter case, with an optional $ or % suffix: "dim
    // score%(10)" gives SCORE%.
    static const QRegularExpression dim(QStringLiteral("^\\s*DIM\\s+([A-Za-z_][A-Za-z0-9_]*[$%]?)"),
                                        QRegularExpression::MultilineOption | QRegularExpression::CaseInsensitiveOption);
    QStringList names;
    for (const QRegularExpression* re : {&label, &dim}) {
        auto it = re->globalMatch(text);
        while (it.hasNext()) names.append(it.next().captured(1).toUpper());
    }
    // Upper-casing first makes "a$" and "A$" one entry.
    names.removeDuplicates();
    names.sort();
    programNames_ = names;
}

void CompletionWords::updateAutoCompletionList(const QStringList& context, QStringList& list)
{
    if (context.isEmpty()) return;
    const QString prefix = context.last();
    // The cast gives all three list pointers the same const type for the initializer list.
    for (const QStringList* words : {&keywordList(), &functionList(), static_cast<const QStringList*>(&programNames_)})
        for (const QString& word : *words)
            if (word.startsWith(prefix, Qt::CaseInsensitive)) list.append(word);
}

QStringList CompletionWords::callTips(const QStringList& context, int, QsciScintilla::CallTipsStyle, QList<int>& shifts)
{
    // The word before the opening parenthesis names the function.
    if (context.size() < 2) return {};
    // The context's last entry is the text after the parenthesis, so the entry before it is the
    // function name; an empty tip means the word is not a known function.
    const QString tip = functionTip(context.at(context.size() - 2).toUpper());
    if (tip.isEmpty()) return {};
    // One shift entry for the single tip returned.
    shifts.append(0);
    return {tip};
}

}  // namespace zx::editor

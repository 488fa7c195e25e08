/*
 * Builds tables of the language's statement keywords and function names from the runtime's keyword
 * table and reserved-function list, then answers the editor's questions about words from them.
 * Words collects the sorted keyword and function lists, a set for lookups, and a hint string for
 * each word. words() holds one instance in a function-local static that is built on the first
 * call. wordKind settles words that are both a keyword and a function by where they stand, and the
 * block and label predicates compare fixed spellings.
 */
#include "editor/LanguageWords.h"

#include <QHash>
#include <QSet>

#include "host/Keywords.h"
#include "values/ReservedFunctions.h"

namespace zx::editor {

namespace {

struct Words {
    QStringList keywords;
    QStringList functions;
    QSet<QString> keywordSet;
    QHash<QString, QString> statementTips;
    QHash<QString, QString> functionTips;

    Words()
    {
        // One keyword text can have several table entries. The list holds it once. A tip from an
        // entry with arguments replaces an earlier tip, while an entry with no arguments only sets
        // the tip when there is none yet.
        for (const Keyword& k : allKeywords()) {
            const QString name = QString::fromLatin1(k.text);
            // Entries that begin with neither a letter nor a digit are left out of every table.
            if (!name.front().isLetterOrNumber()) continue;  // the apostrophe of comments
            if (!statementTips.contains(name) || k.mode != ArgMode::None) statementTips.insert(name, statementForm(name, k.mode));
            if (!keywordSet.contains(name)) keywords.append(name);
            keywordSet.insert(name);
        }
        for (int i = 0; i < reservedFunctionCount(); ++i) {
            const ReservedFunction& f = reservedFunction(i);
            // The name is a string_view with no terminator, so its length is passed explicitly.
            const QString name = QString::fromLatin1(f.name.data(), f.name.size());
            functions.append(name);
            functionTips.insert(name, functionForm(name, f.arguments));
        }
        // Sorting comes after filling, so the lists are in alphabetical order, not table order;
        // the tip hashes are unaffected.
        keywords.sort();
        functions.sort();
    }

    static QString statementForm(const QString& name, ArgMode mode)
    {
        switch (mode) {
        case ArgMode::None: return name;
        case ArgMode::Own: return ownSyntax(name);
        case ArgMode::One: return name + QStringLiteral(" a");
        case ArgMode::Two: return name + QStringLiteral(" a, b");
        case ArgMode::Three: return name + QStringLiteral(" a, b, c");
        case ArgMode::Four: return name + QStringLiteral(" a, b, c, d");
        case ArgMode::Five: return name + QStringLiteral(" a, b, c, d, e");
        }
        return name;
    }

    // The statements that split their arguments in their own way.
    static QString ownSyntax(const QString& name)
    {
        static const QHash<QString, QString> forms{
            {"DATA", "DATA value, value, ..."},
            {"FOR", "FOR variable = first TO last [STEP step]"},
            {"IF", "IF condition  ... [ELSE ...] END_IF"},
            {"REM", "REM comment"},
            {"UNTIL", "UNTIL condition"},
            {"WHILE", "WHILE condition  ... END_WHILE"},
        };
        // A name missing from the table gets its name and three dots: X becomes "X ...".
        return forms.value(name, name + QStringLiteral(" ..."));
    }

    static QString functionForm(const QString& name, std::string_view arguments)
    {
        // A function with no arguments gets its bare name, without parentheses.
        if (arguments.empty()) return name;
        QStringList args;
        // Each character is one argument: 'T' is text and any other character is a number. For
        // example, "TNN" on a name N gives "N(text, number, number)".
        for (char kind : arguments) args.append(kind == 'T' ? QStringLiteral("text") : QStringLiteral("number"));
        return name + '(' + args.join(QStringLiteral(", ")) + ')';
    }
};

const Words& words()
{
    // Built once, on first use, and shared by every caller from then on.
    static const Words w;
    return w;
}

}  // namespace

WordKind wordKind(const QString& upperWord, bool atStatementStart)
{
    if (upperWord.isEmpty()) return WordKind::Other;
    const bool keyword = words().keywordSet.contains(upperWord);
    // The order of the checks settles double words. WIDTH at the start of a statement is a
    // Keyword; elsewhere it is a Function because the function check comes first. A keyword that
    // is no function, such as GOTO, is a Keyword anywhere.
    if (keyword && atStatementStart) return WordKind::Keyword;
    const QByteArray latin1 = upperWord.toLatin1();
    // findReservedFunction takes Latin-1 bytes and gives an index of 0 or more when the name is a
    // function.
    if (findReservedFunction(std::string_view(latin1.constData(), latin1.size())) >= 0) return WordKind::Function;
    if (keyword) return WordKind::Keyword;
    // The words that join the parts of an expression or a statement.
    static const QSet<QString> joining{"AND", "OR", "NOT", "THEN", "TO", "STEP"};
    // These joining words count as keywords even though the keyword table does not supply them.
    return joining.contains(upperWord) ? WordKind::Keyword : WordKind::Other;
}

const QStringList& keywordList() { return words().keywords; }
const QStringList& functionList() { return words().functions; }

// value() gives an empty string for an unknown word, which is the "no tip" answer.
QString statementTip(const QString& upperWord) { return words().statementTips.value(upperWord); }
QString functionTip(const QString& upperWord) { return words().functionTips.value(upperWord); }

bool opensBlock(const QString& w)
{
    return w == QLatin1String("IF") || w == QLatin1String("FOR") || w == QLatin1String("WHILE") ||
           w == QLatin1String("REPEAT") || w == QLatin1String("SELECT");
}

bool closesBlock(const QString& w)
{
    return w == QLatin1String("END_IF") || w == QLatin1String("NEXT") || w == QLatin1String("END_WHILE") ||
           w == QLatin1String("UNTIL") || w == QLatin1String("END_SELECT");
}

bool splitsBlock(const QString& w) { return w == QLatin1String("ELSE"); }

bool takesLabel(const QString& w)
{
    // Any word beginning with ON_ counts, whatever follows the prefix.
    return w == QLatin1String("GOTO") || w == QLatin1String("GOSUB") || w == QLatin1String("LABEL") ||
           w.startsWith(QLatin1String("ON_"));
}

}  // namespace zx::editor

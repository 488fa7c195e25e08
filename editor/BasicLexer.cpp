/*
 * A QScintilla lexer that colours BASIC source and sets fold levels line by line. styleText
 * restyles the lines Scintilla asks for and keeps going while block depth changes; styleLine scans
 * one line, styling every byte in order and counting block keywords. The depth after each line is
 * stored as that line's Scintilla line state, so the next call can start at any line from the
 * state of the one above. Keyword, function and block roles come from the LanguageWords helpers.
 */
#include "editor/BasicLexer.h"

#include <Qsci/qsciscintilla.h>
#include <QColor>
#include <QFont>
#include <QFontDatabase>

#include "editor/LanguageWords.h"

namespace zx::editor {

namespace {

// The same bytes as wordCharacters, so Scintilla's idea of a word matches the lexer's.
bool isWordByte(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '$' ||
           c == '%';
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// A number as programs write it: digits, an optional point and digits, an
// optional exponent.
bool isNumber(const QByteArray& w)
{
    // Digits with an optional point and more digits, at least one digit overall, then an optional
    // exponent that needs a digit: "12.", ".5" and "1.5E-3" pass, "E3", "1E" and "1E+" do not.
    qsizetype i = 0;
    const qsizetype n = w.size();
    bool digits = false;
    while (i < n && isDigit(w[i])) { ++i; digits = true; }
    if (i < n && w[i] == '.') {
        ++i;
        while (i < n && isDigit(w[i])) { ++i; digits = true; }
    }
    if (!digits) return false;
    if (i < n && (w[i] == 'E' || w[i] == 'e')) {
        ++i;
        if (i < n && (w[i] == '+' || w[i] == '-')) ++i;
        if (i == n || !isDigit(w[i])) return false;
        while (i < n && isDigit(w[i])) ++i;
    }
    return i == n;
}

// A comment starts a statement with REM or an apostrophe, followed by a blank
// or the end of the line (the runtime's own rule).
bool startsComment(const QByteArray& text, qsizetype i)
{
    // Scintilla line text still holds its end-of-line bytes, so '\r' and '\n' count as ending the
    // word.
    auto endsWord = [&](qsizetype k) { return k >= text.size() || text[k] == ' ' || text[k] == '\t' || text[k] == '\r' || text[k] == '\n'; };
    if (text[i] == '\'') return endsWord(i + 1);
    // Compared in upper case, so "rem" and "Rem" count, while "REMARK" does not.
    return text.size() - i >= 3 && QByteArray(text.constData() + i, 3).toUpper() == "REM" && endsWord(i + 3);
}

}  // namespace

BasicLexer::BasicLexer(QObject* parent) : QsciLexerCustom(parent) {}

QString BasicLexer::description(int style) const
{
    switch (style) {
    case Default: return tr("Default");
    case Comment: return tr("Comment");
    case String: return tr("String");
    case Number: return tr("Number");
    case Keyword: return tr("Keyword");
    case Function: return tr("Function");
    case Label: return tr("Label");
    case Operator: return tr("Operator");
    }
    return {};
}

QColor BasicLexer::defaultColor(int style) const
{
    switch (style) {
    case Comment: return QColor(0x00, 0x80, 0x00);
    case String: return QColor(0xa3, 0x15, 0x15);
    case Number: return QColor(0x09, 0x86, 0x58);
    case Keyword: return QColor(0x00, 0x00, 0xc0);
    case Function: return QColor(0x79, 0x5e, 0x26);
    case Label: return QColor(0x80, 0x00, 0x80);
    case Operator: return QColor(0x40, 0x40, 0x40);
    }
    return QColor(0x00, 0x00, 0x00);
}

QFont BasicLexer::defaultFont(int style) const
{
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setPointSize(11);
    if (style == Keyword || style == Label) font.setBold(true);
    if (style == Comment) font.setItalic(true);
    return font;
}

// Scintilla uses this set for word boundaries, such as the word a double-click selects.
const char* BasicLexer::wordCharacters() const
{
    return "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz_$%";
}

void BasicLexer::styleText(int start, int end)
{
    QsciScintilla* ed = editor();
    if (!ed) return;
    // Scintilla gives a byte range; styling works on whole lines, from the line holding start to
    // the one holding end.
    const int first = static_cast<int>(ed->SendScintilla(QsciScintillaBase::SCI_LINEFROMPOSITION, start));
    const int last = static_cast<int>(ed->SendScintilla(QsciScintillaBase::SCI_LINEFROMPOSITION, end));
    const int lines = ed->lines();
    // The depth entering a line is the line state stored for the line above; the first line starts
    // at zero.
    int depth = first > 0 ? static_cast<int>(ed->SendScintilla(QsciScintillaBase::SCI_GETLINESTATE, first - 1)) : 0;
    for (int line = first; line < lines; ++line) {
        // The line's old stored state is compared with its new one below, to see whether lines
        // further down still need restyling.
        const int before = static_cast<int>(ed->SendScintilla(QsciScintillaBase::SCI_GETLINESTATE, line));
        const int position = static_cast<int>(ed->SendScintilla(QsciScintillaBase::SCI_POSITIONFROMLINE, line));
        depth = styleLine(line, position, depth);
        // Past the asked range, go on only while the depth of the following
        // lines changes (a block opened or closed above them).
        if (line >= last && depth == before) break;
    }
}

int BasicLexer::styleLine(int line, int position, int depth)
{
    QsciScintilla* ed = editor();
    const int length = static_cast<int>(ed->SendScintilla(QsciScintillaBase::SCI_LINELENGTH, line));
    // SCI_LINELENGTH includes the end-of-line bytes; the buffer gets one spare byte for
    // SCI_GETLINE, and truncate removes it again.
    QByteArray text(length + 1, '\0');
    ed->SendScintilla(QsciScintillaBase::SCI_GETLINE, line, text.data());
    text.truncate(length);

    startStyling(position);
    int opens = 0, closes = 0;
    bool elseLine = false;
    bool statementStart = true;
    bool firstStatement = true;
    bool labelArguments = false;
    bool ifStatement = false;
    qsizetype i = 0;
    // setStyling continues from where the last run ended, so every run must be styled in order and
    // i advanced by the same count, covering each byte of the line exactly once.
    auto style = [&](qsizetype count, int s) { setStyling(static_cast<int>(count), s); i += count; };
    while (i < text.size()) {
        const char c = text[i];
        if (c == ' ' || c == '\t' || c == '\r' || c == '\n') {
            style(1, Default);
        } else if (statementStart && startsComment(text, i)) {
            // A comment runs to the end of the line, end-of-line bytes included, and is only seen
            // at a statement's start.
            style(text.size() - i, Comment);
        } else if (c == '"') {
            qsizetype close = text.indexOf('"', i + 1);
            // An unclosed string runs to the end of the line.
            style(close < 0 ? text.size() - i : close - i + 1, String);
            statementStart = false;
        } else if (isWordByte(c) || (c == '.' && i + 1 < text.size() && isDigit(text[i + 1]))) {
            qsizetype k = i;
            // A '+' or '-' is taken only right after an 'E' or 'e' and only when the word began
            // with a digit, so "1E+5" is read as one token while "X+1" stops at "X".
            while (k < text.size() && (isWordByte(text[k]) || text[k] == '.' ||
                                       ((text[k] == '+' || text[k] == '-') && k > i && (text[k - 1] == 'E' || text[k - 1] == 'e') && isDigit(text[i]))))
                ++k;
            QByteArray word = text.mid(i, k - i);
            // "A.B" is not a number, so it is rescanned as "A", and the point becomes an operator
            // on the next pass.
            if (!isNumber(word)) {
                // A word ends at a point unless it is a number.
                k = i;
                while (k < text.size() && isWordByte(text[k])) ++k;
                word = text.mid(i, k - i);
            }
            const QString upper = QString::fromLatin1(word).toUpper();
            // A label is a word opening the line's first statement, followed by ':' with only
            // blanks after it.
            const bool label = firstStatement && statementStart && k < text.size() && text[k] == ':' &&
                               text.mid(k + 1).trimmed().isEmpty();
            int s = Default;
            if (label) s = Label;
            else if (isNumber(word)) s = Number;
            else {
                switch (wordKind(upper, statementStart)) {
                case WordKind::Keyword: s = Keyword; break;
                case WordKind::Function: s = Function; break;
                // After a keyword that takesLabel accepts, plain words in the rest of the
                // statement are styled as labels.
                case WordKind::Other: s = labelArguments ? Label : Default; break;
                }
            }
            if (statementStart && s == Keyword) {
                // Only keywords at a statement's start count for folding: an open then a close on
                // one line cancel out, while a close with no open before it on the line ends a
                // block from above.
                if (opensBlock(upper)) {
                    ++opens;
                    ifStatement = upper == QLatin1String("IF");
                } else if (closesBlock(upper)) {
                    if (opens > 0) --opens;
                    else ++closes;
                } else if (splitsBlock(upper) && opens == 0) {
                    // A splitting keyword marks the line only when no block opened earlier on the
                    // same line.
                    elseLine = true;
                }
                labelArguments = takesLabel(upper);
            } else if (ifStatement && upper == QLatin1String("THEN")) {
                // IF ... THEN on one line is no block.
                --opens;
                // The block opened by IF is taken back once THEN appears in the same statement.
                ifStatement = false;
            }
            statementStart = false;
            style(k - i, s);
        } else if (c == ':') {
            // ':' starts a new statement: comments and block keywords may follow it, but a label
            // no longer can.
            style(1, Operator);
            statementStart = true;
            firstStatement = false;
            labelArguments = false;
            ifStatement = false;
        } else {
            style(1, Operator);
            statementStart = false;
        }
    }

    // Example: at depth 2, a line closing one block gets level 1 and next 1, while a line opening
    // one at depth 0 gets level 0, a header, and next 1.
    int level = depth - closes;
    bool header = opens > 0;
    int next = level + opens;
    // A line that only splits a block is shown one level up as a header, so the part below it
    // folds on its own, and the depth after it is unchanged.
    if (elseLine && closes == 0 && opens == 0 && depth > 0) {
        level = depth - 1;
        header = true;
        next = depth;
    }
    if (level < 0) level = 0;
    if (next < 0) next = 0;
    // The closing line of a block belongs to its fold.
    const int shownLevel = header ? level : qMax(level, depth);
    // Not being a header, a closing line is shown at the deeper of its level and the depth
    // entering it, so it stays inside the fold it ends.
    ed->SendScintilla(QsciScintillaBase::SCI_SETFOLDLEVEL, line,
                      (QsciScintillaBase::SC_FOLDLEVELBASE + shownLevel) |
                          (header ? QsciScintillaBase::SC_FOLDLEVELHEADERFLAG : 0));
    // The depth after this line is stored for the next line's call and returned to styleText's
    // change test.
    ed->SendScintilla(QsciScintillaBase::SCI_SETLINESTATE, line, next);
    return next;
}

}  // namespace zx::editor

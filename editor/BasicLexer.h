#pragma once
// Colours and folds ZOLTRAVEX programs: keywords, functions, comments,
// strings, numbers and labels; blocks (IF, FOR, WHILE, REPEAT, SELECT) fold.
#include <Qsci/qscilexercustom.h>

namespace zx::editor {

class BasicLexer : public QsciLexerCustom {
    Q_OBJECT
public:
    enum Style { Default, Comment, String, Number, Keyword, Function, Label, Operator, StyleCount };

    explicit BasicLexer(QObject* parent = nullptr);

    const char* language() const override { return "ZOLTRAVEX"; }
    QString description(int style) const override;
    QColor defaultColor(int style) const override;
    QFont defaultFont(int style) const override;
    const char* wordCharacters() const override;
    bool caseSensitive() const override { return false; }
    void styleText(int start, int end) override;

private:
    // Styles one line from `position`; returns the block depth after it.
    int styleLine(int line, int position, int depth);
};

}  // namespace zx::editor

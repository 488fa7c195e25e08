#pragma once
// The words offered while typing: the language's keywords and functions and
// the program's own DIMmed names and labels. Looked up at once, on the
// window's thread.
#include <Qsci/qsciabstractapis.h>

namespace zx::editor {

class CompletionWords : public QsciAbstractAPIs {
    Q_OBJECT
public:
    explicit CompletionWords(QsciLexer* lexer);

    // Takes the program's own names from its text.
    void updateProgramNames(const QString& programText);
    const QStringList& programNames() const { return programNames_; }

    void updateAutoCompletionList(const QStringList& context, QStringList& list) override;
    QStringList callTips(const QStringList& context, int commas, QsciScintilla::CallTipsStyle style,
                         QList<int>& shifts) override;

private:
    QStringList programNames_;
};

}  // namespace zx::editor

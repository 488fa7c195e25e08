/*
 * Main editor window: a QScintilla text with the language lexer, an error margin, folding and word
 * completion, above a panel with the run state and a message log. Files are read and written
 * through loadSource and saveSource, and format_ keeps the encoding and line ending between the
 * two. maybeSave guards every path that would drop unsaved text. A recent-files list lives in
 * QSettings. Running goes through link_: run() sends the text, and link_'s signals drive the
 * run-state label, the log and the error marker. The constructor needs setUpText first, because
 * the panel, the find dialog and newFile all use text_.
 */
#include "editor/EditorWindow.h"

#include <Qsci/qsciscintilla.h>
#include <Qsci/qscistyle.h>
#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QSettings>
#include <QSplitter>
#include <QStatusBar>
#include <QStyle>
#include <QToolBar>
#include <QUrl>
#include <QVBoxLayout>

#include "editor/BasicLexer.h"
#include "editor/BundleDialog.h"
#include "editor/CompletionWords.h"
#include "editor/FindDialog.h"
#include "editor/LanguageWords.h"

namespace zx::editor {

namespace {

// Upper bound on entries kept in the recent-files list.
constexpr int kMaxRecentFiles = 8;
const char kRecentKey[] = "recentFiles";
QString programFilter() { return QObject::tr("ZOLTRAVEX programs (*.bas);;All files (*)"); }

// Anything other than "\r\n" or "\r", including an empty string, is treated as Unix line ends.
QsciScintilla::EolMode eolModeFor(const QString& lineEnd)
{
    if (lineEnd == QLatin1String("\r\n")) return QsciScintilla::EolWindows;
    if (lineEnd == QLatin1String("\r")) return QsciScintilla::EolMac;
    return QsciScintilla::EolUnix;
}

}  // namespace

EditorWindow::EditorWindow(QWidget* parent) : QMainWindow(parent)
{
    setUpText();
    setUpPanel();
    setUpActions();
    newFile();
    resize(900, 700);

    // A new run starts without the previous run's caption.
    connect(&link_, &RuntimeLink::programSent, this, [this] {
        caption_.clear();
        setRunState(true, tr("Running"));
    });
    connect(&link_, &RuntimeLink::errorAtLine, this, [this](int line, const QString& message) {
        markError(line, message);
        setRunState(false, tr("Stopped at line %1").arg(line));
    });
    connect(&link_, &RuntimeLink::structureError, this, [this](const QString& message) {
        clearErrorMarks();
        note(message);
        statusBar()->showMessage(message);
        setRunState(false, tr("Not started: the blocks do not match"));
    });
    connect(&link_, &RuntimeLink::runClosed, this, [this] { setRunState(false, tr("Closed")); });
    // The caption is appended only while running; otherwise setRunState keeps the label's current
    // text unchanged.
    connect(&link_, &RuntimeLink::captionChanged, this, [this](const QString& caption) {
        caption_ = caption;
        setRunState(running_, running_ ? tr("Running") : runState_->text());
    });
    connect(&link_, &RuntimeLink::runtimeOutput, this, [this](const QString& text) {
        // Moving to the end first makes the output land at the end even if the user clicked
        // elsewhere in the log; moving again scrolls to it.
        messages_->moveCursor(QTextCursor::End);
        messages_->insertPlainText(text);
        messages_->moveCursor(QTextCursor::End);
    });
    connect(&link_, &RuntimeLink::problem, this, [this](const QString& message) {
        note(message);
        // The status bar gets only the first line; the log keeps the whole message.
        statusBar()->showMessage(message.section('\n', 0, 0));
        setRunState(false, tr("Not running"));
    });

    // textChanged restarts this single-shot timer, so the program's names are rescanned only after
    // typing pauses for 800 ms.
    namesTimer_.setSingleShot(true);
    namesTimer_.setInterval(800);
    connect(&namesTimer_, &QTimer::timeout, this, &EditorWindow::refreshNames);
}

EditorWindow::~EditorWindow() = default;

void EditorWindow::setUpText()
{
    text_ = new QsciScintilla(this);
    text_->setUtf8(true);
    lexer_ = new BasicLexer(text_);
    text_->setLexer(lexer_);

    // Line numbers, the error marker and the folds, in that order.
    text_->setMarginType(0, QsciScintilla::NumberMargin);
    text_->setMarginLineNumbers(0, true);
    text_->setMarginWidth(0, QStringLiteral("00000"));
    text_->setMarginType(1, QsciScintilla::SymbolMargin);
    text_->setMarginWidth(1, 16);
    // Margin 1's mask lets it show only this marker.
    errorMarker_ = text_->markerDefine(QsciScintilla::RightArrow);
    text_->setMarkerBackgroundColor(QColor(0xd0, 0x20, 0x20), errorMarker_);
    text_->setMarkerForegroundColor(QColor(0x80, 0x00, 0x00), errorMarker_);
    text_->setMarginMarkerMask(1, 1 << errorMarker_);
    // The fold markers go in margin 2.
    text_->setFolding(QsciScintilla::BoxedTreeFoldStyle, 2);

    text_->setCaretLineVisible(true);
    text_->setCaretLineBackgroundColor(QColor(0xf2, 0xf6, 0xff));
    text_->setBraceMatching(QsciScintilla::SloppyBraceMatch);
    text_->setAutoIndent(true);
    text_->setIndentationsUseTabs(false);
    text_->setTabWidth(4);
    text_->setAnnotationDisplay(QsciScintilla::AnnotationBoxed);
    // The horizontal scroll bar follows the longest line instead of a fixed width.
    text_->SendScintilla(QsciScintillaBase::SCI_SETSCROLLWIDTH, 1);
    text_->SendScintilla(QsciScintillaBase::SCI_SETSCROLLWIDTHTRACKING, true);

    words_ = new CompletionWords(lexer_);
    // words_ must exist before this first scan; later scans come from the timer or openFile.
    refreshNames();
    text_->setAutoCompletionSource(QsciScintilla::AcsAPIs);
    // The list pops up after two typed characters of a word.
    text_->setAutoCompletionThreshold(2);
    text_->setAutoCompletionCaseSensitivity(false);
    text_->setAutoCompletionReplaceWord(true);
    // Call tips come from onCharAdded, for statements as well as functions.
    text_->setCallTipsStyle(QsciScintilla::CallTipsNone);

    connect(text_, &QsciScintilla::modificationChanged, this, [this](bool) { updateTitle(); });
    connect(text_, &QsciScintilla::textChanged, this, [this] { namesTimer_.start(); });
    connect(text_, &QsciScintillaBase::SCN_CHARADDED, this, &EditorWindow::onCharAdded);
}

void EditorWindow::setUpPanel()
{
    auto* panel = new QWidget(this);
    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(4, 2, 4, 2);
    runState_ = new QLabel(tr("Not running"), panel);
    runState_->setObjectName(QStringLiteral("runState"));
    messages_ = new QPlainTextEdit(panel);
    messages_->setObjectName(QStringLiteral("messages"));
    messages_->setReadOnly(true);
    messages_->setMaximumBlockCount(5000);
    messages_->setPlaceholderText(tr("Errors and what the program prints on its terminal show here."));
    layout->addWidget(runState_);
    layout->addWidget(messages_);

    auto* splitter = new QSplitter(Qt::Vertical, this);
    splitter->addWidget(text_);
    splitter->addWidget(panel);
    splitter->setStretchFactor(0, 4);
    splitter->setStretchFactor(1, 1);
    setCentralWidget(splitter);
}

void EditorWindow::setUpActions()
{
    // An empty key sequence leaves the action without a shortcut; the action is returned so the
    // toolbar and icons can use it.
    auto add = [this](QMenu* menu, const QString& text, QKeySequence key, auto slot) {
        QAction* action = menu->addAction(text);
        if (!key.isEmpty()) action->setShortcut(key);
        connect(action, &QAction::triggered, this, slot);
        return action;
    };
    QMenu* file = menuBar()->addMenu(tr("&File"));
    QAction* newAction = add(file, tr("&New"), QKeySequence::New, [this] {
        if (maybeSave()) newFile();
    });
    QAction* openAction = add(file, tr("&Open..."), QKeySequence::Open, &EditorWindow::openChosen);
    recentMenu_ = file->addMenu(tr("Open &recent"));
    QAction* saveAction = add(file, tr("&Save"), QKeySequence::Save, &EditorWindow::save);
    add(file, tr("Save &as..."), QKeySequence::SaveAs, &EditorWindow::saveAs);
    file->addSeparator();
    add(file, tr("&Quit"), QKeySequence::Quit, &QWidget::close);
    rebuildRecentMenu();

    QMenu* edit = menuBar()->addMenu(tr("&Edit"));
    add(edit, tr("&Undo"), QKeySequence::Undo, [this] { text_->undo(); });
    add(edit, tr("&Redo"), QKeySequence::Redo, [this] { text_->redo(); });
    edit->addSeparator();
    add(edit, tr("Cu&t"), QKeySequence::Cut, [this] { text_->cut(); });
    add(edit, tr("&Copy"), QKeySequence::Copy, [this] { text_->copy(); });
    add(edit, tr("&Paste"), QKeySequence::Paste, [this] { text_->paste(); });
    add(edit, tr("Select &all"), QKeySequence::SelectAll, [this] { text_->selectAll(); });
    edit->addSeparator();
    // One find dialog is made here and reused by Find, Find next and Replace.
    find_ = new FindDialog(text_, this);
    add(edit, tr("&Find..."), QKeySequence::Find, [this] { find_->showFor(false); });
    add(edit, tr("Find &next"), QKeySequence::FindNext, [this] { find_->findNext(); });
    add(edit, tr("R&eplace..."), QKeySequence(Qt::CTRL | Qt::Key_H), [this] { find_->showFor(true); });
    add(edit, tr("Complete &word"), QKeySequence(Qt::CTRL | Qt::Key_Space), [this] { text_->autoCompleteFromAPIs(); });

    QMenu* view = menuBar()->addMenu(tr("&View"));
    add(view, tr("Zoom &in"), QKeySequence::ZoomIn, [this] { text_->zoomIn(); });
    add(view, tr("Zoom &out"), QKeySequence::ZoomOut, [this] { text_->zoomOut(); });
    // Zoom level 0 is the text's normal size.
    add(view, tr("&Normal size"), QKeySequence(Qt::CTRL | Qt::Key_0), [this] { text_->zoomTo(0); });
    add(view, tr("&Fold all"), QKeySequence(), [this] { text_->foldAll(true); });

    QMenu* runMenu = menuBar()->addMenu(tr("&Run"));
    runAction_ = add(runMenu, tr("&Run"), QKeySequence(Qt::Key_F9), &EditorWindow::run);
    stopAction_ = add(runMenu, tr("&Stop"), QKeySequence(Qt::SHIFT | Qt::Key_F9), &EditorWindow::stop);
    runMenu->addSeparator();
    QAction* makeAction = add(runMenu, tr("Make &executable..."), QKeySequence(), &EditorWindow::makeExecutable);

    QToolBar* tools = addToolBar(tr("Tools"));
    tools->setObjectName(QStringLiteral("tools"));
    tools->setMovable(false);
    tools->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    newAction->setIcon(style()->standardIcon(QStyle::SP_FileIcon));
    openAction->setIcon(style()->standardIcon(QStyle::SP_DialogOpenButton));
    saveAction->setIcon(style()->standardIcon(QStyle::SP_DialogSaveButton));
    runAction_->setIcon(style()->standardIcon(QStyle::SP_MediaPlay));
    stopAction_->setIcon(style()->standardIcon(QStyle::SP_MediaStop));
    makeAction->setIcon(style()->standardIcon(QStyle::SP_ComputerIcon));
    makeAction->setIconText(tr("Make executable"));
    for (QAction* action : {newAction, openAction, saveAction}) tools->addAction(action);
    tools->addSeparator();
    for (QAction* action : {runAction_, stopAction_, makeAction}) tools->addAction(action);

    QMenu* help = menuBar()->addMenu(tr("&Help"));
    add(help, tr("Language &reference"), QKeySequence(Qt::Key_F1), &EditorWindow::showHelp);
    add(help, tr("&About"), QKeySequence(), [this] {
        QMessageBox::about(this, tr("About ZOLTRAVEX EDITOR"),
                           tr("ZOLTRAVEX EDITOR: write ZOLTRAVEX programs, run them with F9, "
                              "and make executables of them."));
    });
}

// ---- Files ------------------------------------------------------------

void EditorWindow::newFile()
{
    text_->clear();
    format_ = SourceFormat{};
    // The line-end mode follows the default format of a new document.
    text_->setEolMode(eolModeFor(format_.lineEnd));
    clearErrorMarks();
    // Cleared after clear(), so an empty new document does not count as unsaved.
    text_->setModified(false);
    setPath(QString());
}

void EditorWindow::startNewFile(const QString& path)
{
    // The path is set after newFile, so Save writes straight to it without asking.
    newFile();
    setPath(QFileInfo(path).absoluteFilePath());
}

bool EditorWindow::openFile(const QString& path)
{
    LoadedSource loaded;
    QString error;
    if (!loadSource(path, loaded, error)) {
        QMessageBox::warning(this, tr("Open"), error);
        return false;
    }
    text_->setText(loaded.text);
    format_ = loaded.format;
    text_->setEolMode(eolModeFor(format_.lineEnd));
    clearErrorMarks();
    // Loading is not a change; the text is only marked modified once the user edits it.
    text_->setModified(false);
    text_->setCursorPosition(0, 0);
    setPath(QFileInfo(path).absoluteFilePath());
    addRecentFile(path_);
    // Names are scanned at once instead of waiting for the timer.
    refreshNames();
    return true;
}

bool EditorWindow::save()
{
    // An untitled document goes through Save as.
    return path_.isEmpty() ? saveAs() : saveTo(path_);
}

bool EditorWindow::saveAs()
{
    const QString start = path_.isEmpty() ? QDir::homePath() + QStringLiteral("/program.bas") : path_;
    QString path = QFileDialog::getSaveFileName(this, tr("Save as"), start, programFilter());
    if (path.isEmpty()) return false;
    // ".bas" is added only when the chosen name has no suffix; "prog.txt" is kept as it is.
    if (QFileInfo(path).suffix().isEmpty()) path += QStringLiteral(".bas");
    return saveTo(path);
}

bool EditorWindow::saveTo(const QString& path)
{
    const QString text = text_->text();
    // When the text does not fit format_'s encoding, the user chooses between writing UTF-8 from
    // now on and not saving at all.
    if (!canEncode(text, format_)) {
        const auto answer = QMessageBox::question(
            this, tr("Save"),
            tr("This file was read as Latin-1, which cannot hold some of the characters now in it. "
               "Save it as UTF-8?"));
        if (answer != QMessageBox::Yes) return false;
        format_.encoding = SourceFormat::Utf8;
    }
    QString error;
    if (!saveSource(path, text, format_, error)) {
        QMessageBox::warning(this, tr("Save"), error);
        return false;
    }
    // The modified flag and the path change only after a successful write.
    text_->setModified(false);
    setPath(QFileInfo(path).absoluteFilePath());
    addRecentFile(path_);
    statusBar()->showMessage(tr("Saved %1").arg(QDir::toNativeSeparators(path_)), 4000);
    return true;
}

// Returns true when the text may be dropped: it is unmodified, it was saved, or the user chose
// Discard. Cancel or a failed save returns false.
bool EditorWindow::maybeSave()
{
    if (!text_->isModified()) return true;
    const QString name = path_.isEmpty() ? tr("untitled") : QFileInfo(path_).fileName();
    const auto answer = QMessageBox::warning(this, tr("Unsaved changes"),
                                             tr("The program %1 has changes that are not saved. Save them?").arg(name),
                                             QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel,
                                             QMessageBox::Save);
    if (answer == QMessageBox::Save) return save();
    return answer == QMessageBox::Discard;
}

void EditorWindow::openChosen()
{
    if (!maybeSave()) return;
    // The dialog opens in the current file's folder, or the home folder for an untitled document.
    const QString start = path_.isEmpty() ? QDir::homePath() : QFileInfo(path_).absolutePath();
    const QString path = QFileDialog::getOpenFileName(this, tr("Open"), start, programFilter());
    if (!path.isEmpty()) openFile(path);
}

void EditorWindow::setPath(const QString& path)
{
    path_ = path;
    updateTitle();
}

void EditorWindow::updateTitle()
{
    const QString name = path_.isEmpty() ? tr("untitled") : QFileInfo(path_).fileName();
    // Qt shows the [*] placeholder as an asterisk only while windowModified is set.
    setWindowTitle(QStringLiteral("%1[*] - ZOLTRAVEX EDITOR").arg(name));
    setWindowModified(text_->isModified());
}

QStringList EditorWindow::recentFiles() const
{
    return QSettings().value(kRecentKey).toStringList();
}

void EditorWindow::addRecentFile(const QString& path)
{
    QStringList files = recentFiles();
    // An existing entry moves to the front; the list is then cut to kMaxRecentFiles, dropping the
    // oldest.
    files.removeAll(path);
    files.prepend(path);
    while (files.size() > kMaxRecentFiles) files.removeLast();
    QSettings().setValue(kRecentKey, files);
    rebuildRecentMenu();
}

void EditorWindow::rebuildRecentMenu()
{
    recentMenu_->clear();
    const QStringList files = recentFiles();
    for (const QString& path : files) {
        QAction* action = recentMenu_->addAction(QDir::toNativeSeparators(path));
        // Each action captures its own path by value.
        connect(action, &QAction::triggered, this, [this, path] {
            if (maybeSave()) openFile(path);
        });
    }
    // An empty list leaves the submenu disabled.
    recentMenu_->setEnabled(!files.isEmpty());
}

void EditorWindow::closeEvent(QCloseEvent* event)
{
    if (!maybeSave()) {
        event->ignore();
        return;
    }
    // Only reached after the text is saved or discarded; link_ is told to stop before the window
    // closes.
    link_.stop();
    event->accept();
}

// ---- Writing help -----------------------------------------------------

void EditorWindow::refreshNames()
{
    words_->updateProgramNames(text_->text());
}

void EditorWindow::onCharAdded(int ch)
{
    int line, index;
    text_->getCursorPosition(&line, &index);
    // The current line's text up to the cursor, which holds the word just typed.
    const QString before = text_->text(line).left(index);
    QString tip;
    if (ch == ' ') {
        // A statement keyword just typed, alone at the start of its statement.
        const QString statement = before.section(':', -1).trimmed().toUpper();
        tip = statementTip(statement);
        // A tip that only repeats the word is not shown.
        if (tip == statement) tip.clear();
    } else if (ch == '(') {
        // The word right before "(", with $ and % allowed: "A = LEFT$(" gives LEFT$.
        static const QRegularExpression lastWord(QStringLiteral("([A-Za-z0-9_$%]+)\\($"));
        const auto m = lastWord.match(before);
        if (m.hasMatch()) tip = functionTip(m.captured(1).toUpper());
    } else if (ch == '\n' || ch == '\r' || ch == ':') {
        // A new line or a colon ends the statement, so any open tip is closed.
        text_->SendScintilla(QsciScintillaBase::SCI_CALLTIPCANCEL);
    }
    if (tip.isEmpty()) return;
    const QByteArray utf8 = tip.toUtf8();
    text_->SendScintilla(QsciScintillaBase::SCI_CALLTIPSHOW,
                         static_cast<unsigned long>(text_->SendScintilla(QsciScintillaBase::SCI_GETCURRENTPOS)),
                         utf8.constData());
}

QString EditorWindow::referencePath()
{
    const QDir dir(QCoreApplication::applicationDirPath());
    // Looked for relative to the program's own folder: doc/ first, then the shared install folder.
    // The first existing file wins, and none gives an empty path.
    for (const QString& candidate : {QStringLiteral("doc/reference.html"),
                                     QStringLiteral("../share/zoltravex/doc/reference.html")}) {
        const QString path = QDir::cleanPath(dir.filePath(candidate));
        if (QFileInfo(path).isFile()) return path;
    }
    return {};
}

void EditorWindow::showHelp()
{
    int line, index;
    text_->getCursorPosition(&line, &index);
    QString word = text_->wordAtLineIndex(line, index).toUpper();
    // With the cursor just past a word, the word to its left is used.
    if (word.isEmpty() && index > 0) word = text_->wordAtLineIndex(line, index - 1).toUpper();
    const QString reference = referencePath();
    if (reference.isEmpty()) {
        QMessageBox::information(this, tr("Language reference"),
                                 tr("The language reference is not installed. It is looked for in %1.")
                                     .arg(QDir::toNativeSeparators(QDir(QCoreApplication::applicationDirPath())
                                                                       .filePath(QStringLiteral("doc")))));
        return;
    }
    QUrl url = QUrl::fromLocalFile(reference);
    // Only a known word becomes the anchor: PRINT opens reference.html#PRINT, anything else opens
    // the top of the page.
    if (wordKind(word) != WordKind::Other) url.setFragment(word);
    QDesktopServices::openUrl(url);
}

// ---- Running ----------------------------------------------------------

void EditorWindow::run()
{
    clearErrorMarks();
    messages_->clear();
    // A runtime still busy with a run would drop the program: the editor's
    // own runtime is started afresh instead.
    if (running_ && link_.ownsRuntime()) link_.stop();
    setRunState(true, tr("Starting..."));
    // An untitled program keeps whatever working directory link_ already had.
    if (!path_.isEmpty()) link_.setWorkingDirectory(QFileInfo(path_).absolutePath());
    link_.sendProgram(text_->text());
}

void EditorWindow::stop()
{
    // A true result means link_ stopped a run; otherwise a connected runtime was started outside
    // the editor and only the user can end it.
    if (link_.stop()) {
        note(tr("The program was stopped."));
        setRunState(false, tr("Stopped"));
    } else if (link_.isConnected()) {
        note(tr("This runtime was not started by the editor: close the program's window to end it."));
    } else {
        setRunState(false, tr("Not running"));
    }
}

void EditorWindow::makeExecutable()
{
    // Bundling reads the file on disk, so an untitled or modified program must be saved first;
    // declining or a failed save stops here.
    if (path_.isEmpty() || text_->isModified()) {
        const auto answer = QMessageBox::question(this, tr("Make executable"),
                                                  tr("The program must be saved before it becomes an executable. Save it now?"));
        if (answer != QMessageBox::Yes || !save()) return;
    }
    // Any earlier dialog is deleted before the new one replaces it; each dialog also deletes
    // itself on close.
    if (bundleDialog_) bundleDialog_->deleteLater();
    bundleDialog_ = new BundleDialog(link_.runtimeProgram(), path_, this);
    bundleDialog_->setAttribute(Qt::WA_DeleteOnClose);
    bundleDialog_->open();
}

int EditorWindow::markedLine() const
{
    // Searches from the first line for the error marker; the result is 1-based and 0 when there is
    // none, so a marker on index 4 gives 5.
    const int line = text_->markerFindNext(0, 1u << errorMarker_);
    return line < 0 ? 0 : line + 1;
}

QString EditorWindow::messagesText() const { return messages_->toPlainText(); }

QString EditorWindow::runStateText() const { return runState_->text(); }

void EditorWindow::clearErrorMarks()
{
    text_->markerDeleteAll(errorMarker_);
    text_->clearAnnotations();
}

void EditorWindow::markError(int line, const QString& message)
{
    clearErrorMarks();
    const int index = qMin(line, text_->lines()) - 1;
    text_->markerAdd(index, errorMarker_);
    // Style number -1 lets QsciStyle choose a free style; the style is made once and reused for
    // every annotation.
    static const QsciStyle errorStyle(-1, QStringLiteral("Error"), QColor(0x90, 0x00, 0x00),
                                      QColor(0xff, 0xe8, 0xe8), QFont(), true);
    text_->annotate(index, message, errorStyle);
    text_->setCursorPosition(index, 0);
    text_->ensureLineVisible(index);
    // The program's window had the keyboard: the editor comes forward with
    // the cursor on the line to mend.
    raise();
    activateWindow();
    text_->setFocus();
    note(tr("Line %1: %2").arg(line).arg(message));
    statusBar()->showMessage(tr("Line %1: %2").arg(line).arg(message));
}

void EditorWindow::note(const QString& text)
{
    messages_->appendPlainText(text);
}

void EditorWindow::setRunState(bool running, const QString& text)
{
    running_ = running;
    // The caption is appended only while running and when one is set: "Running: My Game".
    runState_->setText(caption_.isEmpty() || !running ? text : tr("%1: %2").arg(text, caption_));
    // Stop stays available in every state, since stop() handles each case itself.
    stopAction_->setEnabled(true);
}

}  // namespace zx::editor

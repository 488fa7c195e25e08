#pragma once
// Where printed text goes: FORM0's drawing surface, or the print target that
// PRINT_TARGET_IS chose (the surface of a form or picture, an edit box, a
// memo, a combo box or a list). Surfaces print at the print position and move
// it. In headless runs every printed text is echoed on standard output too.
#include <QElapsedTimer>
#include <cstdio>
#include <functional>
#include <map>
#include <string>

#include "gui/ObjectKinds.h"
#include "host/Text.h"

namespace zx {

class GuiFrontend;
class GuiState;
struct GuiObject;
class SurfaceView;

class Printer {
public:
    Printer(GuiFrontend& frontend, bool echo) : frontend_(frontend), echo_(echo) {}

    // Print targets come from the object state of the runtime; before this
    // everything prints on FORM0.
    void attach(GuiState& state) { state_ = &state; }

    // Prints `text`; `stayOnLine` keeps the position on the same line.
    void print(const std::string& text, bool stayOnLine);
    // Takes back `text`, the last thing printed on the current line (the echo
    // of a typed character that Backspace removes).
    void unprint(const std::string& text);
    // Ends the echoed line on standard output, so that what is written next
    // (an error on standard error) starts on a line of its own.
    void endEchoLine();
    // Whether the last line written to standard output is still open (it was
    // written before the windows existed).
    void setEchoLineOpen(bool open) { echoLineOpen_ = open; }
    // A print that went to standard output before the windows existed: drawn
    // on FORM0, the only print target then, and not written again.
    void replay(const std::string& text, bool stayOnLine);

    // Printing on a kind of target that another module draws (a 3D scene):
    // the handler prints object `objectNumber` at the print position and moves
    // the position.
    using KindPrinter = std::function<void(int objectNumber, const std::string& text, bool stayOnLine)>;
    void addKindPrinter(Kind kind, KindPrinter printer) { kindPrinters_[kind] = std::move(printer); }

    // Tests: every printed text is also appended here, lines ended by "\n".
    std::string* capture = nullptr;

private:
    // The print target when it is not FORM0.
    GuiObject* targetObject();
    void printOnSurface(SurfaceView& view, const std::string& text, bool stayOnLine);
    void letMessagesThroughBeforePrint();

    GuiFrontend& frontend_;
    GuiState* state_ = nullptr;
    bool echo_;
    bool echoLineOpen_ = false;
    QElapsedTimer lastPrintPump_;
    std::map<Kind, KindPrinter> kindPrinters_;
};

}  // namespace zx

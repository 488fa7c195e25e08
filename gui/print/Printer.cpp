#include "gui/print/Printer.h"

#include <QLineEdit>
#include <algorithm>
#include <cmath>

#include "gui/GuiFrontend.h"
#include "gui/GuiState.h"
#include "gui/ListAccess.h"
#include "gui/MainWindow.h"
#include "gui/SurfaceView.h"
#include "host/Text.h"

namespace zx {

GuiObject* Printer::targetObject()
{
    if (!state_ || state_->targets.print == 0) return nullptr;
    return state_->objects.find(state_->targets.print);
}

void Printer::print(const std::string& text, bool stayOnLine)
{
    if (echo_) {
        writeUtf8(stdout, text);
        if (!stayOnLine) std::fputc('\n', stdout);
        echoLineOpen_ = stayOnLine;
    }
    if (capture) {
        *capture += text;
        if (!stayOnLine) *capture += '\n';
    }
    GuiObject* o = targetObject();
    if (!o) {
        printOnSurface(*frontend_.mainWindow().client(), text, stayOnLine);
        return;
    }
    switch (o->rec.kind) {
    case Kind::Form:
    case Kind::Picture:
        if (SurfaceView* view = state_->surfaceOf(state_->targets.print)) printOnSurface(*view, text, stayOnLine);
        break;
    case Kind::Edit:
        static_cast<QLineEdit*>(o->widget.data())->setText(fromLatin1(text));
        break;
    case Kind::Memo:
    case Kind::Combo:
    case Kind::List:
        addListItem(*o, fromLatin1(text));
        break;
    default:
        if (auto found = kindPrinters_.find(o->rec.kind); found != kindPrinters_.end())
            found->second(state_->targets.print, text, stayOnLine);
        break;
    }
}

void Printer::unprint(const std::string& text)
{
    if (capture && capture->ends_with(text)) capture->resize(capture->size() - text.size());
    SurfaceView* view = nullptr;
    if (GuiObject* o = targetObject()) {
        const bool surface = o->rec.kind == Kind::Form || o->rec.kind == Kind::Picture;
        if (surface) view = state_->surfaceOf(state_->targets.print);
        // Text targets got the text as an item or a whole text of its own: it stays.
    } else {
        view = frontend_.mainWindow().client();
    }
    if (!view) return;
    PrintPosition& at = frontend_.printPosition;
    at.moveTo(view->eraseTextBefore(fromLatin1(text), at.x(), static_cast<int>(std::lround(at.y()))), at.y());
}

void Printer::replay(const std::string& text, bool stayOnLine)
{
    printOnSurface(*frontend_.mainWindow().client(), text, stayOnLine);
}

void Printer::endEchoLine()
{
    if (!echoLineOpen_) return;
    std::fputc('\n', stdout);
    echoLineOpen_ = false;
}

void Printer::letMessagesThroughBeforePrint()
{
    // Printing in a tight loop: one pass every few milliseconds keeps the
    // windows and the handlers going without costing more than the printing.
    if (lastPrintPump_.isValid() && lastPrintPump_.elapsed() < 2) return;
    lastPrintPump_.start();
    frontend_.letMessagesThrough();
}

void Printer::printOnSurface(SurfaceView& view, const std::string& text, bool stayOnLine)
{
    letMessagesThroughBeforePrint();
    // A handler run meanwhile may have printed: the position is read after.
    PrintPosition& at = frontend_.printPosition;
    const int x = static_cast<int>(std::lround(at.x())), y = static_cast<int>(std::lround(at.y()));
    // A line that starts beyond the surface moves the position and nothing else.
    const int width = !stayOnLine && view.beyondSurface(x, y) ? 0 : view.drawText(fromLatin1(text), x, y, stayOnLine);
    at.advance(width, stayOnLine);
}

}  // namespace zx

/*
 * Drives a running soffice over UNO for the spreadsheet statements. connect() bootstraps a local
 * UNO context, polls the office's URL until it answers, and creates the desktop that every later
 * call goes through. Each workbook operation runs inside guarded(), which turns a UNO exception
 * into an Outcome and tells apart three cases: the office gone, the current workbook disposed, or
 * a plain refusal. The Uno struct holds the shared state: the last workbook made or opened and,
 * without windows, its active sheet. Once gone_ is set, every guarded call fails with
 * CannotRunSpreadsheet; quit() closes the workbooks, then either leaves the office running or ends
 * it and removes its profile.
 */
#include "CalcSession.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>
#include <vector>

#include <com/sun/star/beans/PropertyValue.hpp>
#include <com/sun/star/beans/XPropertySet.hpp>
#include <com/sun/star/bridge/UnoUrlResolver.hpp>
#include <com/sun/star/bridge/XUnoUrlResolver.hpp>
#include <com/sun/star/connection/NoConnectException.hpp>
#include <com/sun/star/container/XEnumeration.hpp>
#include <com/sun/star/container/XEnumerationAccess.hpp>
#include <com/sun/star/container/XIndexAccess.hpp>
#include <com/sun/star/document/MacroExecMode.hpp>
#include <com/sun/star/frame/Desktop.hpp>
#include <com/sun/star/frame/DispatchHelper.hpp>
#include <com/sun/star/frame/XComponentLoader.hpp>
#include <com/sun/star/frame/XController.hpp>
#include <com/sun/star/frame/XDesktop2.hpp>
#include <com/sun/star/frame/XDispatchHelper.hpp>
#include <com/sun/star/frame/XDispatchProvider.hpp>
#include <com/sun/star/frame/XModel.hpp>
#include <com/sun/star/frame/XStorable.hpp>
#include <com/sun/star/frame/XTitle.hpp>
#include <com/sun/star/lang/DisposedException.hpp>
#include <com/sun/star/sheet/FormulaResult.hpp>
#include <com/sun/star/sheet/XCellRangeAddressable.hpp>
#include <com/sun/star/sheet/XSpreadsheetDocument.hpp>
#include <com/sun/star/sheet/XSpreadsheetView.hpp>
#include <com/sun/star/table/CellContentType.hpp>
#include <com/sun/star/table/XCell.hpp>
#include <com/sun/star/table/XCellRange.hpp>
#include <com/sun/star/text/XTextRange.hpp>
#include <com/sun/star/uno/XComponentContext.hpp>
#include <com/sun/star/util/XCloseable.hpp>
#include <com/sun/star/util/XModifiable.hpp>
#include <cppuhelper/bootstrap.hxx>
#include <rtl/string.hxx>
#include <rtl/ustring.hxx>

#include "io/spreadsheet/CalcProtocol.h"

using namespace com::sun::star;
using uno::Reference;
using uno::UNO_QUERY;
using uno::UNO_QUERY_THROW;
using rtl::OString;
using rtl::OUString;

namespace zx::calc {

namespace {

// Decodes as ISO-8859-1, so every byte becomes one UTF-16 unit and any byte string converts.
OUString fromLatin1(const std::string& s)
{
    return OUString(s.data(), static_cast<sal_Int32>(s.size()), RTL_TEXTENCODING_ISO_8859_1);
}

// Characters beyond Latin-1 become "?".
std::string toLatin1(const OUString& s)
{
    const OString bytes = OUStringToOString(s, RTL_TEXTENCODING_ISO_8859_1);
    return std::string(bytes.getStr(), static_cast<size_t>(bytes.getLength()));
}

// Used for text that goes to standard error or into a failure reason: exception messages and
// workbook titles.
std::string toUtf8(const OUString& s)
{
    const OString bytes = OUStringToOString(s, RTL_TEXTENCODING_UTF8);
    return std::string(bytes.getStr(), static_cast<size_t>(bytes.getLength()));
}

// Builds one named argument for loadComponentFromURL.
beans::PropertyValue property(const char* name, const uno::Any& value)
{
    beans::PropertyValue p;
    p.Name = OUString::createFromAscii(name);
    p.Value = value;
    return p;
}

// An Outcome of kind Failed carrying `error`; its other fields keep their defaults.
Outcome failed(int error)
{
    Outcome o;
    o.kind = Outcome::Failed;
    o.error = error;
    return o;
}

}  // namespace

// The UNO references the session shares between calls; all are null until connect() and after the
// office is gone.
struct CalcSession::Uno {
    Reference<uno::XComponentContext> context;
    Reference<frame::XDesktop2> desktop;
    Reference<sheet::XSpreadsheetDocument> workbook;  // the last one made or opened
    // With windows it stays null, so rangeNamed asks the document's view for its active sheet at
    // each call.
    Reference<table::XCellRange> sheet;               // its active sheet, kept while Calc has no windows
};

// Makes no connection: until connect() succeeds the desktop is null and every guarded call fails
// with CannotRunSpreadsheet.
CalcSession::CalcSession(OfficeProcess& office, bool withWindows)
    : office_(office), withWindows_(withWindows), uno_(std::make_unique<Uno>())
{
}

CalcSession::~CalcSession() = default;

// Retries every 100 ms while the office refuses the connection. It checks cancellation first, then
// whether the process still runs, then the deadline; with timeoutMs 30000 a timeout reports
// "within 30 s".
bool CalcSession::connect(int timeoutMs, const std::atomic<bool>& cancel, std::string& reason)
{
    // Without URE_BOOTSTRAP the UNO runtime looks for its settings next to
    // this program, finds none and crashes.
    const std::string rc = "vnd.sun.star.pathname:" + office_.programDir() + "/fundamentalrc";
    ::setenv("URE_BOOTSTRAP", rc.c_str(), 1);
    try {
        // This local context reads its settings from the URE_BOOTSTRAP file set just above.
        Reference<uno::XComponentContext> local = cppu::defaultBootstrap_InitialComponentContext();
        Reference<bridge::XUnoUrlResolver> resolver = bridge::UnoUrlResolver::create(local);
        const OUString url = OUString::createFromAscii(office_.connectUrl().c_str());
        const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
        // NoConnectException only means the office is not listening yet; any other UNO exception
        // ends the attempt in the outer handler.
        while (!uno_->context.is()) {
            try {
                uno_->context.set(resolver->resolve(url), UNO_QUERY_THROW);
            } catch (const connection::NoConnectException&) {
                if (cancel) {
                    reason = "stopped while connecting";
                    return false;
                }
                if (!office_.running()) {
                    reason = "soffice ended before accepting the connection";
                    return false;
                }
                if (std::chrono::steady_clock::now() >= until) {
                    reason = "soffice did not accept the connection within " + std::to_string(timeoutMs / 1000) + " s";
                    return false;
                }
                std::this_thread::sleep_for(std::chrono::milliseconds(100));
            }
        }
        // The desktop lives in the office's context; guarded() requires it to be set.
        uno_->desktop = frame::Desktop::create(uno_->context);
        return true;
    } catch (const uno::Exception& e) {
        reason = "cannot connect to soffice: " + toUtf8(e.Message);
        return false;
    }
}

// Drops the workbook references so no later call touches the dead connection; gone_ makes every
// later guarded call fail at once.
Outcome CalcSession::calcGone()
{
    gone_ = true;
    uno_->workbook.clear();
    uno_->sheet.clear();
    return failed(errors::CannotRunSpreadsheet);
}

// Runs `body`; a UNO failure is the office gone when the desktop no longer
// answers, the workbook gone when only it was disposed, else `refusal`.
template <class F> Outcome CalcSession::guarded(int refusal, F&& body)
{
    // Before connect() or after calcGone() or quit(), nothing is attempted.
    if (gone_ || !uno_->desktop.is()) return failed(errors::CannotRunSpreadsheet);
    try {
        return body();
    } catch (const uno::Exception& e) {
        // Probes the connection: if even the desktop cannot answer, the office is taken as gone.
        try {
            uno_->desktop->getCurrentComponent();
        } catch (const uno::Exception&) {
            return calcGone();
        }
        // Only run when a workbook is held. With none, for example rangeNamed's "no workbook"
        // exception, the result is `refusal`, not NoFileOpen.
        if (uno::Reference<lang::XComponent>(uno_->workbook, UNO_QUERY).is()) {
            try {
                // A DisposedException from getURL means the workbook was closed while the office
                // still runs; other exceptions fall through to `refusal`.
                Reference<frame::XModel>(uno_->workbook, UNO_QUERY_THROW)->getURL();
            } catch (const lang::DisposedException&) {
                uno_->workbook.clear();
                uno_->sheet.clear();
                return failed(errors::NoFileOpen);
            } catch (const uno::Exception&) {
            }
        }
        return failed(refusal);
    }
}

namespace {

// Loads `url` as a document; null when Calc cannot.
Reference<sheet::XSpreadsheetDocument> loadWorkbook(const Reference<frame::XDesktop2>& desktop, const OUString& url,
                                                    bool hidden)
{
    // Without windows the document loads hidden; macros in a loaded file never run.
    const beans::PropertyValue properties[] = {
        property("Hidden", uno::Any(hidden)),
        property("MacroExecutionMode", uno::Any(document::MacroExecMode::NEVER_EXECUTE)),
    };
    const uno::Sequence<beans::PropertyValue> args(properties, 2);
    // "_blank" opens the document in a new frame.
    Reference<lang::XComponent> document =
        Reference<frame::XComponentLoader>(desktop, UNO_QUERY_THROW)->loadComponentFromURL(url, "_blank", 0, args);
    // The query gives null for a document that is not a spreadsheet.
    Reference<sheet::XSpreadsheetDocument> workbook(document, UNO_QUERY);
    // A text file opens in Writer: not a workbook.
    if (document.is() && !workbook.is()) Reference<util::XCloseable>(document, UNO_QUERY_THROW)->close(true);
    return workbook;
}

// Uses the view's active sheet when the controller is a spreadsheet view, otherwise the first
// sheet, index 0.
Reference<table::XCellRange> activeSheetOf(const Reference<sheet::XSpreadsheetDocument>& workbook)
{
    Reference<frame::XModel> model(workbook, UNO_QUERY_THROW);
    Reference<sheet::XSpreadsheetView> view(model->getCurrentController(), UNO_QUERY);
    if (view.is()) return Reference<table::XCellRange>(view->getActiveSheet(), UNO_QUERY_THROW);
    Reference<container::XIndexAccess> sheets(workbook->getSheets(), UNO_QUERY_THROW);
    return Reference<table::XCellRange>(sheets->getByIndex(0), UNO_QUERY_THROW);
}

}  // namespace

// The factory URL makes an empty workbook, which becomes the current one on success.
Outcome CalcSession::newWorkbook()
{
    return guarded(errors::CannotRunSpreadsheet, [&] {
        Reference<sheet::XSpreadsheetDocument> workbook =
            loadWorkbook(uno_->desktop, "private:factory/scalc", !withWindows_);
        if (!workbook.is()) return failed(errors::CannotRunSpreadsheet);
        uno_->workbook = workbook;
        // Without windows the sheet is fixed here; with windows it stays null so later calls
        // follow the view.
        uno_->sheet = withWindows_ ? nullptr : activeSheetOf(workbook);
        return Outcome{};
    });
}

// Any failure to load, or a file that is not a workbook, gives CannotLoadFile.
Outcome CalcSession::openWorkbook(const std::string& path)
{
    return guarded(errors::CannotLoadFile, [&] {
        Reference<sheet::XSpreadsheetDocument> workbook =
            loadWorkbook(uno_->desktop, fromLatin1(fileUrlOf(path)), !withWindows_);
        if (!workbook.is()) return failed(errors::CannotLoadFile);
        uno_->workbook = workbook;
        uno_->sheet = withWindows_ ? nullptr : activeSheetOf(workbook);
        return Outcome{};
    });
}

// Closes every spreadsheet on the desktop, not only the current one. The enumeration is copied
// first, so closing happens after the walk over the desktop's components. The result is
// CannotSaveFile when any save failed; the other workbooks are still closed.
Outcome CalcSession::closeWorkbooks()
{
    return guarded(errors::CannotSaveFile, [&] {
        std::vector<Reference<sheet::XSpreadsheetDocument>> workbooks;
        Reference<container::XEnumeration> all = uno_->desktop->getComponents()->createEnumeration();
        while (all->hasMoreElements()) {
            Reference<sheet::XSpreadsheetDocument> workbook(all->nextElement(), UNO_QUERY);
            if (workbook.is()) workbooks.push_back(workbook);
        }
        Outcome outcome;
        for (const auto& workbook : workbooks) {
            Reference<frame::XModel> model(workbook, UNO_QUERY_THROW);
            if (withWindows_) {
                // Calc's own close: it asks about changes, and may be cancelled.
                Reference<frame::XDispatchProvider> frame(model->getCurrentController()->getFrame(), UNO_QUERY_THROW);
                frame::DispatchHelper::create(uno_->context)
                    ->executeDispatch(frame, ".uno:CloseDoc", "_self", 0, {});
                continue;
            }
            Reference<util::XModifiable> modifiable(workbook, UNO_QUERY);
            // Only a modified workbook is saved; an unmodified one is closed as it is.
            if (modifiable.is() && modifiable->isModified()) {
                Reference<frame::XStorable> storable(workbook, UNO_QUERY_THROW);
                // A workbook with no file cannot be stored and is closed with its changes lost.
                if (storable->hasLocation()) {
                    try {
                        // A read-only file counts as a failed save, so the workbook stays open.
                        if (storable->isReadonly()) throw uno::RuntimeException("read-only");
                        storable->store();  // in the format it was loaded from
                    } catch (const uno::Exception&) {
                        // Calc forgets the changes after a failed save: they are still unsaved.
                        modifiable->setModified(true);
                        // The loop goes on with the remaining workbooks.
                        outcome = failed(errors::CannotSaveFile);
                        continue;
                    }
                } else {
                    Reference<frame::XTitle> title(workbook, UNO_QUERY);
                    const std::string name = title.is() ? toUtf8(title->getTitle()) : "a new workbook";
                    std::fprintf(stderr, "zoltravex-calc: \"%s\" had no file and was closed without saving\n",
                                 name.c_str());
                }
            }
            Reference<util::XCloseable>(workbook, UNO_QUERY_THROW)->close(true);
            // If the current workbook was closed, the references are cleared, so later reads and
            // writes get the refusal.
            if (workbook == uno_->workbook) {
                uno_->workbook.clear();
                uno_->sheet.clear();
            }
        }
        return outcome;
    });
}

// Throws UNO exceptions on purpose, so guarded() maps a missing workbook or an unreadable
// reference to the caller's refusal.
Reference<table::XCellRange> CalcSession::rangeNamed(const std::string& reference)
{
    if (!uno_->workbook.is()) throw lang::DisposedException("no workbook");
    // The fixed sheet when there are no windows, otherwise the view's current active sheet.
    Reference<table::XCellRange> sheet = uno_->sheet.is() ? uno_->sheet : activeSheetOf(uno_->workbook);
    // Calc refuses a reference it cannot read with a RuntimeException.
    Reference<table::XCellRange> range = sheet->getCellRangeByName(fromLatin1(reference));
    if (!range.is()) throw uno::RuntimeException("no such range");
    return range;
}

// Writes the same text into every cell of the range. For "A1:B2", EndRow - StartRow is 1 and
// EndColumn - StartColumn is 1, so the loops visit 2 rows × 2 columns = 4 cells, addressed
// relative to the range.
Outcome CalcSession::writeCells(const std::string& reference, const std::string& value)
{
    return guarded(errors::NotCorrectExpression, [&] {
        Reference<table::XCellRange> range = rangeNamed(reference);
        const table::CellRangeAddress at = Reference<sheet::XCellRangeAddressable>(range, UNO_QUERY_THROW)->getRangeAddress();
        const OUString formula = fromLatin1(value);
        // setFormula reads the text as typed in English: a number with ".",
        // "=..." a formula, anything else text.
        for (sal_Int32 row = 0; row <= at.EndRow - at.StartRow; ++row)
            for (sal_Int32 column = 0; column <= at.EndColumn - at.StartColumn; ++column)
                range->getCellByPosition(column, row)->setFormula(formula);
        return Outcome{};
    });
}

// Reads only the range's top-left cell; a multi-cell reference gives that cell's content.
Outcome CalcSession::readCell(const std::string& reference)
{
    return guarded(errors::NotCorrectExpression, [&] {
        Reference<table::XCell> cell = rangeNamed(reference)->getCellByPosition(0, 0);
        Outcome o;
        bool number = false;
        switch (cell->getType()) {
        // An empty cell gives Text with an empty string.
        case table::CellContentType_EMPTY: o.kind = Outcome::Text; return o;
        case table::CellContentType_VALUE: number = true; break;
        case table::CellContentType_FORMULA: {
            sal_Int32 result = 0;
            // If the property cannot be read, `result` stays 0, so the cell is read as text.
            Reference<beans::XPropertySet>(cell, UNO_QUERY_THROW)->getPropertyValue("FormulaResultType2") >>= result;
            number = result == sheet::FormulaResult::VALUE;
            break;
        }
        default: break;
        }
        if (number) {
            o.kind = Outcome::Number;
            o.number = cell->getValue();
        } else {
            // Text, a text result, or an error such as "#DIV/0!", as Calc shows it.
            o.kind = Outcome::Text;
            o.text = toLatin1(Reference<text::XTextRange>(cell, UNO_QUERY_THROW)->getString());
        }
        return o;
    });
}

// Any open component on the desktop counts, not only workbooks; a failed query counts as none.
bool CalcSession::stillHasDocuments()
{
    try {
        return uno_->desktop->getComponents()->createEnumeration()->hasMoreElements();
    } catch (const uno::Exception&) {
        return false;
    }
}

// Ends the session. After it returns, gone_ is set in every branch, so no further calls reach the
// office.
Outcome CalcSession::quit()
{
    Outcome outcome = closeWorkbooks();
    // If the office died while workbooks were being closed, there is nothing left to end.
    if (gone_) return outcome;
    // With windows, Calc's own close may have been cancelled, leaving documents open.
    if (withWindows_ && stillHasDocuments()) {
        // The user kept a workbook open in Calc's question: Calc stays, as
        // the user's now, and the runtime counts it as stopped.
        uno_->desktop.clear();
        uno_->context.clear();
        // Releases the office process instead of killing it, so the open workbook survives.
        office_.release();
        gone_ = true;
        return outcome;
    }
    try {
        // Asks the office to end. The exception that follows from the dropped connection is
        // expected.
        uno_->desktop->terminate();
    } catch (const uno::Exception&) {
        // The connection drops while the office ends.
    }
    uno_->desktop.clear();
    uno_->context.clear();
    // Waits up to 10 s for the process to end, then kills it and deletes its profile.
    office_.waitForEnd(10000);
    office_.kill();
    office_.removeProfile();
    gone_ = true;
    // A lost office while closing is not reported, since quitting ends it anyway. A CannotSaveFile
    // from a failed save is still returned.
    return outcome.kind == Outcome::Failed && outcome.error == errors::CannotRunSpreadsheet ? Outcome{} : outcome;
}

}  // namespace zx::calc

#pragma once
// The bridge's UNO side: the connection to the office's component context,
// its desktop, and the workbook statements of the runtime as calls on Calc's
// documents. Every operation answers with an Outcome; failures carry the
// runtime's error number.
#include <atomic>
#include <memory>
#include <string>

#include <com/sun/star/table/XCellRange.hpp>

#include "OfficeProcess.h"

namespace zx::calc {

struct Outcome {
    enum Kind { Done, Text, Number, Failed } kind = Done;
    std::string text;  // Latin-1
    double number = 0;
    int error = 0;
};

class CalcSession {
public:
    CalcSession(OfficeProcess& office, bool withWindows);
    ~CalcSession();

    // Bootstraps UNO on the office's fundamentalrc and connects to its pipe
    // within `timeoutMs`; false (with a reason) when it cannot, or when
    // `cancel` is set meanwhile.
    bool connect(int timeoutMs, const std::atomic<bool>& cancel, std::string& reason);

    Outcome newWorkbook();
    Outcome openWorkbook(const std::string& path);
    // Closes every spreadsheet of the office. With windows Calc asks about
    // changes as its own close does; without, a workbook with a file is saved
    // back in its own format and a new one is closed with a line on standard
    // error. A workbook whose save fails stays open (105).
    Outcome closeWorkbooks();
    Outcome writeCells(const std::string& reference, const std::string& value);
    Outcome readCell(const std::string& reference);
    // Closes the workbooks as above and ends the office.
    Outcome quit();
    // Whether the office was found gone: the bridge has nothing left to do.
    bool gone() const { return gone_; }

private:
    struct Uno;
    template <class F> Outcome guarded(int refusal, F&& body);
    Outcome calcGone();
    // Whether the office still holds a document (one the user kept open).
    bool stillHasDocuments();
    // The range of that name on the active sheet of the current workbook.
    com::sun::star::uno::Reference<com::sun::star::table::XCellRange> rangeNamed(const std::string& reference);

    OfficeProcess& office_;
    bool withWindows_;
    bool gone_ = false;
    std::unique_ptr<Uno> uno_;
};

}  // namespace zx::calc

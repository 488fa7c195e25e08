// PARALLEL_ON, PARALLEL_OUT, PARALLEL_OFF and PARALLEL_INP through the real
// binary and port libraries built with the tests (tests/library/fakeport.c),
// which record what reaches them; no test touches a real port.
#include <QFileInfo>
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <sys/io.h>

#include "ProgramRunner.h"

namespace zx::test {
namespace {

struct PortRun {
    RunResult result;
    // Empty when the library was never loaded, since nothing then writes port.log.
    std::string log;  // what reached the library, a line each
};

// FAKE_PORT_LOG names the log file the fake library writes to. The log is read after the run
// returns.
PortRun runWithPort(const std::string& library, const std::string& source)
{
    ProgramDir dir;
    dir.write("prog.bas", source);
    QProcessEnvironment env;
    env.insert("ZOLTRAVEX_PORT_LIBRARY", QString::fromStdString(library));
    env.insert("FAKE_PORT_LOG", dir.file("port.log"));
    PortRun r;
    r.result = dir.run(ZX_BINARY, {"--headless", "prog.bas"}, {}, env);
    r.log = dir.read("port.log");
    return r;
}

// For example error(115, "Parallel Port is Already ON", 2) gives "(115) Parallel Port is Already
// ON. Line : 2" and a newline.
std::string error(int n, const std::string& text, int line)
{
    return "(" + std::to_string(n) + ") " + text + ". Line : " + std::to_string(line) + "\n";
}

std::string functionError(const std::string& detail, int line)
{
    return error(29, "Not Correct Arithmetic Expression : " + detail, line);
}

struct PortCase {
    const char* name;
    std::string source;
    std::string out;
    std::string err;
    std::string log;  // "" when the library is never loaded
};

void expectPortCases(const std::string& library, const std::vector<PortCase>& cases)
{
    for (const PortCase& c : cases) {
        SCOPED_TRACE(c.name);
        const PortRun r = runWithPort(library, c.source);
        EXPECT_TRUE(r.result.finished);
        EXPECT_EQ(r.result.out, c.out);
        EXPECT_EQ(r.result.err, c.err);
        // Any expected error text implies exit code 1; an empty one implies 0.
        EXPECT_EQ(r.result.exitCode, c.err.empty() ? 0 : 1);
        EXPECT_EQ(r.log, c.log);
    }
}

TEST(Port, WritesAndReadsReachTheLibrary)
{
    // Each log ends with "unload" even without PARALLEL_OFF, so the library is released when the
    // program ends.
    expectPortCases(ZX_FAKE_PORT, {
        {"a byte to the printer port", "PARALLEL_ON\nPARALLEL_OUT 888,255\nPRINT PARALLEL_INP(888)\nPARALLEL_OFF",
         "255\n", "", "load\nout 888 255\ninp 888\nunload\n"},
        {"a port never written", "PARALLEL_ON\nPRINT PARALLEL_INP(889)", "121\n", "", "load\ninp 889\nunload\n"},
        {"arguments rounded, ties to even", "PARALLEL_ON\nPARALLEL_OUT 887.5,254.5\nPARALLEL_OUT 0.4,-0.4",
         "", "", "load\nout 888 254\nout 0 0\nunload\n"},
        {"the port range after rounding for PARALLEL_OUT", "PARALLEL_ON\nPARALLEL_OUT 1000.4,1", "", "",
         "load\nout 1000 1\nunload\n"},
        {"the edges of PARALLEL_INP's range", "PARALLEL_ON\nPRINT PARALLEL_INP(0)\nPRINT PARALLEL_INP(999.6)",
         "0\n232\n", "", "load\ninp 0\ninp 1000\nunload\n"},
        {"off and on again", "PARALLEL_ON\nPARALLEL_OFF\nPARALLEL_ON\nPARALLEL_OUT 1,2",
         "", "", "load\nunload\nload\nout 1 2\nunload\n"},
    });
}

// Each statement checks in its order and refuses before anything reaches
// the port.
TEST(Port, ChecksInOrder)
{
    const std::string on = "PARALLEL_ON\n";
    // Log of a run that loaded the library and never wrote or read a port.
    const std::string loaded = "load\nunload\n";
    expectPortCases(ZX_FAKE_PORT, {
        {"115: on twice", on + on, "", error(115, "Parallel Port is Already ON", 2), loaded},
        {"118 before the arguments", "PARALLEL_OUT 5000+,300", "", error(118, "Parallel Port is Not ON", 1), ""},
        {"119 without PARALLEL_ON", "PARALLEL_OFF", "", error(119, "Parallel Port is Already OFF", 1), ""},
        {"119 off twice", on + "PARALLEL_OFF\nPARALLEL_OFF", "", error(119, "Parallel Port is Already OFF", 3), loaded},
        {"29 for the port", on + "PARALLEL_OUT 888+,1", "",
         error(29, "Not Correct Arithmetic Expression : ", 2), loaded},
        {"29 for the value before the port's range", on + "PARALLEL_OUT 5000,1+", "",
         error(29, "Not Correct Arithmetic Expression : ", 2), loaded},
        {"120 before the value's range", on + "PARALLEL_OUT 1001,256", "", error(120, "PORT Number Out Of Range", 2), loaded},
        {"120 rounded past 1000", on + "PARALLEL_OUT 1000.6,0", "", error(120, "PORT Number Out Of Range", 2), loaded},
        {"120 for a negative port", on + "PARALLEL_OUT -0.6,0", "", error(120, "PORT Number Out Of Range", 2), loaded},
        {"120 for a huge port", on + "PARALLEL_OUT 4294967296+888,1", "", error(120, "PORT Number Out Of Range", 2), loaded},
        {"75 for 256", on + "PARALLEL_OUT 888,256", "", error(75, "Value Must Be Between 0 and 255", 2), loaded},
        {"75 rounded below 0", on + "PARALLEL_OUT 888,-0.6", "", error(75, "Value Must Be Between 0 and 255", 2), loaded},
        {"75 for a huge value", on + "PARALLEL_OUT 888,4294967296*4294967296", "", error(75, "Value Must Be Between 0 and 255", 2), loaded},
        {"PARALLEL_INP before PARALLEL_ON", "PRINT PARALLEL_INP(888)", "", functionError("Parallel Port is not ON", 1), ""},
        {"PARALLEL_INP after PARALLEL_OFF", on + "PARALLEL_OFF\nPRINT PARALLEL_INP(888)", "",
         functionError("Parallel Port is not ON", 3), loaded},
        {"PARALLEL_INP tests its range before rounding", on + "PRINT PARALLEL_INP(1000.4)", "",
         functionError("PORT Number Out Of Range", 2), loaded},
        {"PARALLEL_INP below 0", on + "PRINT PARALLEL_INP(-0.1)", "", functionError("PORT Number Out Of Range", 2), loaded},
    });
}

// 116 whenever the library cannot serve: the port then stays off.
TEST(Port, LibrariesThatCannotServe)
{
    // The port stays off: PARALLEL_OFF then gives 119.
    const std::string program = "LABEL E\nON_ERROR_GOTO E\nPARALLEL_ON\nE:\nPRINT ERROR_NUMBER\n"
                                "IF ERROR_NUMBER = 116 THEN PARALLEL_OFF";
    // The first PARALLEL_ON fails with 116 and is caught. PARALLEL_OFF then raises 119, which
    // jumps back to E with the handler still set; it prints 119, the IF is false, and the run ends
    // cleanly.
    const std::string stillOff = "116\n119\n";
    const std::string err;
    expectPortCases(ZX_FAKE_PORT_NO_INP, {{"no Inp32", program, stillOff, err, "load\nunload\n"}});
    expectPortCases(ZX_FAKE_PORT_NOT_READY, {{"not ready", program, stillOff, err, "load\nunload\n"}});
    // Neither a missing path nor a non-library is ever loaded, so their logs are empty.
    expectPortCases("/no/such/libinpout32.so", {{"no library", program, stillOff, err, ""}});
    ProgramDir dir;
    // Starts with the ELF magic bytes but is not a loadable library.
    dir.write("fake.so", "\x7f" "ELF but not really a library");
    expectPortCases(dir.file("fake.so").toStdString(), {{"a file that is no library", program, stillOff, err, ""}});
}

// Whether this thread may use the printer port's registers: the shipped
// library's tests need a machine where it may not.
bool portsPermitted()
{
    // 0x378 is 888, the port the tests use. ioperm asks for three ports from there.
    if (::ioperm(0x378, 3, 1) != 0) return false;
    ::ioperm(0x378, 3, 0);
    // Reached only after the permission just granted has been given back.
    return true;
}

TEST(Port, TheShippedLibraryReportsNotReadyWithoutPermission)
{
    const QString shipped = ZX_SHIPPED_PORT;
    // Both skips keep the test from running where it cannot hold or where it would drive real
    // hardware.
    if (shipped.isEmpty()) GTEST_SKIP() << "no port library is built on this processor";
    if (portsPermitted()) GTEST_SKIP() << "this process may use I/O ports: the test would touch a real port";
    EXPECT_EQ(QFileInfo(shipped).absolutePath(), QFileInfo(ZX_BINARY).absolutePath());

    // PARALLEL_ON finds it beside the binary.
    ProgramDir dir;
    QProcessEnvironment env;
    // An empty value chooses no library, so PARALLEL_ON falls back to the one beside the binary,
    // checked above.
    env.insert("ZOLTRAVEX_PORT_LIBRARY", "");
    dir.write("prog.bas", "PARALLEL_ON");
    const RunResult r = dir.run(ZX_BINARY, {"--headless", "prog.bas"}, {}, env);
    EXPECT_EQ(r.err, error(116, "Inpout32.dll Is Not Ready", 1));

    // Called anyway, it touches no port: the process lives on.
    void* library = ::dlopen(shipped.toLocal8Bit().constData(), RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(library, nullptr);
    // Each symbol is cast to the signature the runtime calls it with. The ASSERT below stops the
    // test before any null pointer is called.
    auto ready = reinterpret_cast<int (*)()>(::dlsym(library, "IsInpOutDriverOpen"));
    auto out = reinterpret_cast<void (*)(short, short)>(::dlsym(library, "Out32"));
    auto in = reinterpret_cast<short (*)(short)>(::dlsym(library, "Inp32"));
    ASSERT_TRUE(ready && out && in);
    // Without permission the library reports itself not ready (0), which matches error 116 above.
    EXPECT_EQ(ready(), 0);
    out(888, 255);
    // Inp32 returns 0 and the process is still alive after Out32, so neither call used the ports.
    EXPECT_EQ(in(888), 0);
    ::dlclose(library);
}

}  // namespace
}  // namespace zx::test

// Actors' animations read back through the O3D_ functions, on Qt's offscreen
// platform, from the sample Quake II model: 5 animations of 64 frames.
#include <gtest/gtest.h>

#include <QFile>

#include "ProgramRunner.h"

namespace zx::test {
namespace {

void copyAsset(const ProgramDir& dir, const char* name)
{
    QFile f(QString(ZX_ASSETS3D_DIR) + "/" + name);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << name;
    dir.write(name, f.readAll().toStdString());
}

TEST(Scene3DActors, AnimationsOfTheSampleModel)
{
    ProgramDir dir;
    copyAsset(dir, "actor.md2");
    copyAsset(dir, "skin.bmp");
    const RunResult r = dir.runProgram(
        "DIM A\nSCENE3D 1\n3D_ACTOR 1\n3D_LOAD_OBJECT 1, \"actor.md2\"\n"
        "PRINT O3D_ANIMATION_COUNT(1); \" \"; O3D_FRAME_COUNT(1)\n"
        "FOR A = 0 TO 4\n"
        "  PRINT O3D_ANIMATION_FRAME_START(1, A); \" \"; O3D_ANIMATION_FRAME_END(1, A); \" \";"
        " O3D_ANIMATION_FRAME_COUNT(1, A)\n"
        "NEXT A\n"
        // A second actor of the same file, and one without a model.
        "3D_ACTOR 2\n3D_LOAD_OBJECT 2, \"actor.md2\"\n3D_ACTOR 3\n"
        "PRINT O3D_FRAME_COUNT(2); \" \"; O3D_ANIMATION_COUNT(3); \" \"; O3D_FRAME_COUNT(3)\n");
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(r.out, "5 64\n0 39 39\n40 45 5\n46 53 7\n54 57 3\n58 63 5\n64 0 0\n");
}

TEST(Scene3DActors, FunctionFailures)
{
    ProgramDir dir;
    copyAsset(dir, "actor.md2");
    // Each line evaluates one failing call: the statement's error carries the detail.
    struct Case {
        const char* call;
        const char* detail;
    } cases[] = {
        {"O3D_FRAME_COUNT(2)", "Not Successful Function For This Kind of OBJECT"},     // a cube
        {"O3D_ANIMATION_COUNT(3)", "Not Successful Function For This Kind of OBJECT"}, // a mesh
        {"O3D_ANIMATION_FRAME_START(1, 5)", "Not Successful Function For This Kind of OBJECT"},
        {"O3D_ANIMATION_FRAME_END(1, -1)", "Not Successful Function For This Kind of OBJECT"},
        {"O3D_ANIMATION_FRAME_COUNT(3, 0)", "Not Successful Function For This Kind of OBJECT"},
        {"O3D_FRAME_COUNT(4)", "3D OBJECT Does Not Exist (Not Created)"},
        {"O3D_FRAME_COUNT(0)", "3D OBJECT Number Out Of Range"},
        {"O3D_ANIMATION_FRAME_START(26, 0)", "3D OBJECT Number Out Of Range"},
    };
    for (const Case& c : cases) {
        const RunResult r = dir.runProgram(std::string("DIM X\nSCENE3D 1\n3D_ACTOR 1\n3D_LOAD_OBJECT 1, \"actor.md2\"\n"
                                                       "3D_CUBE 2, 1\n3D_MESH 3\n3D_LOAD_OBJECT 3, \"actor.md2\"\n"
                                                       "X = ") + c.call + "\n");
        EXPECT_NE(r.err.find(c.detail), std::string::npos) << c.call << ": " << r.err;
        EXPECT_EQ(r.exitCode, 1) << c.call;
    }
}

}  // namespace
}  // namespace zx::test

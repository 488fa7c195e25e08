// 3D scenes on Qt's offscreen platform, where nothing is drawn but every
// statement works, and 3D_LOAD_OBJECT on real model files, sound and damaged:
// a file that cannot be used gives error 99, never a crash, and nothing but
// the model readers runs.
#include <gtest/gtest.h>

#include <QFile>
#include <cstring>

#include "ProgramRunner.h"

namespace zx::test {
namespace {

std::string asset(const char* name)
{
    QFile f(QString(ZX_ASSETS3D_DIR) + "/" + name);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << name;
    return f.readAll().toStdString();
}

// The program loads `file` into a mesh and an actor and prints what happened.
std::string loadProgram(const std::string& file)
{
    return "LABEL E1, E2\nSCENE3D 1\n3D_MESH 1\n3D_ACTOR 2\n"
           "ON_ERROR_GOTO E1\n3D_LOAD_OBJECT 1, \"" + file + "\"\nPRINT \"mesh loaded\"\nE1:\n"
           "ON_ERROR_GOTO E2\n3D_LOAD_OBJECT 2, \"" + file + "\"\nPRINT \"actor loaded\"\nE2:\n"
           "PRINT ERROR_NUMBER\n";
}

void setInt(std::string& bytes, size_t at, int32_t v)
{
    std::memcpy(bytes.data() + at, &v, 4);
}

int32_t getInt(const std::string& bytes, size_t at)
{
    int32_t v;
    std::memcpy(&v, bytes.data() + at, 4);
    return v;
}

TEST(Scene3DHeadless, AScreenshotSaysScenesAreBlank)
{
    ProgramDir dir;
    dir.write("prog.bas", "SCENE3D 1\n3D_CUBE 1, 1\nPRINT NUMBER_3D_OBJECTS\n");
    RunResult r = dir.run(ZX_BINARY, {"--headless", "--screenshot", "shot.png", "prog.bas"});
    EXPECT_EQ(r.out, "1\n");
    EXPECT_EQ(r.err, "zoltravex: 3D scenes need an OpenGL display (for example xvfb-run); they are left blank\n");
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_TRUE(QFile::exists(dir.file("shot.png")));
    // Without a scene, or without a screenshot, nothing is said.
    dir.write("prog.bas", "PRINT 1\n");
    EXPECT_EQ(dir.run(ZX_BINARY, {"--headless", "--screenshot", "shot.png", "prog.bas"}).err, "");
    dir.write("prog.bas", "SCENE3D 1\n");
    EXPECT_EQ(dir.run(ZX_BINARY, {"--headless", "prog.bas"}).err, "");
}

TEST(ModelFiles, SoundAndDamagedFiles)
{
    const std::string md2 = asset("actor.md2"), tds = asset("pyramid.3ds");
    std::string badOffset = md2, badTriangle = md2, badCommand = md2;
    setInt(badOffset, 56, 0x7ffffff0);          // frames far beyond the end
    badTriangle[68 + 64 + 4 * 4] = char(0x7f);  // first triangle names vertex 127 of 8
    // The first drawing command's first vertex: after its count, s and t.
    setInt(badCommand, static_cast<size_t>(getInt(md2, 60)) + 12, 99);
    // A 3DS face naming vertex 200 of 5: after the face list's chunk header and count.
    std::string badFace = tds;
    const size_t faces = tds.find(std::string("\x20\x41", 2));
    ASSERT_NE(faces, std::string::npos);
    badFace[faces + 8] = char(200);
    struct Case {
        const char* name;
        std::string bytes;
        bool loads;
    } cases[] = {
        {"model.md2", md2, true},
        {"model.3ds", tds, true},
        {"MODEL.MD2", md2, true},
        {"cut.md2", md2.substr(0, 200), false},
        {"header.md2", md2.substr(0, 68), false},
        {"offset.md2", badOffset, false},
        {"triangle.md2", badTriangle, false},
        {"command.md2", badCommand, false},
        {"cut.3ds", tds.substr(0, 200), false},
        {"face.3ds", badFace, false},
        {"empty.3ds", "", false},
        {"text.md2", "this is no model\n", false},
        {"picture.bmp", asset("skin.bmp"), false},
        {"a 3ds named .obj", tds, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ProgramDir dir;
        dir.write("skin.bmp", asset("skin.bmp"));
        const std::string file = std::string(c.name) == "a 3ds named .obj" ? "model.obj" : c.name;
        dir.write(QString::fromStdString(file), c.bytes);
        const RunResult r = dir.runProgram(loadProgram(file));
        EXPECT_TRUE(r.finished);
        EXPECT_EQ(r.out, c.loads ? "mesh loaded\nactor loaded\n0\n" : "99\n");
        EXPECT_EQ(r.err, "");  // the engine's own notices stay quiet
        EXPECT_EQ(r.exitCode, 0);
    }
}

TEST(ModelFiles, AMissingFileAndAFileNamedInAnotherCase)
{
    ProgramDir dir;
    dir.write("Pyramid.3DS", asset("pyramid.3ds"));
    RunResult r = dir.runProgram(loadProgram("missing.3ds"));
    EXPECT_EQ(r.out, "99\n");
    r = dir.runProgram(loadProgram("pyramid.3ds"));
    EXPECT_EQ(r.out, "mesh loaded\nactor loaded\n0\n");
}

TEST(ModelFiles, ScriptsNeverRun)
{
    // A script named as a model, and a model whose texture is a script: the
    // script would write a file if it ran.
    ProgramDir dir;
    dir.write("evil.lua", "local f = io.open(\"ran.txt\", \"w\") f:write(\"x\") f:close()\n");
    std::string tds = asset("pyramid.3ds");
    const size_t at = tds.find(std::string("skin.bmp\0", 9));
    ASSERT_NE(at, std::string::npos);
    tds.replace(at, 8, "evil.lua");
    dir.write("scripted.3ds", tds);
    RunResult r = dir.runProgram(loadProgram("evil.lua"));
    EXPECT_EQ(r.out, "99\n");
    r = dir.runProgram(loadProgram("scripted.3ds"));
    EXPECT_EQ(r.out, "mesh loaded\nactor loaded\n0\n");
    EXPECT_EQ(r.err, "");
    EXPECT_FALSE(QFile::exists(dir.file("ran.txt")));
}

}  // namespace
}  // namespace zx::test

#pragma once
// A program's scene drawn by the real binary with Mesa's software renderer
// on an X server of its own (xvfb-run, no window manager, so the screenshot
// starts at FORM0's client area, where the scene is).
#include <QColor>
#include <QFile>
#include <QImage>
#include <QProcessEnvironment>

#include "../programs/ProgramRunner.h"

namespace zx::test {

struct Shot {
    RunResult run;
    QImage image;

    // The pixel at (x, y) of FORM0's client area.
    QColor at(int x, int y) const { return image.pixelColor(x, y); }
    int grey(int x, int y) const { return qGray(image.pixel(x, y)); }
    // How many pixels of the rectangle satisfy `test`.
    template <class Test>
    int count(QRect r, Test test) const
    {
        int n = 0;
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                if (test(image.pixelColor(x, y))) ++n;
        return n;
    }
};

inline Shot render(const std::string& program, const ProgramDir& dir = ProgramDir())
{
    dir.write("prog.bas", program);
    QProcessEnvironment env;
    env.insert("QT_QPA_PLATFORM", "xcb");
    env.insert("LIBGL_ALWAYS_SOFTWARE", "1");
    Shot s;
    s.run = dir.run(ZX_BINARY, {"--headless", "--screenshot", "shot.png", "prog.bas"}, {}, env);
    s.image = QImage(dir.file("shot.png")).convertToFormat(QImage::Format_RGB32);
    return s;
}

inline bool isWhite(const QColor& c) { return c.red() == 255 && c.green() == 255 && c.blue() == 255; }

// Copies sample files of examples/assets3d into `dir`, under `prefix`.
inline void copyAssets(const ProgramDir& dir, std::initializer_list<const char*> names, const QString& prefix = {})
{
    for (const char* name : names) {
        QFile f(QString(ZX_ASSETS3D_DIR) + "/" + name);
        if (f.open(QIODevice::ReadOnly)) dir.write(prefix + name, f.readAll().toStdString());
    }
}

}  // namespace zx::test

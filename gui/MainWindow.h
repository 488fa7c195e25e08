#pragma once
// FORM0: the runtime's main window and the program's first window.
#include <functional>

#include "gui/FormWindow.h"
#include "host/MainCaption.h"

namespace zx {

class MainWindow : public FormWindow {
    Q_OBJECT
public:
    explicit MainWindow(QWidget* parent = nullptr);

    // Geometry, caption and drawing surface as at the start of a run.
    void resetForRun();

    // Ends the process once the user has closed the window and the program
    // has finished with it; without it the window is only hidden.
    std::function<void()> onClose;
    // Called with every character typed into the window (Latin-1, 13 for Enter).
    std::function<void(char)> onCharacter;

protected:
    void closeEvent(QCloseEvent*) override;
    void keyPressEvent(QKeyEvent*) override;

private:
    Qt::WindowFlags defaultFlags_;
};

}  // namespace zx

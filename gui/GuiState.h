#pragma once
// The state of the object subsystem for one runtime: the object table, the
// targets and the recorded key values. Handlers of notifications are queued on
// the runtime's scheduler. Reached from statement handlers with
// rt.extension<GuiState>().
#include <array>
#include <memory>

#include "gui/ObjectTable.h"
#include "host/Runtime.h"

namespace zx {

class EventRouter;
class KeyTracker;
class FormWindow;
class GuiFrontend;
class SurfaceView;

struct Targets {
    int command = 0;
    int draw2D = 0;      // 2D_TARGET_IS
    int print = 0;       // with its kind
    Kind printKind = Kind::None;
    int input = 0;       // INPUT_SOURCE_IS, with its kind
    Kind inputKind = Kind::None;
    int sprite = 0;
    int scene3D = 0;
};

struct KeyValues {
    int upCode = 0, upSpecial = 0, downCode = 0, downSpecial = 0;
    int lastClick = -1, lastChange = -1, lastKeyUp = -1, lastKeyDown = -1;
    // Keys held down, and keys pressed since SCANCODE last read them.
    std::array<bool, 256> down{}, pressedSinceRead{};
};

class GuiState : public RuntimeExtension {
public:
    explicit GuiState(Runtime& rt);
    ~GuiState() override;

    // Connects the state to the Qt front end; done once when the object module is installed.
    void attach(GuiFrontend& frontend);

    Runtime& rt;
    GuiFrontend* frontend = nullptr;
    ObjectTable objects;
    Targets targets;
    KeyValues keys;

    // ---- objects --------------------------------------------------------------
    // The Qt widget of an existing object (FORM0's window for 0), or nullptr.
    QWidget* widgetOf(int n);
    // The window of FORM0 or of a FORM, or nullptr.
    FormWindow* formWindowOf(int n);
    // The drawing surface widget of FORM0, a FORM or a PICTURE, or nullptr.
    SurfaceView* surfaceOf(int n);
    // Where a control created now is placed: the command target's client area.
    QWidget* placementParent();
    // Destroys object n (and what it holds) and frees its record.
    void deleteObject(int n);
    void deleteAllObjects();
    // Before every run: no objects, targets 0, empty queue.
    void resetForRun();

    // The numbers of every object that deleting n also deletes, n included.
    std::vector<int> deletionSet(int n);

    // ---- events ---------------------------------------------------------------
    // The user closes FORM0: the run in progress ends at its next line, the
    // close handler of FORM0 runs to its end, then the process ends. Without
    // a close handler, or when closing already, the process ends at once.
    void closeForm0();

    EventRouter& router() { return *router_; }

private:
    std::unique_ptr<EventRouter> router_;
    std::unique_ptr<KeyTracker> keyTracker_;
};

}  // namespace zx

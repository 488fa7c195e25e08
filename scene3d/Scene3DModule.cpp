/*
 * Plugs the 3D family into the runtime as a module. It registers four groups of statement
 * handlers, connects scene printing and answers NUMBER_3D_OBJECTS from the table's count. It
 * clears Scene3DState at the start of every run and again at process end, after optional frame
 * statistics are written.
 */
#include "scene3d/Scene3DStatements.h"

#include <QtGlobal>
#include <cstdio>

#include "scene3d/Scene3DState.h"
#include "scene3d/SceneView.h"

namespace zx {

namespace {

// ZOLTRAVEX_3D_STATS=1: the frames drawn and the peak memory, on standard
// error when the process ends (for bench/3d).
void reportFrames()
{
    if (qEnvironmentVariableIntValue("ZOLTRAVEX_3D_STATS") != 1) return;
    const FrameStats& f = frameStats();
    // fps uses frames − 1 because N frames span N − 1 intervals: 61 frames over 2.000 seconds give
    // 30.0.
    const double seconds = double(f.lastNs - f.firstNs) / 1e9;
    long peakKb = 0;
    // VmHWM in this Linux file is the peak resident size in kB; when the file cannot be opened the
    // peak stays 0.
    if (std::FILE* status = std::fopen("/proc/self/status", "r")) {
        char line[256];
        while (std::fgets(line, sizeof line, status))
            if (std::sscanf(line, "VmHWM: %ld", &peakKb) == 1) break;
        std::fclose(status);
    }
    std::fprintf(stderr, "3d-stats frames=%ld seconds=%.3f fps=%.1f peak_kb=%ld\n", f.frames, seconds,
                 seconds > 0 ? double(f.frames - 1) / seconds : 0.0, peakKb);
}

class Scene3DModule : public Module {
public:
    explicit Scene3DModule(GuiFrontend& frontend) : frontend_(frontend) {}
    const char* name() const override { return "scene3d"; }

    void addStatements(StatementTable& t) override
    {
        registerSceneStatements(t);
        registerCreationStatements(t);
        registerChainStatements(t);
        registerViewStatements(t);
    }

    void addFunctions(Runtime& rt) override { connectScenePrinting(rt, frontend_); }

    bool systemNumber(Runtime& rt, SystemVariable v, double& out) override
    {
        // Any other system variable is declined with false.
        if (v != SystemVariable::NUMBER_3D_OBJECTS) return false;
        Scene3DState& s = scene3DState(rt);
        // Without this, the count would still include objects of scenes deleted as GUI objects.
        s.scenes();  // objects of deleted scenes are gone
        out = s.table.count;
        return true;
    }

    void resetForRun(Runtime& rt) override { scene3DState(rt).reset(); }

    void endProcess(Runtime& rt) override
    {
        // Statistics are read before the reset clears the scenes.
        reportFrames();
        scene3DState(rt).reset();
    }

private:
    GuiFrontend& frontend_;
};

}  // namespace

bool scenesDrawnBlank(Runtime& rt)
{
    // sceneCount also drops deleted scenes first, so only live SCENE3D objects count.
    return scene3DState(rt).sceneCount() > 0 && !openGLAvailable();
}

std::unique_ptr<Module> makeScene3DModule(GuiFrontend& frontend)
{
    return std::make_unique<Scene3DModule>(frontend);
}

}  // namespace zx

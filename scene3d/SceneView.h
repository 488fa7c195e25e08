#pragma once
// The widget of a SCENE3D. With OpenGL, a QOpenGLWidget in which an
// embedded viewer draws the scene; without (Qt's offscreen platform), a plain
// widget in the background colour: the scene and its objects still exist,
// nothing is drawn. Both show printed text over the scene.
#include <QFont>
#include <QOpenGLWidget>
#include <memory>
#include <vector>

namespace zx {

class SceneGraph;

// Text printed on a scene, kept until the next run.
struct SceneText {
    QString text;
    int x, y;
};

class SceneOverlay {
public:
    // A program printing in an endless loop keeps the newest texts only.
    static constexpr size_t kMostTexts = 4096;
    void add(SceneText t)
    {
        if (texts_.size() >= kMostTexts) texts_.erase(texts_.begin(), texts_.begin() + kMostTexts / 2);
        texts_.push_back(std::move(t));
    }
    const std::vector<SceneText>& texts() const { return texts_; }
    static const QFont& font();

private:
    std::vector<SceneText> texts_;
};

// Frames drawn by every scene of the process, for benchmarks: how many, and
// the steady clock in nanoseconds at the first and the last.
struct FrameStats {
    long frames = 0;
    long long firstNs = 0, lastNs = 0;
};
const FrameStats& frameStats();

// Whether SCENE3D widgets can draw with OpenGL on this display.
bool openGLAvailable();

// Makes the widget of a scene on `parent`: drawn when OpenGL is available.
QWidget* makeSceneView(std::shared_ptr<SceneGraph> scene, QWidget* parent);
// The background colour of a widget made by makeSceneView.
void setSceneBackground(QWidget* view, const QColor& colour);
// Shows `text` over a widget made by makeSceneView; false for other widgets.
bool printOnScene(QWidget* view, SceneText text);

}  // namespace zx

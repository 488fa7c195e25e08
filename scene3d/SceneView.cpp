#include "scene3d/SceneView.h"

#include <QGuiApplication>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QPainter>
#include <QTimer>
#include <chrono>
#include <osg/ColorMask>
#include <osg/GLObjects>
#include <osgViewer/Viewer>

#include "scene3d/ModelFiles.h"
#include "scene3d/SceneGraph.h"
#include "scene3d/SceneNodes.h"

namespace zx {

const QFont& SceneOverlay::font()
{
    static const QFont f = [] {
        QFont font(QStringLiteral("Liberation Sans"));
        font.setPointSize(7);
        return font;
    }();
    return f;
}

namespace {

FrameStats stats;

void countFrame()
{
    const long long now = std::chrono::duration_cast<std::chrono::nanoseconds>(
                              std::chrono::steady_clock::now().time_since_epoch()).count();
    if (stats.frames++ == 0) stats.firstNs = now;
    stats.lastNs = now;
}

// The printed texts, on a see-through layer over the scene: Qt composes it
// over what the engine drew, and mouse events pass to the scene below.
class TextLayer : public QWidget {
public:
    explicit TextLayer(QWidget* scene) : QWidget(scene)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_NoSystemBackground);
        setGeometry(scene->rect());
        scene->installEventFilter(this);
        hide();  // until the first text
    }
    SceneOverlay overlay;

    void added()
    {
        if (isHidden()) show();
        update();
    }

protected:
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Resize) setGeometry(parentWidget()->rect());
        return false;
    }
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setFont(SceneOverlay::font());
        p.setPen(Qt::black);
        const QFontMetrics m(SceneOverlay::font());
        for (const SceneText& t : overlay.texts()) p.drawText(t.x, t.y + m.ascent(), t.text);
    }
};

QColor backgroundOf(const QWidget& w)
{
    return w.palette().color(QPalette::Window);
}

// The scene drawn by an embedded viewer into the widget's framebuffer.
class GLSceneView : public QOpenGLWidget {
public:
    GLSceneView(std::shared_ptr<SceneGraph> scene, QWidget* parent) : QOpenGLWidget(parent), scene_(std::move(scene))
    {
        // Qt's default format (a compatibility profile, which the engine's
        // fixed-function drawing needs), with a depth buffer.
        QSurfaceFormat f = QSurfaceFormat::defaultFormat();
        f.setDepthBufferSize(24);
        f.setStencilBufferSize(8);
        setFormat(f);
        viewer_ = new osgViewer::Viewer;
        window_ = viewer_->setUpViewerAsEmbeddedInWindow(0, 0, 200, 200);
        viewer_->setThreadingModel(osgViewer::Viewer::SingleThreaded);
        viewer_->setLightingMode(osg::View::NO_LIGHT);
        viewer_->setKeyEventSetsDone(0);
        viewer_->setQuitEventSetsDone(false);
        osg::Camera* camera = viewer_->getCamera();
        // Without this the widget would be composed see-through where the
        // scene wrote alpha below 1.
        camera->getOrCreateStateSet()->setAttribute(new osg::ColorMask(true, true, true, false));
        camera->setComputeNearFarMode(osg::CullSettings::COMPUTE_NEAR_FAR_USING_BOUNDING_VOLUMES);
        camera->setSmallFeatureCullingPixelSize(0);
        viewer_->setSceneData(scene_->nodes().top);
        scene_->changed = [this] { update(); };
        QPalette p = palette();
        p.setColor(QPalette::Window, Qt::white);
        setPalette(p);
        texts = new TextLayer(this);
        animate_.setSingleShot(true);
        connect(&animate_, &QTimer::timeout, this, [this] { update(); });
    }

    ~GLSceneView() override
    {
        scene_->changed = nullptr;
        // The engine's GL objects go while their context is current.
        if (context() && window_) {
            makeCurrent();
            osg::State* state = window_->getState();
            viewer_->getSceneData()->releaseGLObjects(state);
            viewer_->getCamera()->releaseGLObjects(state);
            osg::flushAllDeletedGLObjects(state->getContextID());
            viewer_->setSceneData(nullptr);
            viewer_ = nullptr;
            doneCurrent();
        }
    }

    TextLayer* texts;

protected:
    void initializeGL() override {}

    void resizeGL(int w, int h) override
    {
        const qreal ratio = devicePixelRatioF();
        const int pw = std::max(1, int(w * ratio)), ph = std::max(1, int(h * ratio));
        window_->resized(0, 0, pw, ph);
        window_->getEventQueue()->windowResize(0, 0, pw, ph);
        osg::Camera* camera = viewer_->getCamera();
        camera->setViewport(0, 0, pw, ph);
        camera->setProjectionMatrixAsPerspective(45.0, double(pw) / ph, 0.1, 1000.0);
    }

    void paintGL() override
    {
        window_->setDefaultFboId(defaultFramebufferObject());
        const QColor bg = backgroundOf(*this);
        osg::Camera* camera = viewer_->getCamera();
        camera->setClearColor(osg::Vec4(float(bg.redF()), float(bg.greenF()), float(bg.blueF()), 1));
        Vec3 eye, centre, up;
        scene_->viewFrame(eye, centre, up);
        camera->setViewMatrixAsLookAt(osg::Vec3d(eye.x, eye.y, eye.z), osg::Vec3d(centre.x, centre.y, centre.z),
                                      osg::Vec3d(up.x, up.y, up.z));
        // Qt may have used the context since the last frame: the engine
        // applies its state again rather than trusting what it set before.
        osg::State* state = window_->getState();
        state->dirtyAllAttributes();
        state->dirtyAllModes();
        state->dirtyAllVertexArrays();
        const long steps = animationSteps();
        viewer_->frame();
        countFrame();
        // Actors play on: a frame that stepped an animation asks for the next.
        if (animationSteps() != steps) animate_.start(kAnimationFrameMs);
    }

    void changeEvent(QEvent* e) override
    {
        if (e->type() == QEvent::PaletteChange) update();
        QOpenGLWidget::changeEvent(e);
    }

private:
    // Actors change frame every 0.2 s: drawn at 25 frames a second, each
    // change shows within 40 ms.
    static constexpr int kAnimationFrameMs = 40;
    std::shared_ptr<SceneGraph> scene_;
    QTimer animate_;
    osg::ref_ptr<osgViewer::Viewer> viewer_;
    osg::ref_ptr<osgViewer::GraphicsWindowEmbedded> window_;
};

// No OpenGL: the background colour, and the printed text.
class PlainSceneView : public QWidget {
public:
    PlainSceneView(std::shared_ptr<SceneGraph> scene, QWidget* parent) : QWidget(parent), scene_(std::move(scene))
    {
        QPalette p = palette();
        p.setColor(QPalette::Window, Qt::white);
        setPalette(p);
        setAutoFillBackground(true);
        texts = new TextLayer(this);
    }
    TextLayer* texts;

private:
    std::shared_ptr<SceneGraph> scene_;  // kept while the widget shows it
};

}  // namespace

const FrameStats& frameStats()
{
    return stats;
}

bool openGLAvailable()
{
    static const bool available = [] {
        // Qt's offscreen platform has no OpenGL widgets (a shown one crashes).
        if (QGuiApplication::platformName() == QLatin1String("offscreen")) return false;
        QOpenGLContext context;
        return context.create();
    }();
    return available;
}

QWidget* makeSceneView(std::shared_ptr<SceneGraph> scene, QWidget* parent)
{
    lockDownEngine();
    if (openGLAvailable()) return new GLSceneView(std::move(scene), parent);
    return new PlainSceneView(std::move(scene), parent);
}

namespace {

TextLayer* textLayerOf(QWidget* view)
{
    if (auto* gl = dynamic_cast<GLSceneView*>(view)) return gl->texts;
    if (auto* plain = dynamic_cast<PlainSceneView*>(view)) return plain->texts;
    return nullptr;
}

}  // namespace

void setSceneBackground(QWidget* view, const QColor& colour)
{
    QPalette palette = view->palette();
    palette.setColor(QPalette::Base, colour);
    palette.setColor(QPalette::Window, colour);
    palette.setColor(QPalette::Button, colour);
    view->setPalette(palette);
}

bool printOnScene(QWidget* view, SceneText text)
{
    TextLayer* layer = textLayerOf(view);
    if (!layer) return false;
    layer->overlay.add(std::move(text));
    layer->added();
    return true;
}

}  // namespace zx

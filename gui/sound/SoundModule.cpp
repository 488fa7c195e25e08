// Media objects play through Qt Multimedia: a SOUND is a hidden player, a
// MOVIE a player showing in its video widget. PLAY starts the media and
// returns; PLAY_WAIT returns when it has ended. Both first wait, a few seconds
// at most, for the media to be loaded, since FILE_LOAD only begins that.
#include <QElapsedTimer>
#include <QMediaPlayer>

#include "gui/GuiFrontend.h"
#include "gui/ObjectArgs.h"
#include "gui/sound/Beeper.h"
#include "gui/sound/Sound.h"
#include "host/Scheduler.h"

namespace zx {

namespace {

constexpr int kLoadTimeoutMs = 5000;
// A player whose position stands still this long while it plays is stuck.
constexpr int kStallTimeoutMs = 10000;
constexpr int kPollMs = 10;

// Waits until `done`, letting repaints through; handlers that notifications
// queue meanwhile wait for the run, as during a long computation.
template <class Done> void waitWithRepaints(Runtime& rt, Done&& done)
{
    rt.scheduler().defer();
    rt.scheduler().waitUntil(done, kPollMs);
    rt.scheduler().undefer();
}

bool loading(const QMediaPlayer& player)
{
    return player.mediaStatus() == QMediaPlayer::LoadingMedia && player.error() == QMediaPlayer::NoError;
}

// Whether the player has media it can play, once it has loaded.
bool readyToPlay(Runtime& rt, QMediaPlayer& player)
{
    if (player.source().isEmpty()) return false;
    if (loading(player)) {
        QElapsedTimer clock;
        clock.start();
        waitWithRepaints(rt, [&] { return !loading(player) || clock.elapsed() > kLoadTimeoutMs; });
    }
    if (player.error() != QMediaPlayer::NoError) return false;
    switch (player.mediaStatus()) {
    case QMediaPlayer::NoMedia:
    case QMediaPlayer::LoadingMedia:
    case QMediaPlayer::InvalidMedia: return false;
    default: return true;
    }
}

// The player of a SOUND or MOVIE that can play (46, 47, 51, 50 for other
// kinds, 49 when it has nothing playable); null after reporting.
QMediaPlayer* playableMedia(Runtime& rt, LineInfo& line, KindSet accepted)
{
    int n;
    if (!objectNumberArg(rt, line, 0, n)) return nullptr;
    GuiObject* o = acceptedObject(rt, n, accepted);
    if (!o) return nullptr;
    auto* player = qobject_cast<QMediaPlayer*>(o->element.data());
    if (!player || !readyToPlay(rt, *player)) {
        rt.reportError(errors::CannotPlaySound);
        return nullptr;
    }
    // A clip repeats without end; a sound plays once.
    player->setLoops(o->rec.kind == Kind::Movie ? QMediaPlayer::Infinite : QMediaPlayer::Once);
    return player;
}

// Starts the media unless it plays already; after its end it starts again.
void start(QMediaPlayer& player)
{
    if (player.playbackState() == QMediaPlayer::PlayingState) return;
    if (player.mediaStatus() == QMediaPlayer::EndOfMedia) player.setPosition(0);
    player.play();
}

void play(Runtime& rt, LineInfo& line)
{
    if (QMediaPlayer* player = playableMedia(rt, line, KindSet{Kind::Sound, Kind::Movie})) start(*player);
}

void playWait(Runtime& rt, LineInfo& line)
{
    QMediaPlayer* player = playableMedia(rt, line, KindSet{Kind::Sound});
    if (!player) return;
    bool failed = false;
    QObject watch;
    QObject::connect(player, &QMediaPlayer::errorOccurred, &watch, [&] { failed = true; });
    start(*player);
    QElapsedTimer still;
    still.start();
    qint64 position = player->position();
    waitWithRepaints(rt, [&] {
        if (failed || player->playbackState() != QMediaPlayer::PlayingState) return true;
        if (player->position() != position) {
            position = player->position();
            still.restart();
        }
        return failed = still.elapsed() > kStallTimeoutMs;
    });
    if (failed || player->error() != QMediaPlayer::NoError) {
        player->stop();
        rt.reportError(errors::CannotPlaySound);
    }
}

struct BeepState : RuntimeExtension {
    explicit BeepState(Runtime&) {}
    Beeper beeper;
};

void beep(Runtime& rt, LineInfo&) { rt.extension<BeepState>().beeper.beep(); }

class SoundModule : public Module {
public:
    const char* name() const override { return "sound"; }
    void addStatements(StatementTable& t) override
    {
        t.add(Stmt::K_PLAY, play);
        t.add(Stmt::K_PLAY_WAIT, playWait);
        t.add(Stmt::K_BEEP, beep);
    }
};

}  // namespace

std::unique_ptr<Module> makeSoundModule() { return std::make_unique<SoundModule>(); }

}  // namespace zx

// The media library's side: Qt Multimedia's players behind MediaEngine.
#include "gui/media/MediaEngine.h"

#include <QAudioOutput>
#include <QMediaPlayer>
#include <QUrl>
#include <QVideoWidget>

#include "gui/sound/Sound.h"
#include "io/LibraryMessages.h"

namespace zx {

namespace {

QWidget* makeMovie(QWidget* parent, QPointer<QObject>& player)
{
    routeMediaMessages();  // before the media backend loads its libraries
    auto* video = new QVideoWidget(parent);
    auto* media = new QMediaPlayer(video);
    media->setVideoOutput(video);
    player = media;
    return video;
}

QObject* makeSound(QObject* owner)
{
    routeMediaMessages();  // before the media backend loads its libraries
    auto* player = new QMediaPlayer(owner);
    player->setAudioOutput(new QAudioOutput(player));
    return player;
}

void setSource(QObject* player, const QString& path)
{
    if (auto* media = qobject_cast<QMediaPlayer*>(player)) media->setSource(QUrl::fromLocalFile(path));
}

constexpr MediaEngine kEngine{makeSoundModule, makeMovie, makeSound, setSource};

}  // namespace

}  // namespace zx

// The entry point, looked up by its name kMediaEntry.
extern "C" const zx::MediaEngine* zoltravexMedia() { return &zx::kEngine; }

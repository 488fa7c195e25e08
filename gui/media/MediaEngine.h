#pragma once
// The media players as the runtime sees them. Qt Multimedia and the sound
// server's libraries take a quarter of the runtime's start-up to load, so
// SOUND and MOVIE objects and the sound family are built as a library of
// their own, libzoltravex-media.so, loaded the first time a program makes a
// media object or plays a sound.
#include <QPointer>
#include <QString>
#include <memory>

#include "host/Module.h"

class QObject;
class QWidget;

namespace zx {

struct MediaEngine {
    // The sound family: PLAY, PLAY_WAIT and BEEP.
    std::unique_ptr<Module> (*makeSoundModule)();
    // A MOVIE: its video widget, with the player it shows in `player`.
    QWidget* (*makeMovie)(QWidget* parent, QPointer<QObject>& player);
    // A SOUND: a hidden player that `owner` owns.
    QObject* (*makeSound)(QObject* owner);
    // FILE_LOAD of a SOUND or MOVIE: the player reads the file at `path`.
    void (*setSource)(QObject* player, const QString& path);
};

inline constexpr const char* kMediaLibrary = "libzoltravex-media.so";
inline constexpr const char* kMediaEntry = "zoltravexMedia";  // extern "C" const MediaEngine* ()

// The players: linked in (tests) or loaded once; null, after a message on
// standard error, when the library is missing.
const MediaEngine* mediaEngine();

}  // namespace zx

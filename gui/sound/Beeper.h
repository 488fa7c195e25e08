#pragma once
// BEEP: a short tone on the default audio output, not waited for. The
// desktop's bell, often silent, only when no output opens.
#include <QAudioDevice>
#include <QBuffer>
#include <QByteArray>
#include <memory>

class QAudioSink;
class QMediaDevices;

namespace zx {

class Beeper {
public:
    Beeper();
    ~Beeper();
    // Starts the tone (again, if it still sounds) and returns.
    void beep();

private:
    bool startTone();

    std::unique_ptr<QMediaDevices> devices_;
    std::unique_ptr<QAudioSink> sink_;
    QAudioDevice device_;
    QByteArray tone_;
    QBuffer buffer_;
};

}  // namespace zx

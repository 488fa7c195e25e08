/*
 * Builds one fixed tone at construction and plays it on each beep through a QAudioSink that reads
 * the samples from an in-memory buffer. The sink is created lazily, rebuilt whenever the default
 * output device changes, and stops itself once the tone has played. When no output device exists
 * or the sink reports an error on start, the desktop bell sounds instead.
 */
#include "gui/sound/Beeper.h"

#include <QApplication>
#include <QAudioFormat>
#include <QAudioSink>
#include <QMediaDevices>
#include <cmath>
#include <cstdint>
#include <numbers>

#include "io/LibraryMessages.h"

namespace zx {

namespace {

constexpr int kSampleRate = 44100;
constexpr double kToneSeconds = 0.2;
constexpr double kToneHz = 880.0;
constexpr double kAmplitude = 0.35;
constexpr double kFadeSeconds = 0.005;  // no click at either end

QAudioFormat toneFormat()
{
    QAudioFormat format;
    format.setSampleRate(kSampleRate);
    format.setChannelCount(1);
    format.setSampleFormat(QAudioFormat::Int16);
    return format;
}

QByteArray makeTone()
{
    // 44100 × 0.2 gives 8820 mono 16-bit samples, 17640 bytes; the fade is 44100 × 0.005 = 220.5,
    // truncated to 220 samples.
    const int samples = static_cast<int>(kSampleRate * kToneSeconds);
    const int fade = static_cast<int>(kSampleRate * kFadeSeconds);
    QByteArray bytes(samples * static_cast<int>(sizeof(int16_t)), '\0');
    auto* out = reinterpret_cast<int16_t*>(bytes.data());
    for (int i = 0; i < samples; ++i) {
        // Rises linearly from 0 over the first 220 samples and falls to 0 at the last one, flat at
        // 1 between; sample 110 gets 0.5.
        const double envelope = std::min({1.0, static_cast<double>(i) / fade, static_cast<double>(samples - 1 - i) / fade});
        const double v = std::sin(2 * std::numbers::pi * kToneHz * i / kSampleRate) * kAmplitude * envelope;
        // The peak is 0.35 × 32767 ≈ 11468, far inside the int16 range.
        out[i] = static_cast<int16_t>(std::lround(v * 32767));
    }
    return bytes;
}

}  // namespace

Beeper::Beeper() : tone_(makeTone()) {}

Beeper::~Beeper() = default;

void Beeper::beep()
{
    if (!startTone()) QApplication::beep();
}

bool Beeper::startTone()
{
    if (!devices_) {
        routeMediaMessages();  // before the audio backend loads its libraries
        devices_ = std::make_unique<QMediaDevices>();
    }
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull()) return false;
    // A sink is kept per device: it is rebuilt when there is none yet or the default output's id
    // differs from the one it was made for.
    if (!sink_ || device.id() != device_.id()) {
        sink_ = std::make_unique<QAudioSink>(device, toneFormat());
        device_ = device;
        // Once the tone has played the stream closes, so that an idle
        // program holds no audio stream open.
        QObject::connect(sink_.get(), &QAudioSink::stateChanged, sink_.get(), [this](QAudio::State state) {
            if (state == QAudio::IdleState) sink_->stop();
        });
    }
    // Stopping and reopening the buffer restarts the tone from its first sample even while it
    // still sounds.
    sink_->stop();
    buffer_.close();
    buffer_.setData(tone_);
    buffer_.open(QIODevice::ReadOnly);
    sink_->start(&buffer_);
    if (sink_->error() == QAudio::NoError) return true;
    // A failed sink is dropped, so the next beep builds a fresh one.
    sink_.reset();
    return false;
}

}  // namespace zx

// The software synthesizer: FluidSynth with a General MIDI sound font, playing
// through PulseAudio, else ALSA. Its messages go to Qt's message system, like
// the other libraries' (see app/LibraryChatter.h), never to standard error.
#include <QtGlobal>
#include <mutex>

#include "io/midi/FluidSynthLibrary.h"
#include "io/midi/MidiOutput.h"

namespace zx {

namespace {

// FluidSynth's default gain (0.2) leaves one note at velocity 100 near -32
// dBFS, hard to hear; this one puts it near -14 dBFS and keeps a chord of a
// few notes from clipping.
constexpr double kGain = 1.6;
constexpr const char* kAudioDrivers[] = {"pulseaudio", "alsa"};
// FluidSynth's default periods of 64 frames wake its audio thread 700 times a
// second, which costs a tenth of a core while a note plays; two periods of
// 1024 frames (46 ms at 44.1 kHz) cost a thirtieth and still answer a key
// at once.
constexpr int kPeriodFrames = 1024;
constexpr int kPeriods = 2;

void fluidLine(int level, const char* message, void*)
{
    if (level <= FLUID_WARN) qWarning("FluidSynth: %s", message ? message : "");
}

void routeFluidSynthMessages(const FluidSynthLibrary& fluid)
{
    static std::once_flag once;
    std::call_once(once, [&fluid] {
        for (int level : {FLUID_PANIC, FLUID_ERR, FLUID_WARN, FLUID_INFO, FLUID_DBG})
            fluid.setLogFunction(level, fluidLine, nullptr);
    });
}

class FluidSynthOutput : public MidiOutput {
public:
    explicit FluidSynthOutput(const FluidSynthLibrary& fluid) : fluid_(fluid) {}
    ~FluidSynthOutput() override
    {
        // The driver's thread renders the synthesizer: it stops first.
        if (driver_) fluid_.deleteAudioDriver(driver_);
        if (synth_) fluid_.deleteSynth(synth_);
        if (settings_) fluid_.deleteSettings(settings_);
    }

    bool open(const char* soundFont)
    {
        settings_ = fluid_.newSettings();
        if (!settings_) return false;
        fluid_.settingsSetNum(settings_, "synth.gain", kGain);
        fluid_.settingsSetInt(settings_, "audio.period-size", kPeriodFrames);
        fluid_.settingsSetInt(settings_, "audio.periods", kPeriods);
        synth_ = fluid_.newSynth(settings_);
        if (!synth_ || !loadFont(soundFont)) return false;
        for (const char* name : kAudioDrivers) {
            fluid_.settingsSetStr(settings_, "audio.driver", name);
            if ((driver_ = fluid_.newAudioDriver(settings_, synth_))) return true;
        }
        return false;
    }

    void send(uint32_t m) override
    {
        const int channel = midi::statusOf(m) & 0x0F;
        const int data1 = midi::data1Of(m), data2 = midi::data2Of(m);
        switch (midi::statusOf(m) & 0xF0) {
        case midi::kNoteOn:
            if (data2 > 0) fluid_.synthNoteOn(synth_, channel, data1, data2);
            else fluid_.synthNoteOff(synth_, channel, data1);
            break;
        case midi::kNoteOff: fluid_.synthNoteOff(synth_, channel, data1); break;
        case midi::kControlChange: fluid_.synthCc(synth_, channel, data1, data2); break;
        case midi::kProgramChange: fluid_.synthProgramChange(synth_, channel, data1); break;
        default: break;
        }
    }

private:
    // The font named, else FluidSynth's default font (Debian's General MIDI one).
    bool loadFont(const char* soundFont)
    {
        if (soundFont && *soundFont) return fluid_.synthSfLoad(synth_, soundFont, 1) != FLUID_FAILED;
        char* fallback = nullptr;
        if (fluid_.settingsDupStr(settings_, "synth.default-soundfont", &fallback) != FLUID_OK || !fallback) return false;
        const bool loaded = *fallback && fluid_.synthSfLoad(synth_, fallback, 1) != FLUID_FAILED;
        fluid_.free(fallback);
        return loaded;
    }

    const FluidSynthLibrary& fluid_;
    fluid_settings_t* settings_ = nullptr;
    fluid_synth_t* synth_ = nullptr;
    fluid_audio_driver_t* driver_ = nullptr;
};

}  // namespace

std::unique_ptr<MidiOutput> openFluidSynthOutput(const char* soundFont)
{
    const FluidSynthLibrary* fluid = fluidSynthLibrary();
    if (!fluid) return nullptr;
    routeFluidSynthMessages(*fluid);
    auto output = std::make_unique<FluidSynthOutput>(*fluid);
    if (!output->open(soundFont)) return nullptr;
    return output;
}

}  // namespace zx

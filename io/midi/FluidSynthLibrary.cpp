/*
 * Builds the FluidSynth function table once per process. The first call to fluidSynthLibrary opens
 * libfluidsynth, looks up every function and keeps the outcome in a function-local static. Later
 * calls reuse that outcome, so a missing library is not searched for again. When something was
 * missing, every call prints the line on standard error again and returns null.
 */
#include "io/midi/FluidSynthLibrary.h"

#include "io/LibraryMessages.h"
#include "io/midi/OnDemandLibrary.h"

namespace zx {

namespace {

LoadedFunctions<FluidSynthLibrary> loadFluidSynth()
{
    LoadedFunctions<FluidSynthLibrary> loaded;
    FluidSynthLibrary& f = loaded.functions;
    // The library stays loaded after this object goes, so the found pointers stay valid for the
    // whole process.
    OnDemandLibrary library("libfluidsynth.so.3");
    library.find(f.setLogFunction, "fluid_set_log_function");
    library.find(f.newSettings, "new_fluid_settings");
    library.find(f.deleteSettings, "delete_fluid_settings");
    library.find(f.settingsSetStr, "fluid_settings_setstr");
    library.find(f.settingsSetInt, "fluid_settings_setint");
    library.find(f.settingsSetNum, "fluid_settings_setnum");
    library.find(f.settingsDupStr, "fluid_settings_dupstr");
    library.find(f.free, "fluid_free");
    library.find(f.newSynth, "new_fluid_synth");
    library.find(f.deleteSynth, "delete_fluid_synth");
    library.find(f.synthSfLoad, "fluid_synth_sfload");
    library.find(f.synthNoteOn, "fluid_synth_noteon");
    library.find(f.synthNoteOff, "fluid_synth_noteoff");
    library.find(f.synthCc, "fluid_synth_cc");
    library.find(f.synthProgramChange, "fluid_synth_program_change");
    library.find(f.newAudioDriver, "new_fluid_audio_driver");
    library.find(f.deleteAudioDriver, "delete_fluid_audio_driver");
    // Only the first missing library or function is named, and one missing function makes the
    // whole table unusable.
    loaded.missing = library.missing();
    // Its ALSA driver, tried where PulseAudio is not running, brings libasound.
    if (loaded.missing.empty()) routeAlsaMessages();
    return loaded;
}

}  // namespace

const FluidSynthLibrary* fluidSynthLibrary()
{
    // This is a static local, so it is initialised once even when first calls come from several
    // threads.
    static const LoadedFunctions<FluidSynthLibrary> loaded = loadFluidSynth();
    return loaded.usable();
}

}  // namespace zx

#pragma once
// The FluidSynth functions the synthesizer output calls, found in
// libfluidsynth when the first synthesizer opens. Its header gives the types
// and constants only: nothing links the library.
#include <fluidsynth.h>

namespace zx {

struct FluidSynthLibrary {
    decltype(&::fluid_set_log_function) setLogFunction;
    decltype(&::new_fluid_settings) newSettings;
    decltype(&::delete_fluid_settings) deleteSettings;
    decltype(&::fluid_settings_setstr) settingsSetStr;
    decltype(&::fluid_settings_setint) settingsSetInt;
    decltype(&::fluid_settings_setnum) settingsSetNum;
    decltype(&::fluid_settings_dupstr) settingsDupStr;
    decltype(&::fluid_free) free;
    decltype(&::new_fluid_synth) newSynth;
    decltype(&::delete_fluid_synth) deleteSynth;
    decltype(&::fluid_synth_sfload) synthSfLoad;
    decltype(&::fluid_synth_noteon) synthNoteOn;
    decltype(&::fluid_synth_noteoff) synthNoteOff;
    decltype(&::fluid_synth_cc) synthCc;
    decltype(&::fluid_synth_program_change) synthProgramChange;
    decltype(&::new_fluid_audio_driver) newAudioDriver;
    decltype(&::delete_fluid_audio_driver) deleteAudioDriver;
};

// The library's functions, loaded at the first call; null when the library or
// one of them is missing, after a line on standard error that names it.
const FluidSynthLibrary* fluidSynthLibrary();

}  // namespace zx

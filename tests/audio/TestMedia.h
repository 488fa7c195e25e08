#pragma once
// Media files made by the tests themselves: a WAV tone, a standard MIDI file
// with one note, a tiny uncompressed AVI clip.
#include <cmath>
#include <cstdint>
#include <string>

namespace zx::test {

inline void put16(std::string& out, uint32_t v) { out.push_back(char(v & 0xFF)), out.push_back(char(v >> 8 & 0xFF)); }
inline void put32(std::string& out, uint32_t v) { put16(out, v & 0xFFFF), put16(out, v >> 16); }

// `seconds` of a 440 Hz tone at half scale, mono 16-bit.
inline std::string toneWav(double seconds = 0.5)
{
    constexpr uint32_t rate = 22050;
    const int samples = int(rate * seconds);
    std::string data;
    for (int i = 0; i < samples; ++i) put16(data, uint16_t(int16_t(std::lround(16000 * std::sin(2 * M_PI * 440 * i / rate)))));
    std::string wav = "RIFF";
    put32(wav, uint32_t(36 + data.size()));
    wav += "WAVEfmt ";
    put32(wav, 16), put16(wav, 1), put16(wav, 1), put32(wav, rate), put32(wav, rate * 2), put16(wav, 2), put16(wav, 16);
    wav += "data";
    put32(wav, uint32_t(data.size()));
    return wav + data;
}

// A standard MIDI file: middle C at velocity 100 for one second (120 beats a
// minute, 96 ticks a beat).
inline std::string noteMidi()
{
    const std::string track("\x00\x90\x3C\x64" "\x81\x40\x80\x3C\x40" "\x00\xFF\x2F\x00", 13);
    std::string smf("MThd\x00\x00\x00\x06\x00\x00\x00\x01\x00\x60" "MTrk\x00\x00\x00", 21);
    smf.push_back(char(track.size()));  // the track's length, big-endian
    return smf + track;
}

// A RIFF chunk: its identifier, length and body, padded to an even length.
inline std::string chunk(const char* id, const std::string& body)
{
    std::string c(id, 4);
    put32(c, uint32_t(body.size()));
    return c + body + (body.size() % 2 ? std::string(1, '\0') : std::string());
}
inline std::string list(const char* type, const std::string& body) { return chunk("LIST", std::string(type, 4) + body); }

// `frames` frames of 16 x 16 pixels, 24-bit, at 10 frames a second, each a
// shade of grey lighter than the one before.
inline std::string tinyAvi(int frames)
{
    constexpr uint32_t side = 16, fps = 10, frameBytes = side * side * 3;
    std::string avih;
    for (uint32_t v : {1000000 / fps, frameBytes * fps, 0u, 0x10u, uint32_t(frames), 0u, 1u, frameBytes, side, side,
                       0u, 0u, 0u, 0u})
        put32(avih, v);
    std::string strh = "vidsDIB ";
    for (uint32_t v : {0u, 0u, 0u, 1u, fps, 0u, uint32_t(frames), frameBytes, 0xFFFFFFFFu, 0u}) put32(strh, v);
    put16(strh, 0), put16(strh, 0), put16(strh, side), put16(strh, side);
    std::string strf;
    put32(strf, 40), put32(strf, side), put32(strf, side), put16(strf, 1), put16(strf, 24);
    for (uint32_t v : {0u, frameBytes, 0u, 0u, 0u, 0u}) put32(strf, v);
    const std::string hdrl = list("hdrl", chunk("avih", avih) + list("strl", chunk("strh", strh) + chunk("strf", strf)));
    std::string movi, index;
    for (int f = 0; f < frames; ++f) {
        put32(index, 0x62643030);  // "00db"
        put32(index, 0x10);        // a key frame
        put32(index, uint32_t(4 + movi.size()));
        put32(index, frameBytes);
        movi += chunk("00db", std::string(frameBytes, char(40 + 40 * f)));
    }
    return chunk("RIFF", "AVI " + hdrl + list("movi", movi) + chunk("idx1", index));
}

}  // namespace zx::test

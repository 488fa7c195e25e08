// The messages the MIDI statements send, through an output that records
// them: their bytes and order, the checks that refuse a statement before
// anything is sent, and what happens to the output between runs and when a
// handler switches MIDI off in the middle of a note.
#include <gtest/gtest.h>

#include <chrono>

#include "io/midi/Midi.h"
#include "io/midi/RecordingMidiOutput.h"
#include "tests/host/RecordingFrontend.h"

namespace zx {
namespace {

using std::chrono::milliseconds;

// Builds a runtime with every module plus a MIDI module. The MIDI output comes from `opener` if
// one is given, or else from a recording opener that appends each message to `log`. `standAlone`
// is set on each run.
struct MidiRun {
    test::RecordingFrontend frontend;
    Runtime runtime{frontend};
    std::shared_ptr<MidiLog> log = std::make_shared<MidiLog>();

    // An empty opener falls back to `recordingMidiOpener(log)`. A test that passes its own opener
    // has to keep its own log, because `sent()` then reads an empty `log`.
    explicit MidiRun(MidiOpener opener = {})
    {
        installModules(runtime, nullptr);
        runtime.install(makeMidiModule(opener ? std::move(opener) : recordingMidiOpener(log)));
        runtime.standAlone = true;
    }
    void run(const std::string& source)
    {
        runtime.loadSource(source);
        runtime.runProgram();
    }
    // Keeps only the message words, dropping the times at which they were sent.
    std::vector<uint32_t> sent() const
    {
        std::vector<uint32_t> messages;
        for (const MidiLogEntry& e : log->sent) messages.push_back(e.message);
        return messages;
    }
    // Joins every reported error with a trailing newline, so a clean run gives "" and one error
    // gives its text plus "\n".
    std::string errors() const
    {
        std::string all;
        for (const std::string& e : frontend.errors) all += e + "\n";
        return all;
    }
};

TEST(MidiMessages, StatementsSendTheirMessagesOrNothingWhenRefused)
{
    struct Case {
        const char* name;
        std::string program;
        std::vector<uint32_t> sent;
        std::string errors;
    };
    // Each message word packs the MIDI status in the low byte, then the note or data byte, then
    // the velocity. For example, 0x403C90 is note on (0x90) for note 0x3C = 60 at velocity 0x40 =
    // 64, which is the value MIDI_VOLUME set. 0x7BB0 is controller 0x7B on 0xB0, sent by MIDI_OFF.
    // A refused statement sends nothing, so every case after a refusal lists only what went before
    // it.
    const Case cases[] = {
        {"a note, then all notes off", "MIDI_ON\nMIDI_PLAY 60,10\nMIDI_OFF", {0x643C90, 0x643C80, 0x7BB0}, ""},
        {"volume sets the velocity of the notes after it", "MIDI_ON\nMIDI_VOLUME 64\nMIDI_PLAY 60,10\nMIDI_OFF",
         {0x403C90, 0x403C80, 0x7BB0}, ""},
        {"volume bounds are accepted", "MIDI_ON\nMIDI_VOLUME 1\nMIDI_PLAY 21,11\nMIDI_VOLUME 127\nMIDI_PLAY 21,11",
         {0x011590, 0x011580, 0x7F1590, 0x7F1580}, ""},
        {"program change sends data byte i", "MIDI_ON\nMIDI_INSTRUMENT 1\nMIDI_INSTRUMENT 127", {0x01C0, 0x7FC0}, ""},
        {"107.6 plays note 108", "MIDI_ON\nMIDI_PLAY 107.6,10", {0x646C90, 0x646C80}, ""},
        {"20.5 is below the lowest note", "MIDI_ON\nMIDI_PLAY 20.5,10", {}, "(134) MIDI Note Out of Range. Line : 2\n"},
        {"108.4 is above the highest note", "MIDI_ON\nMIDI_PLAY 108.4,10", {}, "(134) MIDI Note Out of Range. Line : 2\n"},
        {"note type 11.6", "MIDI_ON\nMIDI_PLAY 60,11.6", {}, "(135) MIDI Note Type Out of Range. Line : 2\n"},
        {"note type -1", "MIDI_ON\nMIDI_PLAY 60,-1", {}, "(135) MIDI Note Type Out of Range. Line : 2\n"},
        {"the note is checked before its type", "MIDI_ON\nMIDI_PLAY 200,99", {},
         "(134) MIDI Note Out of Range. Line : 2\n"},
        {"huge numbers", "MIDI_ON\nMIDI_PLAY -POWER(10,300),10", {}, "(134) MIDI Note Out of Range. Line : 2\n"},
        {"a huge note type", "MIDI_ON\nMIDI_PLAY 60,POWER(10,300)", {}, "(135) MIDI Note Type Out of Range. Line : 2\n"},
        {"a huge volume", "MIDI_ON\nMIDI_VOLUME POWER(10,20)", {}, "(130) Value Must Be Between 1 and 127. Line : 2\n"},
        {"volume 0", "MIDI_ON\nMIDI_VOLUME 0", {}, "(130) Value Must Be Between 1 and 127. Line : 2\n"},
        {"volume 128", "MIDI_ON\nMIDI_VOLUME 128", {}, "(130) Value Must Be Between 1 and 127. Line : 2\n"},
        {"instrument 0", "MIDI_ON\nMIDI_INSTRUMENT 0", {}, "(130) Value Must Be Between 1 and 127. Line : 2\n"},
        {"a note that is no number", "MIDI_ON\nMIDI_PLAY \"A\",4", {},
         "(29) Not Correct Arithmetic Expression : . Line : 2\n"},
        {"MIDI_ON twice", "MIDI_ON\nMIDI_ON", {}, "(132) MIDI Output is Already ON. Line : 2\n"},
        {"MIDI_OFF while off", "MIDI_OFF", {}, "(131) MIDI Output is Not ON. Line : 1\n"},
        {"off is checked before the arguments", "MIDI_PLAY 200,99", {}, "(131) MIDI Output is Not ON. Line : 1\n"},
        {"MIDI_VOLUME while off", "MIDI_ON\nMIDI_OFF\nMIDI_VOLUME 64", {0x7BB0},
         "(131) MIDI Output is Not ON. Line : 3\n"},
        {"MIDI_INSTRUMENT while off", "MIDI_INSTRUMENT 5", {}, "(131) MIDI Output is Not ON. Line : 1\n"},
    };
    for (const Case& c : cases) {
        // A fresh runtime and log for each case, so no output or volume carries over between
        // cases.
        MidiRun r;
        r.run(c.program);
        EXPECT_EQ(r.sent(), c.sent) << c.name;
        EXPECT_EQ(r.errors(), c.errors) << c.name;
    }
}

TEST(MidiMessages, TheNoteSoundsForItsDurationAtLeast)
{
    MidiRun r;
    r.run("MIDI_ON\nMIDI_PLAY 60,4\nMIDI_OFF");
    ASSERT_EQ(r.sent(), (std::vector<uint32_t>{0x643C90, 0x643C80, 0x7BB0}));
    // With note type 4, the test requires at least 1000 ms between the note on and its note off.
    EXPECT_GE(r.log->sent[1].at - r.log->sent[0].at, milliseconds(1000));
}

TEST(MidiMessages, AFailedMidiOnLeavesMidiOffAndMayBeTriedAgain)
{
    auto log = std::make_shared<MidiLog>();
    int attempts = 0;
    // The first MIDI_ON gets no output and fails. Its error is trapped to A, and the MIDI_PLAY
    // after A fails because MIDI is still off, which is trapped to B. The second MIDI_ON then
    // opens a recording output, so the note's on and off are the only two messages and no error
    // reaches the front end.
    MidiRun r([&]() -> std::unique_ptr<MidiOutput> {
        if (++attempts == 1) return nullptr;
        return std::make_unique<RecordingMidiOutput>(log);
    });
    r.run("LABEL A, B\nON_ERROR_GOTO A\nMIDI_ON\nA:\nON_ERROR_GOTO B\nMIDI_PLAY 60,10\nB:\nMIDI_ON\nMIDI_PLAY 60,10");
    EXPECT_EQ(r.errors(), "");
    EXPECT_EQ(attempts, 2);
    EXPECT_EQ(log->sent.size(), 2u);
}

TEST(MidiMessages, TheNextRunClosesTheOutputThePreviousOneLeftOpen)
{
    MidiRun r;
    r.run("MIDI_ON\nMIDI_INSTRUMENT 3");
    r.run("MIDI_ON\nMIDI_PLAY 60,10");
    EXPECT_EQ(r.errors(), "");
    // The second run's first message is 0x7BB0, the all-notes-off sent when the output left open
    // by the first run is closed. Only then come the second run's own note on and note off.
    EXPECT_EQ(r.sent(), (std::vector<uint32_t>{0x03C0, 0x7BB0, 0x643C90, 0x643C80}));
    EXPECT_EQ(r.log->opened, 2);
    // The second run's output is still open when the test ends, so only one close is counted
    // against two opens.
    EXPECT_EQ(r.log->closed, 1);
}

// A front end whose first wait for messages brings a notification whose
// handler starts at program line `handlerLine`.
class NotifyingFrontend : public test::RecordingFrontend {
public:
    int handlerLine = -1;
    // Queues the handler only on the first call. `std::exchange` puts -1 back in `handlerLine`, so
    // later waits return at once.
    void waitForMessages(int) override
    {
        if (handlerLine < 0) return;
        scheduler_->queueHandler(std::exchange(handlerLine, -1));
    }
};

TEST(MidiMessages, AHandlerSwitchingMidiOffDuringANoteLeavesNothingForTheClosedOutput)
{
    NotifyingFrontend frontend;
    Runtime runtime{frontend};
    auto log = std::make_shared<MidiLog>();
    installModules(runtime, nullptr);
    runtime.install(makeMidiModule(recordingMidiOpener(log)));
    runtime.standAlone = true;
    frontend.handlerLine = 4;  // H:
    // MIDI_PLAY 60,0 waits for its note, and during that wait the front end queues H. Then
    // MIDI_OFF runs inside the handler, RETURN comes back, and END stops the program.
    runtime.loadSource("LABEL H\nMIDI_ON\nMIDI_PLAY 60,0\nEND\nH:\nMIDI_OFF\nRETURN");
    const auto start = std::chrono::steady_clock::now();
    runtime.runProgram();
    EXPECT_TRUE(frontend.errors.empty());
    ASSERT_EQ(log->sent.size(), 2u);
    EXPECT_EQ(log->sent[0].message, 0x643C90u);
    // There are only two messages: no note off follows the all-notes-off, because the note's
    // output is closed before its time is up.
    EXPECT_EQ(log->sent[1].message, midi::kAllNotesOff);
    EXPECT_EQ(log->closed, 1);
    // The run ended with the handler instead of waiting out the whole note.
    EXPECT_LT(std::chrono::steady_clock::now() - start, milliseconds(3000));
}

}  // namespace
}  // namespace zx

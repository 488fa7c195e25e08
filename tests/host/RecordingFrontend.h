#pragma once
// A front end for running programs inside a test: records what is printed,
// shown and asked, and feeds typed lines from a list.
#include <deque>
#include <string>
#include <vector>

#include "app/ModuleList.h"
#include "host/Frontend.h"
#include "host/Runtime.h"

namespace zx::test {

class RecordingFrontend : public Frontend {
public:
    std::string printed;               // printed text, lines ended by "\n"
    std::vector<std::string> errors;   // error boxes
    std::vector<std::string> questions;
    std::vector<std::string> messages;
    std::deque<std::string> typedLines;
    bool answerYes = true;
    int pumps = 0;

    void showErrorBox(const std::string& text) override { errors.push_back(text); }
    bool askYesNo(const std::string& text) override { questions.push_back(text); return answerYes; }
    void letMessagesThrough() override { ++pumps; }
    void imprime(const std::string& text, bool stayOnLine) override
    {
        printed += text;
        if (!stayOnLine) printed += "\n";
    }
    bool readTypedLine(std::string& out, bool echo) override
    {
        if (typedLines.empty()) return false;
        out = typedLines.front();
        typedLines.pop_front();
        if (echo) printed += out;
        printed += "\n";
        return true;
    }
    void messageBox(const std::string& text) override { messages.push_back(text); }
    int messageDialog(DialogKind, bool yesNo, const std::string& text) override
    {
        messages.push_back(text);
        return answerYes ? 1 : (yesNo ? 2 : 0);
    }
    bool inputDialog(const std::string&, const std::string& prompt, const std::string&, std::string& out) override
    {
        messages.push_back(prompt);
        if (typedLines.empty()) return false;
        out = typedLines.front();
        typedLines.pop_front();
        return true;
    }
    void terminate(int) override { terminated = true; }
    bool terminated = false;
};

// Runs `source` as a stand-alone program and returns the runtime for inspection.
struct ProgramRun {
    RecordingFrontend frontend;
    Runtime runtime{frontend};

    explicit ProgramRun(const std::string& source, std::vector<std::string> typed = {})
    {
        installModules(runtime, nullptr);
        frontend.typedLines.assign(typed.begin(), typed.end());
        runtime.standAlone = true;
        runtime.loadSource(source);
        runtime.runProgram();
    }
    std::string firstError() const { return frontend.errors.empty() ? std::string() : frontend.errors.front(); }
};

}  // namespace zx::test

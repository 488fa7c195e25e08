#pragma once
// Fuzzes the editor link: each seed starts the runtime waiting for its
// editor and sends it malformed, huge, truncated, split and interleaved
// frames from several connections, with programs among them. Afterwards an
// editor that connects anew must still get its program run and answered, and
// the runtime must end when told, without crash, sanitizer report or chatter.
#include <QString>
#include <cstdint>

#include "Outcome.h"

namespace zx::fuzz {

class LinkFuzzer {
public:
    explicit LinkFuzzer(QString binary) : binary_(std::move(binary)) {}
    Outcome run(uint64_t seed, int timeoutMs);
    // What seed `seed` sends, one line per step, for a finding's notes.
    static QString describe(uint64_t seed);

private:
    QString binary_;
};

}  // namespace zx::fuzz

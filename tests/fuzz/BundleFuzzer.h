#pragma once
// Fuzzes the tail of a stand-alone executable: the resource block and the
// appended program behind the runtime. Each seed damages one bundle (markers,
// lengths, sizes and index fields set to boundary values, bytes flipped,
// tails cut short or grown) and runs it; the runtime must run the program,
// run without it, or refuse it, but never crash, hang or chatter.
#include <QString>
#include <QTemporaryDir>
#include <cstdint>
#include <string>
#include <vector>

#include "Outcome.h"

namespace zx::fuzz {

class BundleFuzzer {
public:
    // Bundles a small program with two resources with `binary`. False with a
    // reason when that fails.
    bool prepare(const QString& binary, QString& error);
    // Runs the bundle as damaged by `seed`.
    Outcome run(uint64_t seed, int timeoutMs);
    // The damaged tail of `seed`: what follows the runtime's own bytes.
    std::string damagedTail(uint64_t seed) const;

private:
    struct Field {
        size_t at;  // offset in the tail
        int width;  // bytes, little-endian
    };
    QTemporaryDir dir_;
    qint64 runtimeSize_ = 0;
    std::string tail_;  // resource block and appended program, undamaged
    std::vector<Field> fields_;  // every length, size and offset in the tail
};

}  // namespace zx::fuzz

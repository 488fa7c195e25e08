#pragma once
// Random but plausible ZOLTRAVEX programs for fuzzing the runtime: statements
// drawn from the keyword definition with arguments made of nested
// expressions, function calls, hostile numbers and texts; blocks, labels and
// error traps that let a program go on after each failing statement.
#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace zx::fuzz {

class ProgramGenerator {
public:
    explicit ProgramGenerator(uint64_t seed) : random_(seed) {}

    // A program of about `statements` statements.
    std::string program(int statements);

    // The sweep: every statement the fuzzer may run, against each object kind
    // and with hostile arguments, and every function with hostile arguments.
    // Each program is one group; every statement resumes after its error.
    static std::vector<std::string> sweep();

private:
    int pick(int n) { return static_cast<int>(random_() % static_cast<uint64_t>(n)); }
    bool chance(int percent) { return pick(100) < percent; }
    std::string number(int depth);
    std::string text(int depth);
    std::string condition(int depth);
    std::string statement(int depth);
    std::string argument(bool nameSafe);

    std::mt19937_64 random_;
    int labels_ = 0;
};

// Whether the fuzzer may run this statement keyword or function: nothing that
// reaches outside the scratch directory, waits long, or starts programs.
bool mayFuzzKeyword(const char* keyword);
bool mayFuzzFunction(const std::string& name);

// Wraps statements so that each one resumes after its own error.
std::string resumable(const std::vector<std::string>& statements);

}  // namespace zx::fuzz

#pragma once
// A small EvalHost for the values tests: a message language and system
// variable values set by the test.
#include <map>
#include <string>
#include <vector>

#include "values/EvalHost.h"
#include "values/Evaluator.h"
#include "values/VariableStore.h"

namespace zx::test {

class TestHost : public EvalHost {
public:
    int language = 1;
    std::map<SystemVariable, double> numbers;
    std::map<SystemVariable, std::string> strings;

    int messageLanguage() const override { return language; }
    bool systemNumber(SystemVariable v, double& out) override
    {
        auto it = numbers.find(v);
        if (it == numbers.end()) return false;
        out = it->second;
        return true;
    }
    bool systemString(SystemVariable v, std::string& out) override
    {
        auto it = strings.find(v);
        if (it == strings.end()) return false;
        out = it->second;
        return true;
    }
};

// A store and an evaluator wired to a TestHost, with helpers that run one
// statement-like action and report its outcome.
struct Runtime {
    TestHost host;
    VariableStore store;
    Evaluator evaluator{store, host};

    void dim(std::string_view list);  // fails the test on an error
    double number(std::string_view expression);
    std::string text(std::string_view expression);
};

// An expression that must fail, with its detail in English and in French.
struct DetailCase {
    const char* text;
    const char* english;
    const char* french;
};

// Evaluates every case in both languages and checks the failure and its detail.
void expectFailureDetails(Runtime& rt, const std::vector<DetailCase>& cases);

}  // namespace zx::test

#pragma once
// The label table: names declared by LABEL with the index of their line.
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace zx {

class LabelTable {
public:
    void clear() { lines_.clear(); }
    // Is_Label: whether the name is declared, and its line.
    bool Is_Label(std::string_view name, int& line) const;
    bool Controle_Label(std::string_view name) const { int l; return Is_Label(name, l); }
    void Insere_Label(std::string_view name, int line) { lines_.emplace(std::string(name), line); }
    size_t size() const { return lines_.size(); }

private:
    std::unordered_map<std::string, int> lines_;
};

// Every character but the last is a letter, a digit or '_'.
bool Syntaxe_Label(std::string_view name);
// Index of the first program line whose upper-cased text is NAME followed by ':', or -1.
int Cherche_Label_Dans_Source(const std::vector<std::string>& programLines, std::string_view name);

}  // namespace zx

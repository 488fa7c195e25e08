#include "io/TextLines.h"

namespace zx {

void readRestOfLine(std::FILE* file, std::string& out)
{
    out.clear();
    int c;
    while ((c = getc_unlocked(file)) != EOF) {
        if (c == '\r' || c == '\n') {
            std::ungetc(c, file);
            return;
        }
        out.push_back(static_cast<char>(c));
    }
}

void skipLineEnd(std::FILE* file)
{
    const int c = getc_unlocked(file);
    if (c == '\r') {
        const int d = getc_unlocked(file);
        if (d != '\n' && d != EOF) std::ungetc(d, file);
    } else if (c != '\n' && c != EOF) {
        std::ungetc(c, file);
    }
}

void readBytes(std::FILE* file, size_t count, std::string& out)
{
    out.resize(count);
    const size_t got = std::fread(out.data(), 1, count, file);
    out.resize(got);
}

bool atEnd(std::FILE* file)
{
    const int c = getc_unlocked(file);
    if (c == EOF) return true;
    std::ungetc(c, file);
    return false;
}

}  // namespace zx

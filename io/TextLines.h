#pragma once
// Line-oriented reading of text files: a line ends at CR LF, LF or CR.
#include <cstdio>
#include <string>

namespace zx {

// Reads the rest of the current line into `out`, leaving its line end unread.
// False (with `out` empty) when the line is longer than a text may be.
bool readRestOfLine(std::FILE* file, std::string& out);
// Consumes the line end at the current position, if there is one.
void skipLineEnd(std::FILE* file);
// Reads up to `count` bytes, line ends included; fewer at the end of the
// file. Memory grows with what is read, not with `count`.
void readBytes(std::FILE* file, size_t count, std::string& out);
// True when nothing is left to read.
bool atEnd(std::FILE* file);

}  // namespace zx

/*
 * Reads a file whole into a string through open, fstat and read. Empty names and names with a NUL
 * byte, directories, read errors and contents longer than kMaxTextLength each give false with
 * errno set. `bytes` is written only on success, so a caller's buffer keeps its old contents after
 * any failure.
 */
#include "host/ReadFile.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "values/TextLimits.h"

namespace zx {

bool readWholeFile(const std::string& path, std::string& bytes)
{
    if (!isUsableFileName(path)) {
        errno = ENOENT;
        return false;
    }
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || S_ISDIR(st.st_mode)) {
        ::close(fd);
        errno = EISDIR;
        return false;
    }
    std::string data;
    // Only a regular file's size is used to reserve, capped at one byte past the limit; other
    // kinds of file are read without a size hint.
    if (S_ISREG(st.st_mode)) data.reserve(std::min(static_cast<size_t>(st.st_size), kMaxTextLength + 1));
    char buffer[65536];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n > 0) {
            data.append(buffer, static_cast<size_t>(n));
            // The size is checked after each append, so an endless device is read at most one
            // buffer past the limit before it is refused.
            if (data.size() > kMaxTextLength) {  // a device without end, or a file too big to be a text
                ::close(fd);
                errno = EFBIG;
                return false;
            }
        } else if (n == 0) {
            break;
        } else if (errno != EINTR) {
            // errno is saved because close may overwrite it before the caller sees it.
            const int error = errno;
            ::close(fd);
            errno = error;
            return false;
        }
    }
    ::close(fd);
    bytes = std::move(data);
    return true;
}

}  // namespace zx

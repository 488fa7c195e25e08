/*
 * Answers existence and current-directory questions with stat, lstat and getcwd, refusing any name
 * isUsableFileName rejects.
 */
#include "io/FileSystemQueries.h"

#include <climits>
#include <sys/stat.h>
#include <unistd.h>

#include "host/ReadFile.h"

namespace zx {

namespace {

// stat follows symbolic links, so a link counts as what it points to.
bool statOf(const std::string& name, struct stat& st)
{
    return isUsableFileName(name) && ::stat(name.c_str(), &st) == 0;
}

}  // namespace

bool pathExists(const std::string& name)
{
    struct stat st {};
    // A dangling symbolic link is still a name that is taken.
    return statOf(name, st) || (isUsableFileName(name) && ::lstat(name.c_str(), &st) == 0);
}

bool fileExists(const std::string& name)
{
    struct stat st {};
    return statOf(name, st) && !S_ISDIR(st.st_mode);
}

bool directoryExists(const std::string& name)
{
    struct stat st {};
    return statOf(name, st) && S_ISDIR(st.st_mode);
}

std::string currentDirectory()
{
    std::string buffer(PATH_MAX, '\0');
    // getcwd fails when the path needs more than PATH_MAX bytes or the directory is gone; on
    // success the buffer is cut at its terminating null.
    if (!::getcwd(buffer.data(), buffer.size())) return {};
    buffer.resize(std::char_traits<char>::length(buffer.c_str()));
    return buffer;
}

}  // namespace zx

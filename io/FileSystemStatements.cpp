// Statements on names in the file system: rename, delete, directories, and
// the end of a directory listing.
#include <cstdio>
#include <sys/stat.h>
#include <unistd.h>

#include "host/ReadFile.h"
#include "io/FileStatementSupport.h"
#include "io/FileStatements.h"
#include "io/FileTables.h"
#include "io/FileSystemQueries.h"

namespace zx {

namespace {

void fileRename(Runtime& rt, LineInfo& line)
{
    std::string from, to;
    if (!textArg(rt, line, 0, from) || !textArg(rt, line, 1, to)) return;
    // The target is checked first, so an existing target reports "already exists" even when the
    // source is missing; std::rename would otherwise replace an existing target on POSIX.
    if (pathExists(to)) {
        rt.reportError(errors::FileAlreadyExists);
        return;
    }
    if (!pathExists(from)) {
        rt.reportError(errors::FileDoesNotExist);
        return;
    }
    if (!isUsableFileName(to) || std::rename(from.c_str(), to.c_str()) != 0) rt.reportError(errors::CannotSaveFile);
}

void fileDelete(Runtime& rt, LineInfo& line)
{
    std::string name;
    if (!textArg(rt, line, 0, name)) return;
    // fileExists excludes directories, so a directory name reports that the file does not exist.
    if (!fileExists(name)) {
        rt.reportError(errors::FileDoesNotExist);
        return;
    }
    if (::unlink(name.c_str()) != 0) rt.reportError(errors::CannotSaveFile);
}

void dirMake(Runtime& rt, LineInfo& line)
{
    std::string name;
    if (!textArg(rt, line, 0, name)) return;
    // The 0777 permissions are narrowed by the process umask.
    if (!isUsableFileName(name) || ::mkdir(name.c_str(), 0777) != 0) rt.reportError(errors::CannotCreateDirectory);
}

void dirChange(Runtime& rt, LineInfo& line)
{
    std::string name;
    if (!textArg(rt, line, 0, name)) return;
    // Every chdir failure, whatever its cause, is reported as a missing file.
    if (!isUsableFileName(name) || ::chdir(name.c_str()) != 0) rt.reportError(errors::FileDoesNotExist);
}

void dirRemove(Runtime& rt, LineInfo& line)
{
    std::string name;
    if (!textArg(rt, line, 0, name)) return;
    // rmdir also fails on a directory that is not empty, which gives the same error.
    if (!directoryExists(name) || ::rmdir(name.c_str()) != 0) rt.reportError(errors::CannotRemoveDirectory);
}

void fileFindClose(Runtime& rt, LineInfo&) { rt.extension<FileTables>().listing.close(); }

}  // namespace

void registerFileSystemStatements(StatementTable& t)
{
    t.add(Stmt::K_FILE_RENAME, fileRename);
    t.add(Stmt::K_FILE_DELETE, fileDelete);
    t.add(Stmt::K_DIR_MAKE, dirMake);
    t.add(Stmt::K_DIR_CHANGE, dirChange);
    t.add(Stmt::K_DIR_REMOVE, dirRemove);
    // K_RMDIR is a second keyword for the same handler as K_DIR_REMOVE.
    t.add(Stmt::K_RMDIR, dirRemove);
    t.add(Stmt::K_FILE_FIND_CLOSE, fileFindClose);
}

}  // namespace zx

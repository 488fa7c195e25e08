#pragma once
// SIGINT, SIGTERM and SIGHUP end the process without losing written data:
// the streams a program writes through are listed here, and a watcher thread
// flushes them, and standard output, before the process ends as the signal asks.
#include <cstdio>

namespace zx {

// Lists a stream opened for writing.
void listWrittenStream(std::FILE* file);
// Takes a stream off the list (when it is listed) and closes it; fclose's result.
int closeStream(std::FILE* file);
// Flushes every listed stream, then standard output and standard error. A
// stream that another thread keeps busy for more than a second is passed over.
void flushWrittenStreams();
// Installs the signal handlers and starts the watcher thread (once).
void installStopSignalHandlers();

}  // namespace zx

/* A port library for the tests of PARALLEL_ON, PARALLEL_OUT and
 * PARALLEL_INP: no port is touched. Each port remembers the last value
 * written to it, and a read gives that value (a port never written gives its
 * address's low byte). When FAKE_PORT_LOG names a file, loading, unloading and
 * every write and read are appended to it as lines ("load", "out 888 255",
 * "inp 888", "unload").
 *
 * Built three times: as is; with FAKE_PORT_NO_INP32 (no Inp32 export); with
 * FAKE_PORT_NOT_READY (IsInpOutDriverOpen says 0). */
#include <stdio.h>
#include <stdlib.h>

static short ports[0x10000];
static unsigned char written[0x10000];
static FILE* logFile;

static void note(const char* what, int port, int value)
{
    if (!logFile) return;
    if (port < 0) fprintf(logFile, "%s\n", what);
    else if (value < 0) fprintf(logFile, "%s %d\n", what, port);
    else fprintf(logFile, "%s %d %d\n", what, port, value);
    fflush(logFile);
}

__attribute__((constructor)) static void loaded(void)
{
    const char* name = getenv("FAKE_PORT_LOG");
    if (name && *name) logFile = fopen(name, "a");
    note("load", -1, -1);
}

__attribute__((destructor)) static void unloaded(void)
{
    note("unload", -1, -1);
    if (logFile) fclose(logFile);
    logFile = NULL;
}

int IsInpOutDriverOpen(void)
{
#ifdef FAKE_PORT_NOT_READY
    return 0;
#else
    return 1;
#endif
}

void Out32(short port, short value)
{
    const unsigned short p = (unsigned short)port;
    ports[p] = value;
    written[p] = 1;
    note("out", p, value);
}

#ifndef FAKE_PORT_NO_INP32
short Inp32(short port)
{
    const unsigned short p = (unsigned short)port;
    note("inp", p, -1);
    return written[p] ? ports[p] : (short)(p & 0xFF);
}
#endif

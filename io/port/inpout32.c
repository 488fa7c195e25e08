/* libinpout32.so: the port library the runtime ships for x86 Linux. Out32
 * writes a byte to an I/O port, Inp32 reads one, IsInpOutDriverOpen says
 * whether the calling thread may use ports at all.
 *
 * Port permissions (ioperm) belong to a thread: each thread asks for a port
 * the first time it uses it and remembers the answer. A port it may not use
 * is never touched (inb and outb would kill the process): Out32 does nothing
 * and Inp32 gives 0. */
#include <stdint.h>
#include <sys/io.h>

#define EXPORT __attribute__((visibility("default")))

/* The first printer port: its data, status and control registers. */
enum { kPrinterPort = 0x378, kPrinterPortWidth = 3 };
enum { kPorts = 0x10000 };

static _Thread_local uint8_t asked[kPorts / 8];
static _Thread_local uint8_t granted[kPorts / 8];

static int bit(const uint8_t* set, unsigned port) { return (set[port >> 3] >> (port & 7)) & 1; }
static void setBit(uint8_t* set, unsigned port) { set[port >> 3] |= (uint8_t)(1u << (port & 7)); }

static int mayUse(unsigned port)
{
    if (!bit(asked, port)) {
        setBit(asked, port);
        if (ioperm(port, 1, 1) == 0) setBit(granted, port);
    }
    return bit(granted, port);
}

EXPORT int IsInpOutDriverOpen(void)
{
    for (unsigned p = kPrinterPort; p < kPrinterPort + kPrinterPortWidth; ++p)
        if (!mayUse(p)) return 0;
    return 1;
}

EXPORT void Out32(short port, short value)
{
    const unsigned p = (unsigned short)port;
    if (mayUse(p)) outb((unsigned char)value, p);
}

EXPORT short Inp32(short port)
{
    const unsigned p = (unsigned short)port;
    return mayUse(p) ? (short)inb(p) : 0;
}

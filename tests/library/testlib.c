/* A shared library for the tests of DLL_ON and DLL_CALL0..DLL_CALL6. Every
 * argument arrives as a pointer-sized integer; each function's result tells
 * which arguments arrived in which order. */
#include <ctype.h>
#include <string.h>

/* The arguments as decimal digits, first argument first: d3(1,2,3) = 123. */
long d0(void) { return 7; }
long d1(long a) { return a; }
long d2(long a, long b) { return a * 10 + b; }
long d3(long a, long b, long c) { return (a * 10 + b) * 10 + c; }
long d4(long a, long b, long c, long d) { return d3(a, b, c) * 10 + d; }
long d5(long a, long b, long c, long d, long e) { return d4(a, b, c, d) * 10 + e; }
long d6(long a, long b, long c, long d, long e, long f) { return d5(a, b, c, d, e) * 10 + f; }

/* a - b: negative results, and arguments beyond 32 bits kept whole. */
long difference(long a, long b) { return a - b; }
long high_word(long a) { return a >> 32; }

/* Results wider than 32 bits: only the low 32 bits count, read as signed. */
long long wide_five(void) { return 0x100000005LL; }
long long wide_minus_two(void) { return 0x7FFFFFFFFFFFFFFELL; }
unsigned int all_ones(void) { return 0xFFFFFFFFu; }

/* Writes through the addresses that ADR gives. */
int set_int(int* p, long v) { *p = (int)v; return 0; }
int set_real(double* p, long v) { *p = (double)v + 0.25; return 0; }
int upper(char* s)
{
    for (char* c = s; *c; ++c) *c = (char)toupper((unsigned char)*c);
    return (int)strlen(s);
}

/* A 3D engine library that cannot be loaded: it needs a function that no
 * library defines, so that loading it with every symbol resolved fails. */
extern int zx_function_no_library_defines(void);

int zoltravexEngine3D(void)
{
    return zx_function_no_library_defines();
}

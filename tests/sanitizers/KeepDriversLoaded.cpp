// Linked into every program of an address-sanitizer build. A graphics driver keeps a few allocations in its globals;
// were it unloaded before the program ends, they would be reported as leaks, and by no module that could be named.
extern "C" int dlclose(void*) {
    return 0;
}

// Linked into every program of an address-sanitizer build, so that only our own leaks are reported.

extern "C" {

// A graphics driver keeps a few allocations in its globals, which would look lost once it had been unloaded.
int dlclose(void*) {
    return 0;
}

// D-Bus loses a buffer when SDL looks for a desktop bus and there is none.
const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so";
}

const char* __lsan_default_options() {
    return "print_suppressions=0";
}
}

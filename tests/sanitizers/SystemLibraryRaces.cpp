// Linked into every program of a thread-sanitizer build, so that only races in our own code are reported.

extern "C" {

// The software graphics driver and the sound server's client library run threads of their own, and are not built for
// the sanitizer, which therefore sees their locks as races.
const char* __tsan_default_suppressions() {
    return "race:swrast_dri.so\n"
           "race:libpulsecommon\n";
}
}

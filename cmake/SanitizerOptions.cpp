// Default options of AddressSanitizer for every program of the sanitizer build; the
// ASAN_OPTIONS variable adds to them and overrides them.
//
// intercept_tls_get_addr=0: the runtime's records of dynamic thread-local blocks can
// hold a stale bound once the GL stack has loaded its libraries, and the leak checker
// then reads unmapped memory at exit ("Tracer caught signal 11"). Without the records,
// dynamic thread-local blocks are ordinary heap blocks reached through the thread's
// vector of them, so the leak check still sees what they point to.
extern "C" const char* __asan_default_options() { return "intercept_tls_get_addr=0"; }

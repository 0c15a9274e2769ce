// Defaults for every program of the sanitizer build; ASAN_OPTIONS still adds to them and overrides them.
//
// The runtime's tracking of dynamic thread-local blocks guesses a block's bounds from a header that it expects just
// before it when the block starts 16 bytes into a page. The blocks come from malloc, so now and then one starts
// there with no such header, and the leak check at exit scans a made-up range and dies. The graphics driver's
// libraries, loaded at run time, own such blocks. The game keeps no heap memory only in thread-local storage, so
// leaving the blocks unscanned costs no leak that would be found.
extern "C" const char* __asan_default_options() { return "intercept_tls_get_addr=0"; }

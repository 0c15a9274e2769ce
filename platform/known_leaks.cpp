// Tells the leak sanitizer of the libraries that keep memory of their own to the end of the process.
#ifdef __SANITIZE_ADDRESS__

extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so\n"
           "leak:libfontconfig.so\n"
           "leak:libgettextpo.so\n";
}

extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }

// The graphics driver stays loaded, or all that its globals point to would look leaked.
extern "C" int dlclose(void*) noexcept { return 0; }

#endif

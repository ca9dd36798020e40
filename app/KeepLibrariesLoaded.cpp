// Linked into the programs of the sanitizers' build only (the asan preset). A library loaded
// at run time (the GL driver behind the window, the sound back end) is never unloaded: the
// leak check at exit then reaches the memory such a library's globals still hold through
// those globals, instead of reporting it from a stack in a library that is gone, and what it
// really leaks is reported under its name, which tests/sanitizers/lsan.supp names.
extern "C" __attribute__((visibility("default"))) int dlclose(void*) { return 0; }

// The splash and preview texts go through cairo's font selection, whose
// fontconfig configuration lives until the process ends; the leak checker
// of the sanitizer build is told so.

extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig.so\n";
}

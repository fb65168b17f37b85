// Fontconfig never frees part of the configuration that it parses.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig"; }

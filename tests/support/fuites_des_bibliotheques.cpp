// The leak checker of the sanitized build reads these at start: the system
// libraries under the toolkit keep caches for the whole process (fonts,
// the session bus, GLib, GTK and the drawing libraries) and never free them. Leaks of
// our own allocations still fail the run.

extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig.so\n"
           "leak:libdbus-1.so\n"
           "leak:libglib-2.0.so\n"
           "leak:libgobject-2.0.so\n"
           "leak:libgtk-3.so\n"
           "leak:libgdk-3.so\n"
           "leak:libpango-1.0.so\n"
           "leak:libpangoft2-1.0.so\n"
           "leak:libpangocairo-1.0.so\n"
           "leak:libcairo.so\n"
           "leak:libharfbuzz.so\n"
           "leak:libatk-1.0.so\n"
           "leak:libatk-bridge-2.0.so\n"
           "leak:libatspi.so\n"
           "leak:libgio-2.0.so\n"
           "leak:libX11.so\n";
}

// Quiet about what was suppressed.
extern "C" const char* __lsan_default_options()
{
    return "print_suppressions=0";
}

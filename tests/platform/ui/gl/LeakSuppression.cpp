// The Mesa and SDL video drivers keep a few allocations until the process ends and are unloaded
// before the leak checker runs, so their reports cannot be told apart from ours by module. This
// program only draws: its leak reports are off; AddressSanitizer's other checks stay on.
extern "C" const char* __asan_default_options() {
    return "detect_leaks=0";
}

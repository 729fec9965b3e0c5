#pragma once
#include <string>

// Opens an outside page with the desktop's own opener ("xdg-open"), the page passed as its one
// argument: the program is started directly, never through a shell, so nothing in a link can
// become a command. A headless run opens nothing and only logs the page.
class ClassLinkOpener {
public:
    // The opener program, looked up on PATH; tests put a script of their own here.
    static std::string Opener;

    // False (and logged) for anything but an http(s) address, and when the opener cannot start.
    static bool Open(const std::string& link);
    // How many pages were asked for in this run (opened or, headless, logged).
    static int CountOpened;
    static std::string LastLink;
};

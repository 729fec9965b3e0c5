/*
 * Checks a link and hands it to the desktop's opener as a separate process. Open refuses anything
 * that is not a web link, only records the link in a headless run, and otherwise starts the opener
 * without waiting for it. CountOpened and LastLink change only when Open returns true.
 */
#include "services/ClassLinkOpener.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cstring>
#include <thread>

#include "platform/scene/AppConfig.h"
#include "platform/scene/Log.h"
#include "services/ClassLinkSettings.h"

extern char** environ;

std::string ClassLinkOpener::Opener = "xdg-open";
int ClassLinkOpener::CountOpened = 0;
std::string ClassLinkOpener::LastLink;

bool ClassLinkOpener::Open(const std::string& link) {
    if (!ClassLinkSettings::IsWebLink(link)) {
        px::logWarning("ClassLinkOpener", "Open", "link", link, "problem",
                       "not an http(s) address: not opened");
        return false;
    }
    if (px::AppConfig::current().headless) {
        px::logInfo("ClassLinkOpener", "Open", "link", link, "headless", "not opened");
        ++CountOpened;
        LastLink = link;
        return true;
    }
    // Local copies, because argv needs writable char pointers while Opener and link are to stay
    // untouched.
    std::string program = Opener;
    std::string argument = link;
    char* argv[] = {program.data(), argument.data(), nullptr};
    pid_t pid = 0;
    // posix_spawnp returns the error number itself instead of setting errno. Zero means the opener
    // was started, not that the page was shown.
    const int error = posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv, environ);
    if (error != 0) {
        px::logWarning("ClassLinkOpener", "Open", "link", link, "opener", program, "problem",
                       std::strerror(error));
        return false;
    }
    // The opener hands the page to the browser and ends; it is reaped aside so the game never
    // waits for it and leaves no zombie.
    std::thread([pid] { waitpid(pid, nullptr, 0); }).detach();
    px::logInfo("ClassLinkOpener", "Open", "link", link, "opener", program);
    ++CountOpened;
    LastLink = link;
    return true;
}

/*
 * Makes a unique folder under TMPDIR (or /tmp when TMPDIR is unset or empty), creates HOME and the
 * four XDG folders inside it, and points each variable there, replacing any earlier value. The
 * constructor records itself in a file-level pointer that Current returns, and the destructor
 * clears that pointer before deleting the whole tree.
 */
#include "support/TestHome.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace testsupport {

namespace {
const IsolatedHome* current = nullptr;
}

IsolatedHome::IsolatedHome()
{
    const char* tmp = std::getenv("TMPDIR");
    std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/duvaro-test-home-XXXXXX";
    // mkdtemp rewrites the six X's in place, so the pattern must be a writable buffer and becomes
    // the real path.
    if (!mkdtemp(pattern.data())) {
        std::perror("duvaro tests: no temporary home folder");
        std::exit(2);
    }
    path_ = pattern;
    const std::filesystem::path home(path_);
    const std::pair<const char*, const char*> folders[] = {
        {"HOME", ""}, {"XDG_CONFIG_HOME", ".config"}, {"XDG_DATA_HOME", ".local/share"},
        {"XDG_CACHE_HOME", ".cache"}, {"XDG_STATE_HOME", ".local/state"}};
    for (const auto& [name, sub] : folders) {
        const std::filesystem::path dir = home / sub;
        std::error_code ec;
        // A failed create_directories is ignored here; the variable is still set.
        std::filesystem::create_directories(dir, ec);
        setenv(name, dir.c_str(), 1);
    }
    current = this;
}

IsolatedHome::~IsolatedHome()
{
    // Only the registered instance clears the pointer, so an older instance's destruction leaves a
    // newer one current.
    if (current == this) current = nullptr;
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
}

const IsolatedHome* IsolatedHome::Current() { return current; }

} // namespace testsupport

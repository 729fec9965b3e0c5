#pragma once
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

namespace px::test {

// A fresh folder under the system's temporary folder, removed with everything in it (whatever
// permissions a test left on it) when the object goes.
class TempDir {
public:
    TempDir() {
        std::string pattern = (std::filesystem::temp_directory_path() / "pylonix-test-XXXXXX");
        if (mkdtemp(pattern.data()) != nullptr)
            m_path = pattern;
    }
    ~TempDir() {
        if (m_path.empty())
            return;
        std::error_code ignored;
        makeRemovable(m_path);
        std::filesystem::remove_all(m_path, ignored);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& path() const { return m_path; }
    std::filesystem::path operator/(const std::string& name) const { return m_path / name; }

private:
    static void makeRemovable(const std::filesystem::path& dir) {
        std::error_code ignored;
        ::chmod(dir.c_str(), 0700);
        for (std::filesystem::directory_iterator it(dir, ignored), end; it != end;
             it.increment(ignored)) {
            if (it->is_directory(ignored) && !it->is_symlink(ignored))
                makeRemovable(it->path());
        }
    }

    std::filesystem::path m_path;
};

}  // namespace px::test

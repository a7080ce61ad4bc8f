/*
 * Keeps the answer as the first line of a small file.
 */
#include <filesystem>
#include <fstream>

#include "platform/ads/consent_keeper.h"

namespace qs {

std::optional<std::string> FileConsentKeeper::read() const {
    std::ifstream file(path_);
    std::string answer;
    // A missing or empty file counts as nothing kept.
    if (!file || !std::getline(file, answer)) return std::nullopt;
    return answer;
}

std::string FileConsentKeeper::write(const std::string& answer) {
    std::string temporary = path_ + ".new";
    {
        std::ofstream file(temporary, std::ios::trunc);
        file << answer << '\n';
        // Flushing brings out a failed open or write while the old answer is still untouched.
        if (!file.flush()) return "cannot write " + temporary;
    }
    std::error_code error;
    std::filesystem::rename(temporary, path_, error);
    return error ? error.message() : std::string();
}

}  // namespace qs

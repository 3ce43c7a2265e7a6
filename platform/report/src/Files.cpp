/*
 * Writes a file through a temporary one beside it and renames that over the target, so a failed
 * write leaves the old content in place.
 */
#include <report/Files.h>

#include <random>
#include <system_error>

#include <rt/Error.h>

namespace rpt {

void WriteReplacing(const std::filesystem::path& file, const std::function<bool(const std::filesystem::path&)>& write) {
    namespace fs = std::filesystem;
    std::random_device rd;
    const fs::path temporary = file.parent_path() / ("." + file.filename().string() + ".tmp" + std::to_string(rd() % 1000000));
    std::error_code ec;
    bool ok = false;
    try {
        ok = write(temporary);
    } catch (...) {
        // The error code overload keeps a failed removal from replacing the exception being passed
        // on.
        fs::remove(temporary, ec);
        throw;
    }
    if (ok) fs::rename(temporary, file, ec);
    if (!ok || ec) {
        fs::remove(temporary, ec);
        rt::Raise(75, "Não foi possível gravar o arquivo " + file.string() + ".");
    }
}

} // namespace rpt

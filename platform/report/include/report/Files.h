#pragma once
#include <filesystem>
#include <functional>

namespace rpt {

// Writes a file of a finished document through a temporary name beside it,
// renamed over the file when the writer succeeded: a failure leaves no
// partial file and keeps an existing one. The writer writes the temporary
// path and returns false (or raises) when it could not; then this raises
// 75 "Não foi possível gravar o arquivo <arquivo>." (or lets the writer's
// error through).
void WriteReplacing(const std::filesystem::path& file, const std::function<bool(const std::filesystem::path&)>& write);

} // namespace rpt

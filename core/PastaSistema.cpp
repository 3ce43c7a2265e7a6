/*
 * Resolves the root folder and maps old Windows-style names below it. The root is worked out anew
 * on each call, so a changed override or environment variable takes effect at once. The mutex
 * guards only the override.
 */
#include <core/PastaSistema.h>

#include <cctype>
#include <cstdlib>
#include <mutex>
#include <string>

namespace {

std::mutex& TravaPasta() {
    static std::mutex m;
    return m;
}

std::filesystem::path& PastaDefinida() {
    static std::filesystem::path p;
    return p;
}

std::filesystem::path PastaPadrao() {
    // A variable that is set but empty counts as unset and falls through to the next choice.
    if (const char* home = std::getenv("RETAGUARDA_HOME"); home && *home) return home;
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
        return std::filesystem::path(xdg) / "retaguarda";
    if (const char* h = std::getenv("HOME"); h && *h)
        return std::filesystem::path(h) / ".local" / "share" / "retaguarda";
    return std::filesystem::temp_directory_path() / "retaguarda";
}

} // namespace

std::filesystem::path PastaSistema() {
    std::lock_guard lock(TravaPasta());
    if (!PastaDefinida().empty()) return PastaDefinida();
    return PastaPadrao();
}

void DefinePastaSistema(const std::filesystem::path& pasta) {
    std::lock_guard lock(TravaPasta());
    PastaDefinida() = pasta;
}

std::filesystem::path CaminhoSistema(std::string_view relativo) {
    std::string texto(relativo);
    for (char& c : texto)
        if (c == '\\') c = '/';
    // The old absolute prefix "C:/tarvo/" (any letter case) names the root.
    if (texto.size() >= 2 && std::isalpha(static_cast<unsigned char>(texto[0])) && texto[1] == ':')
        texto.erase(0, 2);
    while (!texto.empty() && texto.front() == '/') texto.erase(0, 1);
    // For "C:\Tarvo\log\a.txt" the text is "Tarvo/log/a.txt" by now. Only this six-character copy
    // is lowered, so the rest keeps its case and the result is "log/a.txt".
    std::string inicio = texto.substr(0, 6);
    for (char& c : inicio) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    // The second test catches the bare folder name, which has no slash after it.
    if (inicio == "tarvo/" || (texto.size() == 5 && inicio == "tarvo")) texto.erase(0, 6);
    std::filesystem::path caminho = PastaSistema();
    // Appending an absolute path would replace the root, hence the stripping of drive and leading
    // slashes above.
    if (!texto.empty()) caminho /= texto;
    return caminho;
}

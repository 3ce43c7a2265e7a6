#pragma once
// The system's own folder. The Windows installation kept everything under
// "C:\tarvo\"; here one root folder stands for it and every relative name
// below it is kept ("log\DEBUG_…", "imagensErros\Erro5.jpg", "Java\", …).
//
// The root is, in order: the folder set with DefinePastaSistema, the
// environment variable RETAGUARDA_HOME, $XDG_DATA_HOME/retaguarda, and
// ~/.local/share/retaguarda.

#include <filesystem>
#include <string_view>

std::filesystem::path PastaSistema();
// Overrides the root for this process (an empty path restores the default).
void DefinePastaSistema(const std::filesystem::path& pasta);

// A name below the root, written with either separator, with or without the
// old "C:\tarvo\" prefix: CaminhoSistema("log\\DEBUG_01_02_2024.LOG").
std::filesystem::path CaminhoSistema(std::string_view relativo);

#pragma once
// The origin text a controller's trapped procedure reports its errors with:
// "<class> - <procedure>", the class being the one the calling file is named
// after (one class per file pair: cCtrlCadastroMarca.cpp reports
// "cCtrlCadastroMarca - Salvar").
//
//     ProtegeChamada(Origem("Salvar"), false, [&] { ... });
//
// Written once instead of a helper of the same name in every controller's
// anonymous namespace: the files of one folder are compiled together in a
// unity build, where those helpers would clash.
#include <source_location>
#include <string>
#include <string_view>

inline std::string Origem(const char* procedimento, std::source_location onde = std::source_location::current()) {
    std::string_view arquivo = onde.file_name();
    if (auto barra = arquivo.find_last_of('/'); barra != std::string_view::npos) arquivo.remove_prefix(barra + 1);
    arquivo = arquivo.substr(0, arquivo.find('.'));
    return std::string(arquivo) + " - " + procedimento;
}

#include <domain/MascaraNaLeitura.h>

#include <rt/Format.h>
#include <rt/Variant.h>

std::string SemSinais(std::string_view texto, std::string_view sinais) {
    std::string restante;
    restante.reserve(texto.size());
    for (char c : texto)
        if (c != ' ' && sinais.find(c) == std::string_view::npos) restante.push_back(c);
    return restante;
}

std::string MascaraNaLeitura(std::string_view texto, std::string_view mascara) {
    std::string sinais;
    for (char c : mascara)
        if (c != '@') sinais.push_back(c);
    return rt::Format(rt::Variant(SemSinais(texto, sinais)), mascara);
}

#pragma once
// The document type of a title.

#include <cstdint>
#include <string>

#include <core/Enumeracoes.h>

#include <rt/Object.h>

class cDPTipoDocumento : public rt::Object {
public:
    int32_t ChaveColecao = 0;
    int32_t Codigo = 0;
    // Setting the description also sets Sigla: "CHD" when Codigo is already
    // 9, otherwise up to four characters of the trimmed description from
    // just after the first "-" (the position is counted in the untrimmed
    // text, so leading blanks shift the start).
    const std::string& Descricao() const { return descricao_; }
    void Descricao(std::string valor);
    int32_t VendaVista = 0;
    int16_t InfluenciaComissao = 0;
    int16_t Atualizacarteira = 0;
    int16_t DocumentoVenda = 0;
    std::string Empresa;
    TipoDocumento tipo{};  // Credito marks credit documents
    std::string Sigla;
    int16_t Inativo = 0;

private:
    std::string descricao_;
};

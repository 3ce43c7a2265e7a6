#pragma once
// A stock count of one store: per product, the counted quantity, the stock
// of the day and the difference.

#include <cstdint>
#include <memory>
#include <string>

#include <core/Enumeracoes.h>

#include <rt/Collection.h>
#include <rt/Date.h>
#include <rt/Object.h>

#include <domain/Propriedades.h>
#include <domain/empresa/cDPEmpresas.h>
#include <domain/estoque/cDPItemBalanco.h>

class cCondicao;

class cDPBalanco : public rt::Object, public std::enable_shared_from_this<cDPBalanco> {
public:
    // A boolean kept from text: "True"/"False" (any case) or a number, zero
    // being false; any other text raises 13 and the stored value stays. Reads
    // as the boolean's text. True asks the item loader only for the products
    // whose stock difference is not zero.
    std::string Alteracao() const;
    void Alteracao(const std::string& texto);
    std::shared_ptr<cCondicao> OrderBy;  // the item loader's order; none for its default
    bool AtualizacaoDupla = false;
    std::string Descricao;
    bool Alterar = false;
    uint8_t EmpresaAmbigua = 0;
    std::string Diretorio;  // full path of the data collector's file to import
    std::shared_ptr<cCondicao> Condicao;  // product filter of the item loader; none for no filter
    rt::Date DataInicial;  // when the count was opened
    eTipoSituacaoBalanco Situacao{};
    std::string Observacoes;
    prop::CriadoNaLeitura<cDPEmpresas> DPEmpresa;
    int32_t IDBalanco = 0;
    prop::CriadoNaLeitura<rt::Collection> ItemBalanco;  // cDPItemBalanco by the product's code
    // Points the item back here and files it under its product's code; a
    // product already counted raises 457 (the item's DPBalanco is set anyway).
    void AdicioneItemBalanco(const std::shared_ptr<cDPItemBalanco>& item);
    rt::Date DataFinal;  // when the count was closed
    int32_t TamanhoArquivo = 0;  // number of lines in the collector's file
    std::string SeparadorColetor;  // empty when the collector's fields have fixed widths
    int16_t QuantidadeCaracter = 0;  // width of the quantity field without separator; 0 when not asked

private:
    bool alteracao_ = false;
};

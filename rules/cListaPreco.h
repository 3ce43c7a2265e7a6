#pragma once
// A price list (tb_lista_precos), numbered by the caller, and the three
// questions of a sale about lists: which list a region or payment condition
// uses, which list an order used, and which prices apply to a product today.

#include <rules/EntidadeComum.h>

#include <rt/Object.h>

#include <cstdint>
#include <string>

class cListaPreco : public rt::Object {
public:
    int32_t Empresa = 0;  // held only
    std::string NomListaPrecos;
    std::string DesObservacao;
    int32_t PkListaPrecos = 0;

    // pEmpresa takes no part in the read.
    bool LocalizarCodigo(int32_t pEmpresa, int32_t pSequencia);
    bool Incluir(int32_t& mEmpresa);
    // The list pSequencia, which may take a new number.
    bool Alterar(int32_t pEmpresa, int32_t pSequencia);
    bool Excluir(int32_t pEmpresa, int32_t pSequencia);

    // lngVinculo 1: the list of sales region lngCodVinculo; otherwise the
    // list of payment condition lngCodVinculo.
    bool ListaRelacionada(int32_t& lngVinculo, int32_t& lngCodVinculo, int32_t& lngCodLista,
                          std::string& strDescricaoLista);
    bool ListaUtilizada(int32_t& lngNumeroPedido, int32_t& lngCodLista, std::string& strDescricaoLista);

    // Bits of the answer of BuscaPreco: which of the three prices were found.
    static constexpr int16_t kPromocaoFixa = 2;   // list 1's promotion, whatever the list
    static constexpr int16_t kPromocaoLista = 4;  // the list's own promotion
    static constexpr int16_t kPrecoLista = 8;     // the list's price (never list 1)
    // The prices of the product today: wholesale columns when strAtadoVarejo
    // is exactly "A", retail otherwise; a promotion counts from its first
    // to its last day, both included.
    int16_t BuscaPreco(std::string& strAtadoVarejo, int32_t& lngCodLista, int32_t& lngCodProduto,
                       double& douPrecoPromoFixa, double& douPrecoPromo, double& douPreco);

private:
    entidade::Colunas Colunas();
};

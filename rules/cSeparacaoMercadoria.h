#pragma once
// One product line of a separation (separacao_mercadoria), numbered from
// its sequence; FkSepmercadoriacabecalho is the separation's number.

#include <rules/EntidadeComum.h>

#include <rt/Currency.h>
#include <rt/Object.h>

#include <cstdint>
#include <string>

class cSeparacaoMercadoria : public rt::Object {
public:
    int32_t Empresa = 0;
    std::string CodigoProduto;
    rt::Currency Quantidade;
    rt::Currency QuantidadeCortada;  // cut from the order
    rt::Currency QuantidadePedido;
    int32_t PkCodigo = 0;
    int32_t FkSepmercadoriacabecalho = 0;
    int32_t FkItemVenda = 0;
    rt::Currency FatorConversao;

    bool LocalizarCodigo(int32_t pEmpresa, int32_t pSequencia);
    // The line under store mEmpresa, whatever Empresa holds.
    bool Incluir(int16_t& mEmpresa);
    // Every column, empresa from Empresa.
    bool Alterar(int32_t pEmpresa, int32_t pSequencia);
    bool Excluir(int32_t pEmpresa, int32_t pSequencia);
    int32_t ProximaSequencia();

private:
    entidade::Colunas Colunas();
};

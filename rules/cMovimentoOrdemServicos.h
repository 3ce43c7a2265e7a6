#pragma once
// One item (a part or a service) of a service order
// (movimento_ordem_servicos): the host sets FkCabecalho from the header's
// ObterPrimaryKey, the rest of the properties, and saves it.

#include <rules/EntidadeComum.h>

#include <rt/Currency.h>
#include <rt/Object.h>

#include <cstdint>
#include <string>

class cMovimentoOrdemServicos : public rt::Object {
public:
    int32_t FkCabecalho = 0;
    int32_t Empresa = 0;
    int32_t NumeroServico = 0;
    int32_t Ordem = 0;
    std::string NomeItem;
    std::string Unidade;
    rt::Currency Quantidade;
    rt::Currency PrecoUnitario;
    rt::Currency Desconto;
    rt::Currency PrecoLiquido;
    rt::Currency SubTotal;
    std::string Opcao;
    std::string Outros;
    std::string Impresso;
    std::string Marca;
    std::string Localizacao;
    rt::Currency QtdeEstornada;
    std::string Status;
    std::string Placa;
    std::string PrecoPromocao;
    std::string CodigoBarras;
    bool AdicionadoEmAndamento = false;  // added while the order was carried out
    bool AlteradoEmAndamento = false;    // changed while the order was carried out
    double QuantidadeAlterada = 0;

    // The item's code, kept as its digits and written as a text.
    int32_t CodItem() const;
    void CodItem(int32_t valor);

    bool Incluir();

private:
    std::string codItem_;
};

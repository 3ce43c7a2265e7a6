#pragma once
// The base of the purchase printout tests: the sales documents' fixture
// (the readers of the printed pages by layout and control, the lot, grid,
// traceability and installment builders, the fixed clock) and an incoming
// invoice entry built by hand, so every value on the page is known.

#include <reports/vendas/tests/VendasTest.h>

#include <domain/documentos/cDPCompra.h>
#include <domain/documentos/cDPCompraItem.h>

#include <report/Report.h>

#include <memory>
#include <string>

inline std::shared_ptr<cDPCompraItem> ItemCompra(int32_t codigo, const std::string& produto, double quantidade,
                                                 double unitario) {
    auto i = std::make_shared<cDPCompraItem>();
    i->Codigo = codigo;
    i->NumeroPedido = 15;
    i->CodigoProduto = produto;
    i->DescricaoProduto = "PRODUTO " + produto;
    i->CFOP = "1102";
    i->Marca = "MARCA " + produto;
    i->Localizacao = "LOC-" + produto;
    i->Unidade = "UN";
    i->Quantidade = quantidade;
    i->ValorUnitario = unitario;
    i->Total = quantidade * unitario;
    return i;
}

inline void EnderecoCompra(cDPCompraItem& item, int32_t codigo, const std::string& descricao, double saldo) {
    auto e = std::make_shared<cDPSaldoEnderecoEstoque>();
    e->CodigoEnderecoEstoque = codigo;
    e->DescricaoEnderecoEstoque = descricao;
    e->Saldo = saldo;
    item.ItensEndereco()->Add(rt::Variant(rt::ObjectPtr(e)), rt::Variant(std::to_string(item.Codigo)));
}

class ComprasTest : public VendasTest {
protected:
    // Invoice 5501 of supplier 1, from store "LOJA TESTE" of Curitiba/PR,
    // without installments or items.
    std::shared_ptr<cDPCompra> Compra() {
        auto c = std::make_shared<cDPCompra>();
        c->Sequencia = 50;
        c->NumeroNF = 5501;
        c->Serie = "1";
        c->Modelo = "55";
        c->DataEmissao = rt::DateSerial(2024, 3, 1);
        c->DataEntrada = rt::DateSerial(2024, 3, 3);
        c->CodigoFormaFaturamento = 2;
        c->FormaFaturamento = "A PRAZO";
        c->Observacao = "CONFERIR VALIDADE";
        auto f = c->Fornecedor();
        f->Codigo = 1;
        auto p = f->DPPessoa();
        p->RazaoSocial = "DISTRIBUIDORA LTDA";
        p->NomeFantasia = "DISTRIBUIDORA";
        p->CNPJ("12345678000190");
        p->InscricaoEstadual = "10.111.222-3";
        p->Telefone("1133334444");
        c->TelefoneFornecedor = "1133334444";
        p->Endereco = "RUA A, 10";
        p->Bairro = "CENTRO";
        p->DPCidade()->Descricao = "GOIANIA";
        p->DPCidade()->Estado = "GO";
        auto e = c->Empresa();
        e->Nome = "LOJA TESTE LTDA";
        e->Fantasia = "LOJA TESTE";
        e->NomeCidade = "CURITIBA";
        e->Estado = "PR";
        return c;
    }

    // The caption a label of the layout ended with (after the run).
    static std::string Legenda(rpt::Report& layout, const std::string& nome) {
        for (const auto& s : layout.AllSections())
            for (const auto& c : s->AllControls())
                if (c->Name == nome)
                    if (auto* l = dynamic_cast<rpt::Label*>(c.get())) return l->Caption;
        return "<nada>";
    }
};

#pragma once
// The base of the trade bill and promissory note tests: the report
// library's fixture, the clock at 16/12/2026, the issuing company of the
// print request and titles built by hand, so every value on the page is
// worked out in the test.

#include <reports/tests/EmpresaEmissora.h>
#include <reports/tests/RelatoriosTest.h>

#include <domain/empresa/cDPEmpresas.h>
#include <domain/financeiro/cDPFinanceiro.h>
#include <domain/financeiro/dtoTelaEmissaoDuplicata.h>
#include <domain/pessoas/cDPCidades.h>
#include <domain/pessoas/cDPFuncionario.h>
#include <domain/pessoas/cDPPessoa.h>

#include <report/Document.h>
#include <rt/Date.h>

#include <memory>
#include <string>
#include <vector>

class DuplicatasTest : public RelatoriosTest {
protected:
    // The issuer printed on every document.
    static std::shared_ptr<cDPEmpresas> Emissora() { return EmpresaEmissora(); }

    // A receivable of MERCADO BOA VISTA, sold by JOAO VENDEDOR.
    static std::shared_ptr<cDPFinanceiro> Titulo(int32_t id, const char* numero, const char* valor,
                                                 rt::Date vencimento) {
        auto t = std::make_shared<cDPFinanceiro>();
        t->IDFinanceiro = id;
        t->NumeroDuplicata = numero;
        t->NumeroNF = "5501";
        t->DataEmissao = rt::DateSerial(2025, 2, 5);
        t->DataVencimento = vencimento;
        t->ValorVencimento = rt::Currency::Parse(valor);
        t->DPEmpresa()->Fantasia = "FILIAL CENTRO";
        auto p = t->DPPessoa();
        p->RazaoSocial = "MERCADO BOA VISTA LTDA";
        p->CNPJ("04.252.011/0001-10");
        p->Telefone("(011)3222-1111");
        p->Endereco = "RUA DO COMERCIO, 45";
        p->Bairro = "CENTRO";
        p->CepCobranca = "01002000";
        p->DPCidade()->Descricao = "SAO PAULO";
        p->DPCidade()->Estado = "SP";
        t->DPFuncionario()->DPPessoa()->RazaoSocial = "JOAO VENDEDOR";
        return t;
    }

    // The print request as the issuing screen builds it: the titles in print
    // order, under their own numbers.
    static std::shared_ptr<dtoTelaEmissaoDuplicata> Pedido(const std::vector<std::shared_ptr<cDPFinanceiro>>& titulos,
                                                          std::shared_ptr<cDPEmpresas> empresa = Emissora()) {
        auto dto = std::make_shared<dtoTelaEmissaoDuplicata>();
        dto->Empresa(std::move(empresa));
        for (const auto& t : titulos)
            dto->Titulos()->Add(t ? rt::Variant(rt::ObjectPtr(t)) : rt::Variant(rt::ObjectPtr()),
                                rt::Variant(std::to_string(t ? t->IDFinanceiro : 0)));
        return dto;
    }

    template <class Layout>
    rpt::Document Imprime(const std::shared_ptr<dtoTelaEmissaoDuplicata>& pedido) {
        auto layout = rpt::New<Layout>();
        layout->dtoTelaDuplicata = pedido;
        return rpt::Run(*layout);
    }

    // Every text of a control on the page, top to bottom.
    static std::vector<std::string> Textos(const rpt::Document& doc, int pagina, const char* controle) {
        return doc.Page(pagina).Texts(controle);
    }
    // The text of a control printed once on page 1.
    static std::string Texto(const rpt::Document& doc, const char* controle) {
        const auto t = doc.Page(0).Texts(controle);
        return t.empty() ? std::string("<nada>") : t.front();
    }

    rt::ScopedClock relogio{rt::Date(rt::DateSerial(2026, 12, 16).ToOle() + rt::TimeSerial(9, 0, 0).ToOle())};
};

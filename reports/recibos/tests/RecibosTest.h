#pragma once
// The base of the receipt tests: the report library's fixture and receipts
// built by hand (the store of Curitiba, the client MERCADO BOA VISTA, 5
// March 2025), so every value on the page is worked out in the test.

#include <reports/tests/EmpresaEmissora.h>
#include <reports/tests/RelatoriosTest.h>

#include <domain/empresa/cDPEmpresas.h>
#include <domain/financeiro/cDPFinanceiro.h>
#include <domain/financeiro/dtoTelaEmissaoRecibo.h>
#include <domain/pessoas/cDPCidades.h>
#include <domain/pessoas/cDPPessoa.h>

#include <report/Document.h>
#include <report/Report.h>
#include <rt/Currency.h>
#include <rt/Date.h>

#include <memory>
#include <string>
#include <vector>

class RecibosTest : public RelatoriosTest {
protected:
    // A receipt of the client, as the grouping leaves it.
    static std::shared_ptr<cDPFinanceiro> Recibo(int32_t id, const char* valor, bool receber, const char* conta = "") {
        auto r = std::make_shared<cDPFinanceiro>();
        r->IDFinanceiro = id;
        r->ValorPago = rt::Currency::Parse(valor);
        r->Receber = receber;
        r->Data = rt::DateSerial(2025, 3, 5);
        r->Observacoes = "Receb. dos Titulos 1001/1002";
        auto p = r->DPPessoa();
        p->RazaoSocial = "MERCADO BOA VISTA LTDA";
        p->CNPJ("04252011000110");
        p->Endereco = "RUA DO COMERCIO, 45";
        p->CepCobranca = "01002000";
        p->DPCidade()->Descricao = "SAO PAULO";
        p->DPCidade()->Estado = "SP";
        r->DPPlanoConta()->Descricao = conta;
        r->DPEmpresa(EmpresaEmissora());
        return r;
    }
    static std::shared_ptr<dtoTelaEmissaoRecibo> Pedido(const std::vector<std::shared_ptr<cDPFinanceiro>>& recibos,
                                                        bool avulso = false) {
        auto dto = std::make_shared<dtoTelaEmissaoRecibo>();
        dto->EmiteAvulso = avulso;
        dto->DPEmpresa(EmpresaEmissora());
        int chave = 0;
        for (const auto& r : recibos)
            dto->colRecibos()->Add(rt::Variant(rt::ObjectPtr(r)), rt::Variant(std::to_string(++chave)));
        return dto;
    }
    template <class Layout>
    static rpt::Document Imprime(const std::shared_ptr<dtoTelaEmissaoRecibo>& pedido) {
        auto layout = rpt::New<Layout>();
        layout->dtoTelaEmRecibo = pedido;
        return rpt::Run(*layout);
    }
    // Every text of a control, page after page.
    static std::vector<std::string> Textos(const rpt::Document& doc, const char* controle) {
        std::vector<std::string> todos;
        for (int i = 0; i < doc.PageCount(); ++i)
            for (auto& t : doc.Page(i).Texts(controle)) todos.push_back(t);
        return todos;
    }
    static std::string Texto(const rpt::Document& doc, const char* controle) {
        const auto t = doc.PageCount() == 0 ? std::vector<std::string>{} : doc.Page(0).Texts(controle);
        return t.empty() ? std::string("<nada>") : t.front();
    }
};

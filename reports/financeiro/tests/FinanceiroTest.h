#pragma once
// The base of the financial report tests: the report library's fixture, the
// clock on 15/03/2024, the registrations the filter searches find, and a
// scripted financial report mapper that stands in for the real one: it
// records each call with its filter and answers the rows a test gave it
// (or nothing, as a failing mapper does).

#include <reports/tests/RelatoriosTest.h>

#include <com/Registry.h>
#include <domain/financeiro/cDPConsultasFinanceiro.h>
#include <domain/financeiro/cDPFinanceiroRelatorio.h>
#include <domain/financeiro/cDPRelatorioFinanceiro.h>
#include <domain/financeiro/dtoRelFinanceiro.h>
#include <domain/financeiro/dtoRelFinanceiroGrupoProduto.h>
#include <domain/interfaces/cIMapRelatoriosFinanceiro.h>
#include <domain/relatorios/cDPFinRelatorioTotalizadores.h>

#include <rt/Date.h>

#include <memory>
#include <string>
#include <vector>

class MapaFinanceiroRoteirizado : public cIMapRelatoriosFinanceiro {
public:
    struct Roteiro {
        std::vector<std::string> chamadas;
        std::vector<std::shared_ptr<cDPConsultasFinanceiro>> filtros;
        int mapasCriados = 0;
        bool falha = false;
        std::shared_ptr<cDPRelatorioFinanceiro> resultado = std::make_shared<cDPRelatorioFinanceiro>();
        std::shared_ptr<rt::Collection> grupos = std::make_shared<rt::Collection>();
    };
    static Roteiro& Atual() {
        static Roteiro r;
        return r;
    }
    std::shared_ptr<cDPRelatorioFinanceiro> ObterRelatorioFinanceiroReceber(
        std::shared_ptr<cDPConsultasFinanceiro>& f) override {
        return Registra("Receber", f) ? Atual().resultado : nullptr;
    }
    std::shared_ptr<cDPRelatorioFinanceiro> ObterRelatorioFinanceiroPagar(
        std::shared_ptr<cDPConsultasFinanceiro>& f) override {
        return Registra("Pagar", f) ? Atual().resultado : nullptr;
    }
    std::shared_ptr<rt::Collection> ObterRelatorioFinanceiroPorGrupoProdutos(
        std::shared_ptr<cDPConsultasFinanceiro>& f) override {
        return Registra("PorGrupoProdutos", f) ? Atual().grupos : nullptr;
    }

private:
    static bool Registra(const char* chamada, const std::shared_ptr<cDPConsultasFinanceiro>& f) {
        Atual().chamadas.push_back(chamada);
        Atual().filtros.push_back(f);
        return !Atual().falha;
    }
};

// A title row as the mapper makes it.
inline std::shared_ptr<cDPFinanceiroRelatorio> Titulo(const std::string& parte, const std::string& numero,
                                                      double valor, double juros, double desconto, double total,
                                                      const std::string& status = "Pendentes") {
    auto r = std::make_shared<cDPFinanceiroRelatorio>();
    r->Cliente = r->Fornecedor = parte;
    r->NumeroDocumento = numero;
    r->Documento = "BOLETO";
    r->Emissao = "01/03/2024";
    r->Vencimento = "31/03/2024";
    r->Baixa = "20/03/2024";
    r->ValorTitulo = valor;
    r->ValorJuros = juros;
    r->ValorDesconto = desconto;
    r->ValorTotal = total;
    r->Status = status;
    return r;
}

// The rows keyed "1".."n" with the mapper's totals over them.
inline std::shared_ptr<cDPRelatorioFinanceiro> Resultado(
    std::initializer_list<std::shared_ptr<cDPFinanceiroRelatorio>> linhas) {
    auto r = std::make_shared<cDPRelatorioFinanceiro>();
    auto t = r->TotalizadorReceberAnalitico();
    int32_t n = 0;
    for (const auto& l : linhas) {
        r->Financeiro()->Add(rt::Variant(rt::ObjectPtr(l)), rt::Variant(std::to_string(++n)));
        t->TotalTitulo += l->ValorTitulo;
        t->TotalJuros += l->ValorJuros;
        t->TotalDesconto += l->ValorDesconto;
        t->TotalBruto += l->ValorTotal;
        ++t->Quantidade;
    }
    return r;
}

// A title's share in one product group, as the product-group mapper lists it.
struct ParteGrupo {
    const char* grupo;  // "01 - BEBIDAS": the code is its first two characters, the name after " - "
    const char* titulo;
    const char* cliente;
    double parte;
    double valor;
};

// The product-group request of March 2024, pending, with its lines keyed
// "1".."n"; every line of client 12, invoice 55.
inline std::shared_ptr<dtoRelFinanceiro> PedidoGrupoProdutos(std::initializer_list<ParteGrupo> partes) {
    auto pedido = std::make_shared<dtoRelFinanceiro>();
    pedido->DataInicio = rt::DateSerial(2024, 3, 1);
    pedido->DataFinal = rt::DateSerial(2024, 3, 31);
    pedido->Status = "Pendentes";
    int n = 0;
    for (const ParteGrupo& p : partes) {
        auto r = std::make_shared<dtoRelFinanceiroGrupoProduto>();
        r->Agrupador = p.grupo;
        r->NumeroTitulo = p.titulo;
        r->NotaFiscal = "55";
        r->CodigoCliente = 12;
        r->NomeCliente = p.cliente;
        r->Emissao = rt::DateSerial(2024, 3, 1);
        r->Vencimento = rt::DateSerial(2024, 3, 31);
        r->CodigoGrupo = std::string(p.grupo).substr(0, 2);
        // The group's name as the mapper reads it beside its code.
        r->NomeGrupo = std::string(p.grupo).substr(5);
        r->ValorGrupoTitulo = rt::Currency::FromDouble(p.parte);
        r->ValorTitulo = rt::Currency::FromDouble(p.valor);
        pedido->Itens()->Add(rt::Variant(rt::ObjectPtr(r)), rt::Variant(std::to_string(++n)));
    }
    return pedido;
}

class FinanceiroTest : public RelatoriosTest {
protected:
    void SetUp() override {
        RelatoriosTest::SetUp();
        MapaFinanceiroRoteirizado::Atual() = {};
        Db().Exec(
            "DELETE FROM cliente; DELETE FROM grupo; "
            "INSERT INTO cliente (codigo, razao_social, nome_fantasia, cgc) VALUES "
            "(12, 'MERCADO SILVA LTDA', 'MERCADO SILVA', '12345678000199'), "
            "(13, 'PADARIA SOUZA', 'SOUZA', '98765432000111'), (14, 'PADARIA LIMA', 'LIMA', '11122233000144'); "
            "INSERT INTO grupo (codigo, nome, status) VALUES ('01', 'BEBIDAS', 1), ('02', 'LIMPEZA', 1)");
    }

    void UsaMapaRoteirizado() {
        registro_ = std::make_unique<com::ScopedClassRegistration>("Jarnel.cMapRelatoriosFinanceiro", [] {
            ++MapaFinanceiroRoteirizado::Atual().mapasCriados;
            return rt::ObjectPtr(std::make_shared<MapaFinanceiroRoteirizado>());
        });
    }

    rt::ScopedClock relogio{rt::DateSerial(2024, 3, 15)};
    std::unique_ptr<com::ScopedClassRegistration> registro_;
};

#pragma once
// The base of the production printout tests: the sales documents' fixture
// (readers of the printed pages by layout and control, the lot builder, the
// fixed clock, the store's stock format of three decimals) with the cost
// format of two, and the production data objects built by hand, so every
// value on the page is known.

#include <reports/vendas/tests/VendasTest.h>

#include <domain/interfaces/cIMapRelatoriosPedidoProducao.h>
#include <domain/producao/cDPProducaoCustos.h>
#include <domain/producao/cDPProducaoEtapas.h>
#include <domain/producao/cDPProducaoItens.h>

#include <report/Document.h>
#include <report/Viewer.h>
#include <ui/Form.h>

#include <memory>
#include <string>

inline std::shared_ptr<cDPProducaoItens> ItemProducao(int32_t codigo, const std::string& descricao,
                                                       double quantidade, double custo, double perda = 0) {
    auto i = std::make_shared<cDPProducaoItens>();
    i->CodigoProduto = codigo;
    i->DescricaoProduto = descricao;
    i->Unidade = "UN";
    i->Quantidade = quantidade;
    i->TotalCusto = custo;
    i->QuantidadePerda = perda;
    return i;
}

inline std::shared_ptr<cDPProducaoCustos> CustoProducao(int32_t codigo, const std::string& descricao,
                                                         double quantidade, double custo) {
    auto c = std::make_shared<cDPProducaoCustos>();
    c->CodigoCusto = codigo;
    c->DescricaoCusto = descricao;
    c->UnidadeCusto = "H";
    c->QuantidadeCusto = quantidade;
    c->Custo = custo;
    c->CustoTotal = quantidade * custo;
    return c;
}

inline std::shared_ptr<cDPProducaoEtapas> Etapa(const std::string& nome, double perdaMaxima = 0) {
    auto e = std::make_shared<cDPProducaoEtapas>();
    e->NomeEtapa = nome;
    e->Observacao = "OBS " + nome;
    e->PorcentagemPerdaMax = perdaMaxima;
    return e;
}

// The production data service of the tests: hands back what it was given.
class MapaProducaoTeste : public cIMapRelatoriosPedidoProducao {
public:
    static std::shared_ptr<cDPPedidoProducao>& Pedido() {
        static std::shared_ptr<cDPPedidoProducao> p;
        return p;
    }
    static std::shared_ptr<cDPControleExpedicao>& Controle() {
        static std::shared_ptr<cDPControleExpedicao> c;
        return c;
    }
    std::shared_ptr<cDPPedidoProducao> ObterRelatorioPedidoProducao(std::shared_ptr<cDPPedidoDados>&,
                                                                    std::shared_ptr<cDPEmpresas>&, int16_t&,
                                                                    int16_t&) override {
        return Pedido();
    }
    std::shared_ptr<cDPControleExpedicao> ObterRelatorioControleExpedicao(std::string&, rt::Date&,
                                                                          std::shared_ptr<cDPEmpresas>&, int32_t&,
                                                                          int32_t&, std::string&) override {
        return Controle();
    }
};

class ProducaoTest : public VendasTest {
protected:
    void SetUp() override {
        VendasTest::SetUp();
        Db().Exec("UPDATE dados_impressora SET decimal_custo = 2");
    }
    void TearDown() override {
        for (ui::Form* f : ui::OpenForms())
            if (dynamic_cast<rpt::Viewer*>(f)) f->Unload();
        VendasTest::TearDown();
    }
    // The top of the first text a control printed on page 1 (-1 when none).
    static int Topo(const rpt::Document& doc, const std::string& controle, std::size_t ocorrencia = 0) {
        for (const auto& i : doc.Page(0).Items)
            if (i.Kind == rpt::ItemKind::Text && i.Control == controle && ocorrencia-- == 0) return i.Top;
        return -1;
    }
};

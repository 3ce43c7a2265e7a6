// The technical sheet: the layout on a sheet built by hand (two stages, the
// second without costs; every number through the quantity formatter and
// then the store's stock or cost format, the loss in four decimals) and the
// host's class on the real database, shown modal, its mapper failing.
#include "ProducaoTest.h"

#include <reports/producao/ar_ComposicaoProduto.h>
#include <reports/producao/cCtrlRelatoriosComposicao.h>

#include <com/Registry.h>
#include <domain/empresa/cDPEmpresas.h>
#include <domain/interfaces/cIMapRelatoriosComposicaoProduto.h>
#include <domain/producao/cDPComposicaoDados.h>
#include <domain/producao/cDPComposicaoProducao.h>
#include <domain/producao/cDPProducaoEmpresa.h>
#include <domain/producao/cDPProducaoProduto.h>

#include <report/Viewer.h>

namespace {

using Lista = std::vector<std::string>;

class FichaTecnica : public ProducaoTest {
protected:
    // Product 50 of company 3: cutting (two products, a cost) and sewing
    // (one product, no cost).
    static std::shared_ptr<cDPComposicaoProducao> Ficha() {
        auto f = std::make_shared<cDPComposicaoProducao>();
        auto dados = f->DPComposicaoDados();
        dados->CidadeEmpresa = "CURITIBA";
        dados->DataRelatorio = rt::DateSerial(2024, 3, 15);
        auto e = dados->Empresa();
        e->CodigoEmpresa = 3;
        e->NomeEmpresa = "LOJA TRES";
        e->CNPJ = "12345678000199";
        e->InscricaoEstadual = "9012";
        e->TelefoneEmpresa = "4133334444";
        e->EnderecoEmpresa = "RUA XV,10";
        auto p = dados->Produto();
        p->CodigoProduto = 50;
        p->NomeProduto = "CAMISA";
        p->QtdeMinProducao = 12;
        p->UnidadeProduto = "PC";
        auto corte = Etapa("1-CORTE", 5);
        Acrescenta(corte->ItensProducao(), ItemProducao(701, "TECIDO", 1234.56789, 10.255, 0.5));
        Acrescenta(corte->ItensProducao(), ItemProducao(702, "LINHA", 2.5, 3));
        Acrescenta(corte->CustosProducao(), CustoProducao(11, "MAO DE OBRA", 1.5, 20));
        auto costura = Etapa("2-COSTURA");
        Acrescenta(costura->ItensProducao(), ItemProducao(703, "BOTAO", 6, 0.1));
        Acrescenta(f->Etapas(), corte);
        Acrescenta(f->Etapas(), costura);
        return f;
    }
};

TEST_F(FichaTecnica, CabecalhoEtapasItensECustos) {
    auto layout = rpt::New<ar_ComposicaoProduto>();
    layout->cDPComposicaoProducao = Ficha();
    const rpt::Document doc = rpt::Run(*layout);
    EXPECT_EQ(doc.Title(), "Ficha Técnica");
    const std::pair<const char*, const char*> cabecalho[] = {
        {"lblTitulo", "FICHA TÉCNICA"}, {"lbl_empresa", "3 - LOJA TRES"},   {"lbl_cnpj_empresa", "12345678000199"},
        {"lbl_inscricao_empresa", "9012"}, {"lbl_telefone_empresa", "4133334444"},
        {"lbl_endereco_empresa", "RUA XV,10"}, {"txtProduto", "50 - CAMISA"},
        // 12 through the formatter, then the stock format of three decimals.
        {"txtQtdMinProducao", "12,000"}, {"txtUnidadeProduto", "PC"},
        {"lbl_cidade", "CURITIBA,"}, {"lbl_dataAtual", "15/03/2024"}};
    for (auto [controle, valor] : cabecalho) EXPECT_EQ(Texto(doc, controle), valor) << controle;

    // The name right after "ETAPA:"; the loss with the formatter's four decimals.
    EXPECT_EQ(Textos(doc, "Etapa"), (Lista{"ETAPA:1-CORTE", "ETAPA:2-COSTURA"}));
    EXPECT_EQ(Textos(doc, "Observacao"), (Lista{"OBS 1-CORTE", "OBS 2-COSTURA"}));
    EXPECT_EQ(Textos(doc, "qtdMaxPerda"), (Lista{"5,0000", "0,0000"}));
    EXPECT_EQ(Textos(doc, "lblTituloItens"), (Lista{"COMPOSIÇÃO DOS PRODUTOS", "COMPOSIÇÃO DOS PRODUTOS"}));
    EXPECT_EQ(Textos(doc, "DescricaoProduto"), (Lista{"TECIDO", "LINHA", "BOTAO"}));
    // Formatted twice: 1.234,5679 to three decimals, 10,2550 to two.
    EXPECT_EQ(Textos(doc, "Quantidade"), (Lista{"1.234,568", "2,500", "6,000"}));
    EXPECT_EQ(Textos(doc, "Custo", "ar_SubRelComposicaoItens"), (Lista{"10,26", "3,00", "0,10"}));
    EXPECT_EQ(Textos(doc, "QtdePerda"), (Lista{"0,500", "0,000", "0,000"}));

    // The cost list under the first stage only, before the second stage.
    EXPECT_EQ(Textos(doc, "lblTituloCustos"), Lista{"COMPOSIÇÃO DOS CUSTOS"});
    EXPECT_EQ(Textos(doc, "DescricaoCusto"), Lista{"MAO DE OBRA"});
    EXPECT_EQ(Textos(doc, "QuantidadeCusto"), Lista{"1,500"});
    EXPECT_EQ(Textos(doc, "CustoTotal"), Lista{"30,00"});
    EXPECT_LT(Topo(doc, "DescricaoCusto"), Topo(doc, "Etapa", 1));
    EXPECT_GT(Topo(doc, "DescricaoCusto"), Topo(doc, "DescricaoProduto", 1));
    // A child prints from the sheet's own margin.
    for (const auto& i : doc.Page(0).Items)
        if (i.Control == "CodigoProduto") EXPECT_EQ(i.Left, 400);
    EXPECT_EQ(layout->Tools(), (Lista{"Gerar PDF", "Gerar Excel", "Gerar Texto", "Gerar RTF", "Email"}));
    EXPECT_TRUE(caixas->Boxes().empty());
}

// The class on the real database: the sheet of product 50 previewed modal,
// the answer False; a second call shows the shared instance with the new
// product's stages only.
class FichaTecnicaDoBanco : public FichaTecnica {
protected:
    void SetUp() override {
        FichaTecnica::SetUp();
        Db().Exec(
            "DELETE FROM composicao_produto; DELETE FROM cadastro_etapas;"
            "INSERT INTO cadastro_etapas (codigo, descricao, observacoes) VALUES ('1', 'CORTE', 'mesa 2'), "
            "('2', 'COSTURA', NULL);"
            "INSERT INTO composicao_produto (empresa, codigo_produto, codigo_etapa, sequencia_etapa, "
            "qtd_maxima_perda, codigo_composicao, descricao_composicao, unidade_composicao, quantidade_composicao, "
            "qtd_perda, custo_composicao, codigo_custo) VALUES "
            "(3, '50', '1', 1, 5, '701', 'TECIDO', 'M', 2.5, 0.1, 7.5, ''), "
            "(3, '60', '2', 1, 0, '702', 'BOTAO', 'UN', 4, 0, 0.4, '')");
    }
    std::shared_ptr<cDPComposicaoDados> Filtro(int32_t produto) {
        auto f = std::make_shared<cDPComposicaoDados>();
        f->Produto()->CodigoProduto = produto;
        f->Produto()->NomeProduto = "PRODUTO " + std::to_string(produto);
        f->DataRelatorio = rt::DateSerial(2024, 3, 15);
        return f;
    }
};

// A company or product without its name prints its code alone, with no
// dash after it.
TEST_F(FichaTecnica, CodigoSemNomeSemTracoSozinho) {
    auto ficha = Ficha();
    ficha->DPComposicaoDados()->Empresa()->NomeEmpresa.clear();
    ficha->DPComposicaoDados()->Produto()->NomeProduto.clear();
    auto layout = rpt::New<ar_ComposicaoProduto>();
    layout->cDPComposicaoProducao = ficha;
    const rpt::Document doc = rpt::Run(*layout);
    EXPECT_EQ(Texto(doc, "lbl_empresa"), "3");
    EXPECT_EQ(Texto(doc, "txtProduto"), "50");
}

TEST_F(FichaTecnicaDoBanco, DuasChamadasNaMesmaInstancia) {
    cCtrlRelatoriosComposicao ctrl;
    for (auto [produto, etapa, item] : {std::tuple{50, "ETAPA:1-CORTE", "TECIDO"},
                                        std::tuple{60, "ETAPA:2-COSTURA", "BOTAO"}}) {
        SCOPED_TRACE(produto);
        Lista etapas, itens;
        bool instancia = false;
        telas->ExpectModal("Visualizador", [&](ui::Form& f) {
            auto& v = dynamic_cast<rpt::Viewer&>(f);
            instancia = v.Layout() == rpt::DefaultInstance<ar_ComposicaoProduto>();
            etapas = Textos(v.Doc(), "Etapa");
            itens = Textos(v.Doc(), "DescricaoProduto");
            f.Unload();
        });
        auto filtro = Filtro(produto);
        EXPECT_FALSE(ctrl.ImprimeActive(filtro, empresa));
        EXPECT_TRUE(instancia);
        EXPECT_EQ(etapas, Lista{etapa});
        EXPECT_EQ(itens, Lista{item});
    }
    EXPECT_TRUE(caixas->Boxes().empty());
}

// A mapper that fails has reported it and hands back nothing: nothing is
// shown and no second report follows.
class MapaComposicaoFalho : public cIMapRelatoriosComposicaoProduto {};

TEST_F(FichaTecnicaDoBanco, MapaQueFalhaNaoMostraNada) {
    com::ScopedClassRegistration mapa("Jarnel.cMapRelatoriosComposicaoProduto",
                                      [] { return rt::ObjectPtr(std::make_shared<MapaComposicaoFalho>()); });
    cCtrlRelatoriosComposicao ctrl;
    auto filtro = Filtro(50);
    EXPECT_FALSE(ctrl.ImprimeActive(filtro, empresa));
    EXPECT_TRUE(caixas->Boxes().empty());
    EXPECT_FALSE(rpt::HasDefaultInstance<ar_ComposicaoProduto>());
}

} // namespace

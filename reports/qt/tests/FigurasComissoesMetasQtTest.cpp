// The commission, goal and participant report screens as real windows, and
// the first page of each of their layout families drawn by the Qt renderer,
// as pictures in the build folder's screenshots/.
#include <reports/qt/tests/FigurasQt.h>
#include <reports/tests/RelatoriosTest.h>

#include <reports/comissoes/ar_RelMovComissaoParticipante.h>
#include <reports/comissoes/ar_RelVendaComPart.h>
#include <reports/comissoes/frm_relatorio_movimento_comissao.h>
#include <reports/comissoes/lst_vendascomissoespart.h>
#include <reports/metas/arMetasVendas.h>
#include <reports/metas/ar_RelMovimentoMetaVendas.h>
#include <reports/metas/frm_relatorio_movimento_meta_vendas.h>
#include <reports/metas/frm_relatorios_metas.h>

#include <core/Enumeracoes.h>
#include <core/cObjetoDinamico.h>
#include <core/cUtlGeral.h>
#include <domain/comissao/cDPParticipantesVenda.h>
#include <domain/comissao/dtoRelComissaoParticipante.h>
#include <domain/comissao/dtoRelComissaoParticipanteItem.h>
#include <domain/comissao/dtoRelVendaNaoComissionada.h>
#include <domain/comissao/dtoRelVendasComissao.h>
#include <domain/metas/cDPAgrupadorMetasVendas.h>
#include <domain/metas/cDPMetaVendas.h>
#include <domain/metas/cDPRelatorioMetasVendas.h>
#include <domain/metas/dtoCotaApuracao.h>
#include <domain/metas/dtoRelatorioMetaVendas.h>
#include <domain/movimentacao/cDPMovimentacao.h>
#include <domain/movimentacao/cDPNotasFiscais.h>
#include <domain/pedidos/cDPPedidoVenda.h>
#include <domain/relatorios/cDPRelatorio.h>

#include <reportqt/Render.h>
#include <uiqt/Platform.h>
#include <uiqt/testing/Captions.h>
#include <uiqt/testing/PicturePlatform.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

using figuras::Fotografa;
using figuras::Pasta;
using Moeda = rt::Currency;

// The fixture for both kinds of picture: FotografaTela for live forms, and the layouts drawn
// through the figuras helpers. Its members are built before SetUp runs, so the picture platform
// and the fixed clock are in place before EnsureApplication and before a form or layout is
// created.
class FigurasComissoesMetasQt : public RelatoriosTest {
protected:
    void SetUp() override {
        RelatoriosTest::SetUp();
        reportqt::EnsureApplication();
    }
    // Shows the form modeless so that control comes back here, lets the pending events run, then
    // saves the picture. The optional verifica is called while the form is still loaded, because
    // the checks in it look at live controls; it must not be moved after Unload.
    void FotografaTela(ui::Form& tela, const char* nome, const std::function<void()>& verifica = {}) {
        tela.Show(ui::Modality::Modeless);
        plataforma.ProcessEvents();
        const fs::path figura = Pasta() / (std::string(nome) + ".png");
        // Removes the picture of an earlier run, so a failed save can't leave an old file looking
        // like a new one.
        fs::remove(figura);
        // An expectation and not an assertion: after a failed save the checks still run and the
        // form is still unloaded, leaving no window open for the next one.
        EXPECT_TRUE(uiqt::SaveFormPicture(tela, figura)) << nome;
        if (verifica) verifica();
        tela.Unload();
        plataforma.ProcessEvents();
    }
    uiqt::test::PicturePlatform plataforma;
    // Holds the time at 4 March 2024, 9:00, so that dates taken from this clock come out the same
    // in every run.
    rt::ScopedClock relogio{rt::DateFromParts(2024, 3, 4, 9, 0, 0)};
};

TEST_F(FigurasComissoesMetasQt, TheFourScreens) {
    FotografaTela(*ui::New<frm_relatorio_movimento_comissao>(), "relatorio_movimento_comissao");
    FotografaTela(*ui::New<frm_relatorios_metas>(), "relatorios_metas");
    // Its own title strip across the top, over the big title.
    auto meta = ui::New<frm_relatorio_movimento_meta_vendas>();
    FotografaTela(*meta, "relatorio_movimento_meta_vendas", [&] {
        // The helper answers with text, and the empty string is the passing answer; comparing with
        // "" puts its words into the failure message. The caption checks below work the same way.
        EXPECT_EQ(uiqt::test::HeaderBar(*meta, meta->lblBarraTitulo), "");
        EXPECT_EQ(meta->lblBarraTitulo.Caption(), "Relatório Meta de Vendas");
    });
    // The period's captions, each over its box.
    auto vendas = ui::New<lst_vendascomissoespart>();
    FotografaTela(*vendas, "vendas_comissoes_participantes", [&] {
        EXPECT_EQ(uiqt::test::CaptionOver(*vendas, "Data Inicial", vendas->msk_data_i, &vendas->msk_data_f), "");
        EXPECT_EQ(uiqt::test::CaptionOver(*vendas, "Data Final", vendas->msk_data_f), "");
    });
}

// Builds two participants with two products each and one sale outside the commissions, then checks
// the rendered document as data: the texts of its first page, and where the figures of each column
// end.
TEST_F(FigurasComissoesMetasQt, CommissionByParticipantLayout) {
    auto pedido = std::make_shared<dtoRelComissaoParticipante>();
    pedido->DataInicio = rt::DateSerial(2024, 2, 1);
    pedido->DataFinal = rt::DateSerial(2024, 2, 29);
    const struct {
        const char *id, *nome, *produto, *descricao;
        // The rows are listed participant by participant, and P1 appears under both, so the
        // product alone doesn't tell two rows apart. ANA adds up to 300 sold and 9 of commission,
        // BIA to 200 and 8. The last row has commission on a sale of zero, where a rate taken from
        // the two amounts has no divisor.
        double venda, comissao;
    } linhas[] = {{"10", "ANA", "00015", "PORCA", 100, 4}, {"10", "ANA", "P1", "PARAFUSO", 200, 5},
                  {"20", "BIA", "P1", "PARAFUSO", 200, 5}, {"20", "BIA", "0", "AJUSTE", 0, 3}};
    for (const auto& l : linhas) {
        auto i = std::make_shared<dtoRelComissaoParticipanteItem>();
        i->IdAgrupador1 = l.id;
        i->DescAgrupador1 = l.nome;
        i->IdAgrupador2 = l.produto;
        i->DescAgrupador2 = l.descricao;
        i->ValorVenda = Moeda::FromDouble(l.venda);
        i->ValorComissaoParticipante = Moeda::FromDouble(l.comissao);
        i->QuantidadeVenda = Moeda::FromDouble(1);
        i->DataEmissao = rt::DateSerial(2024, 2, 10);
        // The sale's client and the product's group, as the loader reads
        // them with the name.
        i->GrupoProduto = "G1";
        i->IdCliente = 12;
        i->NomeCliente = "MERCADO SILVA";
        i->Municipio = "CAMPINAS";
        i->UF = "SP";
        // The key is the count before the addition, so the rows get "0" to "3" and no key repeats.
        pedido->Itens()->Add(rt::Variant(rt::ObjectPtr(i)), rt::Variant(std::to_string(pedido->Itens()->Count())));
    }
    // A sale of a seller in no commission, listed after the groups.
    auto fora = std::make_shared<dtoRelVendaNaoComissionada>();
    fora->CodigoFuncionario = 30;
    fora->NomeFuncionario = "CARLOS";
    fora->NumeroNota = "000123";
    fora->DataEmissao = rt::DateSerial(2024, 2, 12);
    fora->GrupoProduto = "G1";
    fora->CodigoProduto = "P1";
    fora->DescricaoProduto = "PARAFUSO";
    fora->Quantidade = 2;
    // A seven-digit amount and, below, a long client name, so the picture shows how wide texts sit
    // in their columns.
    fora->Valor = 1234567.89;
    fora->CodigoCliente = 7;
    fora->NomeCliente = "COMERCIAL DE FERRAGENS E TINTAS";
    fora->Municipio = "CAMPINAS";
    fora->UF = "SP";
    pedido->VendasNaoComissionadas()->Add(rt::Variant(rt::ObjectPtr(fora)), rt::Variant("1"));
    auto layout = rpt::New<ar_RelMovComissaoParticipante>();
    layout->dtoRelatorio = pedido;
    // Run here and kept, because the checks below need the document itself as well as its picture.
    // The layout must have its dtoRelatorio by this point.
    const rpt::Document doc = rpt::Run(*layout);
    figuras::FotografaDocumento(doc, "comissao_participante");
    // Each line with its client's code and its product's group, the four
    // commissioned ones and the sale outside the commissions.
    EXPECT_EQ(doc.Page(0).Texts("IdCliente"), (std::vector<std::string>{"12", "12", "12", "12", "7"}));
    // Only the first page is read, so all five rows must fit on it; rows added to this test change
    // both expected lists.
    EXPECT_EQ(doc.Page(0).Texts("Grupo"), (std::vector<std::string>(5, "G1")));
    // A group's totals end where their column's figures end: the rate of the
    // group stood 80 twips short of the rates over it.
    const auto fim = [&](const char* controle) {
        // Collects the right edges, left plus width, of a control's texts: a text at 1000 that is
        // 500 wide gives 1500. Being a set, it holds one value when all the rows line up. The
        // Chain test keeps out texts of the same control name that carry another chain.
        std::set<int> fins;
        for (const rpt::Item& i : doc.Page(0).Items)
            if (i.Kind == rpt::ItemKind::Text && i.Control == controle && i.Chain == "ar_RelMovComissaoParticipante")
                fins.insert(i.Left + i.Width);
        return fins;
    };
    // Each pair is a control of the group's totals and the column of the rows it must line up
    // with.
    for (auto [total, coluna] : {std::pair{"txtPercentualGrupo", "PercentualComissao"},
                                 std::pair{"txtTotalComissaoGrupo", "ValorComissao"},
                                 std::pair{"txtTotalVendaGrupo", "ValorVenda"}}) {
        SCOPED_TRACE(total);
        // Needed before the comparison: if a control name matched nothing, two empty sets would be
        // equal and the check would pass without measuring anything. It also requires the rows
        // themselves to share one edge.
        ASSERT_EQ(fim(coluna).size(), 1u);
        EXPECT_EQ(fim(total), fim(coluna));
    }
}

// One sale shared by two participants, plus one supplier line, drawn as a picture without further
// checks.
TEST_F(FigurasComissoesMetasQt, SalesByParticipantLayout) {
    auto dto = std::make_shared<dtoRelVendasComissao>();
    dto->DataInicial = rt::DateSerial(2024, 3, 1);
    dto->DataFinal = rt::DateSerial(2024, 3, 31);
    auto venda = std::make_shared<cDPPedidoVenda>();
    venda->Movimentacao()->DPNotas()->NumeroNota = 10;
    venda->Movimentacao()->DPNotas()->DataEmissao = rt::DateSerial(2024, 3, 5);
    venda->Movimentacao()->DPNotas()->TotalNota = Moeda::FromDouble(1000);
    venda->DPCliente()->DPPessoa()->RazaoSocial = "MERCADO SILVA";
    for (const auto& [nome, valor] : {std::pair{"ANA", 25.0}, std::pair{"BIA", 10.0}}) {
        auto p = std::make_shared<cDPParticipantesVenda>();
        p->DPFuncionario()->DPPessoa()->RazaoSocial = nome;
        // The rate follows from the amount so that the two agree with the note's total of 1000:
        // ANA's 25 gives 2.5 and BIA's 10 gives 1, both as percentages.
        p->DPFuncionario()->ComissaoVarejo = Moeda::FromDouble(valor / 10);
        p->Valor = Moeda::FromDouble(valor);
        auto& c = *venda->DPParticipantesVenda()->colParticipantes();
        // The count is read before the addition, giving the keys "1" and "2".
        c.Add(rt::Variant(rt::ObjectPtr(p)), rt::Variant(std::to_string(c.Count() + 1)));
    }
    dto->colVendas()->Add(rt::Variant(rt::ObjectPtr(venda)), rt::Variant("1"));
    auto fornecedor = std::make_shared<cObjetoDinamico>();
    cUtlGeral u;
    // The supplier's fields are attached by name at run time, so the compiler won't catch a
    // misspelt one.
    u.AdicionaAtributosDinamicamente("NomeFornecedor", rt::Variant(std::string("FORN A")), fornecedor);
    u.AdicionaAtributosDinamicamente("Valor", rt::Variant(1000.0), fornecedor);
    u.AdicionaAtributosDinamicamente("Percentual", rt::Variant(2.5), fornecedor);
    // colFornecedores receives a collection of lines and not the supplier itself, hence this extra
    // level.
    auto linhas = std::make_shared<rt::Collection>();
    linhas->Add(rt::Variant(rt::ObjectPtr(fornecedor)), rt::Variant("1"));
    dto->colFornecedores()->Add(rt::Variant(rt::ObjectPtr(linhas)), rt::Variant("1"));
    auto layout = rpt::New<ar_RelVendaComPart>();
    layout->dtoRelVendaCom = dto;
    Fotografa(*layout, "vendas_comissao_participantes");
}

// A goal line on the 10th of 30 days.
rt::Variant MetaFigura(const char* codigo, const char* nome, double vendas, double meta) {
    auto m = std::make_shared<cDPMetaVendas>();
    m->Codigo = codigo;
    m->Nome = nome;
    m->VendasAtuais = vendas;
    // The divisor is the 10 days elapsed and the factor 3 below is 30 days over 10, the same days
    // FotografaMetas sets; change them together. Sales of 300 give an average of 30 and a final
    // projection of 900.
    m->MediaVendas = vendas / 10;
    m->Projecao = vendas * 2;
    m->ProjecaoFinal = vendas * 3;
    m->Meta = meta;
    // The final projection as a percentage of the goal: 300 sold against 1000 gives 90, and 1100
    // against 3000 gives 110. The goal is the divisor, so it must not be zero.
    m->Conclusao = vendas * 3 / meta * 100;
    return rt::Variant(rt::ObjectPtr(m));
}

// The earlier goal layout of that kind over the goals, on March 2024.
void FotografaMetas(std::shared_ptr<cLayoutMetasVendas> layout, std::shared_ptr<cDPRelatorioMetasVendas> metas,
                    const char* nome) {
    // Set here for both kinds of layout, so that the callers only supply the goals. This writes to
    // the caller's own object through the shared pointer.
    metas->DiasCorridos = 10;
    metas->DiasTotais = 30;
    auto cabecalho = std::make_shared<cDPRelatorio>();
    cabecalho->Relatorio = "Metas de Vendas";
    cabecalho->Empresa = "LOJA TESTE LTDA";
    cabecalho->Periodo = "01/03/2024 até 30/03/2024";
    layout->DPRelatorio = cabecalho;
    // The heading and the goals must both be in the layout before it is drawn on the next line.
    layout->DPMetasVendas = metas;
    Fotografa(*layout, nome);
}

// One seller projected below the goal, at 90 percent, and one above it, at 110.
TEST_F(FigurasComissoesMetasQt, EarlierGoalLayout) {
    auto metas = std::make_shared<cDPRelatorioMetasVendas>();
    metas->Itens->Add(MetaFigura("10", "ANA", 300.0, 1000.0));
    metas->Itens->Add(MetaFigura("20", "BIA", 1100.0, 3000.0));
    FotografaMetas(rpt::New<arMetasVendas>(), metas, "metas_vendas");
}

// The grouped kind: each seller with its goals by group, the first of
// seven-digit amounts and a long name.
TEST_F(FigurasComissoesMetasQt, EarlierGoalLayoutGroupedBySeller) {
    auto metas = std::make_shared<cDPRelatorioMetasVendas>();
    // In this kind Itens holds groupers, each with goals of its own, where the plain kind holds
    // the goals directly. The type, the shape of the items and the layout class below have to
    // match.
    metas->TipoMetas = 1;
    for (const auto& [vendedor, nome] : {std::pair{"10", "ANA PAULA DE SOUZA OLIVEIRA"}, std::pair{"20", "BIA"}}) {
        auto grupo = std::make_shared<cDPAgrupadorMetasVendas>();
        grupo->Codigo = vendedor;
        grupo->Nome = nome;
        grupo->Itens->Add(MetaFigura("001", "MERCEARIA E ALIMENTOS EM GERAL", 1234567.89, 3000000.0));
        grupo->Itens->Add(MetaFigura("002", "BEBIDAS", 300.0, 1000.0));
        metas->Itens->Add(rt::Variant(rt::ObjectPtr(grupo)));
    }
    FotografaMetas(rpt::New<arMetasVendasAgrupado>(), metas, "metas_vendas_agrupado");
}

// A goal that runs through the whole of 2025, reported for March alone, with one seller and the
// products under that seller.
TEST_F(FigurasComissoesMetasQt, GoalMovementLayout) {
    auto pedido = std::make_shared<dtoRelatorioMetaVendas>();
    pedido->DataInicial = rt::DateSerial(2025, 3, 1);
    pedido->DataFinal = rt::DateSerial(2025, 3, 31);
    pedido->DPMetaVendas()->DataInicio = rt::DateSerial(2025, 1, 1);
    pedido->DPMetaVendas()->DataEncerramento = rt::DateSerial(2025, 12, 31);
    pedido->ApresentarVendedores = true;
    pedido->ApresentarProdutos = true;
    auto cota = [](ETipoCota tipo, const char* id, const char* nome, double valor, double vendas) {
        auto c = std::make_shared<dtoCotaApuracao>();
        c->ETipoCota = tipo;
        c->IDCadastro = id;
        c->NomeCota = nome;
        c->ValorCota = Moeda::FromDouble(valor);
        // The two rates are fixed samples, the same for every quota and not worked out from the
        // amounts: ANA's 2400 of 12000 would be 0.2. The picture shows their placing and format,
        // not their arithmetic.
        c->PercentualMetaPeiodo = Moeda::FromDouble(0.25);
        c->PercentualMetaAcumulado = Moeda::FromDouble(0.5);
        // One amount fills the period, accumulated and overall sales alike.
        c->ValorVendaPeriodo = c->ValorVendaAcumulado = c->ValorVendaGeral = Moeda::FromDouble(vendas);
        c->GrupoCota = "01";
        c->NomeGrupoCota = "BEBIDAS";
        return c;
    };
    // The seller's figures are the sums of the two products added below: 8000 and 4000 make the
    // quota of 12000, 1800 and 600 the sales of 2400. Keep them in step when changing a product.
    auto ana = cota(ETipoCota::CotaVendedor, "10", "ANA", 12000, 2400);
    ana->ColecaoItens()->Add(rt::Variant(rt::ObjectPtr(cota(ETipoCota::CotaProduto, "P1", "SUCO", 8000, 1800))));
    ana->ColecaoItens()->Add(rt::Variant(rt::ObjectPtr(cota(ETipoCota::CotaProduto, "P3", "CHA", 4000, 600))));
    pedido->DPMetaVendas()->ColecaoCotaVendedores()->Add(rt::Variant(rt::ObjectPtr(ana)));
    auto layout = rpt::New<ar_RelMovimentoMetaVendas>();
    layout->dtoRelatorio = pedido;
    // An empty collection stands for no filters, so the layout gets a list and not a null pointer.
    layout->colFiltros = std::make_shared<rt::Collection>();
    Fotografa(*layout, "movimento_meta_vendas");
}

} // namespace

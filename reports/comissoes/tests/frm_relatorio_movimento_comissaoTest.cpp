// The commission movement report screen on the real database, opened as the
// report display opens it: its field and criterion lists, the search
// filters (by text, through the lookup screen, repeated, deleted), and the
// printed report of the February fixture, by participant and by product,
// with and without the non-commissioned sales; the lines and those sales
// streamed over blocks of two, as their collections printed them, either
// cut mid-way, and those sales refused by the server.
#include "ComissaoFixture.h"
#include <reports/tests/TelasFiltroTeste.h>

#include <reports/comissoes/frm_relatorio_movimento_comissao.h>

#include <com/Registry.h>
#include <creators/cCrdMovimento.h>
#include <domain/comissao/dtoRelComissaoParticipante.h>
#include <domain/interfaces/cIDisplayCadastros.h>
#include <domain/interfaces/cIDisplayRelatorios.h>
#include <domain/interfaces/cIMapMovimentoComissao.h>
#include <domain/relatorios/LinhasRelatorio.h>
#include <domain/relatorios/cDPFiltroRelatorio.h>
#include <domain/resultados/cDPRetornoConsulta.h>

#include <rt/Date.h>
#include <ui/Input.h>
#include <ui/Keys.h>

#include <functional>
#include <regex>

namespace {

using Tela = frm_relatorio_movimento_comissao;


class TelaComissao : public ComissaoFixture {
protected:
    Tela& Abre() {
        display->ChamaTelaRelatorioComissaoParticipantes();
        auto* t = dynamic_cast<Tela*>(ui::FindOpenForm("Relatório Movimento Comissão"));
        EXPECT_NE(t, nullptr);
        t->udpDataInicio.SetValue(rt::Variant(rt::DateSerial(2024, 2, 1)));
        t->udpDataFinal.SetValue(rt::Variant(rt::DateSerial(2024, 2, 29)));
        return *t;
    }
    // Imprimir, and page 1 of the preview it opened (none: an empty page).
    rpt::Page Imprime(Tela& t) {
        const size_t antes = Previas().size();
        ui::user::Click(t.ubtImprimir);
        const auto depois = Previas();
        if (depois.size() == antes) return {};
        return depois.back()->Doc().Page(0);
    }
    static std::shared_ptr<cDPFiltroRelatorio> Filtro(const Tela& t, const std::string& linha) {
        return t.Filtros()->ItemAs<cDPFiltroRelatorio>(rt::Variant(linha));
    }

    rt::ScopedClock relogio{rt::DateFromParts(2024, 3, 1, 9, 0, 0)};
    std::shared_ptr<cIDisplayRelatorios> display =
        com::CreateObjectAs<cIDisplayRelatorios>("Gastiq.cDisplaydeRelatorios");
};

TEST_F(TelaComissao, TheFieldAndCriterionListsOfEachSearch) {
    auto& t = Abre();
    EXPECT_EQ(Itens(t.ucboPesquisarPor),
              "Selecionar tudo...|Produto|Vendedor|Participante|Grupo Participante|Grupo Produto");
    EXPECT_EQ(t.ucboPesquisarPor.ListIndex(), -1);
    EXPECT_EQ(Itens(t.ucboNomeCampo), "...");
    EXPECT_EQ(Itens(t.ucboCriterioPesquisa), "...");
    EXPECT_EQ(Itens(t.ucboApresentacao), "Participante / Produto|Produto / Participante");
    EXPECT_EQ(t.ucboApresentacao.Text(), "Participante / Produto");
    EXPECT_EQ(Itens(t.ucboTipoVenda), "Vendas|Geral|Atacado|Varejo|Outras");
    EXPECT_EQ(t.ucboTipoVenda.Text(), "Vendas");
    struct Caso {
        const char* por;
        const char* campos;
    } casos[] = {{"Produto", "Código|Descrição"},
                 {"Vendedor", "Código|Nome"},
                 {"Participante", "Identificador|Nome Participante"},
                 {"Grupo Participante", "Identificador|Nome Grupo Part."},
                 {"Grupo Produto", "Código Grupo|Nome Grupo"},
                 {"Selecionar tudo...", "..."}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.por);
        t.ucboPesquisarPor.SetListIndex(t.ucboPesquisarPor.IndexOfText(c.por));
        EXPECT_EQ(Itens(t.ucboNomeCampo), c.campos);
        const bool tudo = std::string(c.por) == "Selecionar tudo...";
        EXPECT_EQ(Itens(t.ucboCriterioPesquisa), tudo ? "..." : "Maior|Igual|Menor");
        if (tudo) continue;
        t.ucboNomeCampo.SetListIndex(1);
        EXPECT_EQ(Itens(t.ucboCriterioPesquisa), "Inicia|Termina|Igual|Contém");
    }
    // The non-commissioned sales only by participant.
    t.ucboApresentacao.SetListIndex(1);
    EXPECT_FALSE(t.USchkVendaNaoComissionada.Visible());
    t.ucboApresentacao.SetListIndex(0);
    EXPECT_TRUE(t.USchkVendaNaoComissionada.Visible());
    EXPECT_TRUE(caixas->Boxes().empty());
}

TEST_F(TelaComissao, SearchFiltersByTextRepeatedDeletedAndAddedAgain) {
    auto& t = Abre();
    // "Selecionar tudo..." adds a line that restricts nothing, once.
    Pesquisa(t, "Selecionar tudo...", "...", "...");
    Enter(t, "");
    const std::string tudo = "Selecionar tudo...:  -|- ";
    EXPECT_EQ(Itens(t.ulstPesquisa), tudo);
    ASSERT_TRUE(Filtro(t, tudo));
    EXPECT_EQ(Filtro(t, tudo)->Criterio, "");
    caixas->ExpectMsgBox();
    Enter(t, "");
    EXPECT_EQ(caixas->LastBox().prompt, "Selecionar tudo... de código:  já foi adicionado!");
    EXPECT_EQ(t.ulstPesquisa.ListCount(), 1);

    // A code with leading zeros shows without them; the filter keeps the text typed.
    Pesquisa(t, "Produto", "Código", "Igual");
    Enter(t, "00015");
    const std::string porca = "Produto: 15 -|- PORCA";
    EXPECT_EQ(Itens(t.ulstPesquisa), tudo + "|" + porca);
    auto f = Filtro(t, porca);
    ASSERT_TRUE(f);
    EXPECT_EQ(f->Filtro, "PD.codigo");
    EXPECT_EQ(f->Criterio, "Igual");
    EXPECT_EQ(f->Condicao, "00015");
    EXPECT_EQ(f->IDColecao, 2);
    caixas->ExpectMsgBox();
    Enter(t, "00015");
    EXPECT_EQ(caixas->LastBox().prompt, "Produto de código: 00015 já foi adicionado!");
    EXPECT_EQ(t.Filtros()->Count(), 2);

    // A text that finds nothing adds nothing.
    Enter(t, "99999");
    EXPECT_EQ(t.ulstPesquisa.ListCount(), 2);

    // Delete drops the line and its filter; the same registration comes back without a warning.
    Apaga(t, 1);
    EXPECT_EQ(Itens(t.ulstPesquisa), tudo);
    EXPECT_FALSE(t.Filtros()->Exists(porca));
    Enter(t, "00015");
    EXPECT_EQ(Itens(t.ulstPesquisa), tudo + "|" + porca);
    EXPECT_EQ(t.utxtCondicao.Text(), "00015");
    EXPECT_EQ(caixas->Boxes().size(), 2u);
}

TEST_F(TelaComissao, AChoiceInTheLookupScreenRestrictsByItsCode) {
    auto consulta = std::make_shared<ConsultaFalsa>();
    com::ScopedClassRegistration registro{"Fenrow.cDisplayCadastros", [consulta] { return rt::ObjectPtr(consulta); }};
    auto& t = Abre();
    consulta->codigo = "20";
    consulta->descricao = "BIA";
    Pesquisa(t, "Participante", "Nome Participante", "Contém");
    Enter(t, "");
    EXPECT_EQ(consulta->tipos, std::vector<int>{static_cast<int>(eConsultaCadastro::ConsultaVendedor)});
    const std::string linha = "Participante: 20 -|- BIA";
    EXPECT_EQ(Itens(t.ulstPesquisa), linha);
    auto f = Filtro(t, linha);
    ASSERT_TRUE(f);
    EXPECT_EQ(f->Filtro, "CCP.codigo");
    EXPECT_EQ(f->Criterio, "Igual");
    EXPECT_EQ(f->Condicao, "20");
    const rpt::Page p = Imprime(t);
    EXPECT_EQ(De(p, "lblAgrupador"), Textos{"20 - BIA"});
    EXPECT_EQ(De(p, "txtTotalComissao"), Textos{"8,00"});

    // Cancelled (no code): nothing is added.
    consulta->codigo.clear();
    Pesquisa(t, "Grupo Produto", "Código Grupo", "Igual");
    Enter(t, "");
    EXPECT_EQ(consulta->tipos.back(), static_cast<int>(eConsultaCadastro::ConsultaGrupoProduto));
    EXPECT_EQ(t.ulstPesquisa.ListCount(), 1);
    EXPECT_TRUE(caixas->Boxes().empty());
}

TEST_F(TelaComissao, TheFebruaryReportByParticipantAndByProduct) {
    auto& t = Abre();
    rpt::Page p = Imprime(t);
    const auto& pedido = *t.UltimoPedido();
    auto periodo = t.Filtros()->ItemAs<cDPFiltroRelatorio>(rt::Variant("Filtro Periodo"));
    ASSERT_TRUE(periodo);
    EXPECT_EQ(periodo->Criterio, "Entre");
    EXPECT_EQ(periodo->Filtro, "MN.data_de_emissao");
    EXPECT_EQ(pedido.TipoRelatorio, 0);
    EXPECT_EQ(pedido.TipoVenda, "Vendas");
    EXPECT_EQ(pedido.VendasNaoComissionadas()->Count(), 0);

    EXPECT_EQ(De(p, "lblPeriodoInicio"), Textos{"De 01/02/2024"});
    EXPECT_EQ(De(p, "lblAgrupador"), (Textos{"10 - ANA", "20 - BIA"}));
    EXPECT_EQ(De(p, "Identificador"), (Textos{"00015", "P1", "P1", "0", "P1"}));
    EXPECT_EQ(De(p, "ValorVenda"), (Textos{"100,00", "200,00", "-40,00", "0,00", "200,00"}));
    EXPECT_EQ(De(p, "ValorComissao"), (Textos{"4,00", "5,00", "-2,00", "3,00", "5,00"}));
    EXPECT_EQ(De(p, "PercentualComissao"), (Textos{"4,00", "2,50", "0,00", "0,00", "2,50"}));
    EXPECT_EQ(De(p, "NomeCliente"), (Textos{"MERCADO SILVA", "MERCADO SILVA", "MERCADO SILVA", "AJUSTE", "MERCADO SILVA"}));
    // ANA: 7,00 over 260,00 (2,69 %); BIA: 8,00 over 200,00.
    EXPECT_EQ(De(p, "txtTotalVendaGrupo"), (Textos{"260,00", "200,00"}));
    EXPECT_EQ(De(p, "txtTotalComissaoGrupo"), (Textos{"7,00", "8,00"}));
    EXPECT_EQ(De(p, "txtPercentualGrupo"), (Textos{"2,69", "4,00"}));
    EXPECT_EQ(De(p, "txtTotalComissao"), Textos{"15,00"});
    EXPECT_EQ(De(p, "txtTotalVendas"), Textos{"460,00"});
    EXPECT_TRUE(De(p, "lblVendasNaoComissionadas").empty());

    // By product; the adjustment keeps its participant as the group.
    t.ucboApresentacao.SetListIndex(1);
    p = Imprime(t);
    EXPECT_EQ(t.UltimoPedido()->TipoRelatorio, 1);
    EXPECT_EQ(De(p, "lblAgrupador"), (Textos{"20 - BIA", "P1 - PARAFUSO", "00015 - PORCA"}));
    EXPECT_EQ(De(p, "txtTotalComissao"), Textos{"15,00"});

    // A filter on the seller's code: every sale is CAIO's, the adjustment stays.
    t.ucboApresentacao.SetListIndex(0);
    Pesquisa(t, "Vendedor", "Código", "Igual");
    Enter(t, "30");
    EXPECT_EQ(Itens(t.ulstPesquisa), "Vendedor: 30 -|- CAIO");
    p = Imprime(t);
    EXPECT_EQ(De(p, "txtTotalComissao"), Textos{"15,00"});
    EXPECT_TRUE(caixas->Boxes().empty());
}

TEST_F(TelaComissao, NonCommissionedSalesWhenAskedFor) {
    auto& t = Abre();
    t.USchkVendaNaoComissionada.SetValue(ui::vbChecked);
    const rpt::Page p = Imprime(t);
    EXPECT_EQ(t.UltimoPedido()->linhasNaoComissionadas, nullptr);  // let go once printed
    EXPECT_EQ(De(p, "lblVendasNaoComissionadas"), Textos{"Vendas Não Comissionadas"});
    EXPECT_EQ(De(p, "lblAgrupador", "ar_VendaNaoComissionada"), Textos{"30 - CAIO"});
    EXPECT_EQ(De(p, "NumeroNota", "ar_VendaNaoComissionada"), Textos{"502"});
    EXPECT_EQ(De(p, "ValorVenda", "ar_VendaNaoComissionada"), Textos{"50,00"});
    EXPECT_TRUE(caixas->Boxes().empty());
}

// The real mapper, the report's lines made first as its collection (the
// interface's default hands them by position).
class ComissaoMaterializada : public cIMapMovimentoComissao {
public:
    explicit ComissaoMaterializada(std::shared_ptr<cIMapMovimentoComissao> real) : real_(std::move(real)) {}
    std::shared_ptr<rt::Collection> ObterRelatorioComissao(std::shared_ptr<dtoRelComissaoParticipante>& d) override {
        return real_->ObterRelatorioComissao(d);
    }
    std::shared_ptr<rt::Collection> ObterVendasNaoComissionadas(
        std::shared_ptr<dtoRelComissaoParticipante>& d) override {
        return real_->ObterVendasNaoComissionadas(d);
    }

protected:
    std::shared_ptr<cIMapMovimentoComissao> real_;
};

// The real cursor and its count as it stood before the first line was
// asked for.
class LinhasContadas : public LinhasRelatorio {
public:
    LinhasContadas(std::shared_ptr<LinhasRelatorio> linhas, int32_t& contadas)
        : linhas_(std::move(linhas)), contadas_(contadas) {}
    int32_t Count() override { return linhas_->Count(); }
    rt::Variant Proxima() override {
        if (++pedidas_ == 1) contadas_ = linhas_->Count();
        return linhas_->Proxima();
    }
    bool Falhou() const override { return linhas_->Falhou(); }

private:
    std::shared_ptr<LinhasRelatorio> linhas_;
    int32_t& contadas_;
    int32_t pedidas_ = 0;
};

// The real mapper, its cursors handed through envolve (the commission
// lines') and envolveSem (the sales without commission).
class ComissaoObservada : public ComissaoMaterializada {
public:
    using Envolve = std::function<std::shared_ptr<LinhasRelatorio>(std::shared_ptr<LinhasRelatorio>)>;
    ComissaoObservada(std::shared_ptr<cIMapMovimentoComissao> real, Envolve envolve, Envolve envolveSem = {})
        : ComissaoMaterializada(std::move(real)), envolve_(std::move(envolve)), envolveSem_(std::move(envolveSem)) {}
    std::shared_ptr<LinhasRelatorio> LinhasRelatorioComissao(std::shared_ptr<dtoRelComissaoParticipante>& d) override {
        auto linhas = real_->LinhasRelatorioComissao(d);
        return linhas && envolve_ ? envolve_(linhas) : linhas;
    }
    std::shared_ptr<LinhasRelatorio> LinhasVendasNaoComissionadas(
        std::shared_ptr<dtoRelComissaoParticipante>& d) override {
        auto linhas = real_->LinhasVendasNaoComissionadas(d);
        return linhas && envolveSem_ ? envolveSem_(linhas) : linhas;
    }

private:
    Envolve envolve_, envolveSem_;
};

class ComissaoEmFluxo : public TelaComissao {
protected:
    void SetUp() override {
        TelaComissao::SetUp();
        LinhasPorBloco(2);
        // Four more sales without commission beside sale 2, so that they
        // cross blocks too: ANA's and CAIO's, one product of CAIO's on two
        // invoices of one day, alike but for the invoice and the client.
        Db().Exec("INSERT INTO movimento_cabecalho_nota_fiscal_saida (empresa, sequencia, numero_nf, "
                  "codigo_do_cliente, nome_do_cliente, cidade, uf, data_de_emissao, venda, saida_dev, "
                  "codigo_do_vendedor, nome_do_vendedor) VALUES "
                  "(3, 4, 503, 8, 'BAZAR LIMA', 'SANTOS', 'SP', '2024-02-15', 'V', 'S', 30, 'CAIO'), "
                  "(3, 5, 504, 7, 'MERCADO SILVA', 'CAMPINAS', 'SP', '2024-02-15', 'V', 'S', 10, 'ANA');"
                  "INSERT INTO movimento_nota_fiscal_saida (pk_codigo, empresa, sequencia, numero_da_nota, "
                  "codigo_do_produto, codigo_do_vendedor, quantidade, valor_total, data_de_emissao) VALUES "
                  "(103, 3, 4, 503, 'P1', 30, 1, 50, '2024-02-15'), (104, 3, 4, 503, '00015', 30, 3, 30, "
                  "'2024-02-15'), (105, 3, 5, 504, 'P1', 10, 2, 20, '2024-02-15'), "
                  "(106, 3, 5, 504, '00015', 10, 1, 10, '2024-02-15')");
    }
    void TearDown() override {
        LinhasPorBloco(0);
        TelaComissao::TearDown();
    }
    static constexpr const char* kMapa = "Jarnel.cMapMovimentoComissao";
    std::shared_ptr<cIMapMovimentoComissao> real = cCrdMovimento().CrieMapMovimentoComissao();
};

// Each presentation, with the non-commissioned sales, prints from the
// stream the pages its collection printed (groups, lines, group and report
// totals, the sub-report), the five lines counted before the first, and the
// request no longer holds the stream once printed.
TEST_F(ComissaoEmFluxo, EachPresentationPrintsThePagesItsCollectionPrinted) {
    auto& t = Abre();
    struct Caso {
        int apresentacao;
        Textos grupos;
    } casos[] = {{0, {"10 - ANA", "20 - BIA"}}, {1, {"20 - BIA", "P1 - PARAFUSO", "00015 - PORCA"}}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.apresentacao);
        t.ucboApresentacao.SetListIndex(c.apresentacao);
        t.USchkVendaNaoComissionada.SetValue(c.apresentacao == 0 ? ui::vbChecked : ui::vbUnchecked);
        int32_t contadas = -1, semComissao = -1;
        std::string fluxo;
        {
            com::ScopedClassRegistration observada(kMapa, [&] {
                return rt::ObjectPtr(std::make_shared<ComissaoObservada>(
                    real,
                    [&](std::shared_ptr<LinhasRelatorio> l) {
                        return std::make_shared<LinhasContadas>(std::move(l), contadas);
                    },
                    [&](std::shared_ptr<LinhasRelatorio> l) {
                        return std::make_shared<LinhasContadas>(std::move(l), semComissao);
                    }));
            });
            ASSERT_FALSE(Imprime(t).Items.empty());
            fluxo = PaginasImpressas(Previas().back()->Doc());
        }
        EXPECT_EQ(contadas, 5);
        EXPECT_EQ(semComissao, c.apresentacao == 0 ? 5 : -1);  // read only when asked for
        EXPECT_EQ(t.UltimoPedido()->linhas, nullptr);
        EXPECT_EQ(t.UltimoPedido()->linhasNaoComissionadas, nullptr);
        if (c.apresentacao == 0) {
            // By seller and product, then by date and invoice.
            EXPECT_EQ(De(Previas().back()->Doc().Page(0), "lblAgrupador", "ar_VendaNaoComissionada"),
                      (Textos{"10 - ANA", "30 - CAIO"}));
            EXPECT_EQ(De(Previas().back()->Doc().Page(0), "NumeroNota", "ar_VendaNaoComissionada"),
                      (Textos{"504", "504", "503", "502", "503"}));
        }
        EXPECT_EQ(De(Previas().back()->Doc().Page(0), "lblAgrupador", "ar_RelMovComissaoParticipante"), c.grupos);
        EXPECT_EQ(De(Previas().back()->Doc().Page(0), "txtTotalComissao"), Textos{"15,00"});
        {
            com::ScopedClassRegistration materializada(
                kMapa, [&] { return rt::ObjectPtr(std::make_shared<ComissaoMaterializada>(real)); });
            ASSERT_FALSE(Imprime(t).Items.empty());
        }
        EXPECT_EQ(fluxo, PaginasImpressas(Previas().back()->Doc()));
    }
    EXPECT_TRUE(caixas->Boxes().empty());
}

// The commission lines, or the sales without commission printed after
// them, stop coming mid-way (the cursor's server session ended between two
// blocks): no preview of the rows before, the cut reported by the layout
// that read it.
TEST_F(ComissaoEmFluxo, RowsThatStopComingShowNoPreview) {
    auto& t = Abre();
    t.USchkVendaNaoComissionada.SetValue(ui::vbChecked);
    struct Caso {
        bool semComissao;
        const char* layout;
    } casos[] = {{false, "ar_RelMovComissaoParticipante"}, {true, "ar_VendaNaoComissionada"}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.layout);
        const auto corta = [&](std::shared_ptr<LinhasRelatorio> l) -> std::shared_ptr<LinhasRelatorio> {
            return std::make_shared<LinhasCortadas>(std::move(l), 3, [&] { EncerraCursores(); });
        };
        com::ScopedClassRegistration cortada(kMapa, [&] {
            return rt::ObjectPtr(c.semComissao ? std::make_shared<ComissaoObservada>(real, nullptr, corta)
                                               : std::make_shared<ComissaoObservada>(real, corta));
        });
        caixas->Clear();
        caixas->ExpectInputBox("");  // the error report's request for what the user was doing
        const size_t antes = Previas().size();
        ui::user::Click(t.ubtImprimir);
        EXPECT_EQ(Previas().size(), antes);
        ASSERT_EQ(caixas->Boxes().size(), 1u);
        const std::string& texto = caixas->LastBox().prompt;
        EXPECT_NE(texto.find(std::string(c.layout) + " - ActiveReport_FetchData"), std::string::npos) << texto;
        EXPECT_TRUE(std::regex_search(texto, std::regex("A leitura do relatório foi interrompida na linha [35] de 5: "
                                                        "a conexão com o banco de dados foi perdida\\.")))
            << texto;
        EXPECT_TRUE(t.Enabled());
    }
}

// The sales without commission refused by the server before their first
// row (the mapper reports why): no report either, not one without them.
TEST_F(ComissaoEmFluxo, SalesWithoutCommissionThatCannotBeReadShowNoPreview) {
    auto& t = Abre();
    t.USchkVendaNaoComissionada.SetValue(ui::vbChecked);
    Db().Exec("ALTER TABLE movimento_nota_fiscal_devolvida RENAME COLUMN numero TO numero_antigo");
    caixas->ExpectInputBox("");
    const size_t antes = Previas().size();
    ui::user::Click(t.ubtImprimir);
    Db().Exec("ALTER TABLE movimento_nota_fiscal_devolvida RENAME COLUMN numero_antigo TO numero");
    EXPECT_EQ(Previas().size(), antes);
    ASSERT_EQ(caixas->Boxes().size(), 1u);
    EXPECT_NE(caixas->LastBox().prompt.find("ObterVendasNaoComissionadas"), std::string::npos)
        << caixas->LastBox().prompt;
    // Unchecked, the report prints without them.
    t.USchkVendaNaoComissionada.SetValue(ui::vbUnchecked);
    EXPECT_FALSE(Imprime(t).Items.empty());
}

} // namespace

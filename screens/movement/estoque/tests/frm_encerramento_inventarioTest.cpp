// The inventory screen's frame driven as the stock clerk drives it: the
// period it proposes, the situation it shows, the generation with its
// moving bar and the product search.
#include "InventarioTelaTest.h"

#include <screens/movement/cDisplayMovimentos.h>

#include <domain/estoque/cDPInventario.h>
#include <domain/estoque/dtoTelaEncInventario.h>

#include <dlg/Dialogs.h>
#include <rt/MessageLoop.h>
#include <ui/Keys.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

constexpr const char* kNaoLocalizado = "Inventário não localizado para este período!";

class InventarioQuadroTest : public InventarioTelaTest {};

// What the screen shows in its period boxes when each box comes up.
class PeriodoNasCaixas {
public:
    explicit PeriodoNasCaixas(const frm_encerramento_inventario& tela) : tela_(tela) {
        anterior_ = dlg::SetBeforeBoxHook([this] {
            vistos.push_back(tela_.utxtMes.Text() + " " + tela_.txt_ano.Text());
            if (anterior_) anterior_();
        });
    }
    ~PeriodoNasCaixas() { dlg::SetBeforeBoxHook(anterior_); }
    std::vector<std::string> vistos;

private:
    const frm_encerramento_inventario& tela_;
    dlg::Hook anterior_;
};

// The movement display opens the screen, modeless; a second call while it
// is open opens nothing.
TEST_F(InventarioQuadroTest, AbertaPeloDisplayUmaVez) {
    cDisplayMovimentos display;
    display.EncerramentoInventario();
    auto* aberta = ui::FindOpenForm("Manutenção de Inventário");
    ASSERT_NE(aberta, nullptr);
    EXPECT_EQ(aberta->FormName(), "frm_encerramento_inventario");
    EXPECT_FALSE(aberta->IsShownModally());
    caixas->ExpectMsgBox();  // the open-screen test says it is open
    display.EncerramentoInventario();
    caixas->Clear();
    int abertas = 0;
    for (const auto& f : ui::OpenForms())
        if (f->Caption() == "Manutenção de Inventário") ++abertas;
    EXPECT_EQ(abertas, 1);
    ui::user::Click(dynamic_cast<frm_encerramento_inventario&>(*aberta).ubSair);
    EXPECT_EQ(ui::FindOpenForm("Manutenção de Inventário"), nullptr);
}

// Today is 15/05/2024. "Gerar" on a cleared screen proposes the month after
// the latest open or closed inventory (two months back when there is none);
// an old-style closing (situation 3) is not looked at.
TEST_F(InventarioQuadroTest, GerarNumaTelaLimpaPropoeOPeriodo) {
    struct Caso {
        const char* nome;
        const char* inventarios;  // (key, date, situation)
        const char* periodo;      // in the boxes when the first box comes
        const char* caixa;        // the controller's first box
        int resposta;
    };
    const Caso casos[] = {
        {"nenhum inventário", "", "Abril 2024", "Deseja Gerar o Inventário do período 04/2024?", dlg::vbNo},
        {"aberto 03, fechado 01", "(1, '2024-03-01', 1), (2, '2024-01-01', 2)", "Abril 2024",
         "Existe inventário anterior a este período aberto ", dlg::vbOK},
        {"fechado 02, antigo 04", "(1, '2024-02-01', 2), (2, '2024-04-01', 3)", "Março 2024",
         "Deseja Gerar o Inventário do período 03/2024?", dlg::vbNo},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        SoInventarios(c.inventarios);
        auto tela = Abre();
        PeriodoNasCaixas periodo(*tela);
        caixas->ExpectMsgBox(c.resposta);
        ui::user::Click(tela->ubGerar);
        EXPECT_EQ(periodo.vistos, std::vector<std::string>{c.periodo});
        EXPECT_EQ(Caixas(), std::vector<std::string>{c.caixa});
        // Refused or declined: the screen is cleared.
        EXPECT_EQ(tela->utxtMes.Text() + tela->txt_ano.Text(), "");
        EXPECT_EQ(Botoes(*tela), "BG---");
        tela->Unload();
    }
    EXPECT_EQ(Db().CountRows("tb_item_inventario"), 0);
}

// The month chosen through "Buscar", then "Gerar": each refusal of the
// controller, and No to its question, clears the screen and writes nothing.
TEST_F(InventarioQuadroTest, GeracaoRecusadaLimpaATela) {
    struct Caso {
        const char* inventarios;
        int mes;
        const char* recusa;
        int resposta = dlg::vbOK;
    };
    const Caso casos[] = {
        {"", 6, "Período de encerramento de inventário superior a data atual"},
        {"(1, '2024-02-01', 2)", 4, "Existe inventário anterior a este período aberto "},
        {"(1, '2024-03-01', 2), (2, '2024-04-01', 1)", 4, "Inventário já gerado para o período informado!"},
        {"", 5, "Não é possível encerrar inventário no decorrer do próprio mês!"},
        {"", 4, "Deseja Gerar o Inventário do período 04/2024?", dlg::vbNo},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.recusa);
        SoInventarios(c.inventarios);  // headers without items: "Buscar" finds none
        const int antes = Db().CountRows("tb_inventario");
        auto tela = Abre();
        caixas->ExpectMsgBox();
        Busca(*tela, c.mes, 2024);
        EXPECT_EQ(Caixas(), std::vector<std::string>{kNaoLocalizado});
        caixas->ExpectMsgBox(c.resposta);
        ui::user::Click(tela->ubGerar);
        EXPECT_EQ(Caixas(), std::vector<std::string>{c.recusa});
        EXPECT_EQ(tela->utxtMes.Text() + tela->txt_ano.Text(), "");
        EXPECT_EQ(Botoes(*tela), "BG---");
        EXPECT_FALSE(tela->barra.Visible());
        EXPECT_EQ(Db().CountRows("tb_inventario"), antes);
        tela->Unload();
    }
}

// March closed with P1 10 and P2 4; "Gerar" on a cleared screen makes April.
class GeracaoNaTelaTest : public InventarioQuadroTest {
protected:
    void SetUp() override {
        InventarioQuadroTest::SetUp();
        Produto("P1", 1, "10");
        Produto("P2", 2, "4");
        Inventario(11, "2024-03-01", 2, "('P1', 10), ('P2', 4)");
    }
    std::string Situacao(const std::string& data) {
        return Linhas("SELECT situacao FROM tb_inventario WHERE data_inventario = '" + data + "'");
    }
};

TEST_F(GeracaoNaTelaTest, GeradoFicaAbertoOuFechadoPelaOferta) {
    {
        SCOPED_TRACE("contábil ligado: nenhuma oferta");
        Contabil();
        auto tela = Abre();
        caixas->ExpectMsgBox(dlg::vbYes);
        ui::user::Click(tela->ubGerar);
        EXPECT_EQ(Caixas(), std::vector<std::string>{"Deseja Gerar o Inventário do período 04/2024?"});
        EXPECT_EQ(tela->lbl_painel.Text(), "ABERTO");
        EXPECT_EQ(tela->lbl_painel.ForeColor(), ui::RGB(0, 0, 192));
        EXPECT_EQ(Botoes(*tela), "B--FE");
        EXPECT_EQ(tela->utxtMes.Text() + " " + tela->txt_ano.Text(), "Abril 2024");
        EXPECT_EQ(Situacao("2024-04-01"), "1");
        EXPECT_TRUE(tela->Requisicao()->Alterar);  // a save now updates it
        tela->Unload();
    }
    Db().Exec("DELETE FROM tb_item_inventario WHERE fk_inventario <> 11; DELETE FROM tb_inventario WHERE "
              "pk_inventario <> 11; UPDATE dados_impressora SET controlar_contabil = 0");
    {
        SCOPED_TRACE("contábil desligado: fechado pela oferta");
        auto tela = Abre();
        caixas->ExpectMsgBox(dlg::vbYes).ExpectMsgBox(dlg::vbYes).ExpectMsgBox();
        ui::user::Click(tela->ubGerar);
        EXPECT_EQ(Caixas(), (std::vector<std::string>{
                                "Deseja Gerar o Inventário do período 04/2024?",
                                "Inventário gerado com sucesso!\r\nDeseja já efetuar o fechamento do inventário?",
                                "Inventário fechado com sucesso!"}));
        EXPECT_EQ(tela->lbl_painel.Text(), "FECHADO");
        EXPECT_EQ(tela->lbl_painel.ForeColor(), ui::RGB(255, 0, 0));
        EXPECT_EQ(Botoes(*tela), "B-R-E");
        EXPECT_EQ(Situacao("2024-04-01"), "2");
        tela->Unload();
    }
}

// Every step of the processing yields and takes 40 ms, so the screen's own
// 30 ms timer ticks inside the run; the user's clicks meanwhile do nothing.
TEST_F(GeracaoNaTelaTest, BarraAndaDuranteAGeracaoEAsAcoesEsperam) {
    for (int i = 3; i <= 14; ++i) Produto("Q" + std::to_string(i), i, "1");
    Contabil();
    auto tela = Abre();
    struct Leitura {
        std::string texto;
        float valor;
    };
    std::vector<Leitura> leituras;
    bool tentou = false;
    rt::ScopedYieldHook cede([&] {
        telas->Advance(40);
        if (tela->barra.Visible()) leituras.push_back({tela->lbl_carregando.Caption(), tela->barra.Value()});
        if (!tentou) {
            tentou = true;
            EXPECT_TRUE(tela->Gerando());
            ui::user::Click(tela->ubBuscar);  // would show the picker: no script, the test fails
            ui::user::Click(tela->ubLimpar);
            ui::user::Click(tela->ubSair);
            EXPECT_FALSE(ui::user::CloseWindow(*tela));
            EXPECT_EQ(tela->utxtMes.Text(), "Abril");
            EXPECT_TRUE(tela->IsLoaded());
        }
    });
    caixas->ExpectMsgBox(dlg::vbYes);
    ui::user::Click(tela->ubGerar);
    ASSERT_TRUE(tentou);
    EXPECT_EQ(tela->lbl_painel.Text(), "ABERTO");
    ASSERT_GE(leituras.size(), 3u);
    bool subiu = false;
    for (size_t i = 0; i < leituras.size(); ++i) {
        SCOPED_TRACE(leituras[i].texto + " " + std::to_string(leituras[i].valor));
        EXPECT_EQ(leituras[i].valor, std::nearbyint(leituras[i].valor));  // whole numbers
        if (i > 0 && leituras[i].texto == leituras[i - 1].texto) {
            EXPECT_GE(leituras[i].valor, leituras[i - 1].valor);
            subiu = subiu || leituras[i].valor > leituras[i - 1].valor;
        }
    }
    EXPECT_TRUE(subiu);
    EXPECT_FALSE(leituras.front().texto.empty());
    // Afterwards no tick comes, and the bar and its text are gone.
    EXPECT_EQ(tela->Timer.Interval(), 0);
    EXPECT_FALSE(tela->barra.Visible());
    EXPECT_FALSE(tela->lbl_carregando.Visible());
    EXPECT_FALSE(tela->Gerando());
    EXPECT_EQ(Linhas("SELECT count(*) FROM tb_inventario"), "2");
}

TEST(PercentualDaBarra, ArredondaMetadesParaOPar) {
    using progresso::ChamadaLonga;
    using progresso::Valor;
    struct Caso {
        int32_t feitos, total;
        float arredondado;
    };
    const Caso casos[] = {{1, 3, 33}, {2, 3, 67}, {1, 8, 12}, {3, 8, 38}, {0, 5, 0}, {5, 5, 100}, {7, 5, 100}};
    for (const auto& c : casos) {
        SCOPED_TRACE(std::to_string(c.feitos) + " de " + std::to_string(c.total));
        EXPECT_EQ(ChamadaLonga::Percentual(c.feitos, c.total, Valor::Arredondado), c.arredondado);
    }
    EXPECT_FLOAT_EQ(ChamadaLonga::Percentual(1, 8, Valor::Fracionado), 12.5f);
}

// A total of 0 leaves the bar as it was.
TEST_F(InventarioQuadroTest, ProgressoSemTotalNaoMexeNaBarra) {
    auto tela = Abre();
    tela->barra.SetValue(40);
    tela->Timer.SetInterval(30);
    telas->Advance(100);  // no generation ran: the controller reports 0 of 0
    EXPECT_EQ(tela->barra.Value(), 40);
}

// The situation of the month "Buscar" loads: text, colour and buttons.
TEST_F(InventarioQuadroTest, SituacaoDoMesBuscado) {
    Produto("P1", 1);
    struct Caso {
        int situacao;
        const char* texto;
        ui::Color cor;
        const char* botoes;
    };
    const Caso casos[] = {{1, "ABERTO", ui::RGB(0, 0, 192), "B--FE"},
                          {2, "FECHADO", ui::RGB(255, 0, 0), "B-R-E"},
                          {3, "FECHADO ANT.", ui::RGB(255, 0, 0), "B-R-E"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.texto);
        Db().Exec("DELETE FROM tb_item_inventario; DELETE FROM tb_inventario");
        Inventario(7, "2024-03-01", c.situacao, "('P1', 5)");
        auto tela = Abre();
        Busca(*tela, 3, 2024);
        EXPECT_EQ(tela->utxtMes.Text() + " " + tela->txt_ano.Text(), "Março 2024");
        EXPECT_EQ(tela->lbl_painel.Text(), c.texto);
        EXPECT_EQ(tela->lbl_painel.ForeColor(), c.cor);
        EXPECT_EQ(Botoes(*tela), c.botoes);
        EXPECT_EQ(tela->grdprodutos.DataRowCount(), 0);  // filled by a search only
        EXPECT_TRUE(tela->Requisicao()->Alterar);
        EXPECT_TRUE(caixas->Boxes().empty());
        tela->Unload();
    }
    // Key 0: a month without inventory after a closed one was shown.
    Db().Exec("UPDATE tb_inventario SET situacao = 2");
    auto tela = Abre();
    Busca(*tela, 3, 2024);
    caixas->ExpectMsgBox();
    Busca(*tela, 2, 2024);
    EXPECT_EQ(Caixas(), std::vector<std::string>{kNaoLocalizado});
    EXPECT_EQ(tela->utxtMes.Text() + " " + tela->txt_ano.Text(), "Fevereiro 2024");
    EXPECT_EQ(tela->lbl_painel.Text(), "ABERTO");
    EXPECT_EQ(tela->lbl_painel.ForeColor(), ui::RGB(0, 0, 192));
    EXPECT_EQ(Botoes(*tela), "BG---");
    EXPECT_FALSE(tela->Requisicao()->Alterar);

    // A cancelled picker changes nothing; a box and the return from it do
    // not clear the screen either.
    telas->ExpectModal<frm_busca_inventario>("frm_busca_inventario",
                                             [](frm_busca_inventario& p) { ui::user::Click(p.ubCancelar); });
    ui::user::Click(tela->ubBuscar);
    EXPECT_EQ(tela->utxtMes.Text() + " " + tela->txt_ano.Text(), "Fevereiro 2024");
    EXPECT_EQ(Botoes(*tela), "BG---");
}

// March open with P1, P2 ("PRODUTO …") and X9 ("PARAFUSO"), stored in
// capitals as the registration screens store them.
class PesquisaNaTelaTest : public InventarioQuadroTest {
protected:
    void SetUp() override {
        InventarioQuadroTest::SetUp();
        Produto("P1", 1);
        Produto("P2", 2);
        Produto("X9", 3);
        Db().Exec("UPDATE produto SET descricao = upper(descricao); "
                  "UPDATE produto SET descricao = 'PARAFUSO' WHERE codigo = 'X9'");
        Inventario(7, "2024-03-01", 1, "('P1', 5), ('P2', 6), ('X9', 7)");
        tela = Abre();
        Busca(*tela, 3, 2024);
    }
    std::shared_ptr<Tela> tela;
};

TEST_F(PesquisaNaTelaTest, ContemVazioListaTudoEMinusculasAcham) {
    Filtra(*tela, "");
    EXPECT_EQ(Grade(*tela), "P1=5,000;0,00;0,00|P2=6,000;0,00;0,00|X9=7,000;0,00;0,00");
    EXPECT_FALSE(tela->ubBuscar.Enabled());
    EXPECT_EQ(tela->grdprodutos.SelectedRow(), 1);
    EXPECT_EQ(tela->ActiveControl(), &tela->grdprodutos);
    EXPECT_EQ(tela->grdprodutos.CellText(3, "ID"), "3");

    // Typed in lower case and searched with Enter, before the box upper-cases it.
    ui::user::Focus(tela->txt_condicao);
    tela->txt_condicao.SetText("");
    ui::user::Type(tela->txt_condicao, "prod");
    ui::user::PressKey(*tela, ui::vbKeyReturn);
    EXPECT_EQ(Grade(*tela), "P1=5,000;0,00;0,00|P2=6,000;0,00;0,00");

    // Pattern characters typed match only themselves.
    Filtra(*tela, "%");
    EXPECT_EQ(Grade(*tela), "");
}

// Products are written by other programs: X9 has no group, P2's group 77
// is not registered. Both are listed, searched with nothing typed on a
// product or a group field, their group as the product keeps it; a group
// named still lists its own products alone.
TEST_F(PesquisaNaTelaTest, ProdutoSemGrupoCadastradoEhListado) {
    Db().Exec("UPDATE produto SET codigo_grupo = NULL WHERE codigo = 'X9'; "
              "UPDATE produto SET codigo_grupo = '77' WHERE codigo = 'P2'; UPDATE grupo SET nome = upper(nome)");
    for (const char* campo : {"Nome Produto", "Nome Grupo"}) {
        SCOPED_TRACE(campo);
        Filtra(*tela, "", campo);
        EXPECT_EQ(Grade(*tela), "P1=5,000;0,00;0,00|P2=6,000;0,00;0,00|X9=7,000;0,00;0,00");
        const auto& g = tela->grdprodutos;
        EXPECT_EQ(g.CellText(g.RowBase() + 1, "Grupo") + "/" + g.CellText(g.RowBase() + 2, "Grupo"), "77/");
    }
    Filtra(*tela, "ferr", "Nome Grupo");
    EXPECT_EQ(Grade(*tela), "P1=5,000;0,00;0,00");
}

TEST_F(PesquisaNaTelaTest, CodigoNumericoPerdeOsZerosAEsquerda) {
    Db().Exec("UPDATE dados_impressora SET codigo_produto_numerico = 1; DELETE FROM tb_item_inventario; "
              "UPDATE produto SET codigo = '7' WHERE codigo = 'P1'; UPDATE produto SET codigo = '70' WHERE codigo = 'P2'; "
              "INSERT INTO tb_item_inventario (fk_inventario, fk_empresa, fk_produto, quantidade) VALUES "
              "(7, 3, '7', 2), (7, 3, '70', 3)");
    Filtra(*tela, "007", "Código Produto", "igual a");
    EXPECT_EQ(tela->txt_condicao.Text(), "7");
    EXPECT_EQ(Grade(*tela), "7=2,000;0,00;0,00");
}

TEST_F(PesquisaNaTelaTest, NovaPesquisaDescartaContagensLancadas) {
    Filtra(*tela, "");
    Lanca(*tela, "P1", "8");
    EXPECT_EQ(tela->Requisicao()->DPInventario()->colConsertaEstoque()->Count(), 1);
    EXPECT_EQ(Grade(*tela).substr(0, 8), "P1=8,000");
    Filtra(*tela, "");
    EXPECT_EQ(tela->Requisicao()->DPInventario()->colConsertaEstoque()->Count(), 0);
    EXPECT_EQ(Grade(*tela).substr(0, 8), "P1=5,000");
    // Enter in an empty grid takes nothing and reports nothing.
    Filtra(*tela, "NADA");
    ui::user::Focus(tela->grdprodutos);
    ui::user::PressKey(*tela, ui::vbKeyReturn);
    EXPECT_EQ(tela->lbl_codproduto.Text(), "");
    EXPECT_TRUE(caixas->Boxes().empty());
}

// "Limpar" leaves no inventory behind: a search then lists nothing.
TEST_F(PesquisaNaTelaTest, LimparNaoGuardaOInventario) {
    ui::user::Click(tela->ubLimpar);
    Filtra(*tela, "");
    EXPECT_EQ(Grade(*tela), "");
    EXPECT_EQ(Botoes(*tela), "BG---");
}

}  // namespace

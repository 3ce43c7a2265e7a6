// The reconciled cash closing driven as a user drives it over the real cash
// mapper and tables, both connections open: the day's registers, operators
// and openings; an open opening's species rows confirmed in the row dialog
// and closed; a closed opening shown with its closing and the closing undone.
#include "TelasCaixaTest.h"

#include <screens/movement/cDisplayMovimentos.h>
#include <screens/movement/financeiro/frm_edi_fechamento_caixa_conciliado.h>
#include <screens/movement/financeiro/frm_fechamento_caixa_conciliado.h>

#include <domain/caixa/cDPCaixa.h>

#include <ui/Keys.h>

#ifdef HOLVEX_COM_QT
#include <uiqt/Platform.h>
#include <uiqt/testing/PicturePlatform.h>
#endif

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using Tela = frm_fechamento_caixa_conciliado;
using Dialogo = frm_edi_fechamento_caixa_conciliado;

class FechamentoCaixaTest : public TelasCaixaTest {
protected:
    void SetUp() override {
        TelasCaixaTest::SetUp();
        Db().Exec(
            "INSERT INTO tipo_documento (codigo, descricao, tipo, lanca_caixa_geral) VALUES "
            "(20, '20-OUTROS', 0, true), (21, '21-CARTAO', 2, true), (22, '22-CHEQUE', 7, true), "
            "(23, '23-CHQ PRAZO', 3, true), (24, '24-DINHEIRO', 1, true)");
        manha = Abertura(4, 5, "08:00:00", 50);
        tarde = Abertura(4, 5, "14:00:00", 25);
        Abertura(7, 6, "09:00:00", 0);
        MovimentosDaManha();
    }

    // Cash: 300 sold, 20 in, 10 out; a cheque and a card sale; species 10
    // comes to 0 and species 3 to -8.
    void MovimentosDaManha() {
        Movimento(manha, 9, 100, 300, "C");
        Movimento(manha, 1, 1, 20, "C");
        Movimento(manha, 2, 1, 10, "D");
        Movimento(manha, 10, 101, 40, "C");
        Movimento(manha, 11, 21, 70, "C");
        Movimento(manha, 1, 10, 5, "C");
        Movimento(manha, 2, 10, 5, "D");
        Movimento(manha, 2, 3, 8, "D");
    }

    int32_t Abertura(int caixa, int operador, const std::string& hora, double gaveta) {
        return std::stoi(*Db().QueryValue(
            "INSERT INTO abertura_caixa (caixa, codigo, empresa, data_abertura, hora_abertura, gaveta_inicial) "
            "VALUES (" + std::to_string(caixa) + ", " + std::to_string(operador) + ", 3, '2024-01-31', '" + hora +
            "', " + std::to_string(gaveta) + ") RETURNING pk_aberturacaixa"));
    }
    void Movimento(int32_t abertura, int historico, int especie, double valor, const char* tipo) {
        Db().Exec("INSERT INTO movimento_caixa (empresa, data, numero_identificador, caixa, codigo_historico, especie, "
                  "valor, credito_ou_debito, fk_aberturacaixa, caixa_fechado) VALUES (3, '2024-01-31', " +
                  std::to_string(++numero) + ", 4, " + std::to_string(historico) + ", " + std::to_string(especie) +
                  ", " + std::to_string(valor) + ", '" + tipo + "', " + std::to_string(abertura) + ", 'A')");
    }

    std::shared_ptr<Tela> Abre() {
        auto t = ui::New<Tela>();
        t->Show();
        return t;
    }
    static std::string Lista(const ui::ComboBox& c) {
        std::string r;
        for (int i = 0; i < c.ListCount(); ++i) r += (i ? "|" : "") + c.List(i);
        return r;
    }
    // Register 4, operator 5, the opening of that time.
    static void Escolhe(Tela& t, const char* hora) {
        ui::user::ChooseItem(t.ucbCaixa, "4");
        ui::user::ChooseItem(t.ucbUsuario, "5");
        ui::user::ChooseItem(t.ucbHoraAbertura, hora);
    }

    // A row confirmed in the dialog: the carrier typed and looked up (none:
    // the row's), the drawer (cash only) and the conference, reached by Tab
    // and typed over its 0,00, each with Enter, then F1.
    void Confere(Tela& t, int linha, const std::string& conferencia, std::optional<std::string> portador = {},
                 std::optional<std::string> gaveta = {}) {
        telas->ExpectModal<Dialogo>("frm_edi_fechamento_caixa_conciliado", [=](Dialogo& d) {
            if (portador) {
                Digita(d.utxtCodigoPortador, *portador);
                Enter(d);
            }
            if (gaveta) {
                Digita(d.utxtGaveta, *gaveta);
                Enter(d);
            }
            DigitaPorTab(d.utxtConferencia, conferencia);
            Enter(d);
            ui::user::PressKey(d, ui::vbKeyF1);
        });
        ui::user::DoubleClickCell(t.ufgListagem, linha, Tela::cEspecie);
    }
    // The row dialog shown and left with F3.
    void Abandona(Tela& t, int linha) {
        telas->ExpectModal<Dialogo>("frm_edi_fechamento_caixa_conciliado", [](Dialogo& d) {
            Digita(d.utxtConferencia, "40");
            ui::user::PressKey(d, ui::vbKeyF3);
        });
        ui::user::DoubleClickCell(t.ufgListagem, linha, Tela::cEspecie);
    }
    // Every row of the morning opening confirmed as expected, with a drawer of 30.
    void ConfereTudo(Tela& t) {
        Confere(t, 0, "330", std::nullopt, "30");
        Confere(t, 1, "40", "2");
        Confere(t, 2, "-8");
        Confere(t, 3, "70", "2");
    }
    // The morning opening closed through the screen, its drawer not carried.
    void FechaAManha() {
        auto t = Abre();
        Escolhe(*t, "08:00:00");
        ConfereTudo(*t);
        caixas->ExpectMsgBox(dlg::vbYes).ExpectMsgBox(dlg::vbNo);
        Ok(2);
        ui::user::PressKey(*t, ui::vbKeyF2);
        t->Unload();
    }
    std::string Fechamentos() {
        return Contagem({"movimento_caixa_geral", "tb_caixa_dados_fechamento", "saldo_caixa"}) + " " +
               Linhas("SELECT fechamento_conciliado, gaveta_final FROM abertura_caixa WHERE pk_aberturacaixa = " +
                      std::to_string(manha));
    }

    int32_t manha = 0, tarde = 0;
    int numero = 90000;  // clear of the ids the closing takes from the sequence
};

// Two registers on the day, one operator with two openings: the lists as
// the user sees them at each step; filling the time list loads nothing;
// each opening loads apart, the one without movement as its cash row.
TEST_F(FechamentoCaixaTest, TheDayListsRegistersOperatorsAndOpeningsAndLoadsEachOpening) {
    auto t = Abre();
    EXPECT_EQ(t->udpData.Text(), "31/01/2024");
    EXPECT_EQ(Lista(t->ucbCaixa), "4|7");
    EXPECT_EQ(t->ucbUsuario.ListCount(), 0);
    EXPECT_TRUE(t->ubFechar.Enabled());
    EXPECT_FALSE(t->ubExcluirFechamento.Enabled());
    EXPECT_EQ(t->utxtTotalConferencias.Text(), "0,00");

    ui::user::ChooseItem(t->ucbCaixa, "4");
    EXPECT_EQ(Lista(t->ucbUsuario), "5");
    ui::user::ChooseItem(t->ucbUsuario, "5");
    EXPECT_EQ(Lista(t->ucbHoraAbertura), "08:00:00|14:00:00");
    EXPECT_EQ(t->utxtUsuario.Text(), "Ana");
    EXPECT_EQ(t->Caixa(), nullptr);
    EXPECT_EQ(t->utxtHoraFechamento.Text(), "");
    EXPECT_EQ(t->ufgListagem.DataRowCount(), 0);

    ui::user::ChooseItem(t->ucbHoraAbertura, "14:00:00");
    ASSERT_NE(t->Caixa(), nullptr);
    EXPECT_EQ(t->Caixa()->PK, tarde);
    EXPECT_EQ(Coluna(t->ufgListagem, Tela::cEspecie), "DINHEIRO");
    EXPECT_EQ(Coluna(t->ufgListagem, Tela::cVendas), "0,00");
    EXPECT_EQ(Coluna(t->ufgListagem, Tela::cConferencia), "0,00");
    EXPECT_EQ(t->utxtSaldoAnterior.Text(), "25,00");

    ui::user::ChooseItem(t->ucbHoraAbertura, "08:00:00");
    ASSERT_NE(t->Caixa(), nullptr);
    EXPECT_EQ(t->Caixa()->PK, manha);
    EXPECT_EQ(t->ufgListagem.DataRowCount(), 5);

    // Another register's operator and name.
    ui::user::ChooseItem(t->ucbCaixa, "7");
    EXPECT_EQ(Lista(t->ucbUsuario), "6");
    EXPECT_EQ(t->ucbHoraAbertura.ListCount(), 0);
    EXPECT_EQ(t->utxtUsuario.Text(), "");
    ui::user::ChooseItem(t->ucbUsuario, "6");
    EXPECT_EQ(t->utxtUsuario.Text(), "Bruno");
    EXPECT_TRUE(caixas->Boxes().empty());
}

// An open opening: its species with sales, entries and exits, "0,00"
// counted, the default carrier, the totals, the state and the buttons.
TEST_F(FechamentoCaixaTest, AnOpenOpeningShowsItsSpeciesWithTheDefaultCarrier) {
    auto t = Abre();
    Escolhe(*t, "08:00:00");
    const auto& g = t->ufgListagem;
    EXPECT_EQ(Coluna(g, Tela::cCodigoEspecie), "1|2|3|4|10");
    EXPECT_EQ(Coluna(g, Tela::cEspecie), "DINHEIRO|CHQ. A VISTA|CHQ A PRAZO|CARTÃO|OUTROS");
    EXPECT_EQ(Coluna(g, Tela::cVendas), "300,00|40,00|0,00|70,00|0,00");
    EXPECT_EQ(Coluna(g, Tela::cEntradas), "20,00|0,00|0,00|0,00|5,00");
    EXPECT_EQ(Coluna(g, Tela::cSaidas), "10,00|0,00|8,00|0,00|5,00");
    EXPECT_EQ(Coluna(g, Tela::cConferencia), "0,00|0,00|0,00|0,00|0,00");
    EXPECT_EQ(Coluna(g, Tela::cCodigoPortador), "1|1|1|1|1");
    EXPECT_EQ(Coluna(g, Tela::cPortador), "Cofre|Cofre|Cofre|Cofre|Cofre");
    EXPECT_EQ(t->utxtTotalVendas.Text(), "410,00");
    EXPECT_EQ(t->utxtTotalEntradas.Text(), "25,00");
    EXPECT_EQ(t->utxtTotalSaidas.Text(), "23,00");
    EXPECT_EQ(t->utxtTotalConferencias.Text(), "0,00");
    EXPECT_EQ(t->utxtHoraFechamento.Text(), "Caixa Aberto");
    EXPECT_EQ(t->utxtSaldoAnterior.Text(), "50,00");
    EXPECT_EQ(t->utxtGaveta.Text(), "0,00");
    EXPECT_TRUE(t->ubFechar.Enabled());
    EXPECT_FALSE(t->ubExcluirFechamento.Enabled());
    // F3 on an open opening does nothing.
    ui::user::PressKey(*t, ui::vbKeyF3);
    EXPECT_TRUE(caixas->Boxes().empty());
}

// The closing checks, row by row from the top: the first failing row's
// message alone, and nothing stored.
TEST_F(FechamentoCaixaTest, TheClosingChecksStopAtTheFirstFailingRow) {
    struct Caso {
        const char* nome;
        const char* ajuste;  // before the screen opens
        bool confereDinheiro;
        const char* portadorDinheiro;
        const char* mensagem;
    };
    const Caso casos[] = {
        {"no carrier", "UPDATE banco SET portador_padrao = 0", false, nullptr,
         "O Portador da Espécie DINHEIRO não foi informado!"},
        {"not counted", "", false, nullptr, "A conferência da Espécie DINHEIRO não foi realizada corretamente!"},
        {"carrier without account", "", true, "3", "A conta contábil do portador Sem conta não foi encontrada!"},
        {"the second row", "", true, "1", "A conferência da Espécie CHQ. A VISTA não foi realizada corretamente!"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        Db().Exec("UPDATE banco SET portador_padrao = CASE WHEN codigo = 1 THEN 1 ELSE 0 END");
        if (*c.ajuste) Db().Exec(c.ajuste);
        auto t = Abre();
        Escolhe(*t, "08:00:00");
        if (c.confereDinheiro) Confere(*t, 0, "360", std::string(c.portadorDinheiro));
        caixas->Clear();
        Ok();
        ui::user::PressKey(*t, ui::vbKeyF2);
        EXPECT_EQ(Avisos(), std::vector<std::string>{c.mensagem});
        EXPECT_EQ(Fechamentos(), "movimento_caixa_geral=0,tb_caixa_dados_fechamento=0,saldo_caixa=0 f,0.0000");
        t->Unload();
        caixas->Clear();
    }
}

// Every row confirmed (a 0,00 row left as it is, a negative row confirmed
// with its amount), Yes to both questions: the carriers' cash, the closing
// data and the drawer stored for the counted rows only, the next opening
// starting with the drawer, the closed state and an empty grid.
TEST_F(FechamentoCaixaTest, YesToBothQuestionsClosesTheOpeningWithItsCountedRows) {
    auto t = Abre();
    Escolhe(*t, "08:00:00");
    ConfereTudo(*t);
    EXPECT_EQ(Coluna(t->ufgListagem, Tela::cConferencia), "330,00|40,00|-8,00|70,00|0,00");
    EXPECT_EQ(t->utxtGaveta.Text(), "30,00");
    EXPECT_EQ(t->utxtTotalConferencias.Text(), "432,00");
    caixas->Clear();
    caixas->ExpectMsgBox(dlg::vbYes).ExpectMsgBox(dlg::vbYes);
    Ok(2);
    ui::user::PressKey(*t, ui::vbKeyF2);
    EXPECT_EQ(Avisos(), (std::vector<std::string>{"Confirma o fechamento do Caixa?",
                                                  "Deseja atualizar a gaveta do próximo caixa?",
                                                  "Caixa fechado com sucesso!", "Caixa Fechado"}));
    EXPECT_EQ(Linhas("SELECT codigo_banco, valor FROM movimento_caixa_geral ORDER BY numero_identificador"),
              "1,330.0000|2,40.0000|2,70.0000");
    EXPECT_EQ(Linhas("SELECT codigo_especie, fk_portador_destino FROM tb_caixa_dados_fechamento ORDER BY ctid"),
              "1,1|2,2|4,2");
    // Each counted amount withdrawn from the register's daily cash.
    EXPECT_EQ(Linhas("SELECT especie, valor FROM movimento_caixa WHERE credito_ou_debito = 'D' AND numero_identificador "
                     "< 90000 ORDER BY numero_identificador"),
              "1,330.0000|2,40.0000|4,70.0000");
    EXPECT_EQ(Linhas("SELECT saldo FROM saldo_caixa"), "30.0000");
    EXPECT_EQ(Linhas("SELECT fechamento_conciliado, gaveta_final, hora_fechamento FROM abertura_caixa WHERE "
                     "pk_aberturacaixa = " + std::to_string(manha)),
              "t,30.0000,14:05:09");
    EXPECT_EQ(Valor("SELECT gaveta_inicial FROM abertura_caixa WHERE pk_aberturacaixa = " + std::to_string(tarde)),
              "30.0000");
    EXPECT_EQ(t->utxtHoraFechamento.Text(), "14:05:09");
    EXPECT_EQ(t->ufgListagem.DataRowCount(), 0);
    EXPECT_FALSE(t->ubFechar.Enabled());
    EXPECT_TRUE(t->ubExcluirFechamento.Enabled());
}

// A carrier typed over the one Enter found and left by Tab: the row and the
// general cash book take the code typed with its own name (it was booked
// beside the name of the carrier found before).
TEST_F(FechamentoCaixaTest, ACarrierTypedOverAnotherIsBookedWithItsOwnName) {
    auto t = Abre();
    Escolhe(*t, "08:00:00");
    Confere(*t, 0, "330", std::nullopt, "30");
    telas->ExpectModal<Dialogo>("frm_edi_fechamento_caixa_conciliado", [](Dialogo& d) {
        Digita(d.utxtCodigoPortador, "3");
        Enter(d);
        EXPECT_EQ(d.utxtDescricaoPortador.Text(), "Sem conta");
        Digita(d.utxtCodigoPortador, "2");
        ui::user::Tab(d);
        Digita(d.utxtConferencia, "40");
        Enter(d);
        ui::user::PressKey(d, ui::vbKeyF1);
    });
    ui::user::DoubleClickCell(t->ufgListagem, 1, Tela::cEspecie);
    EXPECT_EQ(Coluna(t->ufgListagem, Tela::cCodigoPortador), "1|2|1|1|1");
    EXPECT_EQ(Coluna(t->ufgListagem, Tela::cPortador), "Cofre|Banco|Cofre|Cofre|Cofre");
    Confere(*t, 2, "-8");
    Confere(*t, 3, "70", "2");
    caixas->Clear();
    caixas->ExpectMsgBox(dlg::vbYes).ExpectMsgBox(dlg::vbYes);
    Ok(2);
    ui::user::PressKey(*t, ui::vbKeyF2);
    EXPECT_EQ(Avisos().back(), "Caixa Fechado");
    EXPECT_EQ(Linhas("SELECT codigo_banco, nome_banco FROM movimento_caixa_geral ORDER BY numero_identificador"),
              "1,Cofre|2,Banco|2,Banco");
}

TEST_F(FechamentoCaixaTest, NoToTheClosingQuestionStoresNothing) {
    auto t = Abre();
    Escolhe(*t, "08:00:00");
    ConfereTudo(*t);
    caixas->Clear();
    caixas->ExpectMsgBox(dlg::vbNo);
    ui::user::PressKey(*t, ui::vbKeyF2);
    EXPECT_EQ(Avisos(), std::vector<std::string>{"Confirma o fechamento do Caixa?"});
    EXPECT_EQ(Fechamentos(), "movimento_caixa_geral=0,tb_caixa_dados_fechamento=0,saldo_caixa=0 f,0.0000");
    EXPECT_EQ(t->utxtHoraFechamento.Text(), "Caixa Aberto");
    EXPECT_EQ(t->ufgListagem.DataRowCount(), 5);
}

// A closed opening: its closing's species with the expected balances and
// carriers, its buttons; the closing undone, and the opening open again.
TEST_F(FechamentoCaixaTest, AClosedOpeningShowsItsClosingAndF3UndoesIt) {
    FechaAManha();
    EXPECT_EQ(Valor("SELECT gaveta_inicial FROM abertura_caixa WHERE pk_aberturacaixa = " + std::to_string(tarde)),
              "25.0000");
    caixas->Clear();
    auto t = Abre();
    Ok();
    Escolhe(*t, "08:00:00");
    EXPECT_EQ(Avisos(), std::vector<std::string>{"Caixa Fechado"});
    const auto& g = t->ufgListagem;
    EXPECT_EQ(Coluna(g, Tela::cCodigoEspecie), "1|2|4");
    // Cash: 50 + 300 + 20 - 10 - the drawer of 30.
    EXPECT_EQ(Coluna(g, Tela::cConferencia), "330,00|40,00|70,00");
    EXPECT_EQ(Coluna(g, Tela::cPortador), "Cofre|Banco|Banco");
    EXPECT_EQ(t->utxtGaveta.Text(), "30,00");
    EXPECT_EQ(t->utxtTotalConferencias.Text(), "0,00");
    EXPECT_FALSE(t->ubFechar.Enabled());
    EXPECT_TRUE(t->ubExcluirFechamento.Enabled());
    // Its rows are its closing: the row dialog does not open; F2's button is
    // off, so the key does nothing.
    ui::user::DoubleClickCell(t->ufgListagem, 0, Tela::cEspecie);
    ui::user::PressKey(*t, ui::vbKeyF2);
    EXPECT_EQ(caixas->Boxes().size(), 1u);

    caixas->Clear();
    caixas->ExpectMsgBox(dlg::vbYes);
    Ok();
    ui::user::PressKey(*t, ui::vbKeyF3);
    EXPECT_EQ(Avisos(), (std::vector<std::string>{"Confirma exclusão de fechamento do Caixa?",
                                                  "Fechamento de caixa excluido com sucesso!"}));
    EXPECT_EQ(Fechamentos(), "movimento_caixa_geral=0,tb_caixa_dados_fechamento=0,saldo_caixa=0 f,0.0000");
    EXPECT_EQ(Valor("SELECT count(*) FROM movimento_caixa"), "8");
    EXPECT_EQ(t->utxtHoraFechamento.Text(), "Caixa Aberto");
    EXPECT_EQ(t->ufgListagem.DataRowCount(), 0);
    EXPECT_TRUE(t->ubFechar.Enabled());
    EXPECT_FALSE(t->ubExcluirFechamento.Enabled());
}

// A credit of the closing removed from another workstation before F3: the
// undo is refused with its message, nothing is removed and the opening
// stays closed.
TEST_F(FechamentoCaixaTest, F3OverAClosingChangedSinceIsRefused) {
    FechaAManha();
    Db().Exec("DELETE FROM movimento_caixa_geral WHERE especie = 4");
    const std::string antes = Fechamentos();
    caixas->Clear();
    auto t = Abre();
    Ok();
    Escolhe(*t, "08:00:00");
    const std::string especie = t->ufgListagem.CellText(t->ufgListagem.RowBase() + 2, Tela::cEspecie);
    caixas->Clear();
    caixas->ExpectMsgBox(dlg::vbYes);
    Ok();
    ui::user::PressKey(*t, ui::vbKeyF3);
    EXPECT_EQ(Avisos(), (std::vector<std::string>{"Confirma exclusão de fechamento do Caixa?",
                                                  "Os lançamentos de " + especie +
                                                      " deste fechamento foram alterados ou excluídos depois do "
                                                      "fechamento. O fechamento do caixa não foi excluído!"}));
    EXPECT_EQ(Fechamentos(), antes);
    EXPECT_EQ(Valor("SELECT count(*) FROM movimento_caixa WHERE codigo_historico = 8"), "3");
    EXPECT_EQ(t->utxtHoraFechamento.Text(), "14:05:09");
}

// Two workstations load the same open opening and count it; the second to
// press F2 finds it closed by the first: refused, its cash not moved a second
// time, the grid and its counts kept. It was once closed again, every
// counted amount withdrawn and credited twice.
TEST_F(FechamentoCaixaTest, AnOpeningClosedFromAnotherWorkstationIsNotClosedAgain) {
    auto t = Abre();
    Escolhe(*t, "08:00:00");
    ConfereTudo(*t);
    FechaAManha();
    const std::string antes = Fechamentos() + " " + Valor("SELECT count(*) FROM movimento_caixa");
    ASSERT_EQ(antes.rfind("movimento_caixa_geral=3,", 0), 0u) << antes;
    caixas->Clear();
    caixas->ExpectMsgBox(dlg::vbYes).ExpectMsgBox(dlg::vbNo);
    Ok();
    ui::user::PressKey(*t, ui::vbKeyF2);
    EXPECT_EQ(Avisos(), (std::vector<std::string>{"Confirma o fechamento do Caixa?",
                                                  "Deseja atualizar a gaveta do próximo caixa?",
                                                  "Não é possível fechar um caixa que já esta fechado!"}));
    EXPECT_EQ(Fechamentos() + " " + Valor("SELECT count(*) FROM movimento_caixa"), antes);
    EXPECT_EQ(Coluna(t->ufgListagem, Tela::cConferencia), "330,00|40,00|-8,00|70,00|0,00");
}

// Movements of the opening added, removed or changed from another
// terminal after the screen read them: the closing is refused with its
// message and rolled back whole, the grid and its counts kept. It was once
// stored as complete without them. A movement of another opening changes
// nothing.
TEST_F(FechamentoCaixaTest, MovementsChangedSinceTheSearchRefuseTheClosingWhole) {
    const std::string m = std::to_string(manha);
    const struct {
        const char* nome;
        std::string mudanca;
        bool recusa;
    } casos[] = {
        {"a cash sale added", "INSERT INTO movimento_caixa (empresa, data, numero_identificador, caixa, "
                              "codigo_historico, especie, valor, credito_ou_debito, fk_aberturacaixa, caixa_fechado) "
                              "VALUES (3, '2024-01-31', 91000, 4, 9, 100, 25, 'C', " + m + ", 'A')", true},
        // Species 3 is not transferred (it comes to -8): the amounts handed
        // to the closing cannot show this change.
        {"an exit of an untransferred species removed",
         "DELETE FROM movimento_caixa WHERE especie = 3 AND fk_aberturacaixa = " + m, true},
        {"a cheque sale's amount changed",
         "UPDATE movimento_caixa SET valor = 45 WHERE especie = 101 AND fk_aberturacaixa = " + m, true},
        {"a sale of the afternoon opening", "INSERT INTO movimento_caixa (empresa, data, numero_identificador, "
                                            "caixa, codigo_historico, especie, valor, credito_ou_debito, "
                                            "fk_aberturacaixa, caixa_fechado) VALUES (3, '2024-01-31', 91001, 4, "
                                            "9, 100, 25, 'C', " + std::to_string(tarde) + ", 'A')", false},
    };
    const std::string aberta = "movimento_caixa_geral=0,tb_caixa_dados_fechamento=0,saldo_caixa=0 f,0.0000";
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        Db().Exec("DELETE FROM movimento_caixa");
        MovimentosDaManha();
        auto t = Abre();
        Escolhe(*t, "08:00:00");
        ConfereTudo(*t);
        Db().Exec(c.mudanca);
        caixas->Clear();
        caixas->ExpectMsgBox(dlg::vbYes).ExpectMsgBox(dlg::vbNo);
        Ok(c.recusa ? 1 : 2);
        ui::user::PressKey(*t, ui::vbKeyF2);
        if (c.recusa) {
            EXPECT_EQ(Avisos(), (std::vector<std::string>{
                                    "Confirma o fechamento do Caixa?", "Deseja atualizar a gaveta do próximo caixa?",
                                    "As movimentações do caixa mudaram depois da pesquisa: pesquise o caixa "
                                    "novamente e refaça a conferência. O caixa não foi fechado!"}));
            EXPECT_EQ(Fechamentos(), aberta);
            EXPECT_EQ(Valor("SELECT count(*) FROM movimento_caixa WHERE codigo_historico = 8 OR caixa_fechado = 'F'"),
                      "0");
            EXPECT_EQ(Valor("SELECT count(*) FROM log_senhas WHERE tela = 'Fechamento de Caixa conciliado'"), "0");
            EXPECT_EQ(t->utxtHoraFechamento.Text(), "Caixa Aberto");
            EXPECT_EQ(Coluna(t->ufgListagem, Tela::cConferencia), "330,00|40,00|-8,00|70,00|0,00");
        } else {
            EXPECT_EQ(Avisos().at(2), "Caixa fechado com sucesso!");
            EXPECT_EQ(Fechamentos(), "movimento_caixa_geral=3,tb_caixa_dados_fechamento=3,saldo_caixa=1 t,30.0000");
        }
        t->Unload();
    }
}

// The closing and its undo failing at the commit: the error report alone
// (no empty box after it), nothing stored or removed, the grid kept; the
// same key again, the database answering, does it. The closing's retry
// leaves the opening closed for the undo.
TEST_F(FechamentoCaixaTest, AClosingOrUndoFailingAtTheCommitIsReportedOnceAndCanBeRetried) {
    const struct {
        const char* nome;
        int tecla;
        std::vector<std::string> feito;  // the boxes of the retry
    } casos[] = {
        {"closing", ui::vbKeyF2,
         {"Confirma o fechamento do Caixa?", "Deseja atualizar a gaveta do próximo caixa?",
          "Caixa fechado com sucesso!", "Caixa Fechado"}},
        {"undo", ui::vbKeyF3, {"Confirma exclusão de fechamento do Caixa?", "Fechamento de caixa excluido com sucesso!"}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        const bool desfaz = c.tecla == ui::vbKeyF3;
        caixas->Clear();
        auto t = Abre();
        if (desfaz) Ok();
        Escolhe(*t, "08:00:00");
        if (!desfaz) ConfereTudo(*t);
        const std::string grade = Coluna(t->ufgListagem, Tela::cConferencia);
        const std::string antes = Fechamentos();
        FalhaNoCommit("abertura_caixa");
        caixas->Clear();
        caixas->ExpectMsgBox(dlg::vbYes);
        if (!desfaz) caixas->ExpectMsgBox(dlg::vbNo);
        caixas->ExpectInputBox("");
        ui::user::PressKey(*t, c.tecla);
        EXPECT_EQ(caixas->Boxes().size(), desfaz ? 2u : 3u);
        EXPECT_EQ(Fechamentos(), antes);
        EXPECT_EQ(Coluna(t->ufgListagem, Tela::cConferencia), grade);

        SemFalha();
        caixas->Clear();
        caixas->ExpectMsgBox(dlg::vbYes);
        if (!desfaz) caixas->ExpectMsgBox(dlg::vbNo);
        Ok(static_cast<int>(c.feito.size()) - (desfaz ? 1 : 2));
        ui::user::PressKey(*t, c.tecla);
        EXPECT_EQ(Avisos(), c.feito);
        t->Unload();
    }
}

// What F2 and F3 do with nothing to close or undo.
TEST_F(FechamentoCaixaTest, NothingLoadedClosesNothingAndUndoesNothing) {
    auto t = Abre();
    // Nothing loaded: a double click finds no row, F3's button is off.
    ui::user::DoubleClick(t->ufgListagem);
    ui::user::PressKey(*t, ui::vbKeyF3);
    EXPECT_TRUE(caixas->Boxes().empty());
    Ok();
    ui::user::PressKey(*t, ui::vbKeyF2);
    EXPECT_EQ(Avisos(), std::vector<std::string>{"Não é possível fechar um caixa que já esta fechado!"});

    // An open opening, then another operator chosen: the state is empty.
    caixas->Clear();
    Escolhe(*t, "08:00:00");
    ui::user::ChooseItem(t->ucbUsuario, "5");
    ui::user::ChooseItem(t->ucbCaixa, "7");
    EXPECT_EQ(t->utxtHoraFechamento.Text(), "");
    Ok();
    ui::user::PressKey(*t, ui::vbKeyF2);
    EXPECT_EQ(Avisos(), std::vector<std::string>{"Não é possível fechar um caixa que já esta fechado!"});
    EXPECT_EQ(Fechamentos(), "movimento_caixa_geral=0,tb_caixa_dados_fechamento=0,saldo_caixa=0 f,0.0000");
}

// A closed opening whose load is dropped by an incomplete choice: its undo
// button stays on, but with no opening there is nothing to undo.
TEST_F(FechamentoCaixaTest, F3WithoutALoadedOpeningUndoesNothing) {
    Db().Exec("UPDATE abertura_caixa SET hora_fechamento = '18:00:00', fechamento_conciliado = true WHERE "
              "pk_aberturacaixa = " + std::to_string(manha));
    auto t = Abre();
    Ok();
    Escolhe(*t, "08:00:00");
    ASSERT_TRUE(t->ubExcluirFechamento.Enabled());
    ui::user::ChooseItem(t->ucbCaixa, "7");
    caixas->Clear();
    Ok();
    ui::user::PressKey(*t, ui::vbKeyF1);
    EXPECT_EQ(Avisos(), std::vector<std::string>{"Caixa não informado ou não encontrado!"});
    EXPECT_EQ(t->Caixa(), nullptr);
    caixas->Clear();
    ui::user::PressKey(*t, ui::vbKeyF3);
    EXPECT_TRUE(caixas->Boxes().empty());
    EXPECT_EQ(Valor("SELECT hora_fechamento FROM abertura_caixa WHERE pk_aberturacaixa = " + std::to_string(manha)),
              "18:00:00");
}

// The conference total holds each row's latest amount: a second edit
// replaces the first (a negative one too), a row left with F3 stays as it
// was, and the drawer follows the cash row only.
TEST_F(FechamentoCaixaTest, TheConferenceTotalHoldsEachRowsLatestAmount) {
    auto t = Abre();
    Escolhe(*t, "08:00:00");
    Confere(*t, 0, "360");
    EXPECT_EQ(t->utxtTotalConferencias.Text(), "360,00");
    Confere(*t, 0, "300", std::nullopt, "60");
    EXPECT_EQ(t->utxtTotalConferencias.Text(), "300,00");
    EXPECT_EQ(t->utxtGaveta.Text(), "60,00");
    Confere(*t, 1, "40", "2");
    EXPECT_EQ(t->utxtTotalConferencias.Text(), "340,00");
    EXPECT_EQ(t->utxtGaveta.Text(), "60,00");
    EXPECT_EQ(Coluna(t->ufgListagem, Tela::cPortador), "Cofre|Banco|Cofre|Cofre|Cofre");
    Confere(*t, 2, "-8");
    Confere(*t, 2, "-8");
    EXPECT_EQ(t->utxtTotalConferencias.Text(), "332,00");
    Abandona(*t, 1);
    EXPECT_EQ(Coluna(t->ufgListagem, Tela::cConferencia), "300,00|40,00|-8,00|0,00|0,00");
    EXPECT_EQ(Coluna(t->ufgListagem, Tela::cCodigoPortador), "1|2|1|1|1");
    EXPECT_EQ(t->utxtTotalConferencias.Text(), "332,00");
    EXPECT_EQ(t->utxtGaveta.Text(), "60,00");
    EXPECT_TRUE(caixas->Boxes().empty());
}

// The movement display's member opens the screen, modeless.
TEST_F(FechamentoCaixaTest, TheDisplayMemberOpensTheScreen) {
    cDisplayMovimentos().ChamaTelaFechamentoCaixaConciliado();
    ui::Form* aberta = ui::FindOpenForm("Fechamento de Caixa Conciliado");
    ASSERT_NE(aberta, nullptr);
    EXPECT_EQ(aberta->FormName(), "frm_fechamento_caixa_conciliado");
    EXPECT_EQ(aberta->Width(), 12600);
    EXPECT_EQ(aberta->Height(), 7455);
}

#ifdef HOLVEX_COM_QT
// The screen as a real window (Qt, offscreen) with the morning opening
// loaded, its cash row confirmed: one picture in the build's screenshots/.
TEST_F(FechamentoCaixaTest, TheScreenWithAnOpeningLoadedIsPictured) {
    uiqt::test::PicturePlatform janelas;
    const auto pasta = PastaFiguras();
    auto t = Abre();
    Escolhe(*t, "08:00:00");
    janelas.ProcessEvents();
    EXPECT_EQ(t->ufgListagem.DataRowCount(), 5);
    EXPECT_TRUE(uiqt::SaveFormPicture(*t, pasta / "frm_fechamento_caixa_conciliado.png"));
    t->Unload();
    janelas.ProcessEvents();
}
#endif

}  // namespace

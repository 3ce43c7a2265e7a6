// The branch cash import driven as a user drives it, over the real import
// mapper: the branch's own database (store 7, reached through the
// workstation settings row of company 7) holds the entries, the store's
// database (company 3) the book they are brought into.
#include "TelasCaixaTest.h"

#include <screens/movement/financeiro/frm_importaMovimentoCaixaFilial.h>

#include <mappers/testing/ConfiguracaoFilial.h>

#include <testsupport/TwoStores.h>

#include <ui/Keys.h>

#ifdef HOLVEX_COM_QT
#include <uiqt/Platform.h>
#include <uiqt/testing/PicturePlatform.h>
#endif

#include <memory>
#include <string>
#include <vector>

namespace {

using TelaImportacao = frm_importaMovimentoCaixaFilial;

class ImportaCaixaFilialTest : public TelasCaixaTest {
protected:
    void SetUp() override {
        TelasCaixaTest::SetUp();
        filial = testsupport::TestDatabase::Create("filial", 7);
        Liga(filial->Port());
        Db().Exec("INSERT INTO empresas (codigo, nome) VALUES (7, 'Filial Centro'), (12, 'Filial Norte'), "
                  "(1234, 'Depósito')");
        // Entries 1 (credit), 2 (debit, also booked at the store) and 3
        // (other), each with its journal entry; 4 falls outside January.
        filial->Exec(
            "INSERT INTO movimento_caixa_geral (codigo_empresa, nome_empresa, numero_identificador, data, caixa, "
            "codigo_banco, nome_banco, numero_do_movimento, numero_da_conta, credito_ou_debito, valor, especie, "
            "codigo_historico, complemento_historico, numero_da_duplicata) VALUES "
            "(7, 'Filial Centro', 1, '2024-01-10', 1, 1, 'Cofre', 1, '1110', 'C', 1500.5, 1, 1, 'RECEB. 120', "
            "'120'), "
            "(7, 'Filial Centro', 2, '2024-01-11', 1, 1, 'Cofre', 2, '1130', 'D', 40, 1, 2, 'PAGTO 77', '77'), "
            "(7, 'Filial Centro', 3, '2024-01-12', 1, 1, 'Cofre', 3, '1110', 'O', 8.25, 1, 3, 'AJUSTE 3125', "
            "'3125'), "
            "(7, 'Filial Centro', 4, '2024-02-01', 1, 1, 'Cofre', 4, '1110', 'C', 9, 1, 1, 'FEVEREIRO', '12')");
        for (int id : {1, 2, 3}) {
            const std::string k = *filial->QueryValue(
                "INSERT INTO tb_movimento_contabil (data_movimento, historico) VALUES ('2024-01-10', 'lanc " +
                std::to_string(id) + "') RETURNING pk_movimento_contabil");
            filial->Exec("INSERT INTO tb_movimento_fiscal_movimento_contabil (fk_movimento_contabil, empresa, "
                         "tipo_movimento, identificador_caixa_geral) VALUES (" + k + ", 7, 'CG', " +
                         std::to_string(id) + "); INSERT INTO tb_movimento_conta_contabil (fk_movimento_contabil, "
                         "fk_conta_contabil, empresa, tipo_movimento, valor) VALUES (" + k + ", '1110', 7, 'D', 1), (" +
                         k + ", '4100', 7, 'C', 1)");
        }
    }

    // The workstation reaches the branch at that port (a closed one: the
    // branch is down).
    void Liga(const std::string& porta) {
        configuracao_filial::Escreve(7, filial->Host(), porta, filial->User(), filial->Password(),
                                     filial->BaseName(), "7");
    }
    // Entry 2 as the store already booked it.
    void SegundaJaNaLoja() {
        Db().Exec("INSERT INTO movimento_caixa_geral (codigo_empresa, numero_identificador, data, numero_da_conta, "
                  "credito_ou_debito, valor, codigo_historico, numero_da_duplicata) VALUES (3, 900, '2024-01-11', "
                  "'1130', 'D', 40, 2, '77')");
    }

    std::shared_ptr<TelaImportacao> Abre() {
        auto t = ui::New<TelaImportacao>();
        t->Show();
        return t;
    }
    // January, the kind and the bill number chosen, then "Pesquisar".
    static void Pesquisa(TelaImportacao& t, const std::string& tipo = "S - Selecione",
                         const std::string& documento = "") {
        t.udpDataInicial.UserSetText("01/01/2024");
        t.udpDataFinal.UserSetText("31/01/2024");
        t.utxtNDocumento.UserSetText(documento);
        ui::user::ChooseItem(t.ucbTipoMovimentacao, tipo);
        ui::user::Click(t.ubPesquisar);
    }
    static void Marca(TelaImportacao& t, int linha) {
        ui::user::ClickCell(t.ufgGradeItens, t.ufgGradeItens.RowBase() + linha, TelaImportacao::cSel);
    }
    std::string Livro() {
        return Linhas("SELECT codigo_empresa, data, numero_da_conta, credito_ou_debito, valor, numero_da_duplicata "
                      "FROM movimento_caixa_geral ORDER BY numero_identificador");
    }

    std::unique_ptr<testsupport::TestDatabase> filial;
};

// The other companies are the branches, by code, as "###000 - name"; the
// dates start on today and the kinds on "S - Selecione".
TEST_F(ImportaCaixaFilialTest, TheBranchesAreTheOtherCompanies) {
    auto t = Abre();
    EXPECT_EQ(t->Caption(), "Importar Movimento Financeiro");
    EXPECT_EQ(t->lblTitulo.Caption(), "Importar Movimento Caixa");
    const std::vector<std::string> filiais = {"007 - Filial Centro", "012 - Filial Norte", "1234 - Depósito"};
    ASSERT_EQ(t->ucboConexao.ListCount(), 3);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(t->ucboConexao.List(i), filiais[i]);
    EXPECT_EQ(t->ucboConexao.ItemData(2), 1234);
    EXPECT_EQ(t->ucboConexao.Text(), "007 - Filial Centro");
    EXPECT_EQ(t->udpDataInicial.Text(), "31/01/2024");
    EXPECT_EQ(t->udpDataFinal.Text(), "31/01/2024");
    ASSERT_EQ(t->ucbTipoMovimentacao.ListCount(), 4);
    EXPECT_EQ(t->ucbTipoMovimentacao.Text(), "S - Selecione");
    EXPECT_EQ(t->ucbTipoMovimentacao.List(3), "O - Outros");
    EXPECT_EQ(t->ucbTipoMovimentacao.ItemData(3), 4);
    EXPECT_EQ(t->ufgGradeItens.DataRowCount(), 0);
}

// A group of one company: the notice, an empty branch list, yet the dates
// and kinds are set; a search then asks for the branch.
TEST_F(ImportaCaixaFilialTest, WithoutOtherCompaniesTheListIsEmpty) {
    Db().Exec("DELETE FROM empresas WHERE codigo <> 3");
    Ok();
    auto t = Abre();
    EXPECT_EQ(Avisos(), std::vector<std::string>{"Não foi encontrada nenhuma empresa cadastrada!"});
    EXPECT_EQ(caixas->Boxes().back().Icon(), 48);
    EXPECT_EQ(t->ucboConexao.ListCount(), 0);
    EXPECT_EQ(t->udpDataInicial.Text(), "31/01/2024");
    EXPECT_EQ(t->ucbTipoMovimentacao.Text(), "S - Selecione");
    Ok();
    ui::user::Click(t->ubPesquisar);
    EXPECT_EQ(Avisos().back(), "Filial não informada!");
    EXPECT_EQ(t->ufgGradeItens.DataRowCount(), 0);
}

// What a search lists: the kind's first letter ("S" all), the bill number
// contained anywhere, the period's days; every cell of a row filled.
TEST_F(ImportaCaixaFilialTest, TheSearchListsTheBranchEntriesOfThePeriod) {
    auto t = Abre();
    const auto& g = t->ufgGradeItens;
    const struct {
        const char* tipo;
        const char* documento;
        const char* identificadores;
    } casos[] = {{"S - Selecione", "", "1|2|3"},
                 {"C - Créditos", "", "1"},
                 {"D - Débitos", "", "2"},
                 {"O - Outros", "", "3"},
                 {"S - Selecione", "12", "1|3"},
                 {"S - Selecione", "9", ""}};
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.tipo) + " / " + c.documento);
        Pesquisa(*t, c.tipo, c.documento);
        EXPECT_EQ(Coluna(g, TelaImportacao::cIdentificador), c.identificadores);
        EXPECT_EQ(t->Resultado()->Count(), g.DataRowCount());
    }
    Pesquisa(*t, "C - Créditos");
    const int l = g.RowBase();
    const std::vector<std::string> linha = {"False", "10/01/2024", "1110", "RECEB. 120", "C", "1.500,50", "120", "1"};
    for (int c = 0; c < static_cast<int>(linha.size()); ++c) EXPECT_EQ(g.CellText(l, c), linha[c]) << c;
    EXPECT_FALSE(g.ColumnVisible(TelaImportacao::cIdentificador));
    EXPECT_EQ(Db().CountRows("movimento_caixa_geral"), 0);  // only read
}

// An entry the store's book already holds (same date, account, bill,
// value and history) takes no row; a period all booked lists nothing and
// says nothing.
TEST_F(ImportaCaixaFilialTest, EntriesAlreadyBookedAreNotListed) {
    SegundaJaNaLoja();
    auto t = Abre();
    Pesquisa(*t);
    EXPECT_EQ(Coluna(t->ufgGradeItens, TelaImportacao::cIdentificador), "1|3");
    EXPECT_EQ(Coluna(t->ufgGradeItens, TelaImportacao::cHistorico), "RECEB. 120|AJUSTE 3125");
    Pesquisa(*t, "D - Débitos");
    EXPECT_EQ(t->ufgGradeItens.DataRowCount(), 0);
    EXPECT_TRUE(caixas->Boxes().empty());
}

// Nothing ticked is refused and writes nothing; rows 1 and 3 ticked bring
// exactly those two in with their journal entries, once: the grid empties,
// a second "Importar" finds nothing ticked, and a new search lists neither.
TEST_F(ImportaCaixaFilialTest, TheTickedRowsAreImportedOnce) {
    auto t = Abre();
    Pesquisa(*t);
    ASSERT_EQ(t->ufgGradeItens.DataRowCount(), 3);
    Ok();
    ui::user::Click(t->ubImportar);
    EXPECT_EQ(Avisos(), std::vector<std::string>{"Não foi possível importar os lançamentos do caixa da filial!"});
    EXPECT_EQ(Contagem({"movimento_caixa_geral", "tb_movimento_contabil", "log_senhas"}),
              "movimento_caixa_geral=0,tb_movimento_contabil=0,log_senhas=0");
    EXPECT_EQ(t->ufgGradeItens.DataRowCount(), 3);

    // What the user typed beside the ticks is not what goes in.
    t->ufgGradeItens.SetCellText(t->ufgGradeItens.RowBase(), TelaImportacao::cValor, "1,00");
    Marca(*t, 0);
    Marca(*t, 2);
    Marca(*t, 1);
    Marca(*t, 1);  // ticked and unticked again
    EXPECT_EQ(Coluna(t->ufgGradeItens, TelaImportacao::cSel), "True|False|True");
    Ok();
    ui::user::Click(t->ubImportar);
    EXPECT_EQ(Avisos().back(), "Dados importados com sucesso!");
    EXPECT_EQ(caixas->Boxes().back().Icon(), 64);
    EXPECT_EQ(t->ufgGradeItens.DataRowCount(), 0);
    EXPECT_EQ(Livro(), "3,2024-01-10,1110,C,1500.5000,120|3,2024-01-12,1110,O,8.2500,3125");
    EXPECT_EQ(Valor("SELECT count(*) FROM tb_movimento_contabil"), "2");
    EXPECT_EQ(Valor("SELECT count(*) FROM tb_movimento_conta_contabil"), "4");
    EXPECT_EQ(Valor("SELECT count(*) FROM tb_movimento_fiscal_movimento_contabil F JOIN movimento_caixa_geral G ON "
                    "G.numero_identificador = F.identificador_caixa_geral WHERE F.tipo_movimento = 'CG'"),
              "2");

    Ok();
    ui::user::Click(t->ubImportar);
    EXPECT_EQ(Avisos().back(), "Não foi possível importar os lançamentos do caixa da filial!");
    Pesquisa(*t);
    EXPECT_EQ(Coluna(t->ufgGradeItens, TelaImportacao::cIdentificador), "2");
    EXPECT_EQ(Db().CountRows("movimento_caixa_geral"), 2);
}

// Two equal entries at the branch are two movements: with one booked at the
// store the other is still listed, and once imported neither is.
TEST_F(ImportaCaixaFilialTest, EqualEntriesAreCountedOneByOne) {
    filial->Exec("INSERT INTO movimento_caixa_geral (codigo_empresa, numero_identificador, data, numero_da_conta, "
                 "credito_ou_debito, valor, codigo_historico, complemento_historico, numero_da_duplicata) VALUES "
                 "(7, 5, '2024-01-11', '1130', 'D', 40, 2, 'PAGTO 77 (2)', '77')");
    SegundaJaNaLoja();
    auto t = Abre();
    Pesquisa(*t, "D - Débitos");
    EXPECT_EQ(Coluna(t->ufgGradeItens, TelaImportacao::cIdentificador), "5");
    Marca(*t, 0);
    Ok();
    ui::user::Click(t->ubImportar);
    EXPECT_EQ(Avisos().back(), "Dados importados com sucesso!");
    EXPECT_EQ(Valor("SELECT count(*) FROM movimento_caixa_geral WHERE numero_da_duplicata = '77'"), "2");
    Pesquisa(*t, "D - Débitos");
    EXPECT_EQ(t->ufgGradeItens.DataRowCount(), 0);
}

// The branch database holds the store's own entries too (replication
// brings them, numbered from the same sequence): entry 1 of store 3 beside
// the branch's entry 1, store 3's entry 9 and their journal entries. The
// search lists the branch's entries alone, and an import brings in the
// branch's journal entry only.
TEST_F(ImportaCaixaFilialTest, TheStoresOwnEntriesInTheBranchDatabaseStayOut) {
    testsupport::CopyStoreRows(*filial, "movimento_caixa_geral", 7, 3, {}, "numero_identificador = 1");
    filial->Exec(
        "UPDATE movimento_caixa_geral SET nome_empresa = 'Loja Três', valor = 999, complemento_historico = 'DA LOJA' "
        "WHERE codigo_empresa = 3; "
        "INSERT INTO movimento_caixa_geral (codigo_empresa, nome_empresa, numero_identificador, data, caixa, "
        "codigo_banco, nome_banco, numero_do_movimento, numero_da_conta, credito_ou_debito, valor, especie, "
        "codigo_historico, complemento_historico, numero_da_duplicata) VALUES "
        "(3, 'Loja Três', 9, '2024-01-15', 1, 1, 'Cofre', 9, '1110', 'C', 70, 1, 1, 'DA LOJA 9', '901')");
    const std::string k = *filial->QueryValue(
        "INSERT INTO tb_movimento_contabil (data_movimento, historico) VALUES ('2024-01-10', 'lanc da loja') "
        "RETURNING pk_movimento_contabil");
    filial->Exec("INSERT INTO tb_movimento_fiscal_movimento_contabil (fk_movimento_contabil, empresa, "
                 "tipo_movimento, identificador_caixa_geral) VALUES (" + k + ", 3, 'CG', 1); "
                 "INSERT INTO tb_movimento_conta_contabil (fk_movimento_contabil, fk_conta_contabil, empresa, "
                 "tipo_movimento, valor) VALUES (" + k + ", '1110', 3, 'D', 999), (" + k + ", '4100', 3, 'C', 999)");
    auto t = Abre();
    Pesquisa(*t);
    EXPECT_TRUE(caixas->Boxes().empty());
    EXPECT_EQ(Coluna(t->ufgGradeItens, TelaImportacao::cIdentificador), "1|2|3");
    EXPECT_EQ(Coluna(t->ufgGradeItens, TelaImportacao::cHistorico), "RECEB. 120|PAGTO 77|AJUSTE 3125");
    EXPECT_EQ(Coluna(t->ufgGradeItens, TelaImportacao::cValor), "1.500,50|40,00|8,25");

    Marca(*t, 0);
    Ok();
    ui::user::Click(t->ubImportar);
    EXPECT_EQ(Avisos().back(), "Dados importados com sucesso!");
    EXPECT_EQ(Livro(), "3,2024-01-10,1110,C,1500.5000,120");
    EXPECT_EQ(Linhas("SELECT historico FROM tb_movimento_contabil"), "lanc 1");
    EXPECT_EQ(Linhas("SELECT fk_conta_contabil, valor FROM tb_movimento_conta_contabil ORDER BY 1"),
              "1110,1.0000|4100,1.0000");
}

// A failed import keeps the grid and its ticks for another try, and books
// nothing.
TEST_F(ImportaCaixaFilialTest, AFailedImportKeepsTheTicks) {
    auto t = Abre();
    Pesquisa(*t);
    Marca(*t, 0);
    Marca(*t, 2);
    Db().Exec("CREATE OR REPLACE FUNCTION falha_importacao() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN "
              "IF NEW.valor = 8.25 THEN RAISE EXCEPTION 'falha injetada'; END IF; RETURN NEW; END $$; "
              "CREATE TRIGGER falha_importacao BEFORE INSERT ON movimento_caixa_geral FOR EACH ROW "
              "EXECUTE FUNCTION falha_importacao()");
    auto aceitas = std::make_shared<CaixasAceitas>();
    {
        dlg::ScopedService roteiro(aceitas);
        ui::user::Click(t->ubImportar);
    }
    Db().Exec("DROP TRIGGER falha_importacao ON movimento_caixa_geral");
    ASSERT_FALSE(aceitas->textos.empty());
    EXPECT_EQ(aceitas->textos.back(), "Não foi possível importar os lançamentos do caixa da filial!");
    EXPECT_EQ(Coluna(t->ufgGradeItens, TelaImportacao::cSel), "True|False|True");
    EXPECT_EQ(Contagem({"movimento_caixa_geral", "tb_movimento_contabil", "log_senhas"}),
              "movimento_caixa_geral=0,tb_movimento_contabil=0,log_senhas=0");
}

// A date box that holds no date is told before the branch is read; the
// grid stays empty.
TEST_F(ImportaCaixaFilialTest, ADateThatIsNoDateIsRefused) {
    auto t = Abre();
    Pesquisa(*t);
    ASSERT_EQ(t->ufgGradeItens.DataRowCount(), 3);
    for (const char* inicial : {"  /  /    ", "31/02/2024"}) {
        SCOPED_TRACE(inicial);
        t->udpDataInicial.UserSetText(inicial);
        Ok();
        ui::user::Click(t->ubPesquisar);
        EXPECT_EQ(Avisos().back(), "Data inválida ou não informada!");
        EXPECT_EQ(t->ufgGradeItens.DataRowCount(), 0);
        EXPECT_EQ(t->ActiveControl(), &t->udpDataInicial);
    }
    t->udpDataInicial.UserSetText("01/01/2024");
    t->udpDataFinal.UserSetText("");
    Ok();
    ui::user::Click(t->ubPesquisar);
    EXPECT_EQ(Avisos().back(), "Data inválida ou não informada!");
    EXPECT_EQ(t->ActiveControl(), &t->udpDataFinal);
}

// The branch down: an empty grid and a notice that names the branch, with
// neither the connection text nor the password in it.
TEST_F(ImportaCaixaFilialTest, ABranchThatDoesNotAnswerListsNothing) {
    Liga("1");
    auto t = Abre();
    auto aceitas = std::make_shared<CaixasAceitas>();
    {
        dlg::ScopedService roteiro(aceitas);
        Pesquisa(*t);
    }
    EXPECT_EQ(t->ufgGradeItens.DataRowCount(), 0);
    ASSERT_FALSE(aceitas->textos.empty());
    EXPECT_EQ(aceitas->textos.front().rfind("Não foi possível conectar ao banco de dados da filial 7.", 0), 0u);
    for (const auto& texto : aceitas->textos) {
        for (const char* proibido : {"PWD=", "UID=", "SERVER=", "DRIVER="}) EXPECT_EQ(texto.find(proibido), std::string::npos) << texto;
        if (!filial->Password().empty()) {
            EXPECT_EQ(texto.find(filial->Password()), std::string::npos) << texto;
        }
    }
}

// Enter walks the boxes forward to "Pesquisar", Esc back, Down moves no
// focus; the function keys press nothing.
TEST_F(ImportaCaixaFilialTest, EnterAndEscWalkTheBoxes) {
    auto t = Abre();
    ui::user::Focus(t->udpDataInicial);
    const std::vector<ui::Control*> adiante = {&t->udpDataFinal, &t->utxtNDocumento, &t->ucbTipoMovimentacao,
                                               &t->ucboConexao, &t->ubPesquisar};
    for (ui::Control* c : adiante) {
        Enter(*t);
        EXPECT_EQ(t->ActiveControl(), c) << c->Name();
    }
    ui::user::Focus(t->utxtNDocumento);
    ui::user::Keystroke(*t, ui::vbKeyEscape);
    EXPECT_EQ(t->ActiveControl(), &t->udpDataFinal);
    ui::user::Focus(t->udpDataInicial);
    ui::user::Keystroke(*t, ui::vbKeyEscape);
    EXPECT_EQ(t->ActiveControl(), &t->udpDataInicial);
    // Down belongs to the boxes (the combos step through their items).
    for (ui::Control* c : std::initializer_list<ui::Control*>{&t->ucbTipoMovimentacao, &t->ucboConexao}) {
        ui::user::Focus(*c);
        ui::user::Keystroke(*t, ui::vbKeyDown);
        EXPECT_EQ(t->ActiveControl(), c) << c->Name();
    }
    for (int tecla : {ui::vbKeyF1, ui::vbKeyF2, ui::vbKeyF3}) ui::user::PressKey(*t, tecla);
    EXPECT_EQ(t->ufgGradeItens.DataRowCount(), 0);
    EXPECT_NE(ui::FindOpenForm("Importar Movimento Financeiro"), nullptr);
    EXPECT_EQ(t->lblF2.Caption(), "F2");
}

#ifdef HOLVEX_COM_QT
// The screen as a real window (Qt, offscreen) with the branch's entries
// listed and one ticked: one picture in the build's screenshots/.
TEST_F(ImportaCaixaFilialTest, TheScreenWithEntriesListedIsPictured) {
    uiqt::test::PicturePlatform janelas;
    const auto pasta = PastaFiguras();
    auto t = Abre();
    Pesquisa(*t);
    Marca(*t, 0);
    janelas.ProcessEvents();
    EXPECT_EQ(t->ufgGradeItens.DataRowCount(), 3);
    EXPECT_TRUE(uiqt::SaveFormPicture(*t, pasta / "frm_importaMovimentoCaixaFilial.png"));
    t->Unload();
    janelas.ProcessEvents();
}
#endif

} // namespace

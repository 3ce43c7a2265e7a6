// The product-group screen over the real group, product, audit and
// replication-gate tables, code levels 3, 3 and 0: the codes it proposes,
// the checks, the writes with their audit rows, and the delete guards.
#include <screens/registration/tests/TelasCadastroTest.h>

#include <screens/registration/produtos/Cadastro_grupo.h>

#include <dlg/Dialogs.h>
#include <rt/Strings.h>
#include <ui/Input.h>
#include <ui/Keys.h>

#include <functional>
#include <memory>
#include <string>

namespace {

// Runs the group screen against freshly seeded tables and compares the boxes shown, the grupo rows
// and the log_senhas audit rows. Abre opens the screen on a code, a click or Nome changes it, and
// Grupos, Auditoria and TransacoesAbertas read the outcome from the database, not from the screen.
// The add buttons only propose a code; the row is written by the save buttons. Codes are stored as
// six digits and shown with a dot, so 001001 appears as 001.001. Expected boxes are queued before
// the click that raises them.
class Cadastro_grupoTest : public TelasCadastroTest {
protected:
    void SetUp() override {
        TelasCadastroTest::SetUp();
        // The groups saved by the screen carry company 3, and the single levels row sets the code
        // widths the tests count on.
        Db().Exec("DELETE FROM produto; DELETE FROM grupo; DELETE FROM log_senhas; DELETE FROM usuario; "
                  "DELETE FROM dados_impressora; DELETE FROM niveis_codigo_grupo; "
                  "INSERT INTO usuario (codigo, nome, senha, inativo, empresa) VALUES (5, 'OPERADOR', 'x', 0, 3); "
                  "INSERT INTO dados_impressora (fk_empresa) VALUES (3); "
                  "INSERT INTO niveis_codigo_grupo VALUES (3, '3', '3', NULL)");
    }

    // strCodigo has to be set before Show, since the screen loads that group as it opens. With "0"
    // it opens on no group, and one is then added or picked in the grid.
    std::shared_ptr<Cadastro_grupo> Abre(const std::string& codigo = "0") {
        auto t = ui::New<Cadastro_grupo>();
        t->strCodigo = codigo;
        t->Show(ui::Modality::Modeless);
        return t;
    }
    // codigo, nome, status, empresa of every row.
    std::string Grupos() { return Linhas("SELECT codigo, nome, status, empresa FROM grupo ORDER BY codigo"); }
    std::string Auditoria() { return Linhas("SELECT historico, tela FROM log_senhas ORDER BY historico"); }
    // Counts sessions that hold a transaction open without running anything, an aborted one
    // included because of the trailing %. The session that runs this query is active at that
    // moment and does not count itself.
    std::string TransacoesAbertas() {
        return Linhas("SELECT count(*) FROM pg_stat_activity WHERE datname = current_database() "
                      "AND state LIKE 'idle in transaction%'");
    }
    // The box is emptied first so that the typed name does not join an old one, and the focus
    // stays in it, so a Tab sent afterwards leaves the name box.
    static void Nome(Cadastro_grupo& t, const std::string& nome) {
        t.txt_nome.SetFocus();
        t.txt_nome.SetText("");
        ui::user::Type(t.txt_nome, nome);
    }
};

TEST_F(Cadastro_grupoTest, ProposedCodesFollowTheHighestStoredCode) {
    struct Caso {
        const char* linhas;  // codigo:status, ...
        const char* grupo;   // the group shown for a sub-group ("": a new group)
        const char* proposto;
    };
    // The next code is the highest stored one plus one, gaps not filled: 002005 makes the next
    // sub-group of 002000 002.006, although 002002 is free. 003001 belongs to another group and
    // does not disturb it.
    const Caso casos[] = {
        {"", "", "001.000"},
        {"001000:1, 002000:1", "", "003.000"},
        {"001000:1, 007003:2", "", "008.000"},  // a sub-group's code counts too
        {"001000:1, 002000:1, 003000:1", "002000", "002.001"},
        {"002000:1, 002001:2, 002005:2, 003001:2", "002000", "002.006"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.linhas);
        Db().Exec("DELETE FROM grupo");
        std::string linhas(c.linhas);
        // An entry such as "001000:1, " takes ten characters: the code at 0 to 5, the status at 7,
        // then a comma and a space. The last entry lacks those two, which just ends the loop.
        for (size_t i = 0; i < linhas.size(); i += 10)
            Db().Exec("INSERT INTO grupo (codigo, nome, empresa, status) VALUES ('" + linhas.substr(i, 6) + "', 'G" +
                      linhas.substr(i, 6) + "', 3, " + linhas.substr(i + 7, 1) + ")");
        const bool subgrupo = *c.grupo != '\0';
        auto t = Abre(subgrupo ? c.grupo : "0");
        ui::user::Click(subgrupo ? t->usbAddSubGrupo : t->usbAddGrupo);
        EXPECT_EQ((subgrupo ? t->txtCodigoSubGrupo : t->txt_codigo).Text(), c.proposto);
        EXPECT_EQ(t->Nivel(), subgrupo ? 2 : 1);
        EXPECT_EQ(t->ActiveControl(), subgrupo ? &t->txtNomeSubGrupo : &t->txt_nome);
        t->Unload();
    }
}

// A sub-group needs a group shown; a group proposed and not saved yet is
// asked about; a group whose second level is used up takes no more.
TEST_F(Cadastro_grupoTest, SubGroupProposalWithoutAStoredGroup) {
    auto t = Abre();
    caixas->ExpectMsgBox();
    ui::user::Click(t->usbAddSubGrupo);
    EXPECT_EQ(Caixas(), "Insira ou selecione um grupo antes de inserir um novo subgrupo! (48)");
    EXPECT_EQ(t->txtCodigoSubGrupo.Text(), "");

    ui::user::Click(t->usbAddGrupo);
    caixas->Clear();
    Responde(dlg::vbNo);
    ui::user::Click(t->usbAddSubGrupo);
    EXPECT_EQ(Caixas(), "Grupo não localizado. Deseja criar um novo? (32)");
    EXPECT_EQ(caixas->LastBox().title, "Aviso!");
    EXPECT_EQ(caixas->LastBox().DefaultButton(), dlg::vbDefaultButton2);
    EXPECT_EQ(t->Nivel(), 1);  // No leaves the level as it was
    EXPECT_EQ(t->txt_codigo.Text(), "001.000");

    // 009999 uses the highest number three digits allow, so 009000 is full with one sub-group: the
    // free codes below 999 are not offered.
    Db().Exec("INSERT INTO grupo (codigo, nome, empresa, status) VALUES ('009000', 'CHEIO', 3, 1), "
              "('009999', 'ULTIMO', 3, 2)");
    auto cheio = Abre("009000");
    caixas->Clear();
    caixas->ExpectMsgBox();
    ui::user::Click(cheio->usbAddSubGrupo);
    EXPECT_EQ(Caixas(), "Não há mais códigos livres para novos subgrupos neste grupo! (64)");
    EXPECT_EQ(cheio->txtCodigoSubGrupo.Text(), "");
}

TEST_F(Cadastro_grupoTest, SavesInsertUnauditedAndUpdateAudited) {
    auto t = Abre();
    ui::user::Click(t->usbAddGrupo);
    Nome(*t, "mercearia");
    caixas->ExpectMsgBox();
    ui::user::Click(t->usbSalvarGrupo);
    EXPECT_EQ(Caixas(), "Registro salvo com sucesso! (64)");
    EXPECT_EQ(Grupos(), "001000,MERCEARIA,1,3");
    EXPECT_EQ(Auditoria(), "");
    // The group list is reloaded, painted white and light blue-grey by turns.
    EXPECT_EQ(ColunaDaGrade(t->grid1, t->grid1.ColumnIndex("Codigo")), "001.000");
    EXPECT_EQ(t->grid1.CellBackColor(t->grid1.RowBase(), t->grid1.ColumnIndex("Descricao")), ui::RGB(233, 237, 244));
    EXPECT_EQ(t->txt_codigo.Text(), "0");

    // Its sub-group: the group list stays, the sub-group list shows it.
    ui::user::ClickCell(t->grid1, t->grid1.RowBase(), t->grid1.ColumnIndex("Codigo"));
    EXPECT_EQ(t->txt_nome.Text(), "MERCEARIA");
    EXPECT_EQ(t->ModoGrupo(), 2);
    ui::user::Click(t->usbAddSubGrupo);
    EXPECT_EQ(t->txtCodigoSubGrupo.Text(), "001.001");
    ui::user::Type(t->txtNomeSubGrupo, "enlatados");
    caixas->Clear();
    caixas->ExpectMsgBox();
    ui::user::Click(t->usbSalvarSubGrupo);
    EXPECT_EQ(Grupos(), "001000,MERCEARIA,1,3|001001,ENLATADOS,2,3");
    EXPECT_EQ(ColunaDaGrade(t->grid2, t->grid2.ColumnIndex("Codigo")), "001.001");
    EXPECT_EQ(ColunaDaGrade(t->grid2, t->grid2.ColumnIndex("Descricao")), "ENLATADOS");
    // Unlike a group save, a sub-group save leaves the group shown.
    EXPECT_EQ(t->txt_nome.Text(), "MERCEARIA");

    // A rename of the sub-group is an update with its audit row.
    ui::user::ClickCell(t->grid2, t->grid2.RowBase(), t->grid2.ColumnIndex("Codigo"));
    // Mode 2 comes from picking a stored row, and the save that follows updates 001001 instead of
    // inserting a new code.
    EXPECT_EQ(t->ModoSubGrupo(), 2);
    t->txtNomeSubGrupo.SetText("conservas");
    caixas->Clear();
    caixas->ExpectMsgBox();
    ui::user::Click(t->usbSalvarSubGrupo);
    EXPECT_EQ(Caixas(), "Registro salvo com sucesso! (64)");
    EXPECT_EQ(Grupos(), "001000,MERCEARIA,1,3|001001,CONSERVAS,2,3");
    EXPECT_EQ(Auditoria(), "Alteração no cadastro do grupo: 001001 - CONSERVAS,Cadastro de Grupo");
}

// A group another company stored is not changed from here, and not told as saved.
TEST_F(Cadastro_grupoTest, AnUpdateThatChangesNoRowIsRefused) {
    Db().Exec("INSERT INTO grupo (codigo, nome, empresa, status) VALUES ('004000', 'DA OUTRA LOJA', 4, 1)");
    // The group opens although company 4 stored it, so the refusal comes only from the save, whose
    // update matches no row of company 3. No audit row may remain either.
    auto t = Abre("004000");
    EXPECT_EQ(t->txt_nome.Text(), "DA OUTRA LOJA");
    t->txt_nome.SetText("MUDADO");
    caixas->ExpectMsgBox();
    ui::user::Click(t->usbSalvarGrupo);
    EXPECT_EQ(Caixas(), "Registro não localizado nesta empresa para alteração! (64)");
    EXPECT_EQ(Grupos(), "004000,DA OUTRA LOJA,1,4");
    EXPECT_EQ(Auditoria(), "");
}

TEST_F(Cadastro_grupoTest, ChecksRefuseWithTheirTexts) {
    Db().Exec("INSERT INTO grupo (codigo, nome, empresa, status) VALUES ('001000', 'BEBIDAS', 3, 1)");
    struct Caso {
        const char* acao;
        std::function<void(Cadastro_grupo&)> prepara;
        std::function<void(Cadastro_grupo&)> salva;
        const char* caixa;
    };
    const Caso casos[] = {
        // A cleared screen shows "0": a save there would store the code "0".
        {"código 0", [](Cadastro_grupo& t) { Nome(t, "LIMPEZA"); }, [](Cadastro_grupo& t) { ui::user::Click(t.usbSalvarGrupo); },
         "Código do grupo inválido! (64)"},
        {"sem nome", [](Cadastro_grupo& t) { ui::user::Click(t.usbAddGrupo); },
         [](Cadastro_grupo& t) { ui::user::Click(t.usbSalvarGrupo); }, "Informe o nome do grupo! (64)"},
        {"subgrupo sem código",
         [](Cadastro_grupo& t) {
             // Picking the group shows it but proposes no sub-group code, so only the name is
             // filled in when the save comes.
             ui::user::ClickCell(t.grid1, t.grid1.RowBase(), t.grid1.ColumnIndex("Codigo"));
             ui::user::Type(t.txtNomeSubGrupo, "X");
         },
         [](Cadastro_grupo& t) { ui::user::Click(t.usbSalvarSubGrupo); }, "Código do sub-grupo inválido! (64)"},
        {"subgrupo sem nome",
         [](Cadastro_grupo& t) {
             ui::user::ClickCell(t.grid1, t.grid1.RowBase(), t.grid1.ColumnIndex("Codigo"));
             ui::user::Click(t.usbAddSubGrupo);
         },
         [](Cadastro_grupo& t) { ui::user::Click(t.usbSalvarSubGrupo); }, "Informe o nome do sub-grupo! (64)"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.acao);
        auto t = Abre();
        c.prepara(*t);
        // Cleared after prepara, so the comparison below sees just the box of the save.
        caixas->Clear();
        caixas->ExpectMsgBox();
        c.salva(*t);
        EXPECT_EQ(Caixas(), c.caixa);
        EXPECT_EQ(Grupos(), "001000,BEBIDAS,1,3");
        t->Unload();
    }
}

// The gate holds back new groups only; a rename goes through.
TEST_F(Cadastro_grupoTest, ABlockedGateRefusesInsertsOnly) {
    Db().Exec("INSERT INTO grupo (codigo, nome, empresa, status) VALUES ('001000', 'BEBIDAS', 3, 1)");
    Bloqueia("Grupos");
    auto t = Abre();
    ui::user::Click(t->usbAddGrupo);
    Nome(*t, "LIMPEZA");
    caixas->ExpectMsgBox();
    ui::user::Click(t->usbSalvarGrupo);
    EXPECT_EQ(Caixas(), "Cadastro Não Liberado para Inclusão por Motivo de Replicação (64)");
    EXPECT_EQ(Grupos(), "001000,BEBIDAS,1,3");

    auto alterado = Abre("001000");
    alterado->txt_nome.SetText("BEBIDAS FRIAS");
    caixas->Clear();
    caixas->ExpectMsgBox();
    ui::user::Click(alterado->usbSalvarGrupo);
    EXPECT_EQ(Caixas(), "Registro salvo com sucesso! (64)");
    EXPECT_EQ(Grupos(), "001000,BEBIDAS FRIAS,1,3");
}

// The exact name of a stored group or sub-group is asked about; the name
// in another letter case is not found by the query.
TEST_F(Cadastro_grupoTest, ANewGroupNamedAsAStoredOneIsAsked) {
    Db().Exec("INSERT INTO grupo (codigo, nome, empresa, status) VALUES ('001000', 'BEBIDAS', 3, 1), "
              "('001001', 'SUCOS', 3, 2)");
    auto t = Abre();
    ui::user::Click(t->usbAddGrupo);
    // The typed text is compared before it turns into capitals: "Bebidas" misses the stored
    // BEBIDAS, while "SUCOS" matches, and a sub-group's name counts for a new group too.
    for (const char* nome : {"Bebidas", "SUCOS"}) {
        SCOPED_TRACE(nome);
        caixas->Clear();
        const bool pergunta = std::string(nome) == "SUCOS";
        if (pergunta) Responde(dlg::vbNo);
        Nome(*t, nome);
        // Leaving the name box is what triggers the check, so it runs before any save.
        ui::user::Keystroke(*t, ui::vbKeyTab);
        if (pergunta) {
            EXPECT_EQ(Caixas(), "Existe outro grupo cadastrado com o mesmo nome.\n\nDeseja cadastrar assim mesmo? (32)");
            EXPECT_EQ(caixas->LastBox().title, "Duplicidade de Registro!");
            EXPECT_EQ(t->ActiveControl(), &t->txt_nome);  // No: back to the name
        } else {
            EXPECT_EQ(Caixas(), "");
        }
        EXPECT_EQ(t->txt_nome.Text(), rt::UCase(nome));
    }
}

// A dialog service that looks at the database while a box is up.
class ObservaCaixas : public dlg::DialogService {
public:
    ObservaCaixas(std::shared_ptr<dlg::DialogService> base, std::function<void()> ao)
        : base_(std::move(base)), ao_(std::move(ao)) {}
    // The look comes before the box is passed on, so it sees the database as it is while the
    // answer is still pending. The base then gives the answer the test queued.
    int MessageBox(const dlg::MessageBoxRequest& r) override {
        ao_();
        return base_->MessageBox(r);
    }
    std::optional<std::string> InputBox(const dlg::InputBoxRequest& r) override { return base_->InputBox(r); }

private:
    std::shared_ptr<dlg::DialogService> base_;
    std::function<void()> ao_;
};

TEST_F(Cadastro_grupoTest, DeleteGuardsAndTheQuestionBeforeTheTransaction) {
    Db().Exec("INSERT INTO grupo (codigo, nome, empresa, status) VALUES ('001000', 'COM PRODUTO', 3, 1), "
              "('002000', 'COM SUBGRUPO', 3, 1), ('002001', 'SUB', 3, 2), ('003000', 'COM OS DOIS', 3, 1), "
              "('003001', 'SUB TRES', 3, 2), ('004000', 'LIVRE', 3, 1), ('005000', 'PAI', 3, 1), "
              "('005001', 'SUB USADO', 3, 2); "
              "INSERT INTO produto (codigo, subcodigo, descricao, codigo_grupo) VALUES "
              "(1, 0, 'P1', '001000'), (2, 0, 'P2', '003000'), (3, 0, 'P3', '005001')");
    struct Caso {
        const char* grupo;     // shown
        bool subgrupo;         // the sub-group box's delete, on its first sub-group
        int resposta;          // 0: no question
        const char* caixas;
        const char* sai;       // the row deleted ("": none)
    };
    // The order matters, since the rows are not stored anew between cases. 002000 is refused for
    // its sub-group 002001 before the last case deletes that sub-group, and 004000 is kept by No
    // before Yes removes it.
    const Caso casos[] = {
        {"001000", false, 0, "Grupo localizado no cadastro de produtos! (48)", ""},
        {"002000", false, 0, "Grupo não pode ser excluído por ter um ou mais sub-grupos! (48)", ""},
        {"003000", false, 0,
         "Grupo localizado no cadastro de produtos! (48) | Grupo não pode ser excluído por ter um ou mais sub-grupos! (48)",
         ""},
        {"005000", true, 0, "Grupo localizado no cadastro de produtos! (48)", ""},
        {"0", false, 0, "Selecione um item para exclusão! (48)", ""},
        {"004000", false, dlg::vbNo, "Deseja excluir este registro ? (32)", ""},
        {"004000", false, dlg::vbYes, "Deseja excluir este registro ? (32)", "004000"},
        {"002000", true, dlg::vbYes, "Deseja excluir este registro ? (32)", "002001"},
    };
    std::string abertasNaPergunta;
    // The current service is taken as the base here, before the scoped one goes in, so the queued
    // answers still apply and the call does not come back to itself.
    ObservaCaixas observa(dlg::Service(), [&] { abertasNaPergunta = TransacoesAbertas(); });
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.grupo) + (c.subgrupo ? " sub" : ""));
        auto t = Abre(c.grupo);
        if (c.subgrupo) ui::user::ClickCell(t->grid2, t->grid2.RowBase(), t->grid2.ColumnIndex("Codigo"));
        caixas->Clear();
        if (c.resposta) {
            Responde(c.resposta);
        } else {
            caixas->ExpectMsgBox();
            // Each refusal in the text needs its own queued box; " | " joins two, as for 003000,
            // where the product and the sub-group are both reported.
            if (std::string(c.caixas).find(" | ") != std::string::npos) caixas->ExpectMsgBox();
        }
        {
            // observa lives on the stack, so the shared pointer gets a deleter that does nothing.
            // The block limits it to the click, and the next Abre works with the usual service.
            dlg::ScopedService olho(std::shared_ptr<dlg::DialogService>(&observa, [](dlg::DialogService*) {}));
            ui::user::Click(c.subgrupo ? t->usbExcluirSubGrupo : t->usbExcluirGrupo);
        }
        EXPECT_EQ(Caixas(), c.caixas);
        // The question is the last box of these cases, so the count was taken while it was up:
        // waiting for the user must not hold a transaction open.
        if (c.resposta) EXPECT_EQ(abertasNaPergunta, "0");
        EXPECT_EQ(TransacoesAbertas(), "0");
        EXPECT_EQ(Linhas("SELECT codigo FROM grupo WHERE codigo = '" + std::string(c.sai) + "'"), "");
        t->Unload();
    }
    // Sorted by text, not by time: 002.001 was deleted last but comes first. The delete writes the
    // code with its dot, unlike the update, which writes 001001.
    EXPECT_EQ(Auditoria(), "Exclusão No Cadastro do Grupo 002.001 - SUB,Cadastro de Grupo|"
                           "Exclusão No Cadastro do Grupo 004.000 - LIVRE,Cadastro de Grupo");
    // Eight rows were stored and two Yes cases took one each: 8 - 2 = 6. This also shows that the
    // refused cases removed nothing.
    EXPECT_EQ(Linhas("SELECT count(*) FROM grupo"), "6");
}

} // namespace

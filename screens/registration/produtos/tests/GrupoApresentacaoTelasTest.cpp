// The presentation-group screens over the real group, unit, membership and
// product tables: the group dialog with its reference units (looked up,
// added, removed, saved and read back) and the screen that places one
// product in a group with a factor per unit, which never writes over
// another product's place.
#include <screens/registration/tests/TelasCadastroTest.h>

#include <screens/registration/consultas/frm_consulta_cadastros.h>
#include <screens/registration/frame/cDisplayCadastros.h>
#include <screens/registration/produtos/GradeUnidadesApresentacao.h>
#include <screens/registration/produtos/cadastro_grupo_apresentacao.h>
#include <screens/registration/produtos/cadastro_grupo_apresentacao_produto.h>

#include <dlg/Dialogs.h>
#include <ui/Input.h>
#include <ui/Keys.h>

#include <memory>
#include <string>
#include <vector>

namespace {

class GrupoApresentacaoTelasTest : public TelasCadastroTest {
protected:
    void SetUp() override {
        TelasCadastroTest::SetUp();
        Db().Exec("DELETE FROM tb_grupo_apresentacao; DELETE FROM tb_grupo_apresentacao_produto; "
                  "DELETE FROM tb_grupo_apresentacao_unidade; DELETE FROM tb_grupo_apresentacao_unidades_referencia; "
                  "DELETE FROM cadastro_unidades; DELETE FROM produto; "
                  "INSERT INTO cadastro_unidades (codigo, descricao, unidade) VALUES "
                  "(1, 'Unidade', 'UN'), (2, 'Caixa', 'CX'), (3, 'Fardo', 'FD'); "
                  "INSERT INTO produto (codigo, subcodigo, descricao, inativo) VALUES "
                  "('A1', 1, 'ARROZ 5KG', 0), ('F1', 2, 'FEIJAO 1KG', 0), ('M1', 3, 'MILHO 1KG', 0); "
                  // Group 1 holds the rice and the beans, each in boxes and bundles
                  // of its own factors; group 2 has no product yet.
                  "INSERT INTO tb_grupo_apresentacao VALUES (1, 'GRAOS', 2), (2, 'AVULSOS', 1); "
                  "INSERT INTO tb_grupo_apresentacao_unidades_referencia VALUES (1, 1, 2), (2, 1, 3), (3, 2, 1); "
                  "INSERT INTO tb_grupo_apresentacao_produto VALUES (1, 1, 'A1'), (2, 1, 'F1'); "
                  "INSERT INTO tb_grupo_apresentacao_unidade VALUES (1, 1, 2, 10), (2, 1, 3, 30), (3, 2, 2, 12)");
    }

    // The group dialog's "Pesquisar", the group chosen by its name.
    void EscolheGrupo(cadastro_grupo_apresentacao& t, const std::string& nome) {
        telas->ExpectModal<frm_consulta_cadastros>("frm_consulta_cadastros", [nome](frm_consulta_cadastros& f) {
            EXPECT_EQ(f.eConsulta, eConsultaCadastro::ConsultaGrupoApresentacao);
            ui::user::Type(f.utxtCondicao, nome);
            ui::user::Click(f.ubBuscar);
            ui::user::ClickCell(f.ufgListagem, f.ufgListagem.RowBase(), 0);
            ui::user::Click(f.ubEscolher);
        });
        ui::user::PressKey(t, ui::vbKeyF1);
    }
    // A unit typed into the dialog's unit box and added with "+".
    static void AdicionaUnidade(cadastro_grupo_apresentacao& t, const std::string& unidade) {
        ui::user::Type(t.utxtCodigoUnidade, unidade);
        ui::user::Click(t.ubtAdicionarUnidade);
    }
    static void Digita(ui::Form& t, ui::TextBox& caixa, const std::string& texto) {
        caixa.SetFocus();
        caixa.SetText(texto);
        ui::user::PressKey(t, ui::vbKeyReturn);
    }
    // The factor typed in the row of that unit.
    static void Fator(cadastro_grupo_apresentacao_produto& t, const std::string& sigla, const std::string& fator) {
        auto& g = t.uGradeUnidades;
        for (int l = g.RowBase(); l < g.RowBase() + g.DataRowCount(); ++l)
            if (g.CellText(l, grade_unidades::kSigla) == sigla) {
                ui::user::EditCell(g, l, grade_unidades::kFator, fator);
                return;
            }
        ADD_FAILURE() << sigla << " não listada";
    }
    // The factor the row of that unit shows.
    static std::string FatorListado(cadastro_grupo_apresentacao_produto& t, const std::string& sigla) {
        auto& g = t.uGradeUnidades;
        for (int l = g.RowBase(); l < g.RowBase() + g.DataRowCount(); ++l)
            if (g.CellText(l, grade_unidades::kSigla) == sigla) return g.CellText(l, grade_unidades::kFator);
        return sigla + " não listada";
    }
    std::string Referencias(int grupo) {
        return Linhas("SELECT pk_grupo_apresentacao_unidade_referencia || ':' || fk_unidade FROM "
                      "tb_grupo_apresentacao_unidades_referencia WHERE fk_grupo_apresentacao = " +
                      std::to_string(grupo) + " ORDER BY 1");
    }
    // Every place as "key:group:product" with its units "unit=factor".
    std::string Lugares() {
        return Linhas("SELECT p.pk_grupo_apresentacao_produto || ':' || p.fk_grupo_apresentacao || ':' || "
                      "p.fk_produto || ' ' || coalesce(string_agg(u.fk_unidade || '=' || u.fator_conversao::float8, "
                      "' ' ORDER BY u.fk_unidade), '') FROM tb_grupo_apresentacao_produto p LEFT JOIN "
                      "tb_grupo_apresentacao_unidade u ON u.fk_grupo_apresentacao_produto = "
                      "p.pk_grupo_apresentacao_produto GROUP BY p.pk_grupo_apresentacao_produto, "
                      "p.fk_grupo_apresentacao, p.fk_produto ORDER BY 1");
    }
};

TEST_F(GrupoApresentacaoTelasTest, UnitLookupAndTheAddButton) {
    auto t = ui::New<cadastro_grupo_apresentacao>();
    t->Show(ui::Modality::Modeless);
    EXPECT_EQ(t->ActiveControl(), &t->utxt_Nome);
    EXPECT_EQ(t->utxtIdentificador.Text(), "0");

    struct Caso {
        const char* digitado;
        const char* caixas;
        const char* codigo;
        const char* sigla;
    };
    const Caso casos[] = {
        {"2", "", "2", "CX"},
        {"fd", "", "3", "FD"},  // an abbreviation, whatever its case
        {"9", "Registro não encontrado! (0)", "", ""},
        {"PC", "Registro não encontrado! (0)", "", ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.digitado);
        caixas->Clear();
        if (*c.caixas) caixas->ExpectMsgBox();
        Digita(*t, t->utxtCodigoUnidade, c.digitado);
        EXPECT_EQ(Caixas(), c.caixas);
        EXPECT_EQ(t->utxtCodigoUnidade.Text(), c.codigo);
        EXPECT_EQ(t->utxtSiglaUnidade.Text(), c.sigla);
    }

    // "+" adds a found unit once; an empty or repeated one is refused.
    caixas->Clear();
    AdicionaUnidade(*t, "2");
    EXPECT_EQ(ColunaDaGrade(t->uGradeUnidades, 3), "CX");
    EXPECT_EQ(ColunaDaGrade(t->uGradeUnidades, 1), "0");
    EXPECT_EQ(t->utxtCodigoUnidade.Text(), "");
    EXPECT_EQ(t->ActiveControl(), &t->utxtCodigoUnidade);
    caixas->ExpectMsgBox().ExpectMsgBox();
    ui::user::Click(t->ubtAdicionarUnidade);
    AdicionaUnidade(*t, "cx");
    EXPECT_EQ(Caixas(), "Informe uma unidade válida! (48) | A unidade CX já foi informada! (48)");
    EXPECT_EQ(ColunaDaGrade(t->uGradeUnidades, 3), "CX");
}

TEST_F(GrupoApresentacaoTelasTest, NewGroupSavedTwiceStoresEachUnitOnceAndNovoTakesIt) {
    auto produto = ui::New<cadastro_grupo_apresentacao_produto>();
    produto->Show(ui::Modality::Modeless);
    telas->ExpectModal<cadastro_grupo_apresentacao>("cadastro_grupo_apresentacao", [&](cadastro_grupo_apresentacao& t) {
        ui::user::Type(t.utxt_Nome, "PALETES");
        // No units: refused.
        caixas->ExpectMsgBox();
        ui::user::PressKey(t, ui::vbKeyF2);
        EXPECT_EQ(Caixas(), "Nenhuma unidade informada! (48)");
        AdicionaUnidade(t, "1");
        AdicionaUnidade(t, "3");
        caixas->Clear();
        caixas->ExpectMsgBox().ExpectMsgBox();
        ui::user::Click(t.ubSalvar);
        ui::user::PressKey(t, ui::vbKeyF2);
        EXPECT_EQ(Caixas(), "Sucesso! (64) | Sucesso! (64)");
        EXPECT_EQ(t.utxtIdentificador.Text(), "3");
        EXPECT_EQ(t.IdentificadorCompartilhado, 3);
        EXPECT_EQ(ColunaDaGrade(t.uGradeUnidades, 1), "4,5");  // the stored keys, read back
        ui::user::PressKey(t, ui::vbKeyF4);
    });
    ui::user::Click(produto->ubtAdicionarGrupoApresentacao);
    EXPECT_EQ(Referencias(3), "4:1|5:3");
    EXPECT_EQ(Linhas("SELECT nome_grupo_apresentacao, fk_unidade FROM tb_grupo_apresentacao WHERE "
                     "pk_grupo_apresentacao = 3"),
              "PALETES,1");
    EXPECT_EQ(produto->utxtIdGrupoApresentacao.Text(), "3");
    EXPECT_EQ(produto->utxt_NomeGrupoApresentacao.Text(), "PALETES");

    // Closed without a save, it hands nothing back: the group shown stays.
    caixas->Clear();
    telas->ExpectModal<cadastro_grupo_apresentacao>("cadastro_grupo_apresentacao",
                                                    [](cadastro_grupo_apresentacao& t) { ui::user::Click(t.ubtSair); });
    ui::user::Click(produto->ubtAdicionarGrupoApresentacao);
    EXPECT_EQ(Caixas(), "");
    EXPECT_EQ(produto->utxtIdGrupoApresentacao.Text(), "3");
    EXPECT_EQ(produto->utxt_NomeGrupoApresentacao.Text(), "PALETES");
}

// The group "Novo" hands back is read as Enter reads a group typed, with the
// product's place in it: a new group holds no place, so the units listed
// for group 1 go and "+" lists the new group's own; the save stores the corn
// there with those units only, never group 1's box.
TEST_F(GrupoApresentacaoTelasTest, NovoTakesTheGroupSavedThereWithTheProductsPlaceInIt) {
    auto t = ui::New<cadastro_grupo_apresentacao_produto>();
    t->Show(ui::Modality::Modeless);
    Digita(*t, t->utxtCodigoProduto, "M1");
    Digita(*t, t->utxtIdGrupoApresentacao, "1");
    ui::user::Click(t->ubtAdicionarUnidade);
    ASSERT_EQ(ColunaDaGrade(t->uGradeUnidades, grade_unidades::kSigla), "CX,FD");
    Fator(*t, "CX", "6");
    Fator(*t, "FD", "18");
    telas->ExpectModal<cadastro_grupo_apresentacao>("cadastro_grupo_apresentacao", [&](cadastro_grupo_apresentacao& d) {
        ui::user::Type(d.utxt_Nome, "PALETES");
        AdicionaUnidade(d, "1");
        AdicionaUnidade(d, "3");
        caixas->ExpectMsgBox();
        ui::user::PressKey(d, ui::vbKeyF2);
        ui::user::PressKey(d, ui::vbKeyF4);
    });
    ui::user::Click(t->ubtAdicionarGrupoApresentacao);
    EXPECT_EQ(t->utxtIdGrupoApresentacao.Text() + "/" + t->utxt_NomeGrupoApresentacao.Text(), "3/PALETES");
    EXPECT_EQ(t->uGradeUnidades.DataRowCount(), 0);
    EXPECT_EQ(t->IdentificadorItem(), 0);

    ui::user::Click(t->ubtAdicionarUnidade);
    EXPECT_EQ(ColunaDaGrade(t->uGradeUnidades, grade_unidades::kSigla), "UN,FD");
    Fator(*t, "UN", "1");
    Fator(*t, "FD", "12");
    caixas->Clear();
    caixas->ExpectMsgBox();
    ui::user::PressKey(*t, ui::vbKeyF2);
    EXPECT_EQ(Caixas(), "Dados salvos com sucesso! (64)");
    EXPECT_EQ(Lugares(), "1:1:A1 2=10 3=30|2:1:F1 2=12|3:3:M1 1=1 3=12");
}

// A group typed over the one Enter found and left by Tab: the units' "+"
// looks it up first, as the save does. One that names no group is refused
// with the lookup's word, the focus back on the box (it said the group had
// no reference units); a registered one adds its own units beside its own
// name (the box stood nameless). Either way the units already in the grid
// stay with their factors, and the save stores the group the box names.
TEST_F(GrupoApresentacaoTelasTest, TheUnitsPlusLooksUpAGroupTypedWithoutEnter) {
    const struct {
        const char* digitado;
        const char* caixas;
        const char* nome;
        const char* unidades;
    } casos[] = {
        {"7", "Grupo de apresentação não localizado! (48)", "", "CX,FD"},
        {"2", "", "AVULSOS", "CX,FD,UN"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.digitado);
        auto t = ui::New<cadastro_grupo_apresentacao_produto>();
        t->Show(ui::Modality::Modeless);
        Digita(*t, t->utxtCodigoProduto, "M1");
        Digita(*t, t->utxtIdGrupoApresentacao, "1");
        ui::user::Click(t->ubtAdicionarUnidade);
        Fator(*t, "CX", "6");
        const std::string fatorCX = FatorListado(*t, "CX");
        ui::user::Focus(t->utxtIdGrupoApresentacao);
        t->utxtIdGrupoApresentacao.SetText("");
        ui::user::Type(t->utxtIdGrupoApresentacao, c.digitado);
        ui::user::Tab(*t);
        caixas->Clear();
        if (*c.caixas) caixas->ExpectMsgBox();
        ui::user::Click(t->ubtAdicionarUnidade);
        EXPECT_EQ(Caixas(), c.caixas);
        EXPECT_EQ(t->utxtIdGrupoApresentacao.Text() + "/" + t->utxt_NomeGrupoApresentacao.Text(),
                  std::string(c.digitado) + "/" + c.nome);
        EXPECT_EQ(ColunaDaGrade(t->uGradeUnidades, grade_unidades::kSigla), c.unidades);
        EXPECT_EQ(FatorListado(*t, "CX"), fatorCX);
        if (*c.caixas) {
            EXPECT_EQ(t->ActiveControl(), &t->utxtIdGrupoApresentacao);
        } else {
            Fator(*t, "FD", "18");
            Fator(*t, "UN", "1");
            caixas->ExpectMsgBox();
            ui::user::PressKey(*t, ui::vbKeyF2);
            EXPECT_EQ(Caixas(), "Dados salvos com sucesso! (64)");
            EXPECT_EQ(Lugares(), "1:1:A1 2=10 3=30|2:1:F1 2=12|3:2:M1 1=1 2=6 3=18");
        }
        t->Unload();
    }
}

TEST_F(GrupoApresentacaoTelasTest, RemovedUnitsBelongToTheGroupShown) {
    auto t = ui::New<cadastro_grupo_apresentacao>();
    t->Show(ui::Modality::Modeless);
    EscolheGrupo(*t, "GRAOS");
    EXPECT_EQ(t->utxtIdentificador.Text(), "1");
    EXPECT_EQ(ColunaDaGrade(t->uGradeUnidades, 3), "CX,FD");
    // A unit added here and removed is only dropped; a stored one is listed.
    AdicionaUnidade(*t, "1");
    ui::user::DeleteRow(t->uGradeUnidades, t->uGradeUnidades.RowBase() + 2);
    ui::user::DeleteRow(t->uGradeUnidades, t->uGradeUnidades.RowBase());
    EXPECT_EQ(ColunaDaGrade(t->uGradeUnidades, 3), "FD");
    ASSERT_EQ(t->UnidadesRemovidas().size(), 1u);

    // Another group shown: group 1's removal never reaches its save.
    EscolheGrupo(*t, "AVULSOS");
    EXPECT_TRUE(t->UnidadesRemovidas().empty());
    caixas->ExpectMsgBox();
    ui::user::PressKey(*t, ui::vbKeyF2);
    EXPECT_EQ(Referencias(1), "1:2|2:3");
    EXPECT_EQ(Referencias(2), "3:1");

    // Back on group 1: the removal saved deletes the stored row.
    EscolheGrupo(*t, "GRAOS");
    ui::user::DeleteRow(t->uGradeUnidades, t->uGradeUnidades.RowBase());
    caixas->Clear();
    caixas->ExpectMsgBox();
    ui::user::PressKey(*t, ui::vbKeyF2);
    EXPECT_EQ(Caixas(), "Sucesso! (64)");
    EXPECT_EQ(Referencias(1), "2:3");
    EXPECT_TRUE(t->UnidadesRemovidas().empty());
    // "Limpar" empties the screen.
    ui::user::PressKey(*t, ui::vbKeyF3);
    EXPECT_EQ(t->utxtIdentificador.Text(), "0");
    EXPECT_EQ(t->uGradeUnidades.DataRowCount(), 0);
}

TEST_F(GrupoApresentacaoTelasTest, PlacedProductShowsItsPlaceAndASaveUpdatesTheSamePlace) {
    cDisplayCadastros().CadastroGrupoApresentacao();
    auto* t = dynamic_cast<cadastro_grupo_apresentacao_produto*>(ui::FindOpenForm("Grupo de apresentação produto"));
    ASSERT_NE(t, nullptr);
    Digita(*t, t->utxtCodigoProduto, "F1");
    EXPECT_EQ(t->utxtNomeProduto.Text(), "FEIJAO 1KG");
    EXPECT_EQ(t->utxtIdGrupoApresentacao.Text(), "1");
    EXPECT_EQ(t->utxt_NomeGrupoApresentacao.Text(), "GRAOS");
    EXPECT_EQ(t->IdentificadorItem(), 2);
    EXPECT_EQ(ColunaDaGrade(t->uGradeUnidades, 3), "CX");
    EXPECT_EQ(ColunaDaGrade(t->uGradeUnidades, 4), "12,0000000");
    // "+" twice: the bundle joins once.
    ui::user::Click(t->ubtAdicionarUnidade);
    ui::user::Click(t->ubtAdicionarUnidade);
    EXPECT_EQ(ColunaDaGrade(t->uGradeUnidades, 3), "CX,FD");
    // A factor of 0 is refused.
    caixas->ExpectMsgBox();
    ui::user::PressKey(*t, ui::vbKeyF2);
    EXPECT_EQ(Caixas(), "A unidade FD está com fator de conversão zerado! (48)");
    ui::user::EditCell(t->uGradeUnidades, t->uGradeUnidades.RowBase() + 1, 4, "24,5");
    caixas->Clear();
    caixas->ExpectMsgBox();
    ui::user::PressKey(*t, ui::vbKeyF2);
    EXPECT_EQ(Caixas(), "Dados salvos com sucesso! (64)");
    EXPECT_EQ(Lugares(), "1:1:A1 2=10 3=30|2:1:F1 2=12 3=24.5");
    // The product and grid emptied; the group kept for the next product.
    EXPECT_EQ(t->utxtCodigoProduto.Text(), "");
    EXPECT_EQ(t->uGradeUnidades.DataRowCount(), 0);
    EXPECT_EQ(t->IdentificadorItem(), 0);
    EXPECT_EQ(t->utxtIdGrupoApresentacao.Text(), "1");
    // The display brings the same screen forward.
    cDisplayCadastros().CadastroGrupoApresentacao();
    EXPECT_EQ(ui::FindOpenForm("Grupo de apresentação produto"), t);
}

// The group key is a whole number: a text that is none is named by the
// screen, at Enter and at "Pesquisar", the focus back on the box, and no
// lookup runs (none is expected); never the lookup's error report. A key
// with blanks around it still finds its group.
TEST_F(GrupoApresentacaoTelasTest, AGroupKeyThatIsNoNumberIsNamedAndNothingIsLookedUp) {
    const std::string grupo = "Grupo de apresentação";
    struct Caso {
        const char* digitado;
        std::string mensagem;
    };
    const Caso casos[] = {
        {"abc", NaoENumero(grupo, "abc") + " (48)"},
        {"'", NaoENumero(grupo, "'") + " (48)"},
        {"31/02/2026", NaoENumero(grupo, "31/02/2026") + " (48)"},
        {"12.5", NaoENumero(grupo, "12.5") + " (48)"},
        {"12345678901234567890", grupo + ": valor maior que o permitido (máximo 2.147.483.647). (48)"},
    };
    cDisplayCadastros().CadastroGrupoApresentacao();
    auto* t = dynamic_cast<cadastro_grupo_apresentacao_produto*>(ui::FindOpenForm("Grupo de apresentação produto"));
    ASSERT_NE(t, nullptr);
    for (const Caso& c : casos) {
        for (bool pesquisar : {false, true}) {
            SCOPED_TRACE(std::string(c.digitado) + (pesquisar ? " Pesquisar" : " Enter"));
            caixas->Clear();
            caixas->ExpectMsgBox();
            if (pesquisar) {
                t->utxtIdGrupoApresentacao.SetText(c.digitado);
                ui::user::Click(t->ubPesquisar);
            } else {
                Digita(*t, t->utxtIdGrupoApresentacao, c.digitado);
            }
            EXPECT_EQ(Caixas(), c.mensagem);
            EXPECT_EQ(t->ActiveControl(), &t->utxtIdGrupoApresentacao);
            EXPECT_EQ(t->utxt_NomeGrupoApresentacao.Text(), "");
        }
    }
    caixas->Clear();
    Digita(*t, t->utxtIdGrupoApresentacao, " 2 ");
    EXPECT_EQ(t->utxt_NomeGrupoApresentacao.Text(), "AVULSOS");
    EXPECT_TRUE(caixas->Boxes().empty());
}

// The group read by key holds the rice's and the beans' places; picked for
// the corn, it gives the corn a place of its own and leaves theirs alone.
TEST_F(GrupoApresentacaoTelasTest, GroupChosenForAThirdProductGivesItAPlaceOfItsOwn) {
    auto t = ui::New<cadastro_grupo_apresentacao_produto>();
    t->Show(ui::Modality::Modeless);
    Digita(*t, t->utxtCodigoProduto, "M1");
    EXPECT_EQ(t->utxtNomeProduto.Text(), "MILHO 1KG");
    EXPECT_EQ(t->utxtIdGrupoApresentacao.Text(), "");
    Digita(*t, t->utxtIdGrupoApresentacao, "1");
    EXPECT_EQ(t->utxt_NomeGrupoApresentacao.Text(), "GRAOS");
    EXPECT_EQ(t->IdentificadorItem(), 0);
    EXPECT_EQ(t->uGradeUnidades.DataRowCount(), 0);
    ui::user::Click(t->ubtAdicionarUnidade);
    ui::user::EditCell(t->uGradeUnidades, t->uGradeUnidades.RowBase(), 4, "6");
    ui::user::EditCell(t->uGradeUnidades, t->uGradeUnidades.RowBase() + 1, 4, "18");
    caixas->ExpectMsgBox();
    ui::user::Click(t->ubSalvar);
    EXPECT_EQ(Lugares(), "1:1:A1 2=10 3=30|2:1:F1 2=12|3:1:M1 2=6 3=18");

    // A group key that finds nothing leaves the boxes as typed; one below 1
    // adds no units.
    Digita(*t, t->utxtIdGrupoApresentacao, "7");
    EXPECT_EQ(t->utxtIdGrupoApresentacao.Text(), "7");
    EXPECT_EQ(t->utxt_NomeGrupoApresentacao.Text(), "GRAOS");
    t->utxtIdGrupoApresentacao.SetText("0");
    ui::user::Click(t->ubtAdicionarUnidade);
    EXPECT_EQ(t->uGradeUnidades.DataRowCount(), 0);
    // No product: refused after the group check.
    t->utxtIdGrupoApresentacao.SetText("1");
    caixas->Clear();
    caixas->ExpectMsgBox();
    ui::user::PressKey(*t, ui::vbKeyF2);
    EXPECT_EQ(Caixas(), "Você precisa informar um produto! (48)");
}

// A code that names no product is refused at the save, typed with Enter or
// not, and nothing is stored.
TEST_F(GrupoApresentacaoTelasTest, CodeThatIsNoProductIsRefused) {
    auto t = ui::New<cadastro_grupo_apresentacao_produto>();
    t->Show(ui::Modality::Modeless);
    const std::string antes = Lugares();
    struct Caso {
        const char* codigo;
        bool comEnter;
    } casos[] = {{"abc", true}, {"'", true}, {"-1", false}, {"\xF0\x9F\x8D\x9A", false}, {"A1 ' OR '1'='1", true}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.codigo);
        ui::user::PressKey(*t, ui::vbKeyF3);
        Digita(*t, t->utxtIdGrupoApresentacao, "2");
        if (c.comEnter)
            Digita(*t, t->utxtCodigoProduto, c.codigo);
        else
            t->utxtCodigoProduto.SetText(c.codigo);
        ui::user::Click(t->ubtAdicionarUnidade);
        ui::user::EditCell(t->uGradeUnidades, t->uGradeUnidades.RowBase(), 4, "5");
        caixas->Clear();
        caixas->ExpectMsgBox();
        ui::user::PressKey(*t, ui::vbKeyF2);
        EXPECT_EQ(Caixas(), "Produto não localizado ou inativo no sistema! (48)");
        EXPECT_EQ(t->ActiveControl(), &t->utxtCodigoProduto);
        EXPECT_EQ(Lugares(), antes);
    }
}

// The rice, placed in group 1, moved to group 2: its place goes along with
// its units, and the group it left no longer holds it.
TEST_F(GrupoApresentacaoTelasTest, ProductMovedToAnotherGroupLeavesTheFirst) {
    auto t = ui::New<cadastro_grupo_apresentacao_produto>();
    t->Show(ui::Modality::Modeless);
    Digita(*t, t->utxtCodigoProduto, "A1");
    ASSERT_EQ(t->utxtIdGrupoApresentacao.Text(), "1");
    Digita(*t, t->utxtIdGrupoApresentacao, "2");
    EXPECT_EQ(t->utxt_NomeGrupoApresentacao.Text(), "AVULSOS");
    EXPECT_EQ(ColunaDaGrade(t->uGradeUnidades, 3), "CX,FD");
    ui::user::Click(t->ubtAdicionarUnidade);
    ui::user::EditCell(t->uGradeUnidades, t->uGradeUnidades.RowBase() + 2, 4, "4");
    caixas->ExpectMsgBox();
    ui::user::PressKey(*t, ui::vbKeyF2);
    EXPECT_EQ(Caixas(), "Dados salvos com sucesso! (64)");
    EXPECT_EQ(Lugares(), "1:2:A1 1=4 2=10 3=30|2:1:F1 2=12");

    // Typed back in, the rice shows group 2 only.
    Digita(*t, t->utxtCodigoProduto, "A1");
    EXPECT_EQ(t->utxtIdGrupoApresentacao.Text(), "2");
    EXPECT_EQ(t->IdentificadorItem(), 1);

    // Another product typed over the rice without Enter gets a place of its
    // own; the rice's place and units stay as they were.
    t->utxtCodigoProduto.SetText("M1");
    caixas->Clear();
    caixas->ExpectMsgBox();
    ui::user::PressKey(*t, ui::vbKeyF2);
    EXPECT_EQ(Caixas(), "Dados salvos com sucesso! (64)");
    EXPECT_EQ(Lugares(), "1:2:A1 1=4 2=10 3=30|2:1:F1 2=12|3:2:M1 1=4 2=10 3=30");
}

// The group typed first, then a product that already has a place typed
// without Enter (so the screen never learnt its place) and its units added
// with "+": the save finds the place itself and moves it, with its units,
// one row per unit with the factor shown. It was given a second place, and
// later reads took either group's factor. A product the database already
// holds in two places keeps one, the one moved.
TEST_F(GrupoApresentacaoTelasTest, AProductTypedWithoutEnterKeepsItsOnePlace) {
    const struct {
        const char* nome;
        const char* antes;  // rows added to the fixture
        const char* grupo;
        std::vector<const char*> fatores;  // of the rows "+" adds
        const char* lugares;
    } casos[] = {
        {"to another group", "", "2", {"4"}, "1:2:A1 1=4 2=10 3=30|2:1:F1 2=12"},
        {"in its own group, a unit stored twice",
         "INSERT INTO tb_grupo_apresentacao_unidade VALUES (4, 1, 2, 99)", "1", {"11", "33"},
         "1:1:A1 2=11 3=33|2:1:F1 2=12"},
        {"already in two places",
         "INSERT INTO tb_grupo_apresentacao_produto VALUES (3, 2, 'A1'); "
         "INSERT INTO tb_grupo_apresentacao_unidade VALUES (5, 3, 1, 7)",
         "2", {"5"}, "1:2:A1 1=5 2=10 3=30|2:1:F1 2=12"},
    };
    const char* tabelas[] = {"tb_grupo_apresentacao_produto", "tb_grupo_apresentacao_unidade"};
    for (const char* tabela : tabelas)
        Db().Exec(std::string("CREATE TEMP TABLE copia_") + tabela + " AS SELECT * FROM " + tabela);
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        for (const char* tabela : tabelas)
            Db().Exec(std::string("DELETE FROM ") + tabela + "; INSERT INTO " + tabela + " SELECT * FROM copia_" +
                      tabela);
        if (*c.antes) Db().Exec(c.antes);
        auto t = ui::New<cadastro_grupo_apresentacao_produto>();
        t->Show(ui::Modality::Modeless);
        Digita(*t, t->utxtIdGrupoApresentacao, c.grupo);
        t->utxtCodigoProduto.SetText("A1");
        ui::user::Click(t->ubtAdicionarUnidade);
        ASSERT_EQ(t->uGradeUnidades.DataRowCount(), static_cast<int>(c.fatores.size()));
        for (size_t i = 0; i < c.fatores.size(); ++i)
            ui::user::EditCell(t->uGradeUnidades, t->uGradeUnidades.RowBase() + static_cast<int>(i), 4, c.fatores[i]);
        caixas->Clear();
        caixas->ExpectMsgBox();
        ui::user::PressKey(*t, ui::vbKeyF2);
        EXPECT_EQ(Caixas(), "Dados salvos com sucesso! (64)");
        EXPECT_EQ(Lugares(), c.lugares);
        // Read back, the rice is in the group it was saved in.
        Digita(*t, t->utxtCodigoProduto, "A1");
        EXPECT_EQ(t->utxtIdGrupoApresentacao.Text(), c.grupo);
        EXPECT_EQ(t->IdentificadorItem(), 1);
        t->Unload();
    }
}

TEST_F(GrupoApresentacaoTelasTest, AUnitListedTwiceIsSavedOnceWithTheFirstFactor) {
    auto t = ui::New<cadastro_grupo_apresentacao_produto>();
    t->Show(ui::Modality::Modeless);
    Digita(*t, t->utxtCodigoProduto, "M1");
    Digita(*t, t->utxtIdGrupoApresentacao, "2");
    ui::user::Click(t->ubtAdicionarUnidade);
    ui::user::EditCell(t->uGradeUnidades, t->uGradeUnidades.RowBase(), 4, "5");
    // The same unit code under another caption: a second row.
    const int linha = t->uGradeUnidades.AddRow();
    t->uGradeUnidades.SetCellText(linha, 1, "0");
    t->uGradeUnidades.SetCellText(linha, 2, "1");
    t->uGradeUnidades.SetCellText(linha, 3, "UND");
    t->uGradeUnidades.SetCellText(linha, 4, "9");
    caixas->ExpectMsgBox();
    ui::user::PressKey(*t, ui::vbKeyF2);
    EXPECT_EQ(Linhas("SELECT fk_unidade || '=' || fator_conversao::float8 FROM tb_grupo_apresentacao_unidade u JOIN "
                     "tb_grupo_apresentacao_produto p ON p.pk_grupo_apresentacao_produto = "
                     "u.fk_grupo_apresentacao_produto WHERE p.fk_produto = 'M1'"),
              "1=5");
    // "Limpar" empties the group too.
    ui::user::PressKey(*t, ui::vbKeyF3);
    EXPECT_EQ(t->utxtIdGrupoApresentacao.Text(), "");
    EXPECT_EQ(t->utxt_NomeGrupoApresentacao.Text(), "");
}

}  // namespace

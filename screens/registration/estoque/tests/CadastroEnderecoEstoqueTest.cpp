// The stock-address screen over the real address table: the buttons, key
// labels and editable boxes of each state as the user reaches them, the
// controller's refusal of an address without a movement kind, the key the
// store assigned shown after an insert, and the external lookup (scripted)
// that finds an address or none.
#include <screens/registration/tests/TelasCadastroTest.h>

#include <controllers/testing/FalsosControladores.h>
#include <screens/registration/estoque/cadastro_endereco_estoque.h>

#include <dlg/Dialogs.h>
#include <ui/Input.h>
#include <ui/Keys.h>

#include <string>

namespace {

using Modo = cTelaCadastroTeclas::Modo;

class CadastroEnderecoEstoqueTest : public TelasCadastroTest {
protected:
    void SetUp() override {
        TelasCadastroTest::SetUp();
        Db().Exec("TRUNCATE tb_endereco_estoque RESTART IDENTITY; INSERT INTO tb_endereco_estoque (fk_empresa, "
                  "descricao, permitir_entrada, permitir_saida, permitir_outras) VALUES (3, 'PRATELEIRA A1', "
                  "true, false, true)");
    }
    std::shared_ptr<cadastro_endereco_estoque> Mostra() {
        auto t = ui::New<cadastro_endereco_estoque>();
        t->Show(ui::Modality::Modeless);
        return t;
    }
    Falsos falsos;
};

TEST_F(CadastroEnderecoEstoqueTest, StatesShowTheirButtonsWithLabelsAndKeysOfHiddenButtonsDoNothing) {
    const char* caixas_ = "txt_descricao,chkEntrada,chkSaida,chkOutras";  // the code box never opens
    const std::vector<PassoEstado> passos = {
        {"opened", 0, Modo::Vazio, "Pesquisar,Inserir,Sair", ""},
        {"F3 in Empty", ui::vbKeyF3, Modo::Vazio, "Pesquisar,Inserir,Sair", ""},
        {"F6 in Empty", ui::vbKeyF6, Modo::Vazio, "Pesquisar,Inserir,Sair", ""},
        {"F2", ui::vbKeyF2, Modo::Edicao, "Cancelar,Salvar,Sair", caixas_},
        {"F4 while editing", ui::vbKeyF4, Modo::Edicao, "Cancelar,Salvar,Sair", caixas_},
        {"F5", ui::vbKeyF5, Modo::Vazio, "Pesquisar,Inserir,Sair", ""},
        {"F1 finding one", ui::vbKeyF1, Modo::RegistroExibido, "Pesquisar,Alterar,Excluir,Cancelar,Sair", ""},
        {"F2 with one found", ui::vbKeyF2, Modo::RegistroExibido, "Pesquisar,Alterar,Excluir,Cancelar,Sair", ""},
        {"F6 with one found", ui::vbKeyF6, Modo::RegistroExibido, "Pesquisar,Alterar,Excluir,Cancelar,Sair", ""},
        {"F3", ui::vbKeyF3, Modo::Edicao, "Cancelar,Salvar,Sair", caixas_},
    };
    falsos.Escolhe("1", "PRATELEIRA A1");
    auto t = Mostra();
    EXPECT_EQ(t->txt_codigo.Text(), "0");
    PercorreEstados(*t, passos,
                    {&t->txt_codigo, &t->txt_descricao, &t->chkEntrada, &t->chkSaida, &t->chkOutras});
    EXPECT_TRUE(caixas->Boxes().empty());
    EXPECT_EQ(falsos->consultas.size(), 1u);
    EXPECT_EQ(t->txt_codigo.Text(), "1");
    EXPECT_EQ(t->txt_descricao.Text(), "PRATELEIRA A1");
    EXPECT_TRUE(t->chkEntrada.IsChecked());
    EXPECT_FALSE(t->chkSaida.IsChecked());
    EXPECT_TRUE(t->chkOutras.IsChecked());
}

TEST_F(CadastroEnderecoEstoqueTest, NewAddressWantsAMovementKindAndShowsTheKeyTheStoreAssigned) {
    auto t = Mostra();
    ui::user::PressKey(*t, ui::vbKeyF2);
    EXPECT_TRUE(t->Inclusao());
    EXPECT_EQ(t->ActiveControl(), &t->txt_descricao);
    ui::user::Type(t->txt_descricao, "DEPÓSITO 'FUNDOS'");
    Responde(dlg::vbOK);
    ui::user::PressKey(*t, ui::vbKeyF6);
    EXPECT_EQ(Caixas(), "Selecione um tipo de movimentação! (64)");
    EXPECT_EQ(t->ModoAtual(), Modo::Edicao);
    EXPECT_EQ(t->txt_descricao.Text(), "DEPÓSITO 'FUNDOS'");

    ui::user::Click(t->chkSaida);
    caixas->Clear();
    Responde(dlg::vbYes);
    Responde(dlg::vbOK);
    ui::user::PressKey(*t, ui::vbKeyF6);
    EXPECT_EQ(Caixas(), "Confirma Inclusão? (32) | Registro salvo com sucesso! (64)");
    EXPECT_EQ(t->txt_codigo.Text(), "2");
    EXPECT_EQ(t->ModoAtual(), Modo::RegistroExibido);
    EXPECT_EQ(Linhas("SELECT fk_empresa, descricao, permitir_entrada, permitir_saida, permitir_outras FROM "
                     "tb_endereco_estoque WHERE pk_endereco_estoque = 2"),
              "3,DEPÓSITO 'FUNDOS',f,t,f");

    ui::user::PressKey(*t, ui::vbKeyF3);  // the same address, changed
    ui::user::Click(t->chkEntrada);
    caixas->Clear();
    Responde(dlg::vbYes);
    Responde(dlg::vbOK);
    ui::user::PressKey(*t, ui::vbKeyF6);
    EXPECT_EQ(Caixas(), "Confirma Alteração? (32) | Registro salvo com sucesso! (64)");
    EXPECT_EQ(Linhas("SELECT pk_endereco_estoque, permitir_entrada FROM tb_endereco_estoque ORDER BY 1"),
              "1,t|2,t");
}

TEST_F(CadastroEnderecoEstoqueTest, LookupWithoutAnAddressEmptiesTheBoxesAndAFoundOneIsDeleted) {
    auto t = Mostra();
    falsos.Escolhe("1", "PRATELEIRA A1");
    ui::user::PressKey(*t, ui::vbKeyF1);
    ASSERT_EQ(t->txt_codigo.Text(), "1");
    falsos->escolha.reset();
    ui::user::PressKey(*t, ui::vbKeyF1);
    EXPECT_EQ(t->txt_codigo.Text(), "0");
    EXPECT_EQ(t->txt_descricao.Text(), "");
    EXPECT_FALSE(t->chkEntrada.IsChecked());
    EXPECT_EQ(Mostrados(*t), "Pesquisar,Alterar,Excluir,Cancelar,Sair");  // the buttons stay
    Responde(dlg::vbOK);
    ui::user::PressKey(*t, ui::vbKeyF4);
    EXPECT_EQ(Caixas(), "Escolha um item para exclusão! (64)");

    falsos.Escolhe("1", "PRATELEIRA A1");
    ui::user::PressKey(*t, ui::vbKeyF1);
    caixas->Clear();
    Responde(dlg::vbOK);
    ui::user::PressKey(*t, ui::vbKeyF4);
    EXPECT_EQ(Caixas(), "Registro excluído com sucesso! (64)");
    EXPECT_EQ(Linhas("SELECT count(*) FROM tb_endereco_estoque"), "0");
    EXPECT_EQ(t->ModoAtual(), Modo::Vazio);
    EXPECT_EQ(t->txt_codigo.Text(), "0");
}

} // namespace

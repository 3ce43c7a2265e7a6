// The fixed-asset screen over the real asset, product and account tables:
// the main-asset boxes that only a component opens, a "Bem" saved with main
// asset "0", the code boxes finding their description by the exact code or
// through the generic lookup (scripted), what "Cancelar" keeps, the delete
// after its question, and a code or installment count the strict reader
// refuses.
#include <screens/registration/tests/TelasCadastroTest.h>

#include <screens/registration/cadastros/frm_cadastro_bem_imobilizado.h>
#include <screens/registration/consultas/frm_consulta_cadastros.h>

#include <dlg/Dialogs.h>
#include <ui/Input.h>
#include <ui/Keys.h>

#include <string>
#include <utility>

namespace {

using Modo = cTelaCadastroTeclas::Modo;

class CadastroBemImobilizadoTest : public TelasCadastroTest {
protected:
    void SetUp() override {
        TelasCadastroTest::SetUp();
        Db().Exec("DELETE FROM produto; DELETE FROM plano_conta; TRUNCATE tb_bem_imobilizado RESTART IDENTITY; "
                  "INSERT INTO produto (codigo, descricao) VALUES ('000123', 'CADEIRA'); "
                  "INSERT INTO plano_conta (conta, nome, conta_reduzida) VALUES ('1320001', 'MOVEIS E UTENSILIOS', "
                  "11); INSERT INTO tb_bem_imobilizado (tipomercadoria, descricao_bem, numero_parcelas, fk_produto, "
                  "conta_contabil) VALUES (1, 'GALPAO', 60, '000123', '11')");
    }
    std::shared_ptr<frm_cadastro_bem_imobilizado> Mostra() {
        auto t = ui::New<frm_cadastro_bem_imobilizado>();
        t->Show(ui::Modality::Modeless);
        return t;
    }
    // The asset GALPAO picked in the generic lookup.
    void EscolheGalpao(frm_cadastro_bem_imobilizado& t) {
        telas->ExpectModal<frm_consulta_cadastros>("frm_consulta_cadastros", [](frm_consulta_cadastros& c) {
            EXPECT_EQ(c.eConsulta, eConsultaCadastro::ConsultaBemImobilizado);
            ui::user::Type(c.utxtCondicao, "GALP");
            ui::user::Click(c.ubBuscar);
            ui::user::ClickCell(c.ufgListagem, c.ufgListagem.RowBase(), 0);
            ui::user::Click(c.ubEscolher);
        });
        ui::user::PressKey(t, ui::vbKeyF1);
    }
};

TEST_F(CadastroBemImobilizadoTest, OnlyAComponentOpensTheMainAssetWhichTakesDigitsOnly) {
    auto t = Mostra();
    EXPECT_EQ(t->ucbTipoMercadoria.Text(), "Bem");
    EXPECT_EQ(Habilitados(*t), "Pesquisar,Inserir,Alterar,Excluir,Sair");
    ui::user::PressKey(*t, ui::vbKeyF2);
    EXPECT_EQ(t->utxtNumeroParcelas.Text(), "1");
    EXPECT_EQ(Editaveis({&t->utxtCodigo, &t->utxtCodigoBemPrincipal, &t->utxtDescricaoBemPrincipal}), "");
    ui::user::ChooseItem(t->ucbTipoMercadoria, "Componente");
    EXPECT_EQ(Editaveis({&t->utxtCodigo, &t->utxtCodigoBemPrincipal, &t->utxtDescricaoBemPrincipal}),
              "utxtCodigoBemPrincipal,utxtDescricaoBemPrincipal");
    ui::user::Type(t->utxtCodigoBemPrincipal, "1a2");
    EXPECT_EQ(t->utxtCodigoBemPrincipal.Text(), "12");
    t->utxtDescricaoBemPrincipal.SetText("GALPAO");
    ui::user::ChooseItem(t->ucbTipoMercadoria, "Bem");
    EXPECT_EQ(t->utxtCodigoBemPrincipal.Text(), "");
    EXPECT_EQ(t->utxtDescricaoBemPrincipal.Text(), "");
    EXPECT_FALSE(t->utxtCodigoBemPrincipal.Enabled());
    ui::user::PressKey(*t, ui::vbKeyF5);  // a new asset: emptied
    EXPECT_EQ(Habilitados(*t), "Pesquisar,Inserir,Alterar,Excluir,Sair");
    EXPECT_FALSE(t->utxtCodigoProduto.Enabled());
}

TEST_F(CadastroBemImobilizadoTest, BemIsSavedWithMainAssetZeroAfterTheCodeBoxesFoundTheirDescriptions) {
    auto t = Mostra();
    ui::user::PressKey(*t, ui::vbKeyF2);
    EXPECT_EQ(t->ActiveControl(), &t->utxtCodigoProduto);
    ui::user::Type(t->utxtCodigoProduto, "000123");
    ui::user::PressKey(*t, ui::vbKeyReturn);
    EXPECT_EQ(t->utxtDescricaoProduto.Text(), "CADEIRA");
    EXPECT_EQ(t->ActiveControl(), &t->ucbTipoMercadoria);
    ui::user::PressKey(*t, ui::vbKeyReturn);
    ui::user::Type(t->utxtDescricao, "CADEIRA DIRETORIA");
    ui::user::PressKey(*t, ui::vbKeyReturn);  // a "Bem": past the main asset to the account
    EXPECT_EQ(t->ActiveControl(), &t->utxtCodigoConta);
    ui::user::Type(t->utxtCodigoConta, "11");
    ui::user::PressKey(*t, ui::vbKeyReturn);
    EXPECT_EQ(t->utxtDescricaoConta.Text(), "MOVEIS E UTENSILIOS");
    EXPECT_EQ(t->ActiveControl(), &t->utxtNumeroParcelas);
    t->utxtNumeroParcelas.SetText("24");
    caixas->ExpectMsgBox();
    ui::user::PressKey(*t, ui::vbKeyF6);
    EXPECT_EQ(caixas->LastBox().prompt, "Registro inserido com Sucesso!");
    EXPECT_EQ(Linhas("SELECT tipomercadoria, descricao_bem, numero_parcelas, fk_produto, conta_contabil, "
                     "coalesce(fk_bem_principal, -1) FROM tb_bem_imobilizado WHERE pk_bem_imobilizado = 2"),
              "1,CADEIRA DIRETORIA,24,000123,11,-1");
    EXPECT_EQ(t->utxtDescricao.Text(), "");
    EXPECT_EQ(t->utxtNumeroParcelas.Text(), "1");
    EXPECT_EQ(t->ModoAtual(), Modo::Navegacao);
}

// Two companies in one database each with an account under reduced code 11:
// the code typed names the logged company's.
TEST_F(CadastroBemImobilizadoTest, TheAccountCodeNamesTheLoggedCompanysAccount) {
    Db().Exec("UPDATE plano_conta SET empresa = 3; INSERT INTO plano_conta (conta, nome, conta_reduzida, empresa) "
              "VALUES ('9320001', 'VEICULOS DA FILIAL', 11, 4)");
    for (const auto& [empresa, nome] : {std::pair{4, "VEICULOS DA FILIAL"}, std::pair{3, "MOVEIS E UTENSILIOS"}}) {
        SCOPED_TRACE(empresa);
        prps.CompartilharItem(PropriedadesCompartilhadas::EmpresaLogada, int32_t{empresa});
        auto t = Mostra();
        ui::user::PressKey(*t, ui::vbKeyF2);
        t->utxtCodigoConta.SetFocus();
        ui::user::Type(t->utxtCodigoConta, "11");
        ui::user::PressKey(*t, ui::vbKeyReturn);
        EXPECT_EQ(t->utxtDescricaoConta.Text(), nome);
        EXPECT_EQ(t->ActiveControl(), &t->utxtNumeroParcelas);
    }
}

TEST_F(CadastroBemImobilizadoTest, EnterOnAnEmptyCodeOpensTheLookupOfItsKindAndACancelEmptiesTheDescription) {
    auto t = Mostra();
    ui::user::PressKey(*t, ui::vbKeyF2);
    ui::user::ChooseItem(t->ucbTipoMercadoria, "Componente");
    struct Caso {
        ui::TextBox* codigo;
        ui::TextBox* descricao;
        eConsultaCadastro tipo;
        ui::Control* depois;
    };
    const Caso casos[] = {
        {&t->utxtCodigoProduto, &t->utxtDescricaoProduto, eConsultaCadastro::ConsultaProduto, &t->ucbTipoMercadoria},
        {&t->utxtCodigoBemPrincipal, &t->utxtDescricaoBemPrincipal, eConsultaCadastro::ConsultaBemImobilizado,
         &t->utxtCodigoConta},
        {&t->utxtCodigoConta, &t->utxtDescricaoConta, eConsultaCadastro::ConsultaContaContabil,
         &t->utxtNumeroParcelas},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.codigo->Name());
        c.descricao->SetText("ANTERIOR");
        eConsultaCadastro aberta{};
        telas->ExpectModal<frm_consulta_cadastros>("frm_consulta_cadastros", [&](frm_consulta_cadastros& f) {
            aberta = f.eConsulta;
            ui::user::CloseWindow(f);
        });
        c.codigo->SetFocus();
        ui::user::PressKey(*t, ui::vbKeyReturn);
        EXPECT_EQ(aberta, c.tipo);
        EXPECT_EQ(c.descricao->Text(), "");
        EXPECT_EQ(c.codigo->Text(), "");
        EXPECT_EQ(t->ActiveControl(), c.depois);
    }
    ui::user::Type(t->utxtCodigoProduto, "999");  // a code that finds nothing stays, without a description
    t->utxtDescricaoProduto.SetText("ANTERIOR");
    ui::user::PressKey(*t, ui::vbKeyReturn);
    EXPECT_EQ(t->utxtCodigoProduto.Text(), "999");
    EXPECT_EQ(t->utxtDescricaoProduto.Text(), "");
}

TEST_F(CadastroBemImobilizadoTest, CancelEmptiesANewAssetAndKeepsASearchedOne) {
    auto t = Mostra();
    ui::user::PressKey(*t, ui::vbKeyF2);
    ui::user::Type(t->utxtCodigoProduto, "000123");
    ui::user::PressKey(*t, ui::vbKeyF5);
    EXPECT_EQ(t->utxtCodigoProduto.Text(), "");

    EscolheGalpao(*t);
    EXPECT_EQ(t->utxtCodigo.Text(), "1");
    EXPECT_EQ(t->utxtDescricao.Text(), "GALPAO");
    EXPECT_EQ(t->utxtDescricaoProduto.Text(), "CADEIRA");
    EXPECT_EQ(t->utxtDescricaoConta.Text(), "MOVEIS E UTENSILIOS");
    EXPECT_EQ(t->utxtNumeroParcelas.Text(), "60");
    EXPECT_EQ(t->ucbTipoMercadoria.Text(), "Bem");
    EXPECT_EQ(t->ModoAtual(), Modo::Navegacao);
    ui::user::PressKey(*t, ui::vbKeyF3);
    t->utxtDescricao.SetText("GALPAO NOVO");
    ui::user::PressKey(*t, ui::vbKeyF5);
    EXPECT_EQ(t->utxtCodigo.Text(), "1");
    EXPECT_EQ(t->utxtDescricao.Text(), "GALPAO NOVO");
    EXPECT_EQ(t->ModoAtual(), Modo::Navegacao);
    EXPECT_FALSE(t->utxtDescricao.Enabled());

    ui::user::PressKey(*t, ui::vbKeyF3);
    caixas->ExpectMsgBox();
    ui::user::PressKey(*t, ui::vbKeyF6);
    EXPECT_EQ(caixas->LastBox().prompt, "Registro alterado com Sucesso!");
    EXPECT_EQ(Linhas("SELECT pk_bem_imobilizado, descricao_bem, numero_parcelas FROM tb_bem_imobilizado"),
              "1,GALPAO NOVO,60");
}

TEST_F(CadastroBemImobilizadoTest, DeleteWantsASearchedAssetAndAsksFirst) {
    auto t = Mostra();
    caixas->ExpectMsgBox();
    ui::user::PressKey(*t, ui::vbKeyF4);
    EXPECT_EQ(caixas->LastBox().prompt, "Primeiro busque um Bem para excluir!");
    EscolheGalpao(*t);
    caixas->ExpectMsgBox(dlg::vbNo);
    ui::user::PressKey(*t, ui::vbKeyF4);
    EXPECT_EQ(caixas->LastBox().prompt, "Deseja excluir este registro?");
    EXPECT_EQ(Linhas("SELECT count(*) FROM tb_bem_imobilizado"), "1");
    caixas->ExpectMsgBox(dlg::vbYes).ExpectMsgBox();
    ui::user::PressKey(*t, ui::vbKeyF4);
    EXPECT_EQ(caixas->LastBox().prompt, "Registro excluido com Sucesso!");
    EXPECT_EQ(Linhas("SELECT count(*) FROM tb_bem_imobilizado"), "0");
    EXPECT_EQ(t->utxtCodigo.Text(), "");
}

// A code or installment count that is no whole number, or a code, count or
// account too large for its column, is named at the save (and the code at the delete too), with no
// error report after it; nothing stored or deleted.
TEST_F(CadastroBemImobilizadoTest, ACodeOrInstallmentCountTheReaderRefusesIsNamedAndNothingIsStored) {
    struct Caso {
        ui::TextBox frm_cadastro_bem_imobilizado::*caixa;
        const char* texto;
        const char* mensagem;
    };
    const Caso casos[] = {
        {&frm_cadastro_bem_imobilizado::utxtCodigo, "12345678901234567890",
         "Código: valor maior que o permitido (máximo 2.147.483.647)."},
        {&frm_cadastro_bem_imobilizado::utxtCodigo, "12.5", "Código: \"12.5\" não é um número válido (use a vírgula para os decimais e o ponto só para separar os milhares: 1.234,56)."},
        {&frm_cadastro_bem_imobilizado::utxtCodigo, "NaN", "Código: \"NaN\" não é um número válido (use a vírgula para os decimais e o ponto só para separar os milhares: 1.234,56)."},
        {&frm_cadastro_bem_imobilizado::utxtNumeroParcelas, "12345678901234567890",
         "Nº Parcelas: valor maior que o permitido (máximo 32.767)."},
        {&frm_cadastro_bem_imobilizado::utxtNumeroParcelas, "32768",
         "Nº Parcelas: valor maior que o permitido (máximo 32.767)."},
        {&frm_cadastro_bem_imobilizado::utxtNumeroParcelas, "12.5", "Nº Parcelas: \"12.5\" não é um número válido (use a vírgula para os decimais e o ponto só para separar os milhares: 1.234,56)."},
        {&frm_cadastro_bem_imobilizado::utxtCodigoConta, "12345678901234567890",
         "Conta Contábil: valor maior que o permitido (máximo 2.147.483.647)."},
        {&frm_cadastro_bem_imobilizado::utxtNumeroParcelas, "NaN", "Nº Parcelas: \"NaN\" não é um número válido (use a vírgula para os decimais e o ponto só para separar os milhares: 1.234,56)."},
    };
    const char* tabela = "SELECT pk_bem_imobilizado, descricao_bem, numero_parcelas FROM tb_bem_imobilizado";
    auto t = Mostra();
    EscolheGalpao(*t);
    ui::user::PressKey(*t, ui::vbKeyF3);
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.mensagem);
        t->utxtCodigo.SetText("1");
        t->utxtNumeroParcelas.SetText("60");
        t->utxtCodigoConta.SetText("11");
        t->utxtDescricao.SetText("GALPAO NOVO");
        ui::TextBox& caixa = (*t).*c.caixa;
        caixa.SetText(c.texto);
        caixas->Clear();
        caixas->ExpectMsgBox();
        ui::user::PressKey(*t, ui::vbKeyF6);
        ASSERT_EQ(caixas->Boxes().size(), 1u);
        EXPECT_EQ(caixas->LastBox().prompt, c.mensagem);
        // The code box is never editable, so it cannot take the focus back.
        if (c.caixa != &frm_cadastro_bem_imobilizado::utxtCodigo) EXPECT_EQ(t->ActiveControl(), &caixa);
        EXPECT_EQ(Linhas(tabela), "1,GALPAO,60");
    }
    t->utxtCodigo.SetText("1");
    ui::user::PressKey(*t, ui::vbKeyF5);
    for (const Caso& c : casos) {
        if (c.caixa != &frm_cadastro_bem_imobilizado::utxtCodigo) continue;
        SCOPED_TRACE(std::string("Excluir ") + c.texto);
        t->utxtCodigo.SetText(c.texto);
        caixas->Clear();
        caixas->ExpectMsgBox();
        ui::user::PressKey(*t, ui::vbKeyF4);
        ASSERT_EQ(caixas->Boxes().size(), 1u);  // neither the question nor an error report
        EXPECT_EQ(caixas->LastBox().prompt, c.mensagem);
        EXPECT_EQ(Linhas(tabela), "1,GALPAO,60");
    }
    // The largest count fits, stored on the asset the code names.
    t->utxtCodigo.SetText("1");
    ui::user::PressKey(*t, ui::vbKeyF3);
    t->utxtDescricao.SetText("GALPAO NOVO");
    t->utxtNumeroParcelas.SetText("32767");
    caixas->Clear();
    caixas->ExpectMsgBox();
    ui::user::PressKey(*t, ui::vbKeyF6);
    EXPECT_EQ(caixas->LastBox().prompt, "Registro alterado com Sucesso!");
    EXPECT_EQ(Linhas(tabela), "1,GALPAO NOVO,32767");
}

} // namespace

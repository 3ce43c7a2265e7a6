// The cash species transfer driven as a user drives it over the real
// transfer mapper and tables, both connections open: the carriers by code
// or lookup, the titles picked in the receivables picker, the checks, the
// transfer in the titles' own species or another, settled or not, and what
// the screen shows after a refusal and after a transfer.
#include "TitulosReceberTest.h"

#include <screens/movement/cDisplayMovimentos.h>
#include <screens/movement/financeiro/frm_trans_especies_caixa.h>

#include <rt/Collection.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using TelaTransEspecies = frm_trans_especies_caixa;

class TransEspeciesCaixaTest : public TitulosReceberTest {
protected:
    std::shared_ptr<TelaTransEspecies> Abre() {
        auto t = ui::New<TelaTransEspecies>();
        t->Show();
        return t;
    }
    static void Portadores(TelaTransEspecies& t, const char* origem, const char* destino) {
        Digita(t.utxtCodigoPortadorOrigem, origem);
        Enter(t);
        Digita(t.utxtCodigoPortadorDestino, destino);
        Enter(t);
    }
    // The three titles of carrier 1 entered today, picked.
    void Pesquisa(TelaTransEspecies& t) {
        NoPicker(&EscolheTodos);
        ui::user::PressKey(t, ui::vbKeyF1);
    }
    std::string Gravado() {
        return Contagem({"movimento_caixa_geral", "tb_transferencia_portadores", "tb_transferencia_portadores_titulos",
                         "duplicatas_baixadas"}) +
               " portadores=" + Valor("SELECT string_agg(codigo_portador::text, ',' ORDER BY numero_do_documento) "
                                      "FROM duplicata_receber");
    }
    static const char* NadaGravado() {
        return "movimento_caixa_geral=0,tb_transferencia_portadores=0,tb_transferencia_portadores_titulos=0,"
               "duplicatas_baixadas=0 portadores=1,1,1,1,2";
    }
};

// Without a number in both carrier boxes nothing is searched (the picker is
// not opened) and nothing is transferred.
TEST_F(TransEspeciesCaixaTest, WithoutBothCarriersNothingIsSearchedOrTransferred) {
    auto t = Abre();
    EXPECT_EQ(t->ucbEspecieDestino.Text(), "00 - MANTER ESPÉCIE");
    EXPECT_EQ(t->ucbEspecieDestino.ListCount(), 8);
    EXPECT_EQ(t->utxtTotal.Text(), "0,00");
    Ok(2);
    ui::user::PressKey(*t, ui::vbKeyF1);
    Digita(t->utxtCodigoPortadorOrigem, "1");
    ui::user::PressKey(*t, ui::vbKeyF2);
    EXPECT_EQ(Avisos(), (std::vector<std::string>{"Portadores não informados!", "Portadores não informados!"}));
    EXPECT_EQ(t->ufgListagem.DataRowCount(), 0);
    EXPECT_EQ(Gravado(), NadaGravado());
}

// "1" and "01" name one carrier: the search runs, the transfer is refused.
TEST_F(TransEspeciesCaixaTest, OneCarrierWrittenTwoWaysIsRefusedAtTheTransfer) {
    auto t = Abre();
    Portadores(*t, "1", "01");
    EXPECT_EQ(t->utxtDescricaoPortadorOrigem.Text(), "Cofre");
    EXPECT_EQ(t->utxtDescricaoPortadorDestino.Text(), "Cofre");
    Pesquisa(*t);
    EXPECT_EQ(Coluna(t->ufgListagem, TelaTransEspecies::cDuplicata), "T1|T2|T3");
    EXPECT_EQ(Coluna(t->ufgListagem, TelaTransEspecies::cValor), "10,00|20,50|5,25");
    EXPECT_EQ(t->utxtTotal.Text(), "35,75");
    Ok();
    ui::user::Click(t->ubTransferir);
    EXPECT_EQ(Avisos(), std::vector<std::string>{"Os portadores informados são iguais!"});
    EXPECT_EQ(Gravado(), NadaGravado());
}

// The species the money takes at the destination (the first two
// characters of the item: 0 keeps each run's own) and the settle switch;
// after the transfer the screen is as after loading.
TEST_F(TransEspeciesCaixaTest, TheTitlesMoveWithTheirCashInTheChosenSpecies) {
    struct Caso {
        const char* especie;
        bool baixar;
        const char* entradas;  // the destination's general-cash entries: carrier, species, amount
        const char* titulos;
    };
    const Caso casos[] = {
        {"00 - MANTER ESPÉCIE", false, "2,1,30.5000|2,2,5.2500",
         "movimento_caixa_geral=4,tb_transferencia_portadores=2,tb_transferencia_portadores_titulos=3,"
         "duplicatas_baixadas=0 portadores=2,2,2,1,2"},
        {"07 - CANCELADO", true, "2,7,30.5000|2,7,5.2500",
         "movimento_caixa_geral=4,tb_transferencia_portadores=2,tb_transferencia_portadores_titulos=3,"
         "duplicatas_baixadas=3 portadores=1,2"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.especie);
        auto t = Abre();
        Portadores(*t, "1", "2");
        Pesquisa(*t);
        ui::user::ChooseItem(t->ucbEspecieDestino, c.especie);
        if (c.baixar) ui::user::Click(t->uchkBaixaTitulos);
        Ok();
        ui::user::PressKey(*t, ui::vbKeyF2);
        EXPECT_EQ(Avisos(), std::vector<std::string>{"Transfêrencia realizada com sucesso!"});
        EXPECT_EQ(Linhas("SELECT codigo_banco, especie, valor FROM movimento_caixa_geral WHERE credito_ou_debito = "
                         "'C' ORDER BY numero_identificador"),
                  c.entradas);
        EXPECT_EQ(Gravado(), c.titulos);
        for (ui::TextBox* b : {&t->utxtCodigoPortadorOrigem, &t->utxtDescricaoPortadorOrigem,
                               &t->utxtCodigoPortadorDestino, &t->utxtDescricaoPortadorDestino})
            EXPECT_EQ(b->Text(), "");
        EXPECT_EQ(t->ucbEspecieDestino.Text(), "00 - MANTER ESPÉCIE");
        EXPECT_FALSE(t->uchkBaixaTitulos.IsChecked());
        EXPECT_EQ(t->ufgListagem.DataRowCount(), 0);
        EXPECT_EQ(t->utxtTotal.Text(), "0,00");
        caixas->Clear();
        Ok();
        ui::user::PressKey(*t, ui::vbKeyF2);
        EXPECT_EQ(Avisos(), std::vector<std::string>{"Portadores não informados!"});
        t->Unload();
        caixas->Clear();
        Db().Exec("DELETE FROM movimento_caixa_geral; DELETE FROM tb_transferencia_portadores; "
                  "DELETE FROM tb_transferencia_portadores_titulos; DELETE FROM tb_movimento_contabil; "
                  "DELETE FROM tb_movimento_conta_contabil; DELETE FROM tb_movimento_fiscal_movimento_contabil; "
                  "UPDATE duplicata_receber SET codigo_portador = 1, nome_portador = 'Cofre' WHERE "
                  "numero_do_documento < 5");
    }
}

// A destination without ledger account: the controller's refusal shown,
// nothing stored, every box of the screen as it was.
TEST_F(TransEspeciesCaixaTest, ARefusedTransferStoresNothingAndLeavesTheScreenAsItWas) {
    auto t = Abre();
    Portadores(*t, "1", "3");
    Pesquisa(*t);
    ui::user::ChooseItem(t->ucbEspecieDestino, "04 - CARTÃO");
    ui::user::Click(t->uchkBaixaTitulos);
    Ok();
    ui::user::PressKey(*t, ui::vbKeyF2);
    ASSERT_EQ(Avisos().size(), 1u);
    EXPECT_EQ(Avisos()[0].rfind("Ocorreu um problema", 0), 0u) << Avisos()[0];
    EXPECT_EQ(Gravado(), NadaGravado());
    EXPECT_EQ(t->utxtCodigoPortadorOrigem.Text(), "1");
    EXPECT_EQ(t->utxtDescricaoPortadorOrigem.Text(), "Cofre");
    EXPECT_EQ(t->utxtCodigoPortadorDestino.Text(), "3");
    EXPECT_EQ(t->utxtDescricaoPortadorDestino.Text(), "Sem conta");
    EXPECT_EQ(t->ucbEspecieDestino.Text(), "04 - CARTÃO");
    EXPECT_TRUE(t->uchkBaixaTitulos.IsChecked());
    EXPECT_EQ(t->ufgListagem.DataRowCount(), 3);
    EXPECT_EQ(t->utxtTotal.Text(), "35,75");
}

// The transfer failing at the commit: the error report alone (no empty box
// after it), nothing stored, the screen kept; F2 again, the database
// answering, transfers.
TEST_F(TransEspeciesCaixaTest, ATransferFailingAtTheCommitIsReportedOnceAndCanBeRetried) {
    auto t = Abre();
    Portadores(*t, "1", "2");
    Pesquisa(*t);
    FalhaNoCommit("duplicata_receber");
    caixas->Clear();
    caixas->ExpectInputBox("");
    ui::user::PressKey(*t, ui::vbKeyF2);
    EXPECT_EQ(caixas->Boxes().size(), 1u);
    EXPECT_EQ(Gravado(), NadaGravado());
    EXPECT_EQ(Coluna(t->ufgListagem, TelaTransEspecies::cDuplicata), "T1|T2|T3");
    SemFalha();
    caixas->Clear();
    Ok();
    ui::user::PressKey(*t, ui::vbKeyF2);
    EXPECT_EQ(Avisos(), std::vector<std::string>{"Transfêrencia realizada com sucesso!"});
}

// A picked title moved to another carrier (transferred from another
// workstation), partly paid or deleted after the pick: the whole transfer is
// refused naming it, no cash leaves the origin and no title moves, and the
// screen keeps its carriers and titles; each was once transferred with the
// balance the picker read, and reported as done.
TEST_F(TransEspeciesCaixaTest, ATitleChangedSinceThePickStopsTheTransfer) {
    const struct {
        const char* nome;
        const char* mudanca;
        const char* situacao;
    } casos[] = {
        {"moved", "UPDATE duplicata_receber SET codigo_portador = 2, nome_portador = 'Banco' WHERE "
                  "numero_do_documento = 2", "alterado"},
        {"partly paid", "UPDATE duplicata_receber SET saldo = 5 WHERE numero_do_documento = 2", "alterado"},
        {"deleted", "DELETE FROM duplicata_receber WHERE numero_do_documento = 2", "excluído"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        auto t = Abre();
        Portadores(*t, "1", "2");
        Pesquisa(*t);
        ui::user::Click(t->uchkBaixaTitulos);
        Db().Exec(c.mudanca);
        const std::string antes = Gravado();
        caixas->Clear();
        Ok();
        ui::user::PressKey(*t, ui::vbKeyF2);
        EXPECT_EQ(Avisos(), std::vector<std::string>{std::string("O título de identificador 2 (Maria) foi ") +
                                                     c.situacao +
                                                     " depois da pesquisa. Nenhum título foi transferido: pesquise "
                                                     "novamente!"});
        EXPECT_EQ(Gravado(), antes);
        EXPECT_EQ(Valor("SELECT count(*) FROM tb_movimento_contabil"), "0");
        EXPECT_EQ(t->utxtCodigoPortadorOrigem.Text() + " " + t->utxtCodigoPortadorDestino.Text(), "1 2");
        EXPECT_TRUE(t->uchkBaixaTitulos.IsChecked());
        EXPECT_EQ(Coluna(t->ufgListagem, TelaTransEspecies::cDuplicata), "T1|T2|T3");
        t->Unload();
        caixas->Clear();
        Db().Exec("DELETE FROM duplicata_receber WHERE numero_do_documento = 2");
        Titulo(2, "T2", "20.50", 1, "2024-01-31", "2024-02-20");
        SemNulos();
    }
}

// A title of four decimals: the picker shows its balance in cents but
// hands it back as read, so the transfer finds it unchanged since the pick
// (it was refused as changed on every try) and moves it at its exact
// balance.
TEST_F(TransEspeciesCaixaTest, ATitleOfFourDecimalsIsTransferredAtItsBalance) {
    Db().Exec("UPDATE duplicata_receber SET valor_do_vencimento = 20.5049, saldo = 20.5049 WHERE "
              "numero_do_documento = 2");
    auto t = Abre();
    Portadores(*t, "1", "2");
    Pesquisa(*t);
    EXPECT_EQ(Coluna(t->ufgListagem, TelaTransEspecies::cValor), "10,00|20,50|5,25");
    Ok();
    ui::user::PressKey(*t, ui::vbKeyF2);
    EXPECT_EQ(Avisos(), std::vector<std::string>{"Transfêrencia realizada com sucesso!"});
    EXPECT_EQ(Linhas("SELECT fk_titulo, valor_titulo FROM tb_transferencia_portadores_titulos ORDER BY 1"),
              "1,10.0000000|2,20.5049000|3,5.2500000");
    EXPECT_EQ(Valor("SELECT string_agg(codigo_portador::text, ',' ORDER BY numero_do_documento) FROM "
                    "duplicata_receber"),
              "2,2,2,1,2");
}

// Titles picked for one origin are not transferred from another: a new
// origin code empties the list; a picker left with F3, or confirmed with
// nothing ticked, lists nothing to transfer.
TEST_F(TransEspeciesCaixaTest, NothingListedMeansNothingToTransfer) {
    auto t = Abre();
    Portadores(*t, "1", "2");
    Pesquisa(*t);
    Digita(t->utxtCodigoPortadorOrigem, "3");
    EXPECT_EQ(t->ufgListagem.DataRowCount(), 0);
    EXPECT_EQ(t->utxtTotal.Text(), "0,00");
    EXPECT_EQ(t->Titulos(), nullptr);
    Ok();
    ui::user::PressKey(*t, ui::vbKeyF2);
    EXPECT_EQ(Avisos(), std::vector<std::string>{"Nenhum título selecionado!"});

    NoPicker([](Picker& p) {
        ui::user::PressKey(p, ui::vbKeyF1);
        ui::user::PressKey(p, ui::vbKeyF3);
    });
    ui::user::PressKey(*t, ui::vbKeyF1);
    EXPECT_EQ(t->ufgListagem.DataRowCount(), 0);
    NoPicker([](Picker& p) {
        ui::user::PressKey(p, ui::vbKeyF1);
        ui::user::PressKey(p, ui::vbKeyF2);
    });
    ui::user::PressKey(*t, ui::vbKeyF1);
    EXPECT_EQ(t->ufgListagem.DataRowCount(), 0);
    EXPECT_EQ(t->utxtTotal.Text(), "0,00");
    EXPECT_EQ(Gravado(), NadaGravado());
}

// Enter in a carrier box: an empty box opens the carrier lookup, an unknown
// code empties both boxes. At the transfer each carrier is read again, so a
// code typed without Enter goes with its registered name.
TEST_F(TransEspeciesCaixaTest, TheCarriersAreLookedUpAndReadAgainAtTheTransfer) {
    falsos.Escolhe("1", "Cofre");
    auto t = Abre();
    ui::user::Focus(t->utxtCodigoPortadorOrigem);
    Enter(*t);
    EXPECT_EQ(t->utxtCodigoPortadorOrigem.Text(), "1");
    EXPECT_EQ(t->utxtDescricaoPortadorOrigem.Text(), "Cofre");
    EXPECT_EQ(falsos->consultas, std::vector<eConsultaCadastroNet>{eConsultaCadastroNet::Portador});
    Digita(t->utxtCodigoPortadorDestino, "99");
    Ok();
    Enter(*t);
    EXPECT_EQ(Avisos(), std::vector<std::string>{"Cadastro não encontrado!"});
    EXPECT_EQ(t->utxtCodigoPortadorDestino.Text(), "");
    Digita(t->utxtCodigoPortadorDestino, "2");
    Pesquisa(*t);
    caixas->Clear();
    Ok();
    ui::user::PressKey(*t, ui::vbKeyF2);
    EXPECT_EQ(Avisos(), std::vector<std::string>{"Transfêrencia realizada com sucesso!"});
    EXPECT_EQ(Linhas("SELECT DISTINCT nome_portador FROM duplicata_receber WHERE numero_do_documento IN (1, 2, 3)"),
              "Banco");
}

// The carriers as their boxes show them at the transfer, each typed after
// the search over the one Enter found and left by Tab (the name the lookup
// left goes as the typing starts). The titles listed were picked for the
// origin of the search: another origin lists none and transfers none, the
// titles staying with the carrier they were listed for; a destination that
// names no carrier is refused as Enter refuses it, the box emptied, nothing
// stored; a registered one takes the titles with its own name. A search
// with an origin that names no carrier is refused before the picker opens.
TEST_F(TransEspeciesCaixaTest, TheCarriersTypedAfterTheSearchAreTakenAsTheBoxesShowThem) {
    Db().Exec("INSERT INTO banco (codigo, nome, conta_contabil, portador_padrao) VALUES (4, 'Filial', '1120', 0)");
    struct Caso {
        const char* nome;
        ui::TextBox TelaTransEspecies::*caixa;
        const char* digitado;
        const char* aviso;
        const char* titulos;  // carrier and its name on titles 1 to 3
        const char* entradas;  // the general cash's entries, "carrier,amount"
        const char* depois;    // the code box after the transfer
    };
    const Caso casos[] = {
        {"origin 2 over 1", &TelaTransEspecies::utxtCodigoPortadorOrigem, "2", "Nenhum título selecionado!",
         "1,Cofre|1,Cofre|1,Cofre", "", "2"},
        {"destination of no carrier over 4", &TelaTransEspecies::utxtCodigoPortadorDestino, "99",
         "Cadastro não encontrado!", "1,Cofre|1,Cofre|1,Cofre", "", ""},
        {"destination 2 over 4", &TelaTransEspecies::utxtCodigoPortadorDestino, "2",
         "Transfêrencia realizada com sucesso!", "2,Banco|2,Banco|2,Banco", "2,30.5000|2,5.2500", ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        auto t = Abre();
        Portadores(*t, "1", "4");
        ASSERT_EQ(t->utxtDescricaoPortadorDestino.Text(), "Filial");
        Pesquisa(*t);
        ASSERT_EQ(Coluna(t->ufgListagem, TelaTransEspecies::cDuplicata), "T1|T2|T3");
        caixas->Clear();
        ui::TextBox& caixa = (*t).*c.caixa;
        Digita(caixa, c.digitado);
        ui::user::Tab(*t);
        EXPECT_EQ((&caixa == &t->utxtCodigoPortadorOrigem ? t->utxtDescricaoPortadorOrigem
                                                            : t->utxtDescricaoPortadorDestino)
                      .Text(),
                  "");
        Ok();
        ui::user::PressKey(*t, ui::vbKeyF2);
        EXPECT_EQ(Avisos(), std::vector<std::string>{c.aviso});
        EXPECT_EQ(Linhas("SELECT codigo_portador, nome_portador FROM duplicata_receber WHERE numero_do_documento "
                         "IN (1, 2, 3) ORDER BY numero_do_documento"),
                  c.titulos);
        EXPECT_EQ(Linhas("SELECT codigo_banco, valor FROM movimento_caixa_geral WHERE credito_ou_debito = 'C' "
                         "ORDER BY numero_identificador"),
                  c.entradas);
        EXPECT_EQ(caixa.Text(), c.depois);
        t->Unload();
        caixas->Clear();
    }

    auto t = Abre();
    Portadores(*t, "1", "4");
    Digita(t->utxtCodigoPortadorOrigem, "99");
    ui::user::Tab(*t);
    Ok();
    ui::user::PressKey(*t, ui::vbKeyF1);
    EXPECT_EQ(Avisos(), std::vector<std::string>{"Cadastro não encontrado!"});
    EXPECT_EQ(t->utxtCodigoPortadorOrigem.Text(), "");
    EXPECT_EQ(t->ActiveControl(), &t->utxtCodigoPortadorOrigem);
    EXPECT_EQ(t->ufgListagem.DataRowCount(), 0);
}

// A carrier code that is no code of its column is named on Enter (the focus
// kept on its box), at the search (the picker never opens) and at the
// transfer, where it was the mismatch or overflow report; nothing stored.
TEST_F(TransEspeciesCaixaTest, ACarrierCodeThatIsNoCodeIsNamedAndNothingIsTransferred) {
    const std::string invalido = "\" não é um número válido (use a vírgula para os decimais e o ponto só para "
                                 "separar os milhares: 1.234,56).";
    const std::string grande = ": valor maior que o permitido (máximo 2.147.483.647).";
    struct Caso {
        ui::TextBox TelaTransEspecies::*caixa;
        const char* digitado;
        std::string mensagem;
    };
    const Caso casos[] = {
        {&TelaTransEspecies::utxtCodigoPortadorOrigem, "12345678901234567890", "Portador de Origem" + grande},
        {&TelaTransEspecies::utxtCodigoPortadorDestino, "12345678901234567890", "Portador de Destino" + grande},
        {&TelaTransEspecies::utxtCodigoPortadorDestino, "12.5", "Portador de Destino: \"12.5" + invalido},
        {&TelaTransEspecies::utxtCodigoPortadorOrigem, "2,5", "Portador de Origem: informe um número inteiro."},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.mensagem);
        auto t = Abre();
        Portadores(*t, "1", "2");
        Pesquisa(*t);
        ASSERT_EQ(t->ufgListagem.DataRowCount(), 3);
        ui::TextBox& caixa = (*t).*c.caixa;
        caixas->Clear();
        Digita(caixa, c.digitado);
        Ok();
        Enter(*t);
        EXPECT_EQ(t->ActiveControl(), &caixa);
        EXPECT_EQ(caixa.Text(), c.digitado);
        // The transfer of the titles listed, then the search.
        Ok();
        ui::user::PressKey(*t, ui::vbKeyF2);
        Ok();
        ui::user::PressKey(*t, ui::vbKeyF1);
        EXPECT_EQ(Avisos(), (std::vector<std::string>{c.mensagem, c.mensagem, c.mensagem}));
        EXPECT_EQ(t->ActiveControl(), &caixa);
        EXPECT_EQ(Gravado(), NadaGravado());
        t->Unload();
    }
}

// The movement display's member opens the screen, modeless.
TEST_F(TransEspeciesCaixaTest, TheDisplayMemberOpensTheScreen) {
    cDisplayMovimentos().ChamaTelaTransEspecieCaixa();
    ui::Form* aberta = ui::FindOpenForm("Transferência de Espécies do Caixa");
    ASSERT_NE(aberta, nullptr);
    EXPECT_EQ(aberta->FormName(), "frm_trans_especies_caixa");
}

}  // namespace

// Loading titles from the four title tables, one title by its number, the
// payables of an incoming invoice and the bank-integration test.

#include "MapeadoresTitulosFixture.h"

#include <mappers/financeiro/cMapFinanceiro.h>

#include <core/cColecaoMetaDados.h>
#include <domain/resultados/dtoTelasConsulta.h>

#include <dlg/Dialogs.h>

#include <string>

#include <testsupport/TwoStores.h>

namespace {

// Seeds one or two rows in each of the four title tables. Receivable 46 and settlement 60 belong
// together, and settlement 71 carries 69 as the number of its pending payable. The
// bank-integration cases reuse these rows.
class CargaTitulos : public MapeadoresTitulosTest {
protected:
    void SetUp() override {
        MapeadoresTitulosTest::SetUp();
        // The title rows below carry codes such as client 41, seller 8 and supplier 77; the names
        // behind them are registrations, not part of the titles.
        Cadastros();
        // A pending receivable (45) whose optional texts are Null, a settled
        // part of another (settlement 60 of pending 46), a pending and a
        // settled payable (settlement 71 of pending 70).
        Db().Exec(
            "INSERT INTO duplicata_receber (empresa, numero_do_documento, tipo_de_documento, nome_do_documento, "
            "codigo_do_cliente, nome_do_cliente, codigo_portador, nome_portador, data_de_entrada, data_de_emissao, "
            "numero_da_duplicata, data_do_vencimento, data_prorrogado, valor_do_vencimento, saldo, numero_da_nf, "
            "serie_nf, vendedor, perdidos, observacoes, descontados, codigo_usuario, nome_usuario, "
            "liquidacao_titulos, impresso, numero_pedido, nosso_numero, sequencia_nf) VALUES "
            "(3, 45, 2, '02-DUPLICATA', 41, 'Maria d''Ávila', 5, 'Caixa Loja', '2024-02-01', '2024-02-01', '001/1', "
            "'2024-03-01', '2024-03-05', 100, 60, 1234, '1', 8, '', 'obs', 0, 5, 'Ana', 0, 'E', '77', '9001', 500), "
            "(3, 46, 2, '02-DUPLICATA', 41, 'Maria d''Ávila', 5, 'Caixa Loja', '2024-02-01', '2024-02-01', '001/2', "
            "'2024-04-01', '2024-04-01', 100, 100, 1234, '1', 8, '', '', 0, 5, 'Ana', 0, '', '77', '', 500); "
            "INSERT INTO duplicatas_baixadas (empresa, numero_do_documento, tipo_de_documento, nome_documento, "
            "codigo_do_cliente, codigo_portador, nome_portador, data_de_entrada, data_de_emissao, "
            "numero_da_duplicata, data_do_vencimento, valor_do_vencimento, saldo, numero_nf, serie_nf, vendedor, "
            "perdidos, observacoes, descontados, codigo_usuario, nome_usuario, liquidacao_titulos, numero_pedido, "
            "nosso_numero, sequencia_nf, data_do_pagamento, valor_pago, valor_dos_juros, desconto, "
            "seq_duplicata_receber, agencia, banco) VALUES (3, 60, 2, 'DUPLICATA', 41, 6, 'Banco Itaparica', "
            "'2024-02-01', '2024-02-01', '001/2', '2024-04-01', 100, 0, 1234, '1', 8, '', '', 0, 5, 'Ana', 0, '77', "
            "'', 500, '2024-04-02', 102, 2, 0, 46, '0123', '341'); "
            "INSERT INTO contas_apagar (empresa, sequencia, numero_do_documento, codigo, nome, tipo_documento, "
            "data_de_entrada, data_de_emissao, data_do_vencimento, data_prorrogacao, data_previsao, valor, "
            "valor_restante, codigo_portador, nome_portador, numero_da_conta, numero_nf, serie_nf, perdidos, "
            "observacoes, codigo_usuario, nome_usuario, cod_custo) VALUES (3, 70, 'NF-9', 77, 'Atacado Sul', 4, "
            "'2024-02-01', '2024-02-01', '2024-03-01', '2024-03-02', NULL, 250.5, 250.5, 5, 'Caixa Loja', "
            "'21010001', 900, '1', '', '', 5, 'Ana', 2); "
            "INSERT INTO contas_pagas (empresa, sequencia, numero_do_documento, codigo, nome, tipo_documento, "
            "data_de_entrada, data_de_emissao, data_do_vencimento, data_da_baixa, valor_a_pagar, valor_pago, "
            "valor_restante, valor_juros, desconto, codigo_portador, nome_portador, numero_da_conta, numero_nf, "
            "serie_nf, perdidos, observacoes, codigo_usuario, cod_custo, seq_contas_apagar) VALUES (3, 71, 'NF-8', "
            "77, 'Atacado Sul', 4, '2024-01-01', '2024-01-01', '2024-02-01', '2024-02-03', 80, 81, 0, 1, 0, 5, "
            "'Caixa Loja', '21010001', 800, '1', '', '', 5, 2, 69); "
            "INSERT INTO tb_ponto_locacao (pk_pontolocacao, descricao) VALUES (7, 'Shopping Norte'); "
            "INSERT INTO tb_financeiro_pontolocacao (pk_empresa, fk_financeiro, fk_pontolocacao, tipo_movimento) "
            "VALUES (3, 46, 7, 1);");
    }
    // A null condition asks for the list without a filter of the caller's.
    static std::shared_ptr<dtoTelasConsulta> Pedido(std::shared_ptr<cCondicao> condicao = nullptr) {
        auto dto = std::make_shared<dtoTelasConsulta>();
        dto->Condicao = std::move(condicao);
        return dto;
    }
    // Loaded titles are keyed by their own number as text, unlike the invoice lookup further down,
    // which keys by position.
    static std::shared_ptr<cDPFinanceiro> Titulo(const std::shared_ptr<dtoTelasConsulta>& dto, const char* chave) {
        return dto->colecao()->ItemAs<cDPFinanceiro>(rt::Variant(std::string(chave)));
    }
};

// "what|property" pairs of one loaded title.
std::string Resumo(const cDPFinanceiro& t) {
    // The order is number, status, R or P, person code and name, city, document type, store, title
    // number, invoice, extended date, balance, face value, agency, bank, print mark, seller,
    // rental point, ledger account, cost centre, pending title and amount paid. In the expected
    // texts status 1 is pending and 5 is settled.
    return std::to_string(t.IDFinanceiro) + "|" + std::to_string(static_cast<int>(t.SituacaoTit)) + "|" +
           (t.Receber ? "R" : "P") + "|" + std::to_string(t.DPPessoa()->Codigo) + "|" + t.DPPessoa()->RazaoSocial +
           "|" + t.DPPessoa()->DPCidade()->Descricao + "|" + t.DPTipoDocumento()->Descricao() + "|" +
           t.DPEmpresa()->Nome + "|" + t.NumeroDuplicata + "|" + t.NumeroNF + "|" +
           rt::CStr(rt::Variant(t.DataProrrogado)) + "|" + t.Saldo.ToString() + "|" + t.ValorVencimento.ToString() +
           "|" + t.Agencia + "|" + t.Banco + "|" + t.Impresso + "|" + t.DPFuncionario()->DPPessoa()->RazaoSocial +
           "|" + std::to_string(t.DPPontoLocacao()->Identificador) + ":" + t.DPPontoLocacao()->Descricao + "|" +
           t.DPPlanoConta()->Descricao + "|" + t.NomeCentroCusto + "|" + std::to_string(t.IDTituloPrincipal) + "|" +
           t.ValorPago.ToString();
}

TEST_F(CargaTitulos, UmaLinhaPorTabelaComAOrigemDeCadaColuna) {
    cMapFinanceiro mapa;
    auto pendentes = Pedido();
    ASSERT_TRUE(mapa.ObtemDadosReceberPendentes(pendentes));
    // Title 45 separates columns that are easily swapped: the extended date is 5 March against a
    // due date of 1 March, and the balance is 60 against a face value of 100.
    ASSERT_EQ(pendentes->colecao()->Count(), 2);
    // Null agency and bank read "0"; no rental point reads 0 and "0". A
    // payable has no seller: its name reads empty, not "0".
    EXPECT_EQ(Resumo(*Titulo(pendentes, "45")),
              "45|1|R|41|Maria d'Ávila|Londrina|02-DUPLICATA|Loja Centro Ltda|001/1|1234|05/03/2024|60|100|0|0|E|"
              "Rui Vendas|0:0|||0|0");
    // The link row names title 46 with movement type 1, so 46 has a rental point and 45 has none.
    EXPECT_EQ(Titulo(pendentes, "46")->DPPontoLocacao()->Descricao, "Shopping Norte");

    auto baixados = Pedido();
    // Settlement 60 stores the plain text DUPLICATA but is expected as 02-DUPLICATA, so the
    // document type is not simply the stored name. The 102 paid is the face value 100 plus 2 of
    // interest.
    ASSERT_TRUE(mapa.ObtemDadosReceberBaixados(baixados));
    // The settlement's own number, its due date as the extended date, its
    // pending title in IDTituloPrincipal and the link of the pending title.
    EXPECT_EQ(Resumo(*Titulo(baixados, "60")),
              "60|5|R|41|Maria d'Ávila|Londrina|02-DUPLICATA|Loja Centro Ltda|001/2|1234|01/04/2024|0|100|0123|341||"
              "Rui Vendas|7:Shopping Norte|||46|102");

    auto pagar = Pedido();
    // For a pending payable the date is the extended one, 2 March, not the due date of 1 March.
    // The supplier's city reads "0" here, while the settled list below gives Porto Alegre.
    ASSERT_TRUE(mapa.ObtemDadosAPagarPendentes(pagar));
    EXPECT_EQ(Resumo(*Titulo(pagar, "70")),
              "70|1|P|77|Atacado Sul|0|04-BOLETO|Loja Centro Ltda|NF-9|900|02/03/2024|250.5|250.5|0|0|||0:0|"
              "Fornecedores|Administração|0|0");
    // The title stores the full account 21010001; the short number 210 comes with the account's
    // registration.
    EXPECT_EQ(Titulo(pagar, "70")->DPPlanoConta()->ContaReduzida, 210);

    auto pagas = Pedido();
    // Face value 80 comes from valor_a_pagar, and the 81 paid includes 1 of interest. The pending
    // number 69 is taken from seq_contas_apagar.
    ASSERT_TRUE(mapa.ObtemDadosAPagarBaixados(pagas));
    // nome_empresa of a settled payable is the supplier's stored name.
    EXPECT_EQ(Resumo(*Titulo(pagas, "71")),
              "71|5|P|77|Atacado Sul|Porto Alegre|04-BOLETO|Atacado Sul|NF-8|800|01/02/2024|0|80|0|0|||0:0|"
              "Fornecedores|Administração|69|81");
    EXPECT_TRUE(caixas->Boxes().empty());
}

TEST_F(CargaTitulos, CondicaoDoChamadorComAspasEPagamentoMistoListadoUmaVez) {
    cMapFinanceiro mapa;
    // The caller's condition has to use the alias DP that the mapper's own query gives the title
    // table.
    auto porNome = Pedido(cColecaoMetaDados::CondicaoFixa("DP.nome_do_cliente", cCondicao::Operador::Igual,
                                                          cCondicao::Comparacao::Texto, "Maria d'Ávila"));
    ASSERT_TRUE(mapa.ObtemDadosReceberPendentes(porNome));
    EXPECT_EQ(porNome->colecao()->Count(), 2);
    // This value is full of quotes. If they ended the SQL text, the OR would match both titles;
    // finding none shows that the value is compared as one text.
    auto nenhum = Pedido(cColecaoMetaDados::CondicaoFixa("DP.nome_do_cliente", cCondicao::Operador::Igual,
                                                         cCondicao::Comparacao::Texto, "x' OR '1'='1"));
    // No row gives false and an empty collection, not a null one.
    EXPECT_FALSE(mapa.ObtemDadosReceberPendentes(nenhum));
    EXPECT_EQ(nenhum->colecao()->Count(), 0);

    // Two card terminals of one mixed payment.
    Db().Exec("INSERT INTO cadastro_pos (pk_codigo, descricao) VALUES (1, 'POS 1'), (2, 'POS 2'); "
              "INSERT INTO tb_movimento_financeiro_misto (fk_empresa, fk_lancfinmisto, fk_contasareceber, fk_pos) "
              "VALUES (3, 9, 45, 1), (3, 9, 45, 2)");
    // Title 45 now has two terminal rows. A plain join would list it twice and give 3, so the
    // count must stay at 2.
    auto todos = Pedido();
    ASSERT_TRUE(mapa.ObtemDadosReceberPendentes(todos));
    EXPECT_EQ(todos->colecao()->Count(), 2);

    // A person list the mapper does not have is refused.
    std::string outraLista = "CC.codigo AS codigopessoa";
    // Queued first because the refusal is reported through a dialog, whose prompt names the mapper
    // and the method.
    caixas->ExpectInputBox("");
    EXPECT_FALSE(mapa.ObtemDadosReceberPendentes(todos, &outraLista));
    EXPECT_NE(caixas->LastBox().prompt.find("cMapFinanceiro - ObtemDadosReceberPendentes"), std::string::npos);
}

// A title saved bare (no carrier, series, print mark, extension, seller,
// user or settlement data, an empty order number) is listed with zeros and
// empty texts beside the full ones; it used to fail the whole search.
TEST_F(CargaTitulos, TituloSemOsCamposOpcionaisNaoDerrubaABusca) {
    // Order number '' and the unregistered seller 99 are the two values here that are filled in
    // and still have nothing usable behind them.
    Db().Exec("INSERT INTO duplicata_receber (empresa, numero_do_documento, tipo_de_documento, codigo_do_cliente, "
              "data_de_emissao, numero_da_duplicata, data_do_vencimento, valor_do_vencimento, saldo, numero_pedido, "
              "vendedor) VALUES (3, 47, 2, 41, '2024-02-01', '001/3', '2024-05-01', 50, 50, '', 99)");
    cMapFinanceiro mapa;
    auto pendentes = Pedido();
    ASSERT_TRUE(mapa.ObtemDadosReceberPendentes(pendentes));
    ASSERT_EQ(pendentes->colecao()->Count(), 3);
    const auto nu = Titulo(pendentes, "47");
    EXPECT_EQ(nu->DPPortador()->Codigo, 0);
    EXPECT_EQ(nu->DPPortador()->NomeBanco, "");
    // The extended date stays empty even though the due date is 1 May; it is not filled from the
    // due date.
    EXPECT_EQ(nu->DataProrrogado, rt::Date());
    EXPECT_EQ(nu->SerieNf, "");
    EXPECT_EQ(nu->Impresso, "");
    // Order numbers are stored as text: '' becomes 0 here, and '77' of title 45 becomes 77.
    EXPECT_EQ(nu->NumeroPedido, 0);
    // A seller code without a registration has no name, not "0".
    EXPECT_EQ(nu->DPFuncionario()->Codigo, 99);
    EXPECT_EQ(nu->DPFuncionario()->DPPessoa()->RazaoSocial, "");
    EXPECT_EQ(nu->Saldo.ToString(), "50");
    EXPECT_EQ(Titulo(pendentes, "45")->NumeroPedido, 77);
    EXPECT_TRUE(caixas->Boxes().empty());
}

TEST_F(CargaTitulos, TituloPeloNumero) {
    cMapFinanceiro mapa;
    // Receber and SituacaoTit say which of the four tables to look in, so they are set together
    // with the number and the store before the call.
    auto baixado = std::make_shared<cDPFinanceiro>();
    baixado->Receber = true;
    baixado->SituacaoTit = eTipoStatusTitFin::Baixados;
    baixado->IDFinanceiro = 46;  // the pending title's number
    baixado->DPEmpresa()->Codigo = 3;
    bool pendente = false;
    ASSERT_TRUE(mapa.PreencheDPFinanceiro(baixado, &pendente));
    // The search overwrites its own key: 46 goes in, the settlement's number 60 comes out, and 46
    // moves to IDTituloPrincipal. A caller that needs the old number must read it from there.
    EXPECT_EQ(baixado->IDFinanceiro, 60);
    EXPECT_EQ(baixado->IDTituloPrincipal, 46);

    auto aberto = std::make_shared<cDPFinanceiro>();
    aberto->Receber = false;
    aberto->SituacaoTit = eTipoStatusTitFin::Pendentes;
    aberto->IDFinanceiro = 70;
    aberto->DPEmpresa()->Codigo = 3;
    // The flag is an optional pointer and can be left out.
    ASSERT_TRUE(mapa.PreencheDPFinanceiro(aberto));
    EXPECT_EQ(aberto->NumeroDuplicata, "NF-9");

    // Number 0: the message, then the lookup finds nothing; the object stays.
    auto vazio = std::make_shared<cDPFinanceiro>();
    vazio->Receber = true;
    vazio->SituacaoTit = eTipoStatusTitFin::Pendentes;
    vazio->DPEmpresa()->Codigo = 3;
    // Keeps the same pointer, so the last check shows that a failed search does not swap the
    // caller's object for another. The fields are not compared.
    const auto antes = vazio;
    caixas->ExpectMsgBox(dlg::vbOK);
    EXPECT_FALSE(mapa.PreencheDPFinanceiro(vazio));
    EXPECT_EQ(caixas->LastBox().prompt, "Informe o código de identificação da pesquisa!");
    EXPECT_EQ(vazio, antes);
}

TEST_F(CargaTitulos, PagarDeUmaNotaDeEntradaPeloVencimento) {
    // Emptying both tables first leaves just these rows to be copied to the other store. They go
    // in out of date order, with the earliest instalment in the settled table, and invoice 6 is
    // there to be left out.
    Db().Exec("DELETE FROM contas_apagar; DELETE FROM contas_pagas; "
              "INSERT INTO contas_apagar (empresa, sequencia, numero_do_documento, codigo, tipo_documento, "
              "data_de_emissao, data_do_vencimento, valor, numero_nf) VALUES "
              "(3, 81, 'NF-5/3', 77, 4, '2024-01-10', '2024-04-10', 30, 5), "
              "(3, 80, 'NF-5/2', 77, 4, '2024-01-10', '2024-03-10', 20, 5), "
              "(3, 82, 'NF-6/1', 77, 4, '2024-01-10', '2024-01-10', 99, 6); "
              "INSERT INTO contas_pagas (empresa, sequencia, numero_do_documento, codigo, tipo_documento, "
              "data_de_emissao, data_do_vencimento, valor_a_pagar, numero_nf) VALUES "
              "(3, 90, 'NF-5/1', 77, 4, '2024-01-10', '2024-02-10', 10, 5)");
    // Store 4 took in its own invoice 5 from the same supplier.
    testsupport::CopyStoreRows(Db(), {"contas_apagar", "contas_pagas"}, 3, 4);
    // Store 4's amounts become 1, so a row taken from the wrong store would show in the text as
    // well as in the count.
    Db().Exec("UPDATE contas_apagar SET valor = 1 WHERE empresa = 4; UPDATE contas_pagas SET valor_a_pagar = 1 "
              "WHERE empresa = 4");
    cMapFinanceiro mapa;
    int32_t nota = 5, fornecedor = 77;
    auto titulos = mapa.ObterFinanceiroEntrada(nota, fornecedor);
    ASSERT_EQ(titulos->Count(), 3);
    std::string r;
    // Keys run from 1 by due date across both tables, and IDColecao repeats the key. The settled
    // February title comes first with status 5, then the pending ones of March and April with
    // status 1.
    for (const char* chave : {"1", "2", "3"}) {
        auto t = titulos->ItemAs<cDPFinanceiro>(rt::Variant(std::string(chave)));
        r += t->NumeroDuplicata + ":" + std::to_string(static_cast<int>(t->SituacaoTit)) + ":" +
             std::to_string(t->IDColecao) + ":" + t->ValorVencimento.ToString() + " ";
    }
    EXPECT_EQ(r, "NF-5/1:5:1:10 NF-5/2:1:2:20 NF-5/3:1:3:30 ");
    fornecedor = 78;
    // A supplier without titles gets an empty collection, not null, so Count can be called
    // directly.
    EXPECT_EQ(mapa.ObterFinanceiroEntrada(nota, fornecedor)->Count(), 0);
}

// One case: the print mark and the bank's number written to title 45, and whether it then counts
// as integrated.
struct Integracao {
    const char* impresso;
    const char* nossoNumero;
    bool esperado;
};

// Deriving from CargaTitulos seeds title 45 anew before each case, so an update made by one case
// does not reach the next.
class IntegracaoBancaria : public CargaTitulos, public ::testing::WithParamInterface<Integracao> {};

TEST_P(IntegracaoBancaria, NumeroDoBancoEMarcaDeEnvio) {
    const auto& p = GetParam();
    // The values are joined into the SQL as they are, so a case must not contain a quote.
    Db().Exec("UPDATE duplicata_receber SET impresso = '" + std::string(p.impresso) + "', nosso_numero = '" +
              p.nossoNumero + "', perdidos = 'G' WHERE numero_do_documento = 45");
    cMapFinanceiro mapa;
    // A title with a number is looked up by store and number alone.
    auto salvo = std::make_shared<cDPFinanceiro>();
    salvo->IDFinanceiro = 45;
    salvo->DPEmpresa()->Codigo = 3;
    bool comPortador = false;
    EXPECT_EQ(rt::CBool(mapa.ExisteIntegracaoBancaria(salvo, comPortador)), p.esperado);

    // Not yet saved: matched to the generated title it replaces.
    auto novo = std::make_shared<cDPFinanceiro>();
    // IDFinanceiro stays 0, so the stored title has to be found by store, client, due date,
    // document type and title number, which all equal those of title 45.
    novo->DPEmpresa()->Codigo = 3;
    novo->DPPessoa()->Codigo = 41;
    novo->DataVencimento = rt::DateSerial(2024, 3, 1);
    novo->DPTipoDocumento()->Codigo = 2;
    novo->NumeroDuplicata = "001/1";
    // Title 45 is with carrier 5, not 6. With comPortador false the difference is ignored and the
    // answer is that of the saved title; with true it rules the title out, whatever the case
    // expects.
    novo->DPPortador()->Codigo = 6;
    EXPECT_EQ(rt::CBool(mapa.ExisteIntegracaoBancaria(novo, comPortador)), p.esperado);
    comPortador = true;  // another bearer
    EXPECT_FALSE(rt::CBool(mapa.ExisteIntegracaoBancaria(novo, comPortador)));
}

// Both parts are needed: marks E and S count when there is a bank number, mark N does not count
// even with one, and S without a number does not count either.
INSTANTIATE_TEST_SUITE_P(Casos, IntegracaoBancaria,
                         ::testing::Values(Integracao{"E", "9001", true}, Integracao{"S", "9001", true},
                                           Integracao{"N", "9001", false}, Integracao{"S", "", false}));

}  // namespace

// Receipt and trade-bill selections and the payment lines of a title.

#include "MapeadoresTitulosFixture.h"

#include <mappers/financeiro/cMapFinanceiro.h>

#include <domain/financeiro/dtoTelaEmissaoDuplicata.h>
#include <domain/financeiro/dtoTelaEmissaoRecibo.h>

#include <string>

namespace {

// Checks three reads of cMapFinanceiro: the settled titles offered for a receipt, the pending or
// settled titles offered for a trade bill, and the lines that tell how a title was paid. SetUp
// stores a few titles that differ in client, type, bearer and dates, so that one filter can single
// out one of them. Selections are compared as a list of numbers made by Chaves, payment lines as
// text made by LinhasDePagamento. The payment tests add cash movements first, and several copy
// them to another store to show that equal numbers there add nothing.
class PagamentoTitulos : public MapeadoresTitulosTest {
protected:
    void SetUp() override {
        MapeadoresTitulosTest::SetUp();
        Cadastros();
        // Receivable 45 of client 41 settled (settlements 450 and 451),
        // pending 46 of client 41 and 47 of client 42 (another store's
        // client in the same city), pending payable 70 and paid 71.
        Db().Exec(
            "INSERT INTO cliente (codigo, razao_social, codigo_cidade) VALUES (42, 'José', 10); "
            "INSERT INTO duplicata_receber (empresa, numero_do_documento, tipo_de_documento, codigo_do_cliente, "
            "codigo_portador, nome_portador, data_de_entrada, data_de_emissao, numero_da_duplicata, "
            "data_do_vencimento, data_prorrogado, valor_do_vencimento, saldo, numero_da_nf, serie_nf, vendedor, "
            "perdidos, observacoes, descontados, codigo_usuario, nome_usuario, liquidacao_titulos, impresso, "
            "numero_pedido, nosso_numero, sequencia_nf) VALUES "
            "(3, 46, 2, 41, 5, 'Caixa Loja', '2024-02-01', '2024-02-05', 'A-46', '2024-03-10', '2024-03-10', 100, "
            "100, 1, '1', 8, '', '', 0, 5, 'Ana', 0, '', '1', '', 0), "
            "(3, 47, 4, 42, 6, 'Banco Itaparica', '2024-02-01', '2024-02-20', 'A-47', '2024-04-10', '2024-04-10', "
            "50, 50, 2, '1', 8, '', '', 0, 5, 'Ana', 0, '', '1', '', 0); "
            "INSERT INTO duplicatas_baixadas (empresa, numero_do_documento, tipo_de_documento, codigo_do_cliente, "
            "codigo_portador, nome_portador, data_de_entrada, data_de_emissao, numero_da_duplicata, "
            "data_do_vencimento, valor_do_vencimento, saldo, numero_nf, serie_nf, vendedor, perdidos, observacoes, "
            "descontados, codigo_usuario, nome_usuario, liquidacao_titulos, numero_pedido, nosso_numero, "
            "sequencia_nf, data_do_pagamento, valor_pago, seq_duplicata_receber) VALUES "
            "(3, 450, 2, 41, 5, 'Caixa Loja', '2024-01-01', '2024-01-02', 'A-45', '2024-02-01', 80, 0, 1, '1', 8, "
            "'', '', 0, 5, 'Ana', 0, '1', '', 0, '2024-02-03', 80, 45), "
            "(3, 451, 4, 42, 6, 'Banco Itaparica', '2024-01-01', '2024-01-02', 'A-48', '2024-03-01', 30, 0, 1, "
            "'1', 8, '', '', 0, 5, 'Ana', 0, '1', '', 0, '2024-03-05', 30, 48); "
            "INSERT INTO contas_pagas (empresa, sequencia, numero_do_documento, codigo, nome, tipo_documento, "
            "data_de_entrada, data_de_emissao, data_do_vencimento, data_da_baixa, valor_a_pagar, valor_pago, "
            "valor_restante, codigo_portador, nome_portador, numero_da_conta, numero_nf, serie_nf, perdidos, "
            "observacoes, codigo_usuario, seq_contas_apagar) VALUES (3, 71, 'NF-8', 77, 'Atacado Sul', 4, '2024-01-01', "
            "'2024-01-01', '2024-02-01', '2024-02-03', 80, 80, 0, 5, 'Caixa Loja', '21010001', 800, '1', '', '', 5, "
            "69)");
    }
    // Keeps the order of the collection, so an expected "450,451" fixes the order as well as the
    // content. For a settled receivable the number is that of the settlement, 450, and not that of
    // its title, 45. The collection must not be null.
    static std::string Chaves(const std::shared_ptr<rt::Collection>& c) {
        std::string r;
        for (const auto& e : *c) r += (r.empty() ? "" : ",") + std::to_string(e.AsObject<cDPFinanceiro>()->IDFinanceiro);
        return r;
    }
};

// One receipt search and its answer. A zero, an empty text or an empty date leaves that filter
// out. dataPagamento applies the date range to the payment date instead of the due date, and an
// empty esperado means that no title is found.
struct FiltroRecibo {
    const char* caso;
    bool receber;
    int32_t pessoa;
    const char* duplicata;
    rt::Date inicial, final;
    bool dataPagamento;
    int32_t tipoDocumento;
    int32_t contaReduzida;
    const char* esperado;
};

TEST_F(PagamentoTitulos, FiltrosDoReciboEDaDuplicata) {
    // An empty date means different things to the two searches below: the receipt search then
    // takes every date, while the trade-bill search finds nothing.
    const rt::Date nada;
    // Settlement 450 is due on 1 February and paid on the 3rd; 451 is due on 1 March and paid on
    // the 5th. The due-date case from 1 to 28 February therefore keeps 450, which falls on the
    // first day of the range, so that bound is inclusive, and drops 451.
    const FiltroRecibo recibos[] = {
        {"sem data: todos os baixados da loja", true, 0, "", nada, nada, false, 0, 0, "450,451"},
        {"cliente", true, 41, "", nada, nada, false, 0, 0, "450"},
        {"duplicata", true, 0, "A-48", nada, nada, false, 0, 0, "451"},
        {"vencimento", true, 0, "", rt::DateSerial(2024, 2, 1), rt::DateSerial(2024, 2, 28), false, 0, 0, "450"},
        {"pagamento", true, 0, "", rt::DateSerial(2024, 3, 1), rt::DateSerial(2024, 3, 31), true, 0, 0, "451"},
        {"tipo", true, 0, "", nada, nada, false, 4, 0, "451"},
        {"pagar pela conta", false, 77, "", nada, nada, true, 4, 210, "71"},
        {"pagar, outra conta", false, 0, "", nada, nada, false, 0, 211, ""},
    };
    // Gives reduced code 211 an existing account that no paid title uses, so the empty result
    // comes from the filter and not from an unknown account. Code 210 leads to account 21010001,
    // the one stored on payable 71.
    Db().Exec("INSERT INTO plano_conta (conta, nome, conta_reduzida) VALUES ('21010002', 'Outros', 211)");
    cMapFinanceiro mapa;
    for (const auto& c : recibos) {
        // A new request for each case keeps the titles and filters of one search out of the next.
        auto dto = std::make_shared<dtoTelaEmissaoRecibo>();
        dto->DPEmpresa()->Codigo = 3;
        dto->DPFinanceiro()->Receber = c.receber;
        dto->DPFinanceiro()->DPPessoa()->Codigo = c.pessoa;
        dto->DPFinanceiro()->NumeroDuplicata = c.duplicata;
        dto->DPFinanceiro()->DPTipoDocumento()->Codigo = c.tipoDocumento;
        dto->DPFinanceiro()->DPPlanoConta()->ContaReduzida = c.contaReduzida;
        dto->DataInicial = c.inicial;
        dto->DataFinal = c.final;
        dto->bolDataPgto = c.dataPagamento;
        // The answer has to agree with the list: true exactly when a title is expected. The
        // std::string makes this a comparison of text and not of pointers.
        EXPECT_EQ(mapa.ObtemDadosEmissaoRecibo(dto), std::string(c.esperado) != "") << c.caso;
        EXPECT_EQ(Chaves(dto->colTitulos()), c.esperado) << c.caso;
    }

    // porTipo 0 searches the pending titles and 1 the settled ones. pesquisarPor 0 goes by issue
    // date, 1 by due date and 2 by payment date, except that for pending titles 2 is taken as the
    // due date. In the third case the range from 1 March to 30 April holds both 46 (due 10 March)
    // and 47 (due 10 April), and bearer 6 leaves only 47.
    struct FiltroDuplicata {
        const char* caso;
        int16_t porTipo, pesquisarPor;
        rt::Date inicial, final;
        int32_t portador;
        const char* esperado;
    } duplicatas[] = {
        {"pendentes pela emissão", 0, 0, rt::DateSerial(2024, 2, 1), rt::DateSerial(2024, 2, 10), 0, "46"},
        {"pendentes pelo vencimento", 0, 1, rt::DateSerial(2024, 4, 1), rt::DateSerial(2024, 4, 30), 0, "47"},
        {"pendentes, 2 é vencimento", 0, 2, rt::DateSerial(2024, 3, 1), rt::DateSerial(2024, 4, 30), 6, "47"},
        {"datas vazias não acham nada", 0, 0, nada, nada, 0, ""},
        {"baixados pelo pagamento", 1, 2, rt::DateSerial(2024, 2, 1), rt::DateSerial(2024, 3, 31), 0, "450,451"},
        {"baixados pelo vencimento e portador", 1, 1, rt::DateSerial(2024, 1, 1), rt::DateSerial(2024, 3, 31), 6,
         "451"},
    };
    for (const auto& c : duplicatas) {
        auto dto = std::make_shared<dtoTelaEmissaoDuplicata>();
        dto->PorTipo = c.porTipo;
        dto->PesquisarPor = c.pesquisarPor;
        dto->DataInicial = c.inicial;
        dto->DataFinal = c.final;
        // Bearer 0 leaves the bearer open, as the cases that find titles of both bearers need.
        dto->DPFinanceiro()->DPPortador()->Codigo = c.portador;
        EXPECT_EQ(mapa.ObtemPendetesBaixadosFinanceiro(dto), std::string(c.esperado) != "") << c.caso;
        EXPECT_EQ(Chaves(dto->Titulos()), c.esperado) << c.caso;
    }
    // A search that finds nothing answers false quietly, without a box.
    EXPECT_TRUE(caixas->Boxes().empty());
}

// "name:bill:value:bearer:status" of each line, in key order.
std::string LinhasDePagamento(const std::shared_ptr<rt::Collection>& c) {
    // The mapper returns null when a title has no payment data. "nada" keeps that apart from an
    // empty collection, which would give an empty text.
    if (!c) return "nada";
    std::string r;
    for (int32_t i = 1; i <= c->Count(); ++i) {
        // The lines are looked up by the text keys "1", "2" and so on, so the keys have to run
        // without a gap up to Count.
        auto l = c->ItemAs<cDPFinanceiro>(rt::Variant(std::to_string(i)));
        // A line that stands for a species and not for a title has no bill number, which leaves
        // two colons together, as in "DINHEIRO::50:Caixa Loja:5".
        r += (i > 1 ? " " : "") + l->DPTipoDocumento()->Descricao() + ":" + l->NumeroDuplicata + ":" +
             l->ValorPago.ToString() + ":" + l->DPPortador()->NomeBanco + ":" +
             std::to_string(static_cast<int>(l->SituacaoTit));
    }
    return r;
}

TEST_F(PagamentoTitulos, EspeciesDaTesourariaCaixaDiarioOuNada) {
    // Three credits of the same day for title 45: species 1 reads DINHEIRO, species 5 reads
    // DEPOSITO, and species 2 gives no line for a receivable.
    Db().Exec("INSERT INTO movimento_caixa_geral (codigo_empresa, numero_identificador, data, codigo_banco, "
              "credito_ou_debito, valor, especie, seq_carteira) VALUES (3, 1, '2024-02-03', 5, 'C', 50, 1, 45), "
              "(3, 2, '2024-02-03', 6, 'C', 30, 5, 45), (3, 3, '2024-02-03', 5, 'C', 7, 2, 45)");
    // A read that went by the title number alone would count the copied movements again, as
    // further lines or larger sums.
    CopiaParaOutraLoja({"movimento_caixa_geral"});  // store 4's title 45, paid the same
    cMapFinanceiro mapa;
    bool receber = true;
    auto linhas = LinhasDePagamento(mapa.ObtemDadosPagamento(45, 3, rt::DateSerial(2024, 2, 3), receber));
    // Cheque species (2) are left out; the order is the database's.
    EXPECT_TRUE(linhas == "DINHEIRO::50:Caixa Loja:5 DEPOSITO::30:Banco Itaparica:5" ||
                linhas == "DEPOSITO::30:Banco Itaparica:5 DINHEIRO::50:Caixa Loja:5")
        << linhas;

    // Title 46 has no treasury movement, so its line comes from the daily cash, where
    // relacao_pagar_receber holds the title number. The bearer name is then the text "Caixa
    // diário".
    Db().Exec("INSERT INTO movimento_caixa (empresa, data, numero_identificador, credito_ou_debito, valor, especie, "
              "codigo_historico, relacao_pagar_receber) VALUES (3, '2024-03-05', 1, 'C', 30, 1, 1, 46)");
    CopiaParaOutraLoja({"movimento_caixa"});
    EXPECT_EQ(LinhasDePagamento(mapa.ObtemDadosPagamento(46, 3, rt::DateSerial(2024, 3, 5), receber)),
              "DINHEIRO::30:Caixa diário:5");
    // Title 47 has a movement in neither table, so the result is null.
    EXPECT_EQ(LinhasDePagamento(mapa.ObtemDadosPagamento(47, 3, rt::DateSerial(2024, 3, 5), receber)), "nada");
    EXPECT_TRUE(caixas->Boxes().empty());
}

// Follows the link from the notes of a debit entry: the entry belongs to the title that was given
// in payment (seq_carteira), and its text names the title that was paid.
TEST_F(PagamentoTitulos, TitulosDadosEmPagamentoPeloNumeroInteiroNaObservacao) {
    // Titles 14 and 45 paid title 145 by their debit entries of the day; a
    // debit naming 1450 names neither. A settlement without a name reads "0".
    Db().Exec("INSERT INTO duplicata_receber (empresa, numero_do_documento, nome_do_documento, numero_da_duplicata, "
              "data_do_vencimento, valor_do_vencimento, nome_portador) VALUES (3, 14, 'CREDITO', 'C-14', "
              "'2024-02-01', 20, 'Caixa Loja'), (3, 145, 'DUPLICATA', 'D-145', '2024-02-01', 40, 'Caixa Loja'); "
              "INSERT INTO movimento_caixa_geral (codigo_empresa, numero_identificador, data, codigo_banco, "
              "credito_ou_debito, valor, especie, seq_carteira, observacoes) VALUES "
              "(3, 1, '2024-02-03', 5, 'D', 20, 10, 14, 'Baixa do título 145 com crédito'), "
              "(3, 2, '2024-02-03', 5, 'D', 80, 10, 45, 'Título 145'), "
              "(3, 3, '2024-02-03', 5, 'D', 40, 10, 145, 'Baixa do título 1450'), "
              "(3, 4, '2024-02-03', 5, 'C', 60, 1, 145, '')");
    // The titles are copied along with the movements, so store 4 could offer a complete second set
    // of lines for 145.
    CopiaParaOutraLoja({"duplicata_receber", "movimento_caixa_geral"});
    cMapFinanceiro mapa;
    bool receber = true;
    // Entry 1 leads to title 14, an open title with status 1. Entry 2 leads to 45, read from its
    // settlement as A-45 with status 5. Entry 4 is an ordinary credit of 60 in cash.
    const std::string linhas =
        LinhasDePagamento(mapa.ObtemDadosPagamento(145, 3, rt::DateSerial(2024, 2, 3), receber));
    // Each line is searched for on its own, because no order among them is promised.
    EXPECT_NE(linhas.find("CREDITO:C-14:20:Caixa Loja:1"), std::string::npos) << linhas;
    EXPECT_NE(linhas.find("0:A-45:80:Caixa Loja:5"), std::string::npos) << linhas;  // no name: the null rule
    EXPECT_NE(linhas.find("DINHEIRO::60:Caixa Loja:5"), std::string::npos) << linhas;
    // Entry 3 belongs to title 145 and names 1450. If "145" were matched as a mere part of that
    // number, 145 would be listed as having paid itself.
    EXPECT_EQ(linhas.find("D-145"), std::string::npos) << linhas;
    auto primeira = mapa.ObtemDadosPagamento(145, 3, rt::DateSerial(2024, 2, 3), receber);
    ASSERT_NE(primeira, nullptr);
    // The count catches what the searches above cannot: a line repeated because of the copy in
    // store 4.
    EXPECT_EQ(primeira->Count(), 3);
    // Title 14's own payment data: only debits naming 14 as a whole number.
    EXPECT_EQ(LinhasDePagamento(mapa.ObtemDadosPagamento(14, 3, rt::DateSerial(2024, 2, 3), receber)), "nada");
}

// A title that paid another, written without its due date or value, is
// still a payment line (no date, 0) beside the other species.
TEST_F(PagamentoTitulos, UmTituloDadoEmPagamentoSemVencimentoNemValorEntraNasLinhas) {
    // The entry is of 20 while the title has no value. The expected line shows 0, so the amount of
    // such a line comes from the title and not from the movement.
    Db().Exec("INSERT INTO duplicata_receber (empresa, numero_do_documento, nome_do_documento, numero_da_duplicata, "
              "data_do_vencimento, valor_do_vencimento, nome_portador) VALUES (3, 14, 'CREDITO', 'C-14', NULL, NULL, "
              "'Caixa Loja'); "
              "INSERT INTO movimento_caixa_geral (codigo_empresa, numero_identificador, data, codigo_banco, "
              "credito_ou_debito, valor, especie, seq_carteira, observacoes) VALUES "
              "(3, 1, '2024-02-03', 5, 'D', 20, 10, 14, 'Baixa do título 145 com crédito'), "
              "(3, 4, '2024-02-03', 5, 'C', 60, 1, 145, '')");
    cMapFinanceiro mapa;
    bool receber = true;
    auto linhas = mapa.ObtemDadosPagamento(145, 3, rt::DateSerial(2024, 2, 3), receber);
    const std::string texto = LinhasDePagamento(linhas);
    EXPECT_NE(texto.find("CREDITO:C-14:0:Caixa Loja:1"), std::string::npos) << texto;
    EXPECT_NE(texto.find("DINHEIRO::60:Caixa Loja:5"), std::string::npos) << texto;
    // LinhasDePagamento accepts a null, so the text checks above do not protect the loop below.
    ASSERT_NE(linhas, nullptr);
    // Finds the line by its bill number, as its position is not fixed. The loop checks nothing
    // when the line is absent; the search for C-14 above covers that case.
    for (const auto& e : *linhas)
        if (e.AsObject<cDPFinanceiro>()->NumeroDuplicata == "C-14")
            EXPECT_TRUE(e.AsObject<cDPFinanceiro>()->DataProrrogado.IsZero());
    EXPECT_TRUE(caixas->Boxes().empty());
}

TEST_F(PagamentoTitulos, EspeciesDeUmPagar) {
    // The entries carry 71, the number of the paid row, and not 69, the number of the open title
    // it came from.
    Db().Exec("INSERT INTO movimento_caixa_geral (codigo_empresa, numero_identificador, data, codigo_banco, "
              "credito_ou_debito, valor, especie, seq_carteira) VALUES (3, 1, '2024-02-03', 5, 'D', 50, 2, 71), "
              "(3, 2, '2024-02-03', 5, 'D', 30, 2, 71)");
    CopiaParaOutraLoja({"movimento_caixa_geral"});
    cMapFinanceiro mapa;
    bool receber = false;
    // Both debits have species 2 and are summed in one line, 50 + 30 = 80; adding the copies of
    // store 4 would give 160. Species 2, left out for a receivable, is listed for a payable.
    EXPECT_EQ(LinhasDePagamento(mapa.ObtemDadosPagamento(71, 3, rt::DateSerial(2024, 2, 3), receber)),
              "CHQ.A VISTA::80:Caixa Loja:5");
}

}  // namespace

// The statement of a person and the overdue bands.

#include "MapeadoresTitulosFixture.h"

#include <mappers/financeiro/cMapFinanceiro.h>

#include <domain/empresa/cDPEmpresas.h>
#include <domain/financeiro/cDPFaixaPeriodoInadimplencia.h>
#include <domain/financeiro/dtoExtratoFinanceiro.h>
#include <domain/financeiro/dtoRelInadimplenciaPorFaixa.h>

#include <testsupport/TwoStores.h>

#include <string>

namespace {

class ExtratoTitulos : public MapeadoresTitulosTest {
protected:
    void SetUp() override {
        MapeadoresTitulosTest::SetUp();
        Cadastros();
    }
    void Receber(int32_t empresa, int32_t numero, const char* serie, double valor, double saldo,
                 const char* vencimento, int32_t tipo = 2) {
        Db().Exec("INSERT INTO duplicata_receber (empresa, numero_do_documento, tipo_de_documento, "
                  "codigo_do_cliente, codigo_portador, nome_portador, data_de_entrada, numero_da_duplicata, "
                  "data_do_vencimento, data_prorrogado, valor_do_vencimento, saldo, numero_da_nf, serie_nf, vendedor, "
                  "observacoes, descontados) VALUES (" + std::to_string(empresa) + ", " + std::to_string(numero) +
                  ", " + std::to_string(tipo) + ", 41, 5, 'Caixa Loja', '2024-01-0" + std::to_string(numero % 9 + 1) +
                  "', 'D-" + std::to_string(numero) + "', '" + vencimento + "', '" + vencimento + "', " +
                  std::to_string(valor) + ", " + std::to_string(saldo) + ", 1, '" + serie + "', 8, '', 0)");
    }
    void Baixado(int32_t numero, int32_t pendente, double pago, const char* pagamento) {
        Db().Exec("INSERT INTO duplicatas_baixadas (empresa, numero_do_documento, tipo_de_documento, "
                  "codigo_do_cliente, codigo_portador, nome_portador, numero_da_duplicata, data_do_vencimento, "
                  "valor_do_vencimento, saldo, numero_nf, serie_nf, vendedor, observacoes, descontados, "
                  "data_do_pagamento, valor_pago, valor_dos_juros, desconto, seq_duplicata_receber) VALUES (3, " +
                  std::to_string(numero) + ", 2, 41, 6, 'Banco Itaparica', 'B-" + std::to_string(numero) +
                  "', '2024-02-01', 100, 0, 1, '1', 8, '', 0, '" + pagamento + "', " + std::to_string(pago) +
                  ", 0, 0, " + std::to_string(pendente) + ")");
    }
    std::shared_ptr<dtoExtratoFinanceiro> Pedido(eTipoDefinicaoPessoa pessoa, int32_t codigo, bool receber) {
        auto dto = std::make_shared<dtoExtratoFinanceiro>();
        dto->DPEmpresa = std::make_shared<cDPEmpresas>();
        dto->DPEmpresa->Codigo = 3;
        dto->TipoDefPessoa = pessoa;
        dto->CodigoPessoa = codigo;
        dto->Receber = receber;
        dto->Outros = "X";
        return dto;
    }
    // Supplier 77's payables in store 3: 70 open; 71 paid whole, its open
    // title 69 gone.
    void PagarDoFornecedor77() {
        Db().Exec("INSERT INTO contas_apagar (empresa, sequencia, numero_do_documento, codigo, tipo_documento, "
                  "data_de_entrada, data_prorrogacao, valor, valor_restante, codigo_portador, nome_portador, numero_nf, "
                  "serie_nf, observacoes) VALUES (3, 70, 'NF-9', 77, 4, '2024-02-01', '2024-03-01', 50, 50, 5, "
                  "'Caixa Loja', 9, '1', ''); "
                  "INSERT INTO contas_pagas (empresa, sequencia, numero_do_documento, codigo, tipo_documento, "
                  "data_de_entrada, data_do_vencimento, data_da_baixa, valor_a_pagar, valor_pago, valor_restante, "
                  "valor_juros, desconto, codigo_portador, nome_portador, numero_nf, serie_nf, observacoes, "
                  "seq_contas_apagar) VALUES (3, 71, 'NF-8', 77, 4, '2024-01-01', '2024-02-01', '2024-02-03', 80, 82, 0, "
                  "2, 0, 5, 'Caixa Loja', 8, '1', '', 69)");
    }
    // "kind:number:status:paid" of each line, in key order.
    static std::string Linhas(const std::shared_ptr<dtoExtratoFinanceiro>& dto) {
        std::string r;
        auto c = dto->colTitulos();
        for (int32_t i = 1; i <= c->Count(); ++i) {
            auto t = c->ItemAs<cDPFinanceiro>(rt::Variant(std::to_string(i)));
            r += (i > 1 ? " " : "") + t->Impresso + ":" + std::to_string(t->IDFinanceiro) + ":" +
                 std::to_string(static_cast<int>(t->SituacaoTit)) + ":" + t->ValorPago.ToString();
        }
        return r;
    }
};

TEST_F(ExtratoTitulos, AbertoParcialEBaixadoCadaUmUmaVez) {
    Receber(3, 45, "1", 100, 100, "2024-03-01");  // open, never settled
    Receber(3, 46, "1", 100, 60, "2024-02-01");   // partly settled once
    Baixado(460, 46, 40, "2024-02-02");
    Baixado(470, 47, 100, "2024-02-03");  // settled whole: its open title is gone
    Receber(4, 48, "1", 10, 10, "2024-04-01");    // a store of higher code
    Receber(2, 49, "1", 10, 10, "2024-04-01");    // a store of lower code
    Receber(3, 50, "X", 10, 10, "2024-04-01");    // the series left out
    Receber(3, 51, "", 10, 10, "2024-04-01");     // no series: differs from "X"
    // Store 2 settled its own title 45: store 3's title 45 stays unpaid.
    testsupport::CopyStoreRows(Db(), "duplicatas_baixadas", 3, 2, "", "numero_do_documento = 460");
    Db().Exec("UPDATE duplicatas_baixadas SET seq_duplicata_receber = 45 WHERE empresa = 2");
    cMapFinanceiro mapa;
    auto dto = Pedido(eTipoDefinicaoPessoa::Cliente, 41, true);
    dto->OrdenarDataVencimento = true;
    EXPECT_FALSE(mapa.ObtemExtratoFinanceiro(dto));  // the answer is never set
    EXPECT_EQ(Linhas(dto), "B:470:5:100 P:45:1:0 P:48:1:0 P:51:1:0 PA:0:4:40");
    auto pa = dto->colTitulos()->ItemAs<cDPFinanceiro>(rt::Variant("5"));
    EXPECT_EQ(pa->DPPortador()->Codigo, 6);  // the settlement's bearer
    EXPECT_EQ(pa->DPPortador()->NomeBanco, "");
    ASSERT_NE(dto->Condicao, nullptr);
    EXPECT_NE(dto->Condicao->Sql().find("DP.empresa >= 3"), std::string::npos) << dto->Condicao->Sql();

    // Nothing to leave out: the titles without series are left out too.
    auto semSerie = Pedido(eTipoDefinicaoPessoa::Cliente, 41, true);
    semSerie->Outros = "";
    mapa.ObtemExtratoFinanceiro(semSerie);
    // By movement date: entry dates, the settlement by its payment date.
    EXPECT_EQ(Linhas(semSerie), "P:45:1:0 PA:0:4:40 P:48:1:0 P:50:1:0 B:470:5:100");
    EXPECT_TRUE(caixas->Boxes().empty());
}

TEST_F(ExtratoTitulos, FuncionarioPortadorEFornecedor) {
    Receber(3, 45, "1", 100, 100, "2024-03-01", 8);
    Receber(3, 46, "1", 100, 100, "2024-03-02");
    cMapFinanceiro mapa;
    auto funcionario = Pedido(eTipoDefinicaoPessoa::Funcionario, 41, true);
    mapa.ObtemExtratoFinanceiro(funcionario);
    EXPECT_EQ(Linhas(funcionario), "P:45:1:0");
    auto portador = Pedido(eTipoDefinicaoPessoa::Cliente, 41, true);
    portador->CodPortador = 6;
    mapa.ObtemExtratoFinanceiro(portador);
    EXPECT_EQ(Linhas(portador), "");

    // A fully settled payable is listed twice: "PA" and "B".
    PagarDoFornecedor77();
    auto fornecedor = Pedido(eTipoDefinicaoPessoa::Fornecedor, 77, false);
    mapa.ObtemExtratoFinanceiro(fornecedor);
    EXPECT_EQ(Linhas(fornecedor), "PA:0:4:80 P:70:1:0 B:71:5:82");
    EXPECT_TRUE(caixas->Boxes().empty());
}

// Store 4 (listed too: the store and the higher ones) holds a copy of the
// payables under the same numbers, for another supplier, with its title 69
// still open: store 3's paid title keeps its "PA" line, whose open title is
// looked up in its own store.
TEST_F(ExtratoTitulos, PagarDeOutraLojaComOsMesmosNumerosNaoMudaNenhumaLinha) {
    PagarDoFornecedor77();
    testsupport::CopyStoreRows(Db(), {"contas_apagar", "contas_pagas"}, 3, 4);
    Db().Exec("UPDATE contas_apagar SET codigo = 78, sequencia = 69 WHERE empresa = 4; "
              "UPDATE contas_pagas SET codigo = 78 WHERE empresa = 4");
    cMapFinanceiro mapa;
    auto fornecedor = Pedido(eTipoDefinicaoPessoa::Fornecedor, 77, false);
    mapa.ObtemExtratoFinanceiro(fornecedor);
    EXPECT_EQ(Linhas(fornecedor), "PA:0:4:80 P:70:1:0 B:71:5:82");
    EXPECT_TRUE(caixas->Boxes().empty());
}

TEST_F(ExtratoTitulos, FaixasDeAtrasoComFaixaVaziaMantida) {
    rt::ScopedClock relogio(rt::DateSerial(2024, 3, 31));
    Receber(3, 45, "1", 100, 70, "2024-03-30");
    Receber(4, 46, "1", 100, 30, "2024-03-01");  // every store counts
    Receber(3, 47, "1", 100, 5, "2023-06-01");
    Receber(3, 48, "1", 100, 0, "2024-03-31");   // not yet in a band
    Receber(3, 49, "1", 100, 0, "2024-03-15");   // settled: no longer overdue
    auto faixa = std::make_shared<cDPFaixaPeriodoInadimplencia>();
    faixa->QtdeInicial = 1;
    faixa->QtdeFaixas = 3;
    faixa->QtdeDiasFaixa = 30;
    cMapFinanceiro mapa;
    auto bandas = mapa.ObtemDadosInadimplenciaPorFaixaPeriodo(faixa);
    ASSERT_NE(bandas, nullptr);
    std::string r;
    for (int32_t i = 1; i <= bandas->Count(); ++i) {
        auto b = bandas->ItemAs<dtoRelInadimplenciaPorFaixa>(rt::Variant(std::to_string(i)));
        r += std::to_string(b->Identificador) + " " + rt::CStr(rt::Variant(b->DataFinal)) + ".." +
             rt::CStr(rt::Variant(b->DataInicial)) + " " + std::to_string(b->QtdeTitulos) + " " +
             b->ValorTitulos.ToString() + " " + std::to_string(b->QtdeDias) + "|";
    }
    EXPECT_EQ(r, "1 01/03/2024..30/03/2024 2 100 30|2 31/01/2024..29/02/2024 0 0 30|"
                 "3 01/01/2024..30/01/2024 0 0 30|4 01/01/1900..31/12/2023 1 5 30|");
}

}  // namespace

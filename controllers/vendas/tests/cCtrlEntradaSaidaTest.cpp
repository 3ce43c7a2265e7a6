// The outgoing invoice's support: the observation text as a table of small
// invoices, the additional electronic-invoice data, the product checks in
// their order, the billing form of the sale, and the lists over the real
// mappers.
#include <controllers/vendas/cCtrlEntradaSaida.h>
#include <controllers/vendas/cCtrlParticipantesVenda.h>

#include <mappers/testing/MapeadoresTest.h>

#include <ado/Recordset.h>
#include <core/cGerentePersistencia.h>

#include <domain/comissao/cDPParticipantesVenda.h>
#include <domain/empresa/cDPEmpresas.h>
#include <domain/faturamento/cDPFormaFaturamento.h>
#include <domain/faturamento/cDPFundoCombatePobreza.h>
#include <domain/faturamento/cDPMensagemTributacao.h>
#include <domain/listagens/cDPNotasSaidas.h>
#include <domain/tributacao/cDPICMSCompartilhado.h>

#include <dlg/Dialogs.h>
#include <rt/Collection.h>
#include <rt/Convert.h>
#include <rt/Locale.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// Lets the tables below write amounts as plain doubles while the controller still receives
// rt::Currency.
rt::Currency R(double x) { return rt::CCur(rt::Variant(x)); }

// One invoice being issued and what the screen passes with it.
struct Observacao {
    // The defaults describe an invoice that adds no text of its own, so a case sets only the
    // fields its rule depends on, and everything in the expected text comes from those fields.
    std::shared_ptr<cDPNotasSaidas> nota = std::make_shared<cDPNotasSaidas>();
    std::shared_ptr<cDPEmpresas> empresa = std::make_shared<cDPEmpresas>();
    std::shared_ptr<cDPFormaFaturamento> forma = std::make_shared<cDPFormaFaturamento>();
    rt::Currency icmsGoverno;
    std::string suframa;
    bool clienteSimples = false;
    uint8_t tipoCliente = 0;
    uint8_t descPisCofins = 0;
    std::string contribuinte;
    uint8_t revendedor = 0;
    // Same state as the company set in the constructor, so a case is an in-state sale unless it
    // changes this.
    std::string uf = "PR";
    bool isento = false;
    bool clienteTare = false;
    std::string codigoTare;
    rt::Currency totalImpostos, percImpostos, descPisCofinsValor;
    // These three stay null unless a case creates them, which means most of the table also
    // exercises the call with null pointers.
    std::shared_ptr<cDPICMSCompartilhado> compartilhado;
    std::shared_ptr<cDPFundoCombatePobreza> fcp;
    std::shared_ptr<rt::Collection> desonerado;

    // A service invoice (CodTipoNota 2) of an electronic-invoice company in
    // Paraná: its separator is a CR, and it has no additional NF-e data.
    Observacao() {
        nota->CodTipoNota = 2;
        empresa->NotaFiscalEletronica = "1";
        empresa->Estado = "PR";
    }
    // The controller writes its result into nota->Observacao and also reads what is already there,
    // so a case can preload that field. Call it once per Observacao: a second call would start
    // from the first call's text.
    std::string Compoe() {
        cCtrlEntradaSaida().ObtemDadosObservacao(nota, empresa, forma, icmsGoverno, suframa, clienteSimples,
                                                 tipoCliente, descPisCofins, contribuinte, revendedor, uf, isento,
                                                 clienteTare, codigoTare, totalImpostos, percImpostos,
                                                 descPisCofinsValor, compartilhado, fcp, desonerado);
        return nota->Observacao;
    }
};

// One row of the table: prepara changes a default Observacao and texto is the complete text
// expected from it. The name becomes part of the gtest test name, so it must be unique and hold
// only letters, digits or underscores.
struct CasoObservacao {
    const char* nome;
    std::function<void(Observacao&)> prepara;
    std::string texto;
};

// Expected texts are compared whole, so separators, trailing CRs and leading spaces all count. A
// change to one block of the observation can therefore alter several rows.
const std::vector<CasoObservacao> kObservacoes = {
    {"MercadoriaDeEmpresaNFeJuntaComPontoEVirgula",
     [](Observacao& o) {
         // Goods (CodTipoNota 1) of an electronic-invoice company join their parts with a
         // semicolon. The additional data already ends in one, and the separator before the
         // delivery address adds another, hence the ";;". The trade name is upper-cased, but the
         // address keeps its case.
         o.nota->CodTipoNota = 1;
         o.forma->MensagemPadrao = "MSG PADRAO";
         o.nota->DadosEntrega = "Rua A, 10";
         o.nota->NomeFantasiaPessoa = "Loja";
     },
     "MSG PADRAO;NOME FANTASIA: LOJA;FORMA DE PAGAMENTO: ;VENDEDOR: ;;ENTREGA:Rua A, 10"},
    {"ServicoJuntaComCR",
     [](Observacao& o) {
         // A service invoice has no additional data between the message and the address, so the CR
         // that ends the first and the CR that precedes the second stand side by side.
         o.forma->MensagemPadrao = "MSG PADRAO";
         o.nota->DadosEntrega = "Rua A, 10";
     },
     "MSG PADRAO\r\rENTREGA:Rua A, 10"},
    {"MercadoriaDeEmpresaSemNFeJuntaComCR",
     [](Observacao& o) {
         // Without electronic invoicing the parts are joined by CR, yet the additional data of a
         // goods invoice is still added and keeps its own semicolons inside.
         o.empresa->NotaFiscalEletronica = "0";
         o.nota->CodTipoNota = 1;
         o.forma->MensagemPadrao = "MSG PADRAO";
     },
     "MSG PADRAO\rNOME FANTASIA: ;FORMA DE PAGAMENTO: ;VENDEDOR: ;"},
    {"DesoneracaoSubstituiOQueHavia",
     [](Observacao& o) {
         // A non-zero icmsGoverno starts the text afresh, so the old text must be absent from the
         // result. The amount is printed in its shortest form, 1234,5, without a thousands point
         // or padding to two decimals.
         o.nota->Observacao = "TEXTO ANTIGO";
         o.icmsGoverno = R(1234.5);
         o.suframa = "S-77";
         o.forma->MensagemIsento = "ISENTO";
         o.isento = true;
     },
     "Desconto ICMS.: 1234,5   Codigo Suframa.: S-77\rISENTO\r"},
    {"SemDesoneracaoSeguePeloQueHavia",
     [](Observacao& o) {
         // icmsGoverno stays zero here, so the old text is kept and the later messages are
         // appended, reduction before retention, each closed by a CR.
         o.nota->Observacao = "TEXTO ANTIGO";
         o.nota->TemReducao = true;
         o.forma->MensagemReducao = "REDUCAO";
         o.nota->ValorICMSSubstituicao = R(5);
         o.forma->MensagemRetencao = "RETENCAO";
     },
     "TEXTO ANTIGO\rREDUCAO\rRETENCAO\r"},
    {"NFCeParaNoPassoSeis",
     [](Observacao& o) {
         // The delivery address, the approximate taxes and the ISS value are all filled on
         // purpose: the text must still end at the retention message. No separator follows that
         // last message either.
         o.nota->CodTipoNota = 1;
         o.nota->EmitirNFCe = true;
         o.forma->MensagemPadrao = "MSG PADRAO";
         o.nota->ValorICMSSubstituicao = R(5);
         o.forma->MensagemRetencao = "RETENCAO";
         o.nota->DadosEntrega = "Rua A";
         o.totalImpostos = R(10);
         o.empresa->TipoRegTributario = 1;
         o.nota->ValorISSObsSimples = R(3);
     },
     "MSG PADRAO;RETENCAO"},
    {"SimplesComCreditoDeICMS",
     [](Observacao& o) {
         // Both numbers are formatted here: 1234.56 becomes 1.234,56 with a thousands point, and
         // the rate 2.5 is padded to 2,50. The regime is 2 in this case and 1 in the next ones.
         o.empresa->TipoRegTributario = 2;
         o.empresa->PercSimples = R(2.5);
         o.nota->ValorICMSObsSimples = R(1234.56);
         o.tipoCliente = 1;
     },
     "PERMITE APROVEITAMENTO DE CREDITO ICMS NO VALOR DE R$ 1.234,56\r"
     "CORRESPONDENTE A ALIQUOTA DE 2,50 (%) NOS TERMOS DOS ART. 23 DA LC. 123.\r"},
    {"SimplesSemCreditoParaClienteDoSimples",
     [](Observacao& o) {
         // The credit value and the client type would allow the credit text; clienteSimples alone
         // keeps it out.
         o.empresa->TipoRegTributario = 1;
         o.nota->ValorICMSObsSimples = R(10);
         o.tipoCliente = 1;
         o.clienteSimples = true;
     },
     ""},
    {"SimplesRetencaoDeISSComPonto",
     [](Observacao& o) {
         // The amount and the rate are written differently in the same message: 40 becomes 40,00
         // with a comma, while 2.01 keeps its point. Sharing one formatter between them would
         // change this text.
         o.empresa->TipoRegTributario = 1;
         o.empresa->PercISSSimples = R(2.01);
         o.nota->ValorISSObsSimples = R(40);
     },
     "EMPRESA OPTANTE PELO SIMPLES NACIONAL RETENCAO DE ISS NO VALOR DE R$ 40,00\r"
     "CORRESPONDENTE A ALIQUOTA DE 2.01 (%) LEI COMPLEMENTAR 123/2006\r"},
    {"DescontoPisCofins",
     [](Observacao& o) {
         // The flag and the amount travel separately; 7.3 is padded to 7,30.
         o.descPisCofins = 1;
         o.descPisCofinsValor = R(7.3);
     },
     "DESC. PIS/COFINS  R$ 7,30 CONF.PORT. MME 35. DOU 20/01/2010 ADE 007\r"},
    {"GNREParaRevendedorDeOutroEstado",
     [](Observacao& o) {
         // Four conditions meet here: contributor "S", reseller 2, a substitution value above
         // zero, and a destination (SC) other than the company's state (PR).
         o.contribuinte = "S";
         o.revendedor = 2;
         o.uf = "SC";
         o.nota->ValorICMSSubstituicao = R(5);
     },
     "GERAR GNRE P/ ACOMPANHAR NF\r"},
    {"SemGNRENoMesmoEstado",
     [](Observacao& o) {
         // Same values as the case above except uf, which keeps its PR default, so the state alone
         // removes the message.
         o.contribuinte = "S";
         o.revendedor = 2;
         o.nota->ValorICMSSubstituicao = R(5);
     },
     ""},
    {"TARE",
     [](Observacao& o) {
         // The company's text comes first, then the client's code, then the client's text. The
         // code line begins with a space after the CR, and no CR closes the block.
         o.empresa->OptanteTare = "1";
         o.empresa->ObservacaoTare = "REGIME TARE";
         o.empresa->ObservacaoClienteTare = "CLIENTE TARE";
         o.clienteTare = true;
         o.codigoTare = "T-9";
     },
     "REGIME TARE\r Código TARE do Cliente: T-9\rCLIENTE TARE"},
    {"IBPTEmTextoBrasileiro",
     [](Observacao& o) {
         // Unlike the Simples credit text, this amount has no thousands point (1234,56) and the
         // percentage is not padded (31,2). The comma must hold although the test runs under the
         // EnUS locale.
         o.totalImpostos = R(1234.56);
         o.percImpostos = R(31.2);
     },
     "VALOR APROX. TRIBUTOS R$ 1234,56 (31,2 %) Fonte: IBPT"},
    {"ICMSCompartilhadoEFCP",
     [](Observacao& o) {
         // Every number is padded to two decimals, so 18 becomes 18,00 and 1.5 becomes 1,50. The
         // FCP part follows the shared ICMS part after a CR, and both begin with a space.
         o.compartilhado = std::make_shared<cDPICMSCompartilhado>();
         o.compartilhado->AliquotaDestino = 18;
         o.compartilhado->AliquotaOrigem = 12;
         o.compartilhado->TotalDestino = 6;
         o.compartilhado->TotalOrigem = 4;
         o.compartilhado->ProporcaoDestino = 60;
         o.compartilhado->ProporcaoOrigem = 40;
         o.fcp = std::make_shared<cDPFundoCombatePobreza>();
         o.fcp->AliquotaFCP = 2;
         o.fcp->TotalFCP = 1.5;
     },
     " Aliq Interna do ICMS de Destino: 18,00% Aliq Interestadual do ICMS: 12,00% ; Total Compartilhado "
     "Destino: 6,00 Total Compartilhado Origem: 4,00; Proporcao: 60,00/40,00;\r Aliq FCP: 2,00% Total FCP:1,50;"},
    {"CompartilhadoSemTotalDestinoNaoEntra",
     [](Observacao& o) {
         // Only rates are given and the totals keep their defaults. Rates alone must bring in
         // neither the shared ICMS part nor the FCP part.
         o.compartilhado = std::make_shared<cDPICMSCompartilhado>();
         o.compartilhado->AliquotaDestino = 18;
         o.fcp = std::make_shared<cDPFundoCombatePobreza>();
         o.fcp->AliquotaFCP = 2;
     },
     ""},
    {"TresMarcacoesDaDesoneracao",
     [](Observacao& o) {
         // The placeholders become 1.000,00, 10,00 and 990,00, and &TotalNota& is replaced at both
         // places where it occurs. The "Desconto ICMS" line above prints the same 10 without
         // decimals. The second message, "outra", must not reach the text.
         o.icmsGoverno = R(10);
         o.nota->TotalProdutos = 1000;
         o.nota->TotalNota = 990;
         o.desonerado = std::make_shared<rt::Collection>();
         for (const char* m : {"Produtos &TotalProdutos& - &DeducaoImposto& = &TotalNota& (&TotalNota&)", "outra"}) {
             auto msg = std::make_shared<cDPMensagemTributacao>();
             msg->Mensagem = m;
             o.desonerado->Add(rt::Variant(rt::ObjectPtr(msg)));
         }
     },
     "Desconto ICMS.: 10\rProdutos 1.000,00 - 10,00 = 990,00 (990,00)"},
    {"DadosAdicionaisEmMaiusculasSemAcento",
     [](Observacao& o) {
         // Names are upper-cased and lose their accents, as in "À vista" to "A VISTA". The coupon
         // item appears because its number is not zero, and the technician item because
         // CodVendServ is 4.
         o.nota->CodTipoNota = 1;
         o.nota->NomeFantasiaPessoa = "Padaria São João";
         o.nota->NumeroCupom = 123;
         o.nota->NomeCondPagamento = "À vista";
         o.nota->NomeVendedor = "José";
         o.nota->CodVendServ = 4;
         o.nota->NomeVendServ = "Ênio Ávila";
     },
     "NOME FANTASIA: PADARIA SAO JOAO;NUMERO DO CUPOM: 123;FORMA DE PAGAMENTO: A VISTA;VENDEDOR: JOSE;"
     "TECNICO: ENIO AVILA;"},
};

class ObservacaoTest : public ::testing::TestWithParam<CasoObservacao> {
protected:
    // Records the message boxes, so that the test can assert that composing the text showed none.
    dlg::test::ScriptedDialogsGuard caixas;
};

// Composed on a workstation set to another number format: the amounts in
// plain text stay Brazilian.
TEST_P(ObservacaoTest, Texto) {
    // Set before the case is prepared, so that preparing and composing both run under the foreign
    // settings.
    rt::ScopedLocale outra(rt::Locale::EnUS());
    Observacao o;
    GetParam().prepara(o);
    EXPECT_EQ(o.Compoe(), GetParam().texto);
    EXPECT_TRUE(caixas->Boxes().empty());
}

// The generator names each test after its row, so a failure shows the rule concerned rather than
// an index.
INSTANTIATE_TEST_SUITE_P(Notas, ObservacaoTest, ::testing::ValuesIn(kObservacoes),
                         [](const auto& info) { return std::string(info.param.nome); });

// Db(), Linhas() and caixas come from MapeadoresTest. gtest builds a new fixture for each test, so
// ctrl carries nothing from one test to the next.
class EntradaSaidaTest : public MapeadoresTest {
protected:
    cCtrlEntradaSaida ctrl;
};

TEST_F(EntradaSaidaTest, DadosAdicionaisSoDeMercadoria) {
    // Kind 2 gives an empty text even though every item has a value.
    EXPECT_EQ(ctrl.BuscaDadosAdcionaisNFE(2, 5, "A vista", "Rui", 1, "Ivo", "Loja"), "");
    // The coupon number and the technician's code are zero here, so both items vanish. The name
    // "Ivo" is still passed: the code decides, not the name.
    EXPECT_EQ(ctrl.BuscaDadosAdcionaisNFE(1, 0, "a prazo", "Rui", 0, "Ivo", "Loja"),
              "NOME FANTASIA: LOJA;FORMA DE PAGAMENTO: A PRAZO;VENDEDOR: RUI;");
}

TEST_F(EntradaSaidaTest, ProdutoParaNFeNaOrdem) {
    struct Caso {
        const char* nfe;
        const char* servico;
        const char* pis;
        const char* cofins;
        double valorPis, valorCofins;
        const char* classificacao;
        const char* mensagem;  // nullptr: passes
    };
    // Each failing row reports one check, in this order: fiscal classification, PIS code, Cofins
    // code, PIS value, Cofins value. The 01/00 row shows the Cofins code reported although the PIS
    // value is zero. A service ("S") skips the classification, so its empty one gets as far as the
    // PIS code. Codes are compared without surrounding spaces: " 02" and "02 " both count as 02.
    // The 04/06 row passes with zero values, and the first row passes unchecked because the
    // company has no electronic invoice.
    const Caso casos[] = {
        {"0", "N", "00", "00", 0, 0, "", nullptr},
        {"1", "N", "00", "00", 0, 0, " 0", "Classificação fiscal do Produto P9 Não Informada ou Inválida!"},
        {"1", "S", "00", "00", 0, 0, "", "CST do PIS do Produto P9 Inválido!"},
        {"1", "N", " 0 ", "0", 0, 0, "1006", "CST do PIS do Produto P9 Inválido!"},
        {"1", "N", "01", "00", 0, 0, "1006", "CST do Cofins do Produto P9 Inválido!"},
        {"1", "N", " 02", "01", 0, 0, "1006", "Valor PIS Venda Não Pode ser Zero para CST 02 Produto Cod. P9 !"},
        {"1", "N", "01", "02 ", 1.65, 0, "1006",
         "Valor Cofins Venda Não Pode ser Zero para CST 02 Produto Cod. P9 !"},
        {"1", "N", "01", "01", 1.65, 7.6, "1006", nullptr},
        {"1", "N", "04", "06", 0, 0, "1006", nullptr},
    };
    auto empresa = std::make_shared<cDPEmpresas>();
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.nfe) + "/" + c.servico + "/" + c.pis + "/" + c.cofins + "/" + c.classificacao);
        // Empties the record of the previous row, so the count of one box below belongs to this
        // row alone.
        caixas->Clear();
        empresa->NotaFiscalEletronica = c.nfe;
        // The expected box has to be announced before the call that shows it.
        if (c.mensagem) caixas->ExpectMsgBox();
        const rt::Variant r =
            ctrl.ValidaProdNFE(empresa, c.servico, c.pis, c.cofins, R(c.valorPis), R(c.valorCofins), c.classificacao, "P9");
        EXPECT_EQ(rt::CBool(r), c.mensagem == nullptr);
        if (c.mensagem) {
            // An ASSERT, so that LastBox() is not read when no box was shown. It leaves the whole
            // test, so the remaining rows do not run after such a failure.
            ASSERT_EQ(caixas->Boxes().size(), 1u);
            EXPECT_EQ(caixas->LastBox().prompt, c.mensagem);
        } else {
            EXPECT_TRUE(caixas->Boxes().empty());
        }
    }
}

TEST_F(EntradaSaidaTest, FormaDeFaturamentoDaVenda) {
    auto formas = std::make_shared<rt::Collection>();
    for (auto [codigo, nome] : {std::pair{5, "Condição"}, std::pair{7, "Cliente"}}) {
        auto f = std::make_shared<cDPFormaFaturamento>();
        f->Codigo = static_cast<int16_t>(codigo);
        f->Descricao = nome;
        // Keyed by the code as text, "5" and "7". The table relies on 9 being absent from this
        // collection.
        formas->Add(rt::Variant(rt::ObjectPtr(f)), rt::Variant(std::to_string(codigo)));
    }
    struct Caso {
        const char* tipo;
        int32_t cliente, condicao;
        int32_t codigo;  // on the invoice afterwards
        bool mensagem;
    };
    // Operations V and A take the client's form: with client 7 and condition 5 the invoice ends
    // with 7, and the condition may even be 0. Client 0 clears the invoice silently, without
    // falling back to the condition. Client 9 is not in the collection, so the invoice is cleared
    // and the message is shown.
    const Caso casos[] = {
        {"O", 7, 5, 5, false},  // other operations keep the condition's form
        {"V", 7, 5, 7, false},
        {"A", 7, 0, 7, false},
        {"V", 0, 5, 0, false},  // the client has none: nothing
        {"V", 9, 5, 0, true},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.tipo) + " " + std::to_string(c.cliente) + "/" + std::to_string(c.condicao));
        caixas->Clear();
        auto nota = std::make_shared<cDPNotasSaidas>();
        nota->VarejoAtacadoOutras = c.tipo;
        // Starting values that no row expects, so an invoice left untouched fails. The clearing
        // rows must end with 0 and an empty name.
        nota->CodFormaFaturamento = 99;
        nota->NomeFormaFaturamento = "antiga";
        auto forma = std::make_shared<cDPFormaFaturamento>();
        if (c.mensagem) caixas->ExpectMsgBox();
        ctrl.CarregaCamposFaturamento(nota, forma, formas, c.cliente, c.condicao);
        EXPECT_EQ(nota->CodFormaFaturamento, c.codigo);
        EXPECT_EQ(nota->NomeFormaFaturamento, c.codigo == 5 ? "Condição" : c.codigo == 7 ? "Cliente" : "");
        // The form object is checked only when a form was found; its content in the other rows is
        // not fixed by this test.
        if (c.codigo) EXPECT_EQ(forma->Codigo, c.codigo);
        if (c.mensagem) {
            ASSERT_EQ(caixas->Boxes().size(), 1u);
            EXPECT_EQ(caixas->LastBox().prompt,
                      "Forma de faturamento não localizada,inativa ou não liberada para esta função");
        } else {
            EXPECT_TRUE(caixas->Boxes().empty());
        }
    }
}

TEST_F(EntradaSaidaTest, FormasDeSaidaAtivas) {
    // One row for each reason to be left out: code 0, inactive (4) and an entry form (5). Forms 3
    // and 6 remain, since being the PDV default does not exclude a form from the list.
    Db().Exec("DELETE FROM forma_faturamento; INSERT INTO forma_faturamento (codigo, descricao, entrada_saida, "
              "inativo, padraopdv) VALUES (0, 'Nenhuma', 'S', 0, 0), (3, 'Venda', 'S', 0, 0), "
              "(4, 'Venda antiga', 'S', 1, 0), (5, 'Compra', 'E', 0, 0), (6, 'Venda PDV', 'S', 0, 1)");
    auto saida = std::make_shared<rt::Collection>();
    EXPECT_TRUE(ctrl.PreencheColecaocomFormaFaturamento(saida, false));
    std::vector<std::string> codigos;
    for (const rt::Variant& v : *saida) codigos.push_back(std::to_string(v.AsObject<cDPFormaFaturamento>()->Codigo));
    EXPECT_EQ(codigos, (std::vector<std::string>{"3", "6"}));

    auto pdv = std::make_shared<cDPFormaFaturamento>();
    EXPECT_TRUE(ctrl.CarregaFormaFatPadraoPDV(pdv));
    EXPECT_EQ(pdv->Codigo, 6);
    // With no default left the call must return False and say so. The pdv object still comes from
    // the successful call above, so only the return value and the message are checked.
    Db().Exec("UPDATE forma_faturamento SET padraopdv = 0");
    caixas->ExpectMsgBox();
    EXPECT_FALSE(ctrl.CarregaFormaFatPadraoPDV(pdv));
    EXPECT_EQ(caixas->LastBox().prompt, "Forma de Faturamento Padrão do PDV não informado no cadastro");
}

TEST_F(EntradaSaidaTest, PropriedadesTributariasSoDaEmpresa) {
    // Rules 1 and 2 belong to company 3 and rule 3 to company 4, all with the same form and tax
    // record, so only the company can tell them apart. The rules are deleted before the rows they
    // refer to and inserted after them, the order foreign keys would need.
    Db().Exec("DELETE FROM tb_propriedades_tributacao; DELETE FROM forma_faturamento; "
              "DELETE FROM tb_cadastro_tributacao; "
              "INSERT INTO forma_faturamento (codigo, descricao, entrada_saida) VALUES (3, 'Venda', 'S'); "
              "INSERT INTO tb_cadastro_tributacao (pk_codigo, descricao) VALUES (1, 'Tributado'); "
              "INSERT INTO tb_propriedades_tributacao (pk_codigo, pk_empresa, fk_formafaturamento, "
              "fk_cadastrotributacao, estado) VALUES (1, 3, 3, 1, 'PR'), (2, 3, 3, 1, 'SC'), (3, 4, 3, 1, 'PR')");
    auto regras = std::make_shared<rt::Collection>();
    EXPECT_TRUE(ctrl.PreencheColecaocomPropriedadesTributacao(3, regras));
    EXPECT_EQ(regras->Count(), 2);
    EXPECT_TRUE(caixas->Boxes().empty());
}

// The participants entered in the sale dialog, written with the sale, read
// back in their order and deleted with it; a sale not yet written deletes
// nothing.
TEST_F(EntradaSaidaTest, ParticipantesDaVendaGravadosLidosEExcluidos) {
    // A row of another quote, 32, in the same company. It must survive the deletion of quote 31 at
    // the end.
    Db().Exec("DELETE FROM movimento_tecnicos; INSERT INTO movimento_tecnicos (empresa, originado, ordem, "
              "cod_tecnico, fk_movcaborcamento) VALUES (3, 900, 1, 5, 32)");
    auto novo = std::make_shared<cDPParticipantesVenda>();
    EXPECT_FALSE(ctrl.ExcluiParticipantesVenda(novo));

    auto venda = std::make_shared<cDPParticipantesVenda>();
    venda->IDOrcamento = 31;
    venda->DPEmpresa()->Codigo = 3;
    cCtrlParticipantesVenda dialogo;
    // 12 is entered before 8 so that sorting by code would show up as a wrong order. The loop also
    // relies on DPFuncionario() giving a usable blank employee after LancaParticipante has set it
    // to null.
    for (int32_t codigo : {12, 8}) {
        venda->DPFuncionario()->Codigo = codigo;
        ASSERT_TRUE(dialogo.LancaParticipante(venda));
    }
    EXPECT_TRUE(ctrl.PersisteParticipantesVenda(venda));
    // The stored ordem is the position of entry, starting at 1: 12 gets 1 and 8 gets 2.
    EXPECT_EQ(Linhas("SELECT cod_tecnico, ordem FROM movimento_tecnicos WHERE fk_movcaborcamento = 31 ORDER BY ordem"),
              "12,1|8,2");

    // A new object carrying only the quote and the company, so the codes checked below can come
    // only from the table.
    auto lida = std::make_shared<cDPParticipantesVenda>();
    lida->IDOrcamento = 31;
    lida->DPEmpresa()->Codigo = 3;
    EXPECT_TRUE(ctrl.ObtemParticipantesVenda(lida));
    std::string codigos;
    for (const rt::Variant& v : *lida->colParticipantes())
        codigos += std::to_string(v.AsObject<cDPParticipantesVenda>()->DPFuncionario()->Codigo) + " ";
    EXPECT_EQ(codigos, "12 8 ");

    EXPECT_TRUE(ctrl.ExcluiParticipantesVenda(lida));
    EXPECT_EQ(Linhas("SELECT fk_movcaborcamento FROM movimento_tecnicos"), "32");
    EXPECT_TRUE(caixas->Boxes().empty());
}

// The client row of the sale as the invoice screen reads it: the simplified
// regime's substitution rate and flag, only for a company in the special
// regime.
TEST_F(EntradaSaidaTest, ClienteDoSimplesNaSubstituicao) {
    // Client 2 has a rate that is not a number and client 3 has nulls. Both must give rate 0 and
    // False, without a message.
    Db().Exec("DELETE FROM cliente; INSERT INTO cliente (codigo, super_simples, aliquota_subst_super_simples) VALUES "
              "(1, '1', '5'), (2, '0', 'x'), (3, NULL, NULL)");
    struct Caso {
        const char* tare;
        int32_t cliente;
        const char* aliquota;  // afterwards, from 9 and true before
        bool simples;
    };
    // Rate and flag go in as 9 and true, which tells "set to zero" apart from "not touched". With
    // tare "1" client 1 ends at 5 and true; with tare "0" the same client leaves 9 and true as
    // they were.
    const Caso casos[] = {
        {"1", 1, "5", true}, {"1", 2, "0", false}, {"1", 3, "0", false}, {"0", 1, "9", true},
    };
    auto empresa = std::make_shared<cDPEmpresas>();
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.tare) + " cliente " + std::to_string(c.cliente));
        empresa->OptanteTare = c.tare;
        // Declared before linha, so the recordset is destroyed before the manager that opened it.
        cGerentePersistencia gerente;
        auto linha = gerente.ExecutaQuery("SELECT * FROM cliente WHERE codigo = " + std::to_string(c.cliente));
        ASSERT_TRUE(linha);
        rt::Currency aliquota = R(9);
        bool simples = true;
        ctrl.PreencheDadosClienteSubstSuperSimples(linha, aliquota, simples, empresa);
        EXPECT_EQ(aliquota, R(std::stod(c.aliquota)));
        EXPECT_EQ(simples, c.simples);
        linha->Close();
    }
    EXPECT_TRUE(caixas->Boxes().empty());
}

// The model of the note kind, from the company as stored now, not as the
// screen loaded it.
TEST_F(EntradaSaidaTest, ModeloDaNotaDaEmpresaRelida) {
    // The stored model is 55 while the object below says 1, so the result shows which of the two
    // was used.
    Db().Exec("DELETE FROM tb_data_atualizacao; DELETE FROM empresas; INSERT INTO empresas (codigo, nome, modelo, "
              "modelo_nf_servico) VALUES (3, 'Três', 55, 'NFS-e')");
    auto empresa = std::make_shared<cDPEmpresas>();
    empresa->Codigo = 3;
    empresa->Modelo = 1;
    EXPECT_EQ(ctrl.ObtenhaModeloNF(1, empresa), "55");
    EXPECT_EQ(ctrl.ObtenhaModeloNF(2, empresa), "NFS-e");
    // The object passed in is refreshed too, not only the returned text.
    EXPECT_EQ(empresa->Modelo, 55);
    EXPECT_TRUE(caixas->Boxes().empty());
}

TEST_F(EntradaSaidaTest, BloqueioDeMovimentacaoEFormaPeloCodigo) {
    Db().Exec("DELETE FROM produto; DELETE FROM forma_faturamento; "
              "INSERT INTO produto (codigo, descricao, bloqueia_movimentacao) VALUES ('A1', 'Arroz', 0), "
              "('B2', 'Balde', 1); "
              "INSERT INTO forma_faturamento (codigo, descricao, entrada_saida) VALUES (3, 'Venda', 'S')");
    // The codes arrive already quoted and separated by commas, ready for an SQL list. True means
    // that a product is blocked; a blank list gives False without a message.
    EXPECT_FALSE(ctrl.Validabloqueiomovimentacao("'A1'"));
    EXPECT_FALSE(ctrl.Validabloqueiomovimentacao(" "));
    EXPECT_TRUE(caixas->Boxes().empty());
    caixas->ExpectMsgBox();
    EXPECT_TRUE(ctrl.Validabloqueiomovimentacao("'A1', 'B2'"));
    // rfind with position 0 tests for a prefix, so whatever follows this sentence in the message
    // is left open.
    EXPECT_EQ(caixas->LastBox().prompt.rfind("Produto B2 bloqueado para movimentação!", 0), 0u) << caixas->LastBox().prompt;

    auto forma = ctrl.ObterFormaFaturamento(3);
    ASSERT_TRUE(forma);
    EXPECT_EQ(forma->Descricao, "Venda");
}

} // namespace

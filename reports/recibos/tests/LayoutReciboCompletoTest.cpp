// The complete receipt from receipts built by hand: the letterhead and
// every field of a receivable, the store's document by its length, a
// payment (the account or the person in the caption, the party's document
// and address hidden) beside a receivable, the declaration on every
// receipt, the logo absent, missing or present, and a receipt whose fill
// fails between two good ones.
#include "RecibosTest.h"

#include <reports/recibos/ar_RelReciboCompleto.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

namespace fs = std::filesystem;

namespace {

class LayoutReciboCompleto : public RecibosTest {
protected:
    static rpt::Document Imprime(const std::shared_ptr<dtoTelaEmissaoRecibo>& pedido) {
        return RecibosTest::Imprime<ar_RelReciboCompleto>(pedido);
    }
};

TEST_F(LayoutReciboCompleto, EveryFieldOfAReceivable) {
    const auto doc = Imprime(Pedido({Recibo(1002, "1500", true)}));
    ASSERT_EQ(doc.PageCount(), 1);
    const struct {
        const char* controle;
        const char* texto;
    } casos[] = {
        {"fdNomeEmpresa", "LOJA TESTE LTDA"},
        {"fdEmpresaCNPJ", "11.222.333/0001-81"},
        {"fdEmpresaTelefone", "(041)3333-4444"},
        {"fdEmpresaEmail", "contato@lojateste.com.br"},
        {"fdEmpresaEndereco", "RUA DAS PALMEIRAS, 100 SALA 2"},
        {"fdEmpresaComplemento", "CEP: 80.010-000 - CURITIBA - PR"},
        {"lblNumeroRecibo", "Recibo:"},
        {"fdNumeroRecibo", "1002"},
        {"lblValorRecibo", "Valor R$:"},
        {"fdValorRecibo", "1.500,00"},
        {"lblNomeCliente", "Recebemos de (a):"},
        {"fdClienteNome", "MERCADO BOA VISTA LTDA"},
        {"lblClienteCNPJ", "CNPJ/CPF:"},
        {"fdClienteCNPJ", "04.252.011/0001-10"},
        {"fdClienteEndereco", "RUA DO COMERCIO, 45"},
        {"fdComplemento", "CEP: 01.002-000 - SAO PAULO - SP"},
        {"fdImportancia", "Hum Mil e Quinhentos Reais."},
        {"lblReferente", "Referente:"},
        {"fdObservacao", "Receb. dos Titulos 1001/1002"},
        {"lblDeclaracao", "Por ser verdade, firmamos o presente recibo em duas vias de igual teor e forma."},
        {"fdDataEmissaoCidade", "CURITIBA, 5 de março de 2025"},
        {"lblAssinatura", "Assinatura"},
    };
    for (const auto& c : casos) EXPECT_EQ(Texto(doc, c.controle), c.texto) << c.controle;
    // The header routine's controls never print.
    for (const char* oculto : {"lblempresa", "lbl_tiporelatorio", "lbl_filtro", "lblEmpresaFixo"})
        EXPECT_EQ(Texto(doc, oculto), "<nada>") << oculto;
    EXPECT_EQ(doc.Caption, "Impressão de Recibos");
    EXPECT_EQ(doc.Settings.LeftMargin, 540);
    EXPECT_EQ(doc.Settings.RightMargin, 200);
    EXPECT_EQ(doc.Settings.TopMargin, 840);
    EXPECT_EQ(doc.Settings.BottomMargin, 840);
    EXPECT_TRUE(caixas->Boxes().empty());
}

// A party or a store without a postcode, city or state prints what it has,
// never "CEP: . -", a lone dash or the "0" a missing value was read as.
TEST_F(LayoutReciboCompleto, APlaceWithoutPostcodeCityOrStatePrintsWhatItHas) {
    const struct {
        const char *cep, *cidade, *estado, *impresso;
    } casos[] = {
        {"01002000", "SAO PAULO", "SP", "CEP: 01.002-000 - SAO PAULO - SP"},
        {"", "SAO PAULO", "SP", "SAO PAULO - SP"},
        {"01002000", "", "", "CEP: 01.002-000"},
        {"", "", "SP", "SP"},
        {"", "", "", ""},
        {"0", "0", "0", ""},
    };
    for (const auto& c : casos) {
        auto recibo = Recibo(1002, "10", true);
        recibo->DPPessoa()->CepCobranca = c.cep;
        recibo->DPPessoa()->DPCidade()->Descricao = c.cidade;
        recibo->DPPessoa()->DPCidade()->Estado = c.estado;
        auto pedido = Pedido({recibo});
        auto loja = pedido->DPEmpresa();
        loja->CEP = c.cep;
        loja->NomeCidade = c.cidade;
        loja->Estado = c.estado;
        recibo->DPEmpresa(loja);
        const auto doc = Imprime(pedido);
        for (const char* controle : {"fdComplemento", "fdEmpresaComplemento"}) {
            std::string t = Texto(doc, controle);
            if (t == "<nada>") t.clear();
            EXPECT_EQ(t, c.impresso) << controle << " of " << c.cep << "|" << c.cidade << "|" << c.estado;
        }
    }
}

// A store with only its street or only its complement prints that part
// alone, without the blank that joins them.
TEST_F(LayoutReciboCompleto, StoreAddressWithTheStreetOrTheComplementAlone) {
    const struct {
        const char *logradouro, *complemento, *impresso;
    } casos[] = {{"RUA DAS PALMEIRAS, 100", "", "RUA DAS PALMEIRAS, 100"}, {"", "SALA 2", "SALA 2"}};
    for (const auto& c : casos) {
        auto recibo = Recibo(1002, "10", true);
        auto pedido = Pedido({recibo});
        auto loja = pedido->DPEmpresa();
        loja->Logradouro = c.logradouro;
        loja->Complemento = c.complemento;
        recibo->DPEmpresa(loja);
        EXPECT_EQ(Texto(Imprime(pedido), "fdEmpresaEndereco"), c.impresso) << c.logradouro << "|" << c.complemento;
    }
}

TEST_F(LayoutReciboCompleto, StoreDocumentAsCnpjOrCpfByItsLength) {
    const struct {
        const char* cgc;
        const char* impresso;
    } casos[] = {{"11222333000181", "11.222.333/0001-81"}, {"12345678909", "123.456.789-09"}};
    for (const auto& c : casos) {
        auto r = Recibo(1, "10", true);
        r->DPEmpresa()->Cgc = c.cgc;
        EXPECT_EQ(Texto(Imprime(Pedido({r})), "fdEmpresaCNPJ"), c.impresso) << c.cgc;
    }
}

// A receivable, a payment of an account and a payment without one: the
// caption and the party's data follow each receipt; the name box always
// holds the person.
TEST_F(LayoutReciboCompleto, PaymentsHideThePartyDataAndNameTheAccount) {
    const auto doc = Imprime(
        Pedido({Recibo(1, "10", true), Recibo(2, "20", false, "ALUGUEL DA LOJA"), Recibo(3, "30", false, "   ")}));
    ASSERT_EQ(doc.PageCount(), 3);
    EXPECT_EQ(Textos(doc, "lblNomeCliente"),
              (std::vector<std::string>{"Recebemos de (a):", "Pagamos á ..: ALUGUEL DA LOJA",
                                        "Pagamos á ..: MERCADO BOA VISTA LTDA"}));
    EXPECT_EQ(Textos(doc, "fdClienteNome"), std::vector<std::string>(3, "MERCADO BOA VISTA LTDA"));
    for (const char* dado : {"lblClienteCNPJ", "lblClienteEndereco", "fdClienteCNPJ", "fdClienteEndereco",
                             "fdComplemento"}) {
        EXPECT_EQ(Textos(doc, dado).size(), 1u) << dado;
        EXPECT_EQ(doc.Page(0).Texts(dado).size(), 1u) << dado;
    }
    EXPECT_EQ(Textos(doc, "lblDeclaracao").size(), 3u);
    EXPECT_EQ(Textos(doc, "fdNumeroRecibo"), (std::vector<std::string>{"1", "2", "3"}));
    EXPECT_TRUE(caixas->Boxes().empty());
}

TEST_F(LayoutReciboCompleto, LogoNoneMissingOrPresent) {
    auto pedido = Pedido({Recibo(1, "1", true), Recibo(2, "2", true)});
    pedido->DPEmpresa()->Figura = "   ";
    auto doc = Imprime(pedido);
    EXPECT_EQ(doc.PictureCount(), 0);
    EXPECT_TRUE(caixas->Boxes().empty());

    // A file that is not there: told once, and both receipts filled.
    pedido->DPEmpresa()->Figura = "/nao/existe/logo.bmp";
    caixas->ExpectInputBox("");
    doc = Imprime(pedido);
    ASSERT_EQ(caixas->Boxes().size(), 1u);
    EXPECT_NE(caixas->LastBox().prompt.find("ar_RelReciboCompleto - ActiveReport_DataInitialize"), std::string::npos)
        << caixas->LastBox().prompt;
    EXPECT_EQ(doc.PictureCount(), 0);
    EXPECT_EQ(Textos(doc, "fdImportancia"), (std::vector<std::string>{"Hum Real.", "Dois Reais."}));
    EXPECT_EQ(Textos(doc, "fdDataEmissaoCidade"), std::vector<std::string>(2, "CURITIBA, 5 de março de 2025"));

    // A file that is there: on every receipt.
    caixas->Clear();
    const fs::path logo = fs::temp_directory_path() / ("logo_recibo_" + std::to_string(::getpid()) + ".bmp");
    std::ofstream(logo, std::ios::binary) << "BM-figura";
    pedido->DPEmpresa()->Figura = logo.string();
    doc = Imprime(pedido);
    fs::remove(logo);
    EXPECT_EQ(doc.PictureCount(), 1);
    int figuras = 0;
    for (int p = 0; p < doc.PageCount(); ++p)
        for (const auto& item : doc.Page(p).Items) figuras += item.Kind == rpt::ItemKind::Picture;
    EXPECT_EQ(figuras, 2);
    EXPECT_TRUE(caixas->Boxes().empty());
}

TEST_F(LayoutReciboCompleto, AFailedFillShowsNoneOfThePreviousReceipt) {
    // The second amount cannot be written in words: its fill stops there.
    caixas->ExpectInputBox("");
    auto segundo = Recibo(2002, "10000000000", true);
    segundo->Observacoes = "SEGUNDO";
    const auto doc = Imprime(Pedido({Recibo(2001, "1500", true), segundo, Recibo(2003, "10", true)}));
    ASSERT_EQ(doc.PageCount(), 3);
    EXPECT_EQ(Textos(doc, "fdNumeroRecibo"), (std::vector<std::string>{"2001", "2002", "2003"}));
    EXPECT_EQ(Textos(doc, "fdImportancia"), (std::vector<std::string>{"Hum Mil e Quinhentos Reais.", "", "Dez Reais."}));
    EXPECT_EQ(Textos(doc, "fdObservacao").at(1), "");
    EXPECT_EQ(Textos(doc, "fdDataEmissaoCidade").at(1), "");
    ASSERT_EQ(caixas->Boxes().size(), 1u);
    EXPECT_NE(caixas->LastBox().prompt.find("ar_RelReciboCompleto - ActiveReport_FetchData"), std::string::npos)
        << caixas->LastBox().prompt;
    EXPECT_EQ(Imprime(Pedido({})).PageCount() == 0 ? 0 : Imprime(Pedido({})).Page(0).Bands("Detail"), 0);
}

}  // namespace

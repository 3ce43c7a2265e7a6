// The trade bill and the promissory note laid out from titles built by hand:
// two documents to a sheet, every field of a document by control name, the
// company masks, the words of the amount and of the due date, the seller's
// row, the logo (none, missing, present) and a title whose fill fails.
#include "DuplicatasTest.h"

#include <reports/duplicatas/ar_DuplicataMeiaFolha.h>
#include <reports/duplicatas/ar_Nota_Promissoria.h>

#include <dlg/Dialogs.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

const rt::Date kVencimento = rt::DateSerial(2025, 3, 5);

const char* const kMilEQuinhentos = "Hum Mil e Quinhentos Reais.";
const char* const kMilhao =
    "Hum Milhão e Duzentos e Trinta e Quatro Mil e Quinhentos e Sessenta e Sete Reais e Oitenta e Nove Centavos.";

using LayoutsDuplicata = DuplicatasTest;

TEST_F(LayoutsDuplicata, BillThreeTitlesMakeTwoSheetsTwoBillsThenOne) {
    const auto doc = Imprime<ar_DuplicataMeiaFolha>(
        Pedido({Titulo(101, "D-1", "1500", kVencimento), Titulo(102, "D-2", "1234567.89", kVencimento),
                Titulo(103, "D-3", "10", kVencimento)}));
    ASSERT_EQ(doc.PageCount(), 2);
    EXPECT_EQ(doc.Page(0).Bands("Detail"), 2);
    EXPECT_EQ(doc.Page(1).Bands("Detail"), 1);
    // The bill shows the internal number, in the order handed over.
    EXPECT_EQ(Textos(doc, 0, "fdDuplicata"), (std::vector<std::string>{"101", "102"}));
    EXPECT_EQ(Textos(doc, 1, "fdDuplicata"), std::vector<std::string>{"103"});
    EXPECT_EQ(Textos(doc, 0, "fdValorReceberFinal"), (std::vector<std::string>{kMilEQuinhentos, kMilhao}));
    EXPECT_EQ(Textos(doc, 0, "fdValorRecibo"), (std::vector<std::string>{"1.500,00", "1.234.567,89"}));
    EXPECT_EQ(Textos(doc, 1, "fdValorReceberFinal"), std::vector<std::string>{"Dez Reais."});
    // The second bill starts where the first ends: 7515 twips below it.
    const auto topos = doc.Page(0).BandTops("Detail");
    EXPECT_EQ(topos.at(1) - topos.at(0), ar_DuplicataMeiaFolha::AlturaDetalhe);
    EXPECT_EQ(doc.Caption, "Impressão Duplicata");
    EXPECT_EQ(doc.Settings.LeftMargin, 540);
    EXPECT_EQ(doc.Settings.RightMargin, 200);
    EXPECT_EQ(doc.Settings.TopMargin, 840);
    EXPECT_EQ(doc.Settings.BottomMargin, 840);
    EXPECT_TRUE(caixas->Boxes().empty());
}

TEST_F(LayoutsDuplicata, BillEveryFieldOfOneBill) {
    const auto doc = Imprime<ar_DuplicataMeiaFolha>(Pedido({Titulo(101, "D-1", "1500", kVencimento)}));
    const struct {
        const char* controle;
        const char* texto;
    } casos[] = {
        {"fdEmpresaNome", "LOJA TESTE LTDA"},
        {"fdEmpresaCNPJ", "11.222.333/0001-81"},
        {"fdEmpresaEndereco", "RUA DAS PALMEIRAS, 100 SALA 2"},
        {"fdEmpresaComplemento", "CEP: 80.010-000 , CURITIBA , PR"},
        {"fdEmpresaTelefone", "(041)3333-4444"},
        {"fdEmpresaEmail", "contato@lojateste.com.br"},
        {"fdDataEmissaoEmpresa", "16/12/2026"},
        {"lblFaturamento", "Fatura"},
        {"lblusoInstuicaoFinanceira", "Para uso da Instituição Financeira"},
        {"fdNotaFiscal", "5501"},
        {"fdDataDeEmissao", "05/02/2025"},
        {"fdDuplicata", "101"},
        {"fdValorRecibo", "1.500,00"},
        {"fdVencimento", "05/03/2025"},
        {"lblDadosEmpresa", "FILIAL CENTRO"},  // the title's own company
        {"fdPessoaNome", "MERCADO BOA VISTA LTDA"},
        {"fdPessoaEndereco", "RUA DO COMERCIO, 45"},
        {"fdPessoaComplemento", "CEP: 01.002-000 , SAO PAULO , SP"},
        // As the person holds them: the layout adds no mask of its own.
        {"fdPessoaCNPJ", "04.252.011/0001-10"},
        {"fdPessoaTelefone", "(011)3222-1111"},
        {"lblVendedor", "Vendedor:"},
        {"fdVendedor", "JOAO VENDEDOR"},
        {"lblValor", "VALOR:"},
        {"fdValorReceberFinal", kMilEQuinhentos},
        {"lblInformacoesRodaPe",
         "Reconhecemos a exatidão desta DUPLICATA DE VENDA MERCATIL/PRESTAÇÃO DE SERVIÇOS na importância acima que "
         "pagaremos á LOJA TESTE LTDA ou á sua ordem na praça e vencimentos acima indicados."},
        {"fdDataDoAceite", "  /   /    "},
        {"lblDataAceite", "Data do Aceite"},
        {"lblAssinatura", "Assinatura"},
    };
    for (const auto& c : casos) EXPECT_EQ(Texto(doc, c.controle), c.texto) << c.controle;
    // The frame's header controls never print.
    for (const char* oculto : {"lblempresa", "lbl_tiporelatorio", "lbl_datarodape", "lbl_cidade", "lbl_data_atual",
                               "lbl_filtro", "lbl_filtronome", "lbl_filtro1", "lbl_filtronome1"})
        EXPECT_TRUE(doc.Page(0).Texts(oculto).empty()) << oculto;
}

TEST_F(LayoutsDuplicata, CompanyDocumentThroughTheMaskOfItsLength) {
    const struct {
        const char* cgc;
        const char* impresso;
    } casos[] = {{"11222333000181", "11.222.333/0001-81"},
                 {"12345678909", "123.456.789-09"},
                 {"123456789", "  1.234.567-89"}};  // short: the left positions blank
    for (const auto& c : casos) {
        auto empresa = Emissora();
        empresa->Cgc = c.cgc;
        const auto duplicata = Imprime<ar_DuplicataMeiaFolha>(Pedido({Titulo(1, "1", "1", kVencimento)}, empresa));
        EXPECT_EQ(Texto(duplicata, "fdEmpresaCNPJ"), c.impresso) << c.cgc;
        const auto nota = Imprime<ar_Nota_Promissoria>(Pedido({Titulo(1, "1", "1", kVencimento)}, empresa));
        EXPECT_EQ(Texto(nota, "fdEmpresaCNPJ"), c.impresso) << c.cgc;
    }
}

// A store with only its street or only its complement prints that part
// alone, without the blank that joins them.
TEST_F(LayoutsDuplicata, StoreAddressWithTheStreetOrTheComplementAlone) {
    const struct {
        const char *logradouro, *complemento, *impresso;
    } casos[] = {{"RUA DAS PALMEIRAS, 100", "", "RUA DAS PALMEIRAS, 100"}, {"", "SALA 2", "SALA 2"}};
    for (const auto& c : casos) {
        auto empresa = Emissora();
        empresa->Logradouro = c.logradouro;
        empresa->Complemento = c.complemento;
        const auto duplicata = Imprime<ar_DuplicataMeiaFolha>(Pedido({Titulo(1, "1", "1", kVencimento)}, empresa));
        EXPECT_EQ(Texto(duplicata, "fdEmpresaEndereco"), c.impresso) << c.logradouro << "|" << c.complemento;
    }
}

// The drawee's phone as the person gives it, in both layouts: the layouts
// add no mask of their own to the one the person applied.
TEST_F(LayoutsDuplicata, DraweePhoneAsThePersonGivesIt) {
    const std::pair<const char*, const char*> casos[] = {
        {"(011)3222-1111", "(011)3222-1111"},
        {"1133334444", "(011)3333-4444"},  // ten digits, as an import writes them
    };
    for (auto [gravado, impresso] : casos) {
        auto titulo = Titulo(1, "1", "1", kVencimento);
        titulo->DPPessoa()->Telefone(gravado);
        EXPECT_EQ(Texto(Imprime<ar_DuplicataMeiaFolha>(Pedido({titulo})), "fdPessoaTelefone"), impresso) << gravado;
        EXPECT_EQ(Texto(Imprime<ar_Nota_Promissoria>(Pedido({titulo})), "fdPessoaTelefone"), impresso) << gravado;
    }
}

// A title of no invoice, its number read as 0, prints no invoice number on
// its bill, beside one that has it.
TEST_F(LayoutsDuplicata, BillOfATitleWithoutInvoicePrintsNoInvoiceNumber) {
    auto semNota = Titulo(102, "D-2", "10", kVencimento);
    semNota->NumeroNF = "0";
    const auto doc = Imprime<ar_DuplicataMeiaFolha>(Pedido({Titulo(101, "D-1", "10", kVencimento), semNota}));
    EXPECT_EQ(doc.Page(0).Texts("fdNotaFiscal"), (std::vector<std::string>{"5501", ""}));
}

TEST_F(LayoutsDuplicata, BillWithoutSellerHidesTheRowAndKeepsTheRest) {
    auto semVendedor = Titulo(102, "D-2", "10", kVencimento);
    semVendedor->DPFuncionario()->DPPessoa()->RazaoSocial = "";
    const auto doc = Imprime<ar_DuplicataMeiaFolha>(Pedido({Titulo(101, "D-1", "10", kVencimento), semVendedor}));
    const auto& pagina = doc.Page(0);
    // Only the first bill has the row.
    EXPECT_EQ(pagina.Texts("lblVendedor"), std::vector<std::string>{"Vendedor:"});
    EXPECT_EQ(pagina.Texts("fdVendedor"), std::vector<std::string>{"JOAO VENDEDOR"});
    // Everything else sits at the same place within each bill.
    const auto topos = pagina.BandTops("Detail");
    for (const char* controle : {"fdPessoaTelefone", "fdPessoaCNPJ", "fdValorReceberFinal", "lblInformacoesRodaPe"}) {
        std::vector<int> dentro;
        for (const auto& item : pagina.Items)
            if (item.Control == controle) dentro.push_back(item.Top - (item.Top >= topos.at(1) ? topos[1] : topos[0]));
        ASSERT_EQ(dentro.size(), 2u) << controle;
        EXPECT_EQ(dentro[0], dentro[1]) << controle;
    }
}

TEST_F(LayoutsDuplicata, FailingMiddleTitlePrintsBlankNeverThePreviousValues) {
    // The second entry is no title: its fill stops at once.
    caixas->ExpectInputBox("");
    const auto doc = Imprime<ar_DuplicataMeiaFolha>(
        Pedido({Titulo(101, "D-1", "1500", kVencimento), nullptr, Titulo(103, "D-3", "10", kVencimento)}));
    ASSERT_EQ(doc.PageCount(), 2);
    EXPECT_EQ(Textos(doc, 0, "fdDuplicata"), (std::vector<std::string>{"101", ""}));
    EXPECT_EQ(Textos(doc, 0, "fdPessoaNome"), (std::vector<std::string>{"MERCADO BOA VISTA LTDA", ""}));
    EXPECT_EQ(Textos(doc, 0, "fdValorReceberFinal"), (std::vector<std::string>{kMilEQuinhentos, ""}));
    EXPECT_EQ(Textos(doc, 0, "fdEmpresaNome"), (std::vector<std::string>{"LOJA TESTE LTDA", ""}));
    EXPECT_EQ(Textos(doc, 0, "lblDadosEmpresa"), (std::vector<std::string>{"FILIAL CENTRO", ""}));
    EXPECT_EQ(Textos(doc, 0, "fdVendedor"), std::vector<std::string>{"JOAO VENDEDOR"});
    EXPECT_EQ(Textos(doc, 1, "fdDuplicata"), std::vector<std::string>{"103"});
    ASSERT_EQ(caixas->Boxes().size(), 1u);
    EXPECT_NE(caixas->LastBox().prompt.find(" - ActiveReport_FetchData"), std::string::npos) << caixas->LastBox().prompt;

    // A note whose amount cannot be written in words: the fields before it
    // print, the words stay blank, the next note is whole.
    caixas->Clear();
    caixas->ExpectInputBox("");
    const auto nota = Imprime<ar_Nota_Promissoria>(
        Pedido({Titulo(201, "N-1", "10000000000", kVencimento), Titulo(202, "N-2", "1500", kVencimento)}));
    EXPECT_EQ(Textos(nota, 0, "fdDuplicata"), (std::vector<std::string>{"N-1", "N-2"}));
    EXPECT_EQ(Textos(nota, 0, "fdValorReceberFinal"), (std::vector<std::string>{"", kMilEQuinhentos}));
    EXPECT_EQ(Textos(nota, 0, "fdVencimentoExtenso"),
              (std::vector<std::string>{"", "Cinco  dias do mês de MARÇO de Dois Mil e Vinte e Cinco "}));
    EXPECT_EQ(caixas->Boxes().size(), 1u);
}

TEST_F(LayoutsDuplicata, LogoNoneMissingOrPresent) {
    // Blank name: no picture and nothing said.
    auto empresa = Emissora();
    empresa->Figura = "   ";
    auto doc = Imprime<ar_DuplicataMeiaFolha>(Pedido({Titulo(1, "1", "1", kVencimento)}, empresa));
    EXPECT_EQ(doc.PictureCount(), 0);
    EXPECT_TRUE(caixas->Boxes().empty());

    // A file that is not there: told once, and every bill filled.
    empresa->Figura = "/nao/existe/logo.bmp";
    const auto tres = Pedido({Titulo(1, "1", "1", kVencimento), Titulo(2, "2", "2", kVencimento),
                              Titulo(3, "3", "3", kVencimento)},
                             empresa);
    for (int vez = 0; vez < 2; ++vez) {
        caixas->Clear();
        caixas->ExpectInputBox("");
        doc = vez == 0 ? Imprime<ar_DuplicataMeiaFolha>(tres) : Imprime<ar_Nota_Promissoria>(tres);
        ASSERT_EQ(caixas->Boxes().size(), 1u) << vez;
        EXPECT_NE(caixas->LastBox().prompt.find(" - ActiveReport_DataInitialize"), std::string::npos)
            << caixas->LastBox().prompt;
        EXPECT_EQ(doc.PictureCount(), 0);
        EXPECT_EQ(Textos(doc, 0, "fdValorReceberFinal"), (std::vector<std::string>{"Hum Real.", "Dois Reais."}));
        EXPECT_EQ(Textos(doc, 1, "fdPessoaNome"), std::vector<std::string>{"MERCADO BOA VISTA LTDA"});
    }

    // A file that is there: kept once, on every bill.
    caixas->Clear();
    const fs::path logo = fs::temp_directory_path() / ("logo_duplicata_" + std::to_string(::getpid()) + ".bmp");
    std::ofstream(logo, std::ios::binary) << "BM-figura";
    empresa->Figura = logo.string();
    doc = Imprime<ar_DuplicataMeiaFolha>(tres);
    fs::remove(logo);
    EXPECT_EQ(doc.PictureCount(), 1);
    int figuras = 0;
    for (const auto& item : doc.Page(0).Items) figuras += item.Kind == rpt::ItemKind::Picture;
    EXPECT_EQ(figuras, 2);
    EXPECT_TRUE(caixas->Boxes().empty());
}

TEST_F(LayoutsDuplicata, NoteEveryFieldOfOneNote) {
    const auto doc = Imprime<ar_Nota_Promissoria>(Pedido({Titulo(101, "D-1", "1500", kVencimento)}));
    const struct {
        const char* controle;
        const char* texto;
    } casos[] = {
        {"lblFaturamento", "NOTA PROMISSÓRIA"},
        {"lblNumero", "Número"},
        {"fdDuplicata", "D-1"},  // the bill number, not the internal one
        {"fdVencimento", "05/03/2025"},
        {"fdValorRecibo", "1.500,00"},
        {"lblAos", "Ao(s)"},
        {"fdVencimentoExtenso", "Cinco  dias do mês de MARÇO de Dois Mil e Vinte e Cinco "},
        {"lblPagarei", "Pagarei por esta única via de Nota Promissória a "},
        {"fdEmpresaNome", "LOJA TESTE LTDA"},
        {"lblEmpresaCNPJ", "CNPJ / CPF:"},
        {"fdEmpresaCNPJ", "11.222.333/0001-81"},
        {"lblQuantia", "ou a sua ordem a quantia de "},
        {"fdValorReceberFinal", kMilEQuinhentos},
        {"lblMoeda", "Em moeda corrente deste país."},
        {"lblDataEmissao", "Data de Emissão"},
        {"lblPagavel", "Pagável em:"},
        {"fdPracaPagamento", "CURITIBA"},  // the company's city, not the customer's
        {"fdDataDeEmissao", "05/02/2025"},
        {"lblEmitente", "Emitente:"},
        {"fdPessoaNome", "MERCADO BOA VISTA LTDA"},
        {"lblPessoaCNPJ", "CNPJ/CPF:"},
        {"fdPessoaCNPJ", "04.252.011/0001-10"},
        {"lblPessoaEndreco", "Endereço:"},
        {"fdPessoaEndereco", "RUA DO COMERCIO, 45"},
        // The district before the city, with ", ".
        {"fdPessoaComplemento", "CEP: 01.002-000 , CENTRO, SAO PAULO , SP"},
        {"lblTelefone", "Telefone:"},
        {"fdPessoaTelefone", "(011)3222-1111"},
        {"lblAssinatura", "Assinatura"},
    };
    for (const auto& c : casos) EXPECT_EQ(Texto(doc, c.controle), c.texto) << c.controle;
    // Filled below the note, where nothing prints.
    for (const char* abaixo : {"fdEmpresaEndereco", "fdEmpresaTelefone", "fdEmpresaEmail", "fdEmpresaComplemento",
                               "fdNotaFiscal", "fdDataDoAceite", "fdVendedor", "fdDataEmissaoEmpresa", "lblInformacoes"})
        EXPECT_TRUE(doc.Page(0).Texts(abaixo).empty()) << abaixo;
    EXPECT_EQ(doc.Caption, "Nota Promissoria");
    EXPECT_TRUE(caixas->Boxes().empty());
}

TEST_F(LayoutsDuplicata, NoteTwoToASheetAndTheDueDateInWords) {
    const struct {
        rt::Date vencimento;
        const char* extenso;
    } casos[] = {
        {rt::DateSerial(2025, 3, 5), "Cinco  dias do mês de MARÇO de Dois Mil e Vinte e Cinco "},
        {rt::DateSerial(2025, 3, 1), "Hum  dias do mês de MARÇO de Dois Mil e Vinte e Cinco "},
        {rt::DateSerial(2025, 11, 15), "Quinze  dias do mês de NOVEMBRO de Dois Mil e Vinte e Cinco "},
        {rt::DateSerial(2030, 1, 31), "Trinta e Hum  dias do mês de JANEIRO de Dois Mil e Trinta "},
    };
    std::vector<std::shared_ptr<cDPFinanceiro>> titulos;
    for (const auto& c : casos) titulos.push_back(Titulo(static_cast<int32_t>(titulos.size() + 1), "N", "1", c.vencimento));
    const auto doc = Imprime<ar_Nota_Promissoria>(Pedido(titulos));
    ASSERT_EQ(doc.PageCount(), 2);
    EXPECT_EQ(doc.Page(0).Bands("Detail"), 2);
    EXPECT_EQ(doc.Page(1).Bands("Detail"), 2);
    std::vector<std::string> lidos = Textos(doc, 0, "fdVencimentoExtenso");
    for (const auto& t : Textos(doc, 1, "fdVencimentoExtenso")) lidos.push_back(t);
    ASSERT_EQ(lidos.size(), 4u);
    for (size_t i = 0; i < 4; ++i) EXPECT_EQ(lidos[i], casos[i].extenso) << i;
    // Amount words end in the core's full stop; day and year words carry
    // no currency and no full stop.
    EXPECT_EQ(Texto(doc, "fdValorReceberFinal"), "Hum Real.");
}

}  // namespace

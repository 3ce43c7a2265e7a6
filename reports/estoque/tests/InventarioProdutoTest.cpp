// The inventory book on inventories built by hand: the totals with and
// without the own-consumption row, a three-page book numbered 3, 4 and 5,
// kinds with three and with no items, the quantity formatter's four
// decimals; and "Email" on its modal preview (the display's member), which
// hands the movement display the PDF and removes it afterwards; and a book
// of the database whose items stream from the mapper: the same pages as
// the book made whole first, a kind's items cut mid-way showing none.
#include <reports/vendas/tests/VendasTest.h>

#include <reports/cDisplaydeRelatorios.h>
#include <reports/cLayoutQuantidade.h>
#include <reports/estoque/ar_InventarioProduto.h>
#include <reports/tests/PaginasImpressas.h>

#include <com/Registry.h>
#include <domain/email/dtoDadosEnvioEmail.h>
#include <domain/estoque/dtoDetInventario.h>
#include <domain/estoque/dtoInventarioItens.h>
#include <domain/estoque/dtoInventarioProduto.h>
#include <domain/interfaces/cIDisplayMovimento.h>
#include <domain/interfaces/cIMapRelatoriosInventarioProduto.h>
#include <domain/relatorios/LinhasRelatorio.h>

#include <report/Viewer.h>
#include <ui/Controls.h>
#include <ui/Input.h>

#include <gmock/gmock.h>

#include <algorithm>
#include <filesystem>

namespace {

using Lista = std::vector<std::string>;

// Builders for an inventory held in memory, with helpers that print it and read it back. They are
// static and keep nothing between calls, so each test gets a fresh inventory it may change freely,
// and the streaming fixture further down inherits them.
class InventarioProduto : public VendasTest {
protected:
    // Company 3's book of December 2024; the kinds are added by the test.
    static std::shared_ptr<dtoInventarioProduto> Inventario(uint8_t consumo) {
        auto i = std::make_shared<dtoInventarioProduto>();
        auto e = i->Empresa();
        e->Codigo = 3;
        e->Nome = "LOJA TRES";
        e->Cgc = "12345678000199";
        e->InscricaoEstadual = "9012";
        e->Telefone = "4133334444";
        e->Logradouro = "RUA XV";
        e->Numero = "10";
        e->Bairro = "CENTRO";
        e->NomeCidade = "CURITIBA";
        e->Estado = "PR";
        i->DataEmissao = "15/03/2024";
        i->DataBase = "31/12/2024";
        // The trailing space belongs to the value: the tests expect lbl_situacao to print it
        // unchanged.
        i->Situacao = "ENCERRADO ";
        i->Consumo = consumo;
        // The figures run 1, 2, 3 and so on, each different, so a control bound to the wrong field
        // prints a number that gives it away: UnitarioImob must read 11,0000 and QuantidadeConsumo
        // 13,0000. They are not summed from the items, and a test that adds a kind leaves them as
        // they are.
        i->QuantidadeIsenta = 1;
        i->TotalUnitIsento = 2;
        i->TotalIsento = 3;
        i->QuantidadeTributado = 4;
        i->TotalUnitTributado = 5;
        i->TotalTributado = 6;
        i->QuantidadeSubstituicao = 7;
        i->TotalUnitSubstituicao = 8;
        i->TotalSubstituicao = 9;
        i->QuantidadeImobilizado = 10;
        i->TotalUnitImobilizado = 11;
        i->TotalImobilizado = 12;
        i->QuantidadeConsumo = 13;
        i->TotalUnitConsumo = 14;
        i->TotalConsumo = 15;
        i->QuantidadeGeral = 16;
        i->TotalUnitGeral = 17;
        // The one figure above a thousand, and with a fraction: it shows the thousands point and
        // the padding to four decimals at once, as 1.234,5000.
        i->TotalGeral = 1234.5;
        return i;
    }
    // Makes one kind with the given number of items, numbered from 1. Item n has code 1000 + n and
    // quantity 2,5 × n, so a printed row can be told by its code, name or quantity. Zero items
    // leaves the collection empty, for a kind with nothing in it.
    static std::shared_ptr<dtoDetInventario> Tipo(const std::string& descricao, int itens) {
        auto t = std::make_shared<dtoDetInventario>();
        t->DescricaoTipo = descricao;
        for (int n = 1; n <= itens; ++n) {
            auto item = std::make_shared<dtoInventarioItens>();
            item->Classificacao = "7318.15.00";
            item->Codigo = std::to_string(1000 + n);
            item->Descricao = "PRODUTO " + std::to_string(n);
            item->Unidade = "UN";
            item->Quantidade = 2.5 * n;
            item->ValorUnitario = 0.45;
            item->ValorTotal = item->Quantidade * item->ValorUnitario;
            Acrescenta(t->Itens(), item);
        }
        return t;
    }
    // Runs the layout directly, without the display or its viewer, and returns the finished pages.
    // The inventory must be set before the run, which takes the header, the kinds and the totals
    // from it.
    static rpt::Document Imprime(const std::shared_ptr<dtoInventarioProduto>& inventario) {
        auto layout = rpt::New<ar_InventarioProduto>();
        layout->dtoInventario = inventario;
        return rpt::Run(*layout);
    }
    // The row captions of the totals table, top to bottom.
    static Lista Totalizadores(const rpt::Document& doc) {
        // Rows are recognised by the prefix of the control's name, so a new caption has to start
        // with lblTotal to be seen here. The list follows the order in which the pages hold their
        // items; nothing is sorted by position.
        Lista r;
        for (const auto& p : doc.Pages())
            for (const auto& i : p.Items)
                if (i.Kind == rpt::ItemKind::Text && i.Control.starts_with("lblTotal")) r.push_back(i.Text);
        return r;
    }
};

TEST_F(InventarioProduto, CabecalhoETotaisComESemConsumo) {
    struct Caso {
        uint8_t consumo;
        const char* layout;
        Lista linhas;
    };
    const Lista semConsumo = {"MERCADORIAS ISENTAS", "MERCADORIAS TRIBUTADAS", "MERCADORIA SUBST. TRIBUTADA",
                              "TOTAL PATRIMÔNIO/IMOBILIZADO", "TOTAL GERAL DO INVENTÁRIO"};
    Lista comConsumo = semConsumo;
    // Index 4 is the grand total, after the three merchandise rows and the fixed assets, so
    // inserting there puts own consumption fourth from zero and keeps the grand total last.
    comConsumo.insert(comConsumo.begin() + 4, "TOTAL CONSUMO PRÓPRIO");
    // The value 2 shows that the switch is not "any non-zero": 1 alone picks the footer with the
    // own-consumption row, while 0 and 2 both get the one without it.
    for (const Caso& c : {Caso{1, "ar_SubRelInventarioRodapeComConsumo", comConsumo},
                          Caso{0, "ar_SubRelInventarioRodapeSemConsumo", semConsumo},
                          Caso{2, "ar_SubRelInventarioRodapeSemConsumo", semConsumo}}) {
        // Converted to int because a uint8_t streams as a character, and the values 0, 1 and 2
        // would be unreadable in the failure trace.
        SCOPED_TRACE(int(c.consumo));
        auto inventario = Inventario(c.consumo);
        Acrescenta(inventario->Itens(), Tipo("REVENDA", 1));
        const rpt::Document doc = Imprime(inventario);
        EXPECT_EQ(doc.Title(), "Inventário do Produto");
        EXPECT_EQ(Totalizadores(doc), c.linhas);
        EXPECT_TRUE(Impresso(doc, c.layout));
        EXPECT_EQ(Texto(doc, "TotalGeral"), "1.234,5000");
        // The consumption figure is set to 13 in all three cases, so its absence comes from the
        // footer chosen and not from a missing value. "<nada>" is the answer expected where that
        // control was not printed.
        EXPECT_EQ(Texto(doc, "QuantidadeConsumo"), c.consumo == 1 ? "13,0000" : "<nada>");
        EXPECT_EQ(Texto(doc, "UnitarioImob"), "11,0000");
    }
    // An inventory with no kinds at all: the header and the page number must still print, and the
    // numbering starts at 3 even on a one-page book.
    const rpt::Document doc = Imprime(Inventario(0));
    const std::pair<const char*, const char*> cabecalho[] = {
        {"lblTitulo", "INVENTÁRIO DO PRODUTO"}, {"lbl_empresa", "3 - LOJA TRES"}, {"lbl_cnpj", "12345678000199"},
        {"lbl_inventario", "31/12/2024"}, {"lbl_situacao", "ENCERRADO "}, {"lbl_inscricao", "9012"},
        {"lbl_telefone", "4133334444"}, {"lbl_endereco", "RUA XV,10,CENTRO,CURITIBA-PR"},
        {"txtCidadeData", "CURITIBA, 15/03/2024"}, {"txtPaginas", "Página 3"}};
    for (auto [controle, valor] : cabecalho) EXPECT_EQ(Texto(doc, controle), valor) << controle;
}

// The totals table keeps its captions and figures inside its frame, clear of
// both sides: none printed on the frame's line.
TEST_F(InventarioProduto, OsTotaisFicamDentroDaMoldura) {
    // Both footers are measured, as they are separate layouts that could drift apart.
    for (uint8_t consumo : {0, 1}) {
        SCOPED_TRACE(int(consumo));
        const rpt::Document doc = Imprime(Inventario(consumo));
        const auto& itens = doc.Page(0).Items;
        // The frame is looked up by kind and name together. It is asserted before use because the
        // bounds below dereference the iterator, which is undefined at the end of the list.
        const auto moldura = std::find_if(itens.begin(), itens.end(), [](const rpt::Item& i) {
            return i.Kind == rpt::ItemKind::Box && i.Control == "shpTotais";
        });
        ASSERT_NE(moldura, itens.end());
        int textos = 0;
        for (const auto& i : itens) {
            // The chain is matched on the part of the name that both footers share, so the same
            // filter serves with and without consumption and skips the texts of the header and of
            // the items.
            if (i.Kind != rpt::ItemKind::Text || i.Chain.find("ar_SubRelInventarioRodape") == std::string::npos)
                continue;
            ++textos;
            EXPECT_GE(i.Left, moldura->Left + 40) << i.Control << ": " << i.Text;
            EXPECT_LE(i.Left + i.Width, moldura->Left + moldura->Width - 40) << i.Control << ": " << i.Text;
        }
        // Without a minimum, a filter that matched nothing would let the loop pass having checked
        // no text at all.
        EXPECT_GE(textos, 20);
    }
}

// A company without its name prints its code alone, with no dash after it.
TEST_F(InventarioProduto, EmpresaSemNomeImprimeOCodigoSemTraco) {
    auto inventario = Inventario(0);
    // Cleared after the builder has filled it, so the rest of the company stays the same and the
    // expected text differs from "3 - LOJA TRES" by the name and its dash alone.
    inventario->Empresa()->Nome.clear();
    EXPECT_EQ(Texto(Imprime(inventario), "lbl_empresa"), "3");
}

// A kind with no items still prints its description, but brings neither an item row nor a second
// set of column captions.
TEST_F(InventarioProduto, TiposComTresESemItens) {
    auto inventario = Inventario(0);
    Acrescenta(inventario->Itens(), Tipo("REVENDA", 3));
    Acrescenta(inventario->Itens(), Tipo("CONSUMO PRÓPRIO", 0));
    const rpt::Document doc = Imprime(inventario);
    EXPECT_EQ(Textos(doc, "DescricaoTipo"), (Lista{"REVENDA", "CONSUMO PRÓPRIO"}));
    EXPECT_EQ(Textos(doc, "NomeProduto"), (Lista{"PRODUTO 1", "PRODUTO 2", "PRODUTO 3"}));
    // 2,5 × n; 7,5 × 0,45 = 3,375.
    EXPECT_EQ(Textos(doc, "QuantidadeProduto"), (Lista{"2,5000", "5,0000", "7,5000"}));
    EXPECT_EQ(Textos(doc, "ValorTotal"), (Lista{"1,1250", "2,2500", "3,3750"}));
    EXPECT_EQ(Textos(doc, "lblNomeProduto"), Lista{"Descrição"}) << "one list of items, the first kind's";
    // Finds the lowest item and the second kind by their tops. The counter moves on DescricaoTipo
    // texts alone, because the name is tested first, and the value 1 before the increment marks
    // the second of them. If that kind were missing, segundoTipo would stay 0 and the comparison
    // would fail.
    int ultimoItem = 0, segundoTipo = 0, nTipo = 0;
    for (const auto& i : doc.Page(0).Items) {
        if (i.Control == "NomeProduto") ultimoItem = i.Top;
        if (i.Control == "DescricaoTipo" && nTipo++ == 1) segundoTipo = i.Top;
    }
    EXPECT_LT(ultimoItem, segundoTipo);
}

// 130 items with the own-consumption footer fill three pages. Page n of the document must print n
// + 2, so a counter that restarted or began at 1 would show here.
TEST_F(InventarioProduto, TresPaginasNumeradasDeTres) {
    auto inventario = Inventario(1);
    Acrescenta(inventario->Itens(), Tipo("REVENDA", 130));
    const rpt::Document doc = Imprime(inventario);
    ASSERT_EQ(doc.PageCount(), 3);
    EXPECT_EQ(Textos(doc, "txtPaginas"), (Lista{"Página 3", "Página 4", "Página 5"}));
}

TEST(QuantidadeDoFormatador, QuatroCasasEZeroParaOQueNaoENumero) {
    // Text that is not a number, and empty text, count as zero; text with a decimal comma is read
    // as a number, so "2,5" gives 2,5000. The value -0,00004 rounds to zero at four decimals yet
    // keeps its sign.
    const std::pair<rt::Variant, const char*> casos[] = {
        {rt::Variant(2.5), "2,5000"},         {rt::Variant(std::string("abc")), "0,0000"},
        {rt::Variant(std::string()), "0,0000"}, {rt::Variant(1234567.891), "1.234.567,8910"},
        {rt::Variant(-0.00004), "-0,0000"},   {rt::Variant(std::string("2,5")), "2,5000"}};
    for (const auto& [valor, texto] : casos) EXPECT_EQ(cLayoutQuantidade::Qtd(valor), texto) << texto;
}

// The movement display as the frame reaches it: records each mail request
// and whether its attachment was there.
class MovimentoInventario : public cIDisplayMovimento {
public:
    // The list is static because the display creates its own object through the class registration
    // and the test holds no pointer to it. It therefore outlives a test, and whoever reads it must
    // clear it first.
    static std::vector<std::pair<dtoDadosEnvioEmail, bool>>& Envios() {
        static std::vector<std::pair<dtoDadosEnvioEmail, bool>> e;
        return e;
    }
    void EnvioEmail(const std::shared_ptr<dtoDadosEnvioEmail>& dto) override {
        // The request is copied and the file looked for during the call itself: the PDF is gone by
        // the time the test can look.
        Envios().emplace_back(*dto, std::filesystem::exists(dto->LocalAnexo));
    }
};

TEST_F(InventarioProduto, EmailComOPdfQueDepoisSeApaga) {
    MovimentoInventario::Envios().clear();
    // Must stay a named variable in scope until the report has been shown; a temporary would be
    // destroyed at the end of this statement, before "Email" asks for the class.
    com::ScopedClassRegistration movimento("Holvex.cDisplayMovimentos",
                                           [] { return rt::ObjectPtr(std::make_shared<MovimentoInventario>()); });
    auto inventario = Inventario(0);
    Acrescenta(inventario->Itens(), Tipo("REVENDA", 2));
    // The handler is set before the call that opens the preview, since that call is modal and does
    // not return until the handler has unloaded the form. The click on "Email" has to come before
    // the unload, while the viewer still holds its document.
    telas->ExpectModal("Visualizador", [&](ui::Form& f) {
        auto& v = dynamic_cast<rpt::Viewer&>(f);
        EXPECT_EQ(Textos(v.Doc(), "NomeProduto"), (Lista{"PRODUTO 1", "PRODUTO 2"}));
        ui::user::ClickButton(v.tbFerramentas, "Email");
        f.Unload();
    });
    cDisplaydeRelatorios().ChamaRelatorioInventarioProdutoActive(inventario);
    // Asserted, not merely expected, because front() on an empty list is undefined.
    ASSERT_EQ(MovimentoInventario::Envios().size(), 1u);
    const auto& [envio, existia] = MovimentoInventario::Envios().front();
    EXPECT_EQ(std::filesystem::path(envio.LocalAnexo).filename(), "Inventário do Produto.pdf");
    EXPECT_TRUE(existia);
    // Together with existia this brackets the file's life: there when the mail request was made,
    // removed once the report call returned.
    EXPECT_FALSE(std::filesystem::exists(envio.LocalAnexo));
    EXPECT_FALSE(rpt::HasDefaultInstance<ar_InventarioProduto>());
    EXPECT_TRUE(caixas->Boxes().empty());
}

// Company 3's inventory of March 2024 on the database, read three items at
// a time: seven resale items (a block's end inside them), four
// manufactured, two of own consumption; a fixed asset counted at zero
// stays out, and so does its kind.
class InventarioEmFluxo : public InventarioProduto {
protected:
    // The base goes first, as the statements below need its database. A block of three splits the
    // seven resale items into 3, 3 and 1, so a kind has to be continued across blocks.
    void SetUp() override {
        InventarioProduto::SetUp();
        LinhasPorBloco(3);
        // Rows that refer to others are deleted before the ones they refer to, and inserted after
        // them. The situation 2 given to the inventory is what the book shows as "ENCERRADO ".
        std::string sql =
            "DELETE FROM tb_item_inventario; DELETE FROM tb_inventario; DELETE FROM produto; DELETE FROM grupo; "
            "INSERT INTO grupo (codigo, nome) VALUES ('1', 'GERAL'); "
            "INSERT INTO tb_inventario (pk_inventario, fk_empresa, situacao, data_inventario) VALUES "
            "(1, 3, 2, '2024-03-31');";
        struct Item {
            const char* codigo;
            const char* tipo;
            int aliquota;
            double quantidade, custo;
        };
        // Fourteen items, of which P1 alone has quantity zero: 13 must print. At cost the resale
        // items come to 147,30, the manufactured to 131,50 and own consumption to 18,00, together
        // 296,80.
        const Item itens[] = {{"R1", "R", 1, 2, 10},   {"R2", "R", 4, 1.5, 3.3}, {"R3", "R", 2, 4, 2},
                              {"R4", "R", 0, 1, 100},  {"R5", "R", 7, 3, 0.45},  {"R6", "R", 3, 10, 1.1},
                              {"R7", "R", 4, 0.25, 8}, {"I1", "I", 4, 5, 20},    {"I2", "I", 1, 1, 7.5},
                              {"I3", "I", 2, 2, 9},    {"I4", "I", 4, 6, 1},     {"C1", "C", 1, 2, 3},
                              {"C2", "C", 4, 1, 12},   {"P1", "P", 4, 0, 500}};
        // Each item adds two statements, the product first, then its line in the inventory that
        // refers to it by code. The whole text goes to the database in one call after the loop.
        for (const Item& i : itens)
            sql += std::string("INSERT INTO produto (codigo, subcodigo, descricao, industria_revenda, aliquota_estadual, "
                               "unidade, codificacao_fiscal, servico_produto, codigo_grupo) VALUES ('") +
                   i.codigo + "', 1, 'PRODUTO " + i.codigo + "', '" + i.tipo + "', " + std::to_string(i.aliquota) +
                   ", 'UN', '7318.15.00', 'Produto', '1'); "
                   "INSERT INTO tb_item_inventario (fk_inventario, fk_empresa, fk_produto, quantidade, preco_de_custo) "
                   "VALUES (1, 3, '" +
                   i.codigo + "', " + std::to_string(i.quantidade) + ", " + std::to_string(i.custo) + ");";
        Db().Exec(sql);
    }
    void TearDown() override {
        // Undone in the reverse order of the setup, so the block size is back at 0 before the base
        // tears down.
        LinhasPorBloco(0);
        InventarioProduto::TearDown();
    }
    // The book by code at the cost price, with own consumption: whole, or
    // with its items streaming.
    std::shared_ptr<dtoInventarioProduto> Livro(bool emLinhas) {
        auto mapa = com::CreateObjectAs<cIMapRelatoriosInventarioProduto>("Jarnel.cMapRelatoriosInventarioProduto");
        uint8_t bloqueado = 0, porAliquota = 0, consumo = 1, numerica = 1, alfabetica = 0, custo = 1, medio = 0,
                compra = 0, subCodigos = 1, zeradas = 0;
        // Month and year pick out the inventory dated 2024-03-31; the emission date of 5 April is
        // independent of them.
        std::string aliquota, mes = "3", ano = "2024";
        rt::Date emissao = rt::DateSerial(2024, 4, 5);
        std::shared_ptr<cCondicao> semClassificacao;
        auto livro = mapa->ObterRelatorioInventarioProduto(empresa, bloqueado, aliquota, porAliquota, emissao,
                                                           consumo, numerica, alfabetica, custo, medio, compra,
                                                           subCodigos, mes, ano, zeradas, semClassificacao, emLinhas);
        // A null book is passed on as it is, and the tests assert it before use. Consumo has to be
        // 1 here for the footer that holds TotalConsumo to be chosen.
        if (livro) {
            livro->DataBase = "03/2024";
            livro->Consumo = consumo;
        }
        return livro;
    }
    static std::shared_ptr<LinhasRelatorio> ItensDoTipo(const dtoInventarioProduto& livro, const char* descricao) {
        // Kinds are keyed by their position written as text, from "1". A null answer can mean that
        // no kind has this description or that the kind carries no linhas, so callers assert it.
        for (int32_t i = 1; i <= livro.Itens()->Count(); ++i) {
            auto t = livro.Itens()->ItemAs<dtoDetInventario>(rt::Variant(std::to_string(i)));
            if (t->DescricaoTipo == descricao) return t->linhas;
        }
        return nullptr;
    }
    // The book as the display shows it.
    rpt::Document NaPrevia(std::shared_ptr<dtoInventarioProduto> livro) {
        // The document is copied out before the form unloads, because the viewer goes away with
        // the call. The lambda writes to this local by reference, which holds because the preview
        // is modal and ends before the return.
        rpt::Document doc;
        telas->ExpectModal("Visualizador", [&](ui::Form& f) {
            doc = dynamic_cast<rpt::Viewer&>(f).Doc();
            f.Unload();
        });
        cDisplaydeRelatorios().ChamaRelatorioInventarioProdutoActive(livro);
        return doc;
    }
};

TEST_F(InventarioEmFluxo, TheStreamedBookPrintsTheSamePagesAsTheWholeOne) {
    // Both books are obtained before either prints, so the streamed one waits with its items
    // pending while the other is read whole.
    auto fluxo = Livro(true);
    auto inteiro = Livro(false);
    ASSERT_TRUE(fluxo && inteiro);
    EXPECT_EQ(fluxo->Situacao, "ENCERRADO ");
    EXPECT_EQ(fluxo->Itens()->Count(), 3) << "no fixed-asset kind: its one item is at zero";
    auto revenda = ItensDoTipo(*fluxo, "REVENDA");
    ASSERT_TRUE(revenda);
    EXPECT_EQ(revenda->Count(), 7) << "counted before the first item";
    // The streamed book goes through the display and its preview, the whole one straight through
    // the layout, so equal pages also show that the display adds nothing of its own.
    const rpt::Document a = NaPrevia(fluxo);
    const rpt::Document b = Imprime(inteiro);
    EXPECT_TRUE(caixas->Boxes().empty()) << caixas->LastBox().prompt;
    EXPECT_EQ(PaginasImpressas(a), PaginasImpressas(b));
    // Each kind's items in code order, the kinds in the order the products'
    // kinds are read.
    Lista codigos = Textos(a, "CodigoProduto");
    ASSERT_EQ(codigos.size(), 13u);
    // The search starts at R1 and not at the head of the list because the place of the resale kind
    // among the others is not assumed.
    const auto r1 = std::find(codigos.begin(), codigos.end(), "R1");
    ASSERT_LE(r1 + 7, codigos.end());
    EXPECT_EQ(Lista(r1, r1 + 7), (Lista{"R1", "R2", "R3", "R4", "R5", "R6", "R7"}));
    // Every item summed once: 20 + 4,95 + 8 + 100 + 1,35 + 11 + 2 + 100 + 7,5
    // + 18 + 6 + 6 + 12.
    EXPECT_EQ(Texto(a, "TotalGeral"), "296,8000");
    // Own consumption alone: 2 × 3 for C1 plus 1 × 12 for C2.
    EXPECT_EQ(Texto(a, "TotalConsumo"), "18,0000");
    EXPECT_EQ(Texto(a, "lbl_situacao"), "ENCERRADO ");
}

// The resale items stop coming once the first block and the next were
// read: their cursor's server session is ended before the book prints.
TEST_F(InventarioEmFluxo, AKindWhoseItemsStopComingShowsNoPreview) {
    auto livro = Livro(true);
    ASSERT_TRUE(livro);
    auto revenda = ItensDoTipo(*livro, "REVENDA");
    ASSERT_TRUE(revenda);
    ASSERT_EQ(revenda->Count(), 7);
    // Placed after the book is obtained and before it prints: the count of 7 is already known, but
    // the blocks still on the server can no longer be read.
    EncerraCursores();
    caixas->ExpectInputBox("");  // the error report's request for what the user was doing
    // A preview would be an unexpected modal form and fail the test.
    cDisplaydeRelatorios().ChamaRelatorioInventarioProdutoActive(livro);
    EXPECT_TRUE(revenda->Falhou());
    // Exactly one message: the failure is reported once, and not again for every row or kind that
    // follows.
    ASSERT_EQ(caixas->Boxes().size(), 1u);
    const std::string& texto = caixas->LastBox().prompt;
    EXPECT_NE(texto.find("ar_SubRelInventarioItens - ActiveReport_FetchData"), std::string::npos) << texto;
    EXPECT_THAT(texto, ::testing::ContainsRegex("A leitura do relatório foi interrompida na linha [47] de 7: "
                                                "a conexão com o banco de dados foi perdida\\."));
    // Dropped with the book it held: the next one numbers its pages from 3.
    EXPECT_FALSE(rpt::HasDefaultInstance<ar_InventarioProduto>());
}

} // namespace

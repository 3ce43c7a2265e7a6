// The inventory book on inventories built by hand: the totals with and
// without the own-consumption row, a three-page book numbered 3, 4 and 5,
// kinds with three and with no items, the quantity formatter's four
// decimals; and "Email" on its modal preview (the display's member), which
// hands the movement display the PDF and removes it afterwards.
#include <reports/vendas/tests/VendasTest.h>

#include <reports/cDisplaydeRelatorios.h>
#include <reports/cLayoutQuantidade.h>
#include <reports/estoque/ar_InventarioProduto.h>

#include <com/Registry.h>
#include <domain/email/dtoDadosEnvioEmail.h>
#include <domain/estoque/dtoDetInventario.h>
#include <domain/estoque/dtoInventarioItens.h>
#include <domain/estoque/dtoInventarioProduto.h>
#include <domain/interfaces/cIDisplayMovimento.h>

#include <report/Viewer.h>
#include <ui/Controls.h>
#include <ui/Input.h>

#include <filesystem>

namespace {

using Lista = std::vector<std::string>;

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
        i->Situacao = "ENCERRADO ";
        i->Consumo = consumo;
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
        i->TotalGeral = 1234.5;
        return i;
    }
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
    static rpt::Document Imprime(const std::shared_ptr<dtoInventarioProduto>& inventario) {
        auto layout = rpt::New<ar_InventarioProduto>();
        layout->dtoInventario = inventario;
        return rpt::Run(*layout);
    }
    // The row captions of the totals table, top to bottom.
    static Lista Totalizadores(const rpt::Document& doc) {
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
    comConsumo.insert(comConsumo.begin() + 4, "TOTAL CONSUMO PRÓPRIO");
    for (const Caso& c : {Caso{1, "ar_SubRelInventarioRodapeComConsumo", comConsumo},
                          Caso{0, "ar_SubRelInventarioRodapeSemConsumo", semConsumo},
                          Caso{2, "ar_SubRelInventarioRodapeSemConsumo", semConsumo}}) {
        SCOPED_TRACE(int(c.consumo));
        auto inventario = Inventario(c.consumo);
        Acrescenta(inventario->Itens(), Tipo("REVENDA", 1));
        const rpt::Document doc = Imprime(inventario);
        EXPECT_EQ(doc.Title(), "Inventário do Produto");
        EXPECT_EQ(Totalizadores(doc), c.linhas);
        EXPECT_TRUE(Impresso(doc, c.layout));
        EXPECT_EQ(Texto(doc, "TotalGeral"), "1.234,5000");
        EXPECT_EQ(Texto(doc, "QuantidadeConsumo"), c.consumo == 1 ? "13,0000" : "<nada>");
        EXPECT_EQ(Texto(doc, "UnitarioImob"), "11,0000");
    }
    const rpt::Document doc = Imprime(Inventario(0));
    const std::pair<const char*, const char*> cabecalho[] = {
        {"lblTitulo", "INVENTÁRIO DO PRODUTO"}, {"lbl_empresa", "3 - LOJA TRES"}, {"lbl_cnpj", "12345678000199"},
        {"lbl_inventario", "31/12/2024"}, {"lbl_situacao", "ENCERRADO "}, {"lbl_inscricao", "9012"},
        {"lbl_telefone", "4133334444"}, {"lbl_endereco", "RUA XV,10,CENTRO,CURITIBA-PR"},
        {"txtCidadeData", "CURITIBA, 15/03/2024"}, {"txtPaginas", "Página 3"}};
    for (auto [controle, valor] : cabecalho) EXPECT_EQ(Texto(doc, controle), valor) << controle;
}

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
    int ultimoItem = 0, segundoTipo = 0, nTipo = 0;
    for (const auto& i : doc.Page(0).Items) {
        if (i.Control == "NomeProduto") ultimoItem = i.Top;
        if (i.Control == "DescricaoTipo" && nTipo++ == 1) segundoTipo = i.Top;
    }
    EXPECT_LT(ultimoItem, segundoTipo);
}

TEST_F(InventarioProduto, TresPaginasNumeradasDeTres) {
    auto inventario = Inventario(1);
    Acrescenta(inventario->Itens(), Tipo("REVENDA", 130));
    const rpt::Document doc = Imprime(inventario);
    ASSERT_EQ(doc.PageCount(), 3);
    EXPECT_EQ(Textos(doc, "txtPaginas"), (Lista{"Página 3", "Página 4", "Página 5"}));
}

TEST(QuantidadeDoFormatador, QuatroCasasEZeroParaOQueNaoENumero) {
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
    static std::vector<std::pair<dtoDadosEnvioEmail, bool>>& Envios() {
        static std::vector<std::pair<dtoDadosEnvioEmail, bool>> e;
        return e;
    }
    void EnvioEmail(const std::shared_ptr<dtoDadosEnvioEmail>& dto) override {
        Envios().emplace_back(*dto, std::filesystem::exists(dto->LocalAnexo));
    }
};

TEST_F(InventarioProduto, EmailComOPdfQueDepoisSeApaga) {
    MovimentoInventario::Envios().clear();
    com::ScopedClassRegistration movimento("Holvex.cDisplayMovimentos",
                                           [] { return rt::ObjectPtr(std::make_shared<MovimentoInventario>()); });
    auto inventario = Inventario(0);
    Acrescenta(inventario->Itens(), Tipo("REVENDA", 2));
    telas->ExpectModal("Visualizador", [&](ui::Form& f) {
        auto& v = dynamic_cast<rpt::Viewer&>(f);
        EXPECT_EQ(Textos(v.Doc(), "NomeProduto"), (Lista{"PRODUTO 1", "PRODUTO 2"}));
        ui::user::ClickButton(v.tbFerramentas, "Email");
        f.Unload();
    });
    cDisplaydeRelatorios().ChamaRelatorioInventarioProdutoActive(inventario);
    ASSERT_EQ(MovimentoInventario::Envios().size(), 1u);
    const auto& [envio, existia] = MovimentoInventario::Envios().front();
    EXPECT_EQ(std::filesystem::path(envio.LocalAnexo).filename(), "Inventário do Produto.pdf");
    EXPECT_TRUE(existia);
    EXPECT_FALSE(std::filesystem::exists(envio.LocalAnexo));
    EXPECT_FALSE(rpt::HasDefaultInstance<ar_InventarioProduto>());
    EXPECT_TRUE(caixas->Boxes().empty());
}

} // namespace

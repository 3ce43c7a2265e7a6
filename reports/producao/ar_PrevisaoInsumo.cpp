/*
 * Builds the raw-material forecast from three nested layouts. The outer one prints a single row
 * with the company's data and hands its collection and report type to the layout of the materials,
 * which in turn places a layout of order lines under a material when the type asks for it. Each
 * parent fills the public members of its child right after placing it, since the child's
 * DataInitialize reads them. In all three, a FetchData that returns without setting eof to false
 * ends the rows.
 */
#include <reports/producao/ar_PrevisaoInsumo.h>

#include <core/cUtlGeral.h>

#include <domain/empresa/cDPEmpresas.h>
#include <domain/empresa/cDPParametrosSistema.h>
#include <domain/producao/cDPPrevisaoInsumos.h>
#include <domain/producao/cDPPrevisaoInsumosSubItens.h>
#include <domain/produtos/cDPProduto.h>
#include <domain/produtos/cDPUnidadeMedida.h>

#include <rt/Currency.h>
#include <rt/Date.h>
#include <rt/Error.h>
#include <rt/Format.h>

namespace {

using A = rpt::Alignment;
// Width in twips shared by the three layouts. The last column of both tables ends exactly on it
// (7700 + 1300 and 7800 + 1200), so a change here means moving those columns too.
constexpr int kLarguraPrevisao = 9000;

// A company without the value prints nothing, not the mask's bare dots and
// slashes.
std::string MascaraPrevisao(const std::string& texto, const char* mascara) {
    // With the CNPJ mask, "12345678000199" becomes "12.345.678/0001-99".
    return texto.empty() ? std::string() : rt::Format(rt::Variant(texto), mascara);
}

} // namespace

// The boxes are bound by DataField to the names that DataInitialize declares and FetchData fills;
// a field renamed in one place must be renamed in all three.
ar_PrevisaoInsumo::ar_PrevisaoInsumo() : cLayoutQuantidade("ar_PrevisaoInsumo") {
    PrintWidth = kLarguraPrevisao;
    auto& gh = AddGroup("GroupHeader1", "GroupFooter1");
    gh.Height = 1400;
    Caixa(gh, "txtEmpresaNome", 0, 0, kLarguraPrevisao, {}, A::Left, 300).DataField = "fdEmpresaNome";
    Controle<rpt::TextBox>("txtEmpresaNome").Font.Bold = true;
    Controle<rpt::TextBox>("txtEmpresaNome").Font.Size = 11;
    Rotulo(gh, "lblCnpj", "CNPJ:", 0, 320, 600, 240, A::Left, true);
    Caixa(gh, "txtEmpresaCNPJ", 600, 320, 2200).DataField = "fdEmpresaCNPJ";
    Rotulo(gh, "lblFone", "Fone:", 2900, 320, 600, 240, A::Left, true);
    Caixa(gh, "txtEmpresaTelefone", 3500, 320, 1800).DataField = "fdEmpresaTelefone";
    Rotulo(gh, "lblEmail", "E-mail:", 5400, 320, 700, 240, A::Left, true);
    Caixa(gh, "txtEmpresaEmail", 6100, 320, 2900).DataField = "fdEmpresaEmail";
    Rotulo(gh, "lblEnderecoPrevisao", "Endereço:", 0, 580, 900, 240, A::Left, true);
    Caixa(gh, "txtEmpresaEndereco", 900, 580, 8100).DataField = "fdEmpresaEndereco";
    Caixa(gh, "txtEmpresaComplemento", 0, 840, 4000).DataField = "fdEmpresaComplemento";
    Rotulo(gh, "lblEmissao", "Emissão:", 0, 1100, 900, 240, A::Left, true);
    Caixa(gh, "txtDataEmissao", 900, 1100, 1500).DataField = "fdDataEmissaoEmpresa";
    auto& d = AddSection(rpt::SectionKind::Detail, "Detail", 40);
    Area(d, "SubRelPrevisaoInsumo", 0, 0, kLarguraPrevisao);
}

void ar_PrevisaoInsumo::DataInitialize() {
    Protege("ActiveReport_DataInitialize", [&] {
        DeclaraCampos({"fdEmpresaNome", "fdEmpresaCNPJ", "fdEmpresaTelefone", "fdEmpresaEmail", "fdEmpresaEndereco",
                       "fdEmpresaComplemento", "fdDataEmissaoEmpresa"});
        // Cleared at the start of a run so that the company row is delivered again if the same
        // layout object runs twice.
        lido_ = false;
    });
}

// Delivers exactly one row: the first call fills the fields and sets lido_, the second returns at
// once with eof untouched. The materials are rows of the nested layout, not of this one.
void ar_PrevisaoInsumo::FetchData(bool& eof) {
    if (lido_) return;
    lido_ = true;
    // Stands in for a company that was not given: the heading then prints from empty values and
    // the materials still follow.
    const ::cDPEmpresas vazia;
    const ::cDPEmpresas& e = cDPEmpresas ? *cDPEmpresas : vazia;
    Campo("fdEmpresaNome") = e.Nome;
    Campo("fdEmpresaCNPJ") = MascaraPrevisao(e.Cgc, "@@.@@@.@@@/@@@@-@@");
    // "Número:" only before a number there is.
    const std::string numero = Juntos({e.Numero}, "");
    // A number 120 goes in as "Número: 120" after the street; an empty one goes in as an empty
    // text, without the caption. The complement is joined here, on the address line.
    Campo("fdEmpresaEndereco") =
        Juntos({Juntos({e.Logradouro, numero.empty() ? numero : "Número: " + numero}, " "), e.Complemento}, "  ");
    // This field carries the postal code, since the complement has already gone into the address
    // above.
    Campo("fdEmpresaComplemento") = Cep(e.CEP);
    Campo("fdEmpresaTelefone") = cUtlGeral().FormataTelefone(e.Telefone, 2);
    Campo("fdEmpresaEmail") = e.Email;
    // The issue date is the day of printing, not a date taken from the forecast.
    Campo("fdDataEmissaoEmpresa") = rt::FormatDateTime(rt::Variant(rt::Today()), 2);
    auto materiais = Coloca<ar_SubRelPrevisaoInsumoSintetico>(Controle<rpt::SubReport>("SubRelPrevisaoInsumo"));
    materiais->colPrevisaoIsnumos = colPrevisaoInsumo;
    materiais->strTipo = strTipoRelatorio;
    eof = false;
}

// Lets go of the company, the collection and the nested layout, so whoever runs this object again
// has to assign the first two anew.
void ar_PrevisaoInsumo::Terminate() {
    Protege("ActiveReport_Terminate", [&] {
        cDPEmpresas.reset();
        colPrevisaoInsumo.reset();
        Controle<rpt::SubReport>("SubRelPrevisaoInsumo").Report.reset();
    });
}

ar_SubRelPrevisaoInsumoSintetico::ar_SubRelPrevisaoInsumoSintetico()
    : cLayoutQuantidade("ar_SubRelPrevisaoInsumoSintetico") {
    DeclaraCampos({"dtCodigoProduto", "dtDescricaoProduto", "dtUnidade", "dtQtdNecessaria", "dtQtdEstoque",
                   "dtQtdDiferenca", "dtQtdEstoqueMinimo", "dtQtdSugeridaCompra"});
    auto& gh = AddGroup("GroupHeader1", "GroupFooter1");
    gh.Height = 0;
    Rotulo(gh, "lblTipoRelatorio", "", 0, 60, kLarguraPrevisao, 260, A::Center, true);
    auto& d = AddSection(rpt::SectionKind::Detail, "Detail", 0);
    // The two numbers after each field are left edge and width. Each column starts 50 twips after
    // the end of the one before (850 + 2250 = 3100, next at 3150), so widening one means shifting
    // those to its right.
    Colunas(gh, 400, d,
            {{"Código", "dtCodigoProduto", 0, 800},
             {"Descrição", "dtDescricaoProduto", 850, 2250},
             {"Unidade", "dtUnidade", 3150, 700},
             {"Qtd. Necessária", "dtQtdNecessaria", 3900, 900, A::Right},
             {"Estoque", "dtQtdEstoque", 4850, 900, A::Right},
             {"Diferença", "dtQtdDiferenca", 5800, 900, A::Right},
             {"Estoque Mínimo", "dtQtdEstoqueMinimo", 6750, 900, A::Right},
             {"Qtd. Sugerida Compra", "dtQtdSugeridaCompra", 7700, 1300, A::Right}},
            440);
    // Lies under the material's own line, across the full width; it gets a layout only in the
    // analytic form.
    Area(d, "SubRelPrevisaoAnalitico", 0, 250, kLarguraPrevisao);
}

void ar_SubRelPrevisaoInsumoSintetico::DataInitialize() {
    Protege("ActiveReport_DataInitialize", [&] {
        // Read once per run and kept, because every row takes its number format from it.
        parametros_ = ParametrosDaEmpresaLogada();
        cursor_.Inicia(colPrevisaoIsnumos);
        // The comparison is exact, accent included; any text other than "Sintético" takes the
        // analytic title.
        Controle<rpt::Label>("lblTipoRelatorio").Caption =
            strTipo == "Sintético" ? "RELATORIO SINTETICO" : "RELATORIO ANALITICO";
    });
}

void ar_SubRelPrevisaoInsumoSintetico::FetchData(bool& eof) {
    auto& analitico = Controle<rpt::SubReport>("SubRelPrevisaoAnalitico");
    // Emptied before each material, and before the test for the end, so that the order lines of
    // the previous material are not printed again under this one.
    analitico.Report.reset();
    auto material = cursor_.Proxima<cDPPrevisaoInsumos>();
    if (!material) return;
    auto produto = material->cDPProduto();
    const rt::Currency necessaria = material->QtdNecessaria();
    const rt::Currency estoque = material->QtdEstoque;
    const rt::Currency minimo = material->QtdEstoqueMinimo;
    // Buys what brings the stock up to the need plus the minimum, never a negative quantity. Need
    // 100, stock 30 and minimum 20 give 100 - 30 + 20 = 90; a stock of 120 or more gives 0.
    const rt::Currency sugerida = estoque < necessaria + minimo ? necessaria - estoque + minimo : rt::Currency();
    const std::string& formato = parametros_->FormatoDecimalEstoque;
    auto qtd = [&](const rt::Currency& v) { return rt::Format(rt::Variant(v), formato); };
    Campo("dtCodigoProduto") = produto->Codigo;
    Campo("dtDescricaoProduto") = produto->Descricao;
    Campo("dtUnidade") = produto->DPUnidade()->Descricao;
    Campo("dtQtdNecessaria") = qtd(necessaria);
    Campo("dtQtdEstoque") = qtd(estoque);
    // Negative when stock is short, and blind to the minimum: with need 100, stock 110 and minimum
    // 20 it shows 10 to spare while the suggestion is still to buy 10.
    Campo("dtQtdDiferenca") = qtd(estoque - necessaria);
    Campo("dtQtdEstoqueMinimo") = qtd(minimo);
    Campo("dtQtdSugeridaCompra") = qtd(sugerida);
    // The order lines are asked of the material only in this form; the synthetic one never touches
    // them.
    if (strTipo == "Analítico")
        Coloca<ar_SubRelPrevisaoInsumoAnalitico>(analitico)->colPrevisaoIsnumos =
            material->colecaoPrevisaoInsumosSubItens();
    eof = false;
}

void ar_SubRelPrevisaoInsumoSintetico::Terminate() {
    Controle<rpt::SubReport>("SubRelPrevisaoAnalitico").Report.reset();
    colPrevisaoIsnumos.reset();
    cursor_.Libera();
}

ar_SubRelPrevisaoInsumoAnalitico::ar_SubRelPrevisaoInsumoAnalitico()
    : cLayoutQuantidade("ar_SubRelPrevisaoInsumoAnalitico") {
    DeclaraCampos({"dtCodigoProdutoAcabado", "dtDescricaoProdutoAcabado", "dtNumeroPedido", "dtDataEmissao",
                   "dtDataEntrega", "dtQtdPedido"});
    auto& gh = AddGroup("GroupHeader1", "GroupFooter1");
    gh.Height = 0;
    auto& d = AddSection(rpt::SectionKind::Detail, "Detail", 0);
    // The first column starts at 850, the left edge of the description in the materials table, so
    // the order lines stand indented under their material.
    Colunas(gh, 20, d,
            // Each heading two blanks and more from the next: "Código Final"
            // and "Descrição", "Data Emissão" and "Data Entrega" apart.
            {{"Código Final", "dtCodigoProdutoAcabado", 850, 1000},
             {"Descrição", "dtDescricaoProdutoAcabado", 1960, 2500},
             // Ends 160 twips short of the issue date: "57" and "10/12/2026",
             // "Número" and "Data", do not read as one.
             {"Número Pedido", "dtNumeroPedido", 4520, 1000, A::Right},
             {"Data Emissão", "dtDataEmissao", 5680, 1000},
             {"Data Entrega", "dtDataEntrega", 6800, 980},
             {"Qtd. Pedido", "dtQtdPedido", 7800, 1200, A::Right}},
            440);
}

void ar_SubRelPrevisaoInsumoAnalitico::DataInitialize() {
    Protege("ActiveReport_DataInitialize", [&] {
        parametros_ = ParametrosDaEmpresaLogada();
        cursor_.Inicia(colPrevisaoIsnumos);
    });
}

// One row per order line. This class has no Terminate of its own, so the call that finds no
// further line releases the collection and the cursor.
void ar_SubRelPrevisaoInsumoAnalitico::FetchData(bool& eof) {
    auto linha = cursor_.Proxima<cDPPrevisaoInsumosSubItens>();
    if (!linha) {
        colPrevisaoIsnumos.reset();
        cursor_.Libera();
        return;
    }
    Campo("dtCodigoProdutoAcabado") = linha->CodigoProdutoFinal;
    Campo("dtDescricaoProdutoAcabado") = linha->DescricaoProdutoFinal;
    Campo("dtNumeroPedido") = linha->NumeroPedido;
    Campo("dtDataEmissao") = rt::FormatDateTime(rt::Variant(linha->DataEmissao), 2);
    Campo("dtDataEntrega") = rt::FormatDateTime(rt::Variant(linha->DataEntrega), 2);
    // Uses the same stock format as the materials, so the order quantities read like the need
    // above them.
    Campo("dtQtdPedido") = rt::Format(rt::Variant(linha->Quantidade), parametros_->FormatoDecimalEstoque);
    eof = false;
}

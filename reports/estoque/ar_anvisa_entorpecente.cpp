/*
 * Prints either the entries or the exits of controlled products from one set of controls. The
 * constructor places the controls of both directions, some on top of each other; DataInitialize
 * then shows, hides and resizes them by bolEntrada, runs SqlQuery and copies its rows into
 * registros_. FetchData plays that list back through linha_, one record per call. The direction,
 * the statement and the period must be set before the run, and the statement must return the
 * columns that its direction reads.
 */
#include <reports/estoque/ar_anvisa_entorpecente.h>

#include <domain/empresa/cDPEmpresas.h>

#include <ado/Recordset.h>
#include <rt/Convert.h>
#include <rt/Format.h>
#include <rt/Strings.h>

#include <utility>

namespace {

// Right end of the rules and of the last column: 12200 + 1700 = 13900.
constexpr int kLargura = 13900;

// One column of the table: campo names both the detail box and the field it is bound to, so it
// must match a name declared in DataInitialize.
struct Coluna {
    const char* campo;
    const char* rotulo;   // heading control
    const char* legenda;
    int left, width;
    bool direita;
};
// Lote, Validade and Controle, with DataVenda and NotaSaida, never print:
// exits show their sale date and document in the entry columns, under
// "Data Venda" and "Nota Saída".
const Coluna kColunas[] = {
    {"ID", "lblID", "N°", 60, 450, false},
    {"NotaEntrada", "lblNotaEntrada", "Nota Entrada", 560, 1050, false},
    {"DataEntrada", "lblDataEntrada", "Data Entrada", 1660, 1000, false},
    {"Produto", "lblProduto", "Produto", 2710, 3000, false},
    // Ends 190 twips short of the seller or batch after it ("3,00" and "PEDRO").
    {"Quantidade", "lblQuantidade", "Quantidade", 5760, 1000, true},
    {"Lote", "lblLote", "Lote", 6950, 800, false},
    {"Validade", "lblValidade", "Validade", 6950, 800, false},
    {"Controle", "lblControle", "Controle", 6950, 800, false},
    {"Vendedor", "lblVendedor", "Vendedor", 6950, 1500, false},
    {"DataVenda", "lblDataVenda", "Data Venda", 1660, 1060, false},
    {"NotaSaida", "lblNotaSaida", "Nota Saída", 560, 1050, false},
    {"CPFCliente", "lblCPFCliente", "CPF/CNPJ Cliente", 8500, 1700, false},
    {"NomeCliente", "lblNomeCliente", "Nome Cliente", 10250, 1900, false},
    {"EnderecoCliente", "lblEnderecoCliente", "Endereço Cliente", 12200, 1700, false},
};


} // namespace

ar_anvisa_entorpecente::ar_anvisa_entorpecente() : cLayoutControlados("ar_anvisa_entorpecente") {
    Tag = Name;
    DocumentName = "Relatório Anvisa - Venda de produtos entorpecentes";
    PageSettings.Orientation = rpt::Orientation::Landscape;

    auto& rh = AddSection(rpt::SectionKind::ReportHeader, "ReportHeader", 1500);
    auto& logo = rh.Add<rpt::Picture>("Image1");
    logo.Left = 60, logo.Top = 60, logo.Width = 1600, logo.Height = 1000;
    Rotulo(rh, "NomeEmpresa", "", 1800, 60, 7000, 280, rpt::Alignment::Left, true).Font.Size = 11;
    Rotulo(rh, "CNPJ", "", 1800, 380, 4000);
    Rotulo(rh, "EnderecoEmpresa", "", 1800, 640, 7000);
    Rotulo(rh, "CidadeEmpresa", "", 1800, 900, 7000);
    Rotulo(rh, "lbl_cidade", "", 9800, 60, 2600, 240, rpt::Alignment::Right);
    Rotulo(rh, "lbl_data_atual", "", 12450, 60, 1400);
    Rotulo(rh, "lbl_texto_referencia", "", 1800, 1180, 9000, 280, rpt::Alignment::Left, true);

    auto& ph = AddSection(rpt::SectionKind::PageHeader, "PageHeader", 330);
    // Several columns share a position (Lote, Validade, Controle and Vendedor all start at 6950),
    // so the headings overlap until DataInitialize chooses which are visible.
    for (const Coluna& c : kColunas)
        Rotulo(ph, c.rotulo, c.legenda, c.left, 40, c.width, 240,
               c.direita ? rpt::Alignment::Right : rpt::Alignment::Left, true);
    Linha(ph, "linCabecalho", 310, 60, kLargura);

    auto& gh = AddGroup("GH_fornecedor", "GF_fornecedor", "Fornecedor");
    gh.Height = 435;
    Rotulo(gh, "lblFornecedor", "Fornecedor:", 60, 100, 1100, 240, rpt::Alignment::Left, true);
    Caixa(gh, "txtFornecedor", 1200, 100, 8000).DataField = "Fornecedor";
    Linha(gh, "linFornecedor", 415, 60, kLargura);
    Sections("GF_fornecedor").Height = 0;

    auto& d = AddSection(rpt::SectionKind::Detail, "Detail", 360);
    for (const Coluna& c : kColunas) {
        const std::string_view campo = c.campo;
        // Only the three date columns get a date format; the remaining boxes take their value as
        // it comes.
        auto& t = Caixa(d, c.campo, c.left, 60, c.width,
                        campo == "DataEntrada" || campo == "DataVenda" || campo == "Validade" ? "dd/mm/yyyy" : "",
                        c.direita ? rpt::Alignment::Right : rpt::Alignment::Left);
        t.DataField = c.campo;
    }
    Linha(d, "linDetalhe", 340, 60, kLargura);

    auto& pf = AddSection(rpt::SectionKind::PageFooter, "PageFooter", 600);
    RodapePadrao(pf, Rodape::Rotulo, kLargura, false, "Página:");
    Rotulo(pf, "lbl_Portaria", "ANVISA - Portaria nº 1.274 , de 26 de agosto de 2003", 60, 340, 6000);

    auto& rf = AddSection(rpt::SectionKind::ReportFooter, "ReportFooter", 1200);
    Linha(rf, "linAssinatura", 800, 4500, 9400);
    // Centred under the signature rule, which runs over the same stretch: 4500 + 4900 = 9400.
    Rotulo(rf, "EmpresaAssinatura", "", 4500, 860, 4900, 240, rpt::Alignment::Center);
}

// Fills the heading, fits the layout to the direction, then loads the rows. The section heights
// come before the rules, which are placed from them.
void ar_anvisa_entorpecente::DataInitialize() {
    auto empresa = IniciaCabecalho();

    Controle<rpt::Label>("NomeEmpresa").Caption = empresa->Nome;
    Controle<rpt::Label>("EmpresaAssinatura").Caption = empresa->Nome;
    // Fourteen places, as many as a CNPJ has digits; the CEP mask below has eight for the same
    // reason.
    Controle<rpt::Label>("CNPJ").Caption = Mascara(rt::Variant(empresa->Cgc), "@@.@@@.@@@/@@@@-@@");
    Controle<rpt::Label>("EnderecoEmpresa").Caption = empresa->Logradouro;
    // The blanks part the CEP from the city: without a CEP the city starts
    // the line, under the address.
    const bool semCep = CepOuNada(empresa->CEP).empty();
    Controle<rpt::Label>("CidadeEmpresa").Caption =
        (semCep ? std::string() : Mascara(rt::Variant(empresa->CEP), "@@.@@@-@@@") + std::string(39, ' ')) +
        Juntos({empresa->NomeCidade}, "");
    // Only the period so far; the direction is appended once the layout is settled, before the
    // caption is set.
    std::string referencia = rt::FormatDateTime(rt::Variant(Inicio), 2) + " a " + rt::FormatDateTime(rt::Variant(Fim), 2);

    // Hidden in both directions. The headings of the sale date and exit document are not in this
    // list, as exits show them over the entry boxes.
    for (const char* c : {"lblLote", "lblValidade", "lblControle", "Lote", "Validade", "Controle", "DataVenda",
                          "NotaSaida"})
        Controle(c).Visible = false;
    auto& ph = Sections("PageHeader");
    auto& gh = Sections("GH_fornecedor");
    auto& d = Sections("Detail");
    const bool entrada = bolEntrada;
    ph.Height = entrada ? 330 : 600;
    gh.Height = entrada ? 435 : 0;
    gh.Visible = entrada;
    // Exits need the taller detail for the wrapped client boxes: 60 + 565 = 625, just where the
    // rule falls (645 - 20). Entries end at 60 + 240 = 300, above their rule at 340.
    d.Height = entrada ? 360 : 645;
    for (auto [linha, altura] : {std::pair{"linCabecalho", ph.Height}, std::pair{"linDetalhe", d.Height}}) {
        auto& l = Controle<rpt::Line>(linha);
        // Both ends move together with the top, which keeps the rule level 20 twips above the
        // section's end.
        l.Top = l.Y1 = l.Y2 = altura - 20;
    }
    for (const char* c : {"lblVendedor", "lblDataVenda", "lblNotaSaida", "lblCPFCliente", "lblNomeCliente",
                          "lblEnderecoCliente", "Vendedor", "CPFCliente", "NomeCliente", "EnderecoCliente"})
        Controle(c).Visible = !entrada;
    // Swaps the headings over the two shared columns; the boxes beneath, DataEntrada and
    // NotaEntrada, stay visible either way.
    for (const char* c : {"lblDataEntrada", "lblNotaEntrada"}) Controle(c).Visible = entrada;
    for (const char* c : {"NomeCliente", "EnderecoCliente"}) {
        auto& t = Controle<rpt::TextBox>(c);
        t.MultiLine = !entrada;
        t.Height = entrada ? 240 : 565;  // three lines above the detail's rule
    }
    referencia += entrada ? " ENTRADA " : " SAÍDA ";
    Controle<rpt::Label>("lbl_texto_referencia").Caption = referencia;

    DeclaraCampos({"ID", "Fornecedor", "DataEntrada", "NotaEntrada", "Produto", "Quantidade", "Lote", "Validade",
                   "Controle", "Vendedor", "DataVenda", "NotaSaida", "CPFCliente", "NomeCliente", "EnderecoCliente"});
    // Emptied first, so that initialising again does not append to the rows of an earlier run.
    registros_.clear();
    const std::string& formato = formatoEstoque_;
    // Numbers the rows from 1 through the whole report, without restarting at a new supplier.
    int32_t contador = 1;
    PercorreLinhas(SqlQuery, [&](const ado::Recordset& rs) {
        TRegistroAnvisa r;
        r.ID = contador++;
        if (entrada) {
            r.Fornecedor = Texto(rs("nome_fantasia"));
            r.DataEntrada = rs("data_de_entrada");
            r.NotaEntrada = Texto(rs("numero"));
        } else {
            // The sale date goes into the entry field because that box is the one that prints.
            r.DataEntrada = rs("data_de_emissao");
            const rt::Variant cupom = rs("numero_do_cupom");
            // A coupon number above zero wins: 1523 gives "CF1523". Null or 0 falls back to the
            // invoice number with "NF". Null is tested first, so the conversion never meets it.
            r.NotaEntrada = !cupom.IsNull() && rt::CDbl(cupom) > 0 ? "CF" + Texto(cupom)
                                                                   : "NF" + Texto(rs("numero_nf"));
            // These five values belong to boxes hidden above and only fill the record.
            r.Lote = r.Controle = r.NotaSaida = "0";
            r.Validade = r.DataVenda = rt::Variant(rt::Date());
            r.Vendedor = Texto(rs("nome_do_vendedor"));
            r.CPFCliente = MascaraPessoa(rs("cgc"), rs("pessoa"));
            r.NomeCliente = Texto(rs("nome_do_cliente"));
            // Street, district and city are parted by blanks, city and state by a dash, as in "Rua
            // A Centro Santos-SP".
            r.EnderecoCliente = Juntos(
                {Texto(rs("endereco")), Texto(rs("bairro")), Juntos({Texto(rs("cidade")), Texto(rs("uf"))}, "-")}, " ");
        }
        r.Produto = Texto(rs("nome_do_produto"));
        const rt::Variant quantidade = rs("quantidade");
        // A null quantity prints blank, while a real zero still goes through the stock format.
        r.Quantidade = quantidade.IsNull() ? std::string() : rt::Format(quantidade, formato);
        registros_.push_back(std::move(r));
    });
    // Rewinds the playback, so FetchData begins at the first record.
    linha_ = 0;
}

// Returning without touching eof ends the data; it is cleared only after a record has filled the
// fields.
void ar_anvisa_entorpecente::FetchData(bool& eof) {
    if (linha_ >= registros_.size()) return;
    const TRegistroAnvisa& r = registros_[linha_++];
    Campo("ID") = r.ID;
    // Exits never set the supplier, so the key stays empty and they all fall into one group.
    Campo("Fornecedor") = r.Fornecedor;
    Campo("DataEntrada") = r.DataEntrada;
    Campo("NotaEntrada") = r.NotaEntrada;
    Campo("Produto") = r.Produto;
    Campo("Quantidade") = r.Quantidade;
    Campo("Lote") = r.Lote;
    Campo("Validade") = r.Validade;
    Campo("Controle") = r.Controle;
    Campo("Vendedor") = r.Vendedor;
    Campo("DataVenda") = r.DataVenda;
    Campo("NotaSaida") = r.NotaSaida;
    Campo("CPFCliente") = r.CPFCliente;
    Campo("NomeCliente") = r.NomeCliente;
    Campo("EnderecoCliente") = r.EnderecoCliente;
    eof = false;
}

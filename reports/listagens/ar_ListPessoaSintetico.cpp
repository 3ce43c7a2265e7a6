/*
 * Prints one line per person, with optional blocks for address, notes and billing address under
 * it. The constructor designs the detail with all blocks in place, and DataInitialize makes room
 * for the tax column if the request wants it. For each row FetchData fills the fields, then Format
 * picks the layout that matches the request's three switches and shows, hides and moves the blocks
 * to suit. Blocks are handled by the prefix of their controls' names, so those names are part of
 * the logic.
 */
#include <reports/listagens/ar_ListPessoaSintetico.h>

#include <domain/pessoas/dtoListagemClientes.h>
#include <domain/relatorios/dtoRelatorioPessoa.h>

#include <rt/Convert.h>

#include <string_view>

namespace {

constexpr int kLarguraPessoa = 10666;  // A4 portrait within 840 and 400 margins
constexpr int kTopoEndereco = 285;
// The address frame runs from 285 to 545, so the notes start 40 twips under it; they end at 585 +
// 440 = 1025, above the billing block at 1134.
constexpr int kTopoObservacoes = 585;
constexpr int kDentro = 65;  // a frame's texts under its top
constexpr int kTopoCobrancaDesenho = 1134;
constexpr int kAlturaDesenho = 1700;

// The detail's layout for the switches address, notes and billing.
struct DesenhoPessoa {
    bool endereco, observacoes, cobranca;
    int altura;  // 0: as designed
    int topoCobranca;
};
// The eight rows cover each combination of the three switches once, so the search always finds a
// layout. The heights follow the blocks shown: notes alone sit at 285, end at 725 and get a detail
// of 780, while address and notes end at 1025 and get 1050.
const DesenhoPessoa kDesenhosPessoa[] = {
    {true, false, false, 600, 0},    {false, true, false, 780, 0},   {true, true, false, 1050, 0},
    {true, false, true, 1305, 709},  {false, false, true, 870, 283}, {false, true, true, 1500, 850},
    {true, true, true, 0, kTopoCobrancaDesenho}, {false, false, false, 255, 0},
};

} // namespace

ar_ListPessoaSintetico::ar_ListPessoaSintetico()
    : cLayoutListagemPessoas("ar_ListPessoaSintetico", kLarguraPessoa, "CodigoPessoa") {
    auto& rh = Sections("ReportHeader");
    // The base constructor has already set this height to hold the common header. The column
    // captions start there, so it is read before the height is raised below.
    const int y = rh.Height;
    struct ColunaPessoa {
        const char* legenda;
        const char* caixa;
        const char* campo;
        int left, width;
    };
    const ColunaPessoa colunas[] = {
        {"Codigo", "txt_codigopessoa", "CodigoPessoa", 0, 800},
        {"Pessoa", "txt_pessoa", "NomePessoa", 840, 4200},
        {"CNPJ/CPF", "txt_cnpj", "CNPJ", 5080, 1500},
        {"Ident./Inscrição", "txt_inscricao", "Identidade", 6620, 1400},
        {"Telefone", "txt_telefone", "Telefone", 8060, 1250},
        {"Fax", "txt_fax", "Fax", 9350, 1250},
    };
    auto& d = Sections("Detail");
    for (const ColunaPessoa& c : colunas) {
        // Skipping the four characters of "txt_" gives the caption its name: "txt_pessoa" yields
        // "lblpessoa", which DataInitialize looks up to narrow the column.
        Rotulo(rh, std::string("lbl") + (c.caixa + 4), c.legenda, c.left, y, c.width, 240, rpt::Alignment::Left, true);
        Caixa(d, c.caixa, c.left, 10, c.width).DataField = c.campo;
    }
    // The tax column takes the right end of the person column when asked for.
    Rotulo(rh, "lblredicms", "Rd.ICMS%", 3900, y, 1100, 240, rpt::Alignment::Right, true).Visible = false;
    auto& icms = Caixa(d, "txt_redicms", 3900, 10, 1100, "#,##0.00", rpt::Alignment::Right);
    icms.DataField = "RedICMS";
    icms.Visible = false;
    rh.Height = y + 300;
    Linha(rh, "linColunas", y + 260, 0, kLarguraPessoa);

    // The address block: its texts 40 twips under the frame's top, a capital's
    // accent above their boxes a clear pixel under the frame's rule.
    Moldura(d, "frm_endereco", 0, kTopoEndereco, kLarguraPessoa, 260);
    // The texts of a block carry the frame's name as prefix, which is how they are hidden and
    // moved with it. A control added here under another name would stay behind.
    Rotulo(d, "frm_endereco_lblEndereco", "Endereço:", 60, kTopoEndereco + kDentro, 900);
    Caixa(d, "frm_endereco_txtEndereco", 980, kTopoEndereco + kDentro, 3800).DataField = "Endereco";
    Rotulo(d, "frm_endereco_lblBairro", "Bairro:", 4820, kTopoEndereco + kDentro, 700);
    Caixa(d, "frm_endereco_txtBairro", 5540, kTopoEndereco + kDentro, 1800).DataField = "Bairro";
    Rotulo(d, "frm_endereco_lblCidade", "Cidade:", 7380, kTopoEndereco + kDentro, 700);
    Caixa(d, "frm_endereco_txtCidade", 8100, kTopoEndereco + kDentro, 1900).DataField = "Cidade";
    Caixa(d, "frm_endereco_txtUF", 10040, kTopoEndereco + kDentro, 500).DataField = "UF";
    // The notes block.
    Moldura(d, "frm_observacoes", 0, kTopoObservacoes, kLarguraPessoa, 440);
    Rotulo(d, "frm_observacoes_lblObs", "Obs.Restrição:", 60, kTopoObservacoes + kDentro, 1300);
    // Two lines of notes, a line of the face under the other, inside the
    // frame.
    auto& obs = Caixa(d, "frm_observacoes_txtObservacoes", 1400, kTopoObservacoes + kDentro, 9200, {}, rpt::Alignment::Left,
                      375);
    obs.DataField = "Observacoes";
    // The box starts at 585 + 65 = 650 and is 375 high, so it ends at 1025, level with the frame's
    // bottom.
    obs.MultiLine = true;
    auto& sub = d.Add<rpt::SubReport>("subEnderecoCobranca");
    sub.Top = kTopoCobrancaDesenho;
    sub.Width = kLarguraPessoa;
    sub.Height = 40;
    d.Height = kAlturaDesenho;
}

void ar_ListPessoaSintetico::DataInitialize() {
    if (!IListagemCliente) IListagemCliente = std::make_shared<dtoListagemClientes>();
    // No filters are passed, so this listing's header shows only the report's name.
    MontaCabecalho(false, IListagemCliente->NomeRelatorio);
    if (IListagemCliente->ApresentaTributacao) {
        // The person column starts at 840; at 2976 wide it ends at 3816, clear of the tax column
        // at 3900. At its designed 4200 it would run under it. Caption and box are narrowed
        // together to stay aligned.
        Controle("lblpessoa").Width = 2976;
        Controle("txt_pessoa").Width = 2976;
        Controle("lblredicms").Visible = true;
        Controle("txt_redicms").Visible = true;
    }
    DeclaraCampos({"Agrupador", "NomeAgrupador", "Identidade", "Telefone", "Fax", "CNPJ", "CodigoPessoa", "NomePessoa",
                   "TipoAgrupamento", "Endereco", "Bairro", "Cidade", "UF", "Observacoes", "RedICMS"});
    IniciaLinhas();
}

void ar_ListPessoaSintetico::FetchData(bool& eof) {
    auto p = ProximaLinha();
    if (!p) return;
    Campo("CodigoPessoa") = p->Codigo;
    Campo("NomePessoa") = p->RazaoSocial;
    // An identity that is not a number gives way to the state registration: "MG-12.345" with
    // registration "9012345" prints "9012345", while "123456" prints as it is.
    Campo("Identidade") = rt::IsNumeric(rt::Variant(p->Identidade)) ? p->Identidade : p->InscricaoEstadual;
    Campo("Telefone") = p->Telefone;
    Campo("Fax") = p->Fax;
    Campo("CNPJ") = p->Cgc;
    Campo("Agrupador") = p->Agrupador;
    Campo("NomeAgrupador") = p->NomeAgrupador;
    Campo("TipoAgrupamento") = p->DefinicaoAgrupamento;
    Campo("Endereco") = p->Endereco;
    Campo("Cidade") = p->Cidade;
    Campo("Bairro") = p->Bairro;
    Campo("UF") = p->UF;
    Campo("Observacoes") = p->Observacoes;
    // Filled whether or not the tax column is wanted; only the visibility set in DataInitialize
    // decides if it prints.
    Campo("RedICMS") = p->ReducaoIcms;
    eof = false;
}

void ar_ListPessoaSintetico::Format(rpt::Section& section) {
    if (section.Kind() == rpt::SectionKind::Detail) Protege("ApresentaDadosPgto", [&] { ApresentaDadosPgto(); });
}

void ar_ListPessoaSintetico::MostraBloco(const char* prefixo, bool visivel) {
    // Searching backwards from position 0 can match only at the start of the name, so this is a
    // prefix test; the frame itself matches too.
    for (const auto& c : Sections("Detail").AllControls())
        if (c->Name.rfind(prefixo, 0) == 0) c->Visible = visivel;
}

void ar_ListPessoaSintetico::MoveBloco(const char* prefixo, int topo) {
    // The old top is read before the loop because the frame is among the controls moved. The shift
    // is relative and can be repeated for each row: from 585 to 285 all move up by 300, and on the
    // next row the shift is 0.
    const int antes = Controle(prefixo).Top;
    for (const auto& c : Sections("Detail").AllControls())
        if (c->Name.rfind(prefixo, 0) == 0) c->Top += topo - antes;
}

void ar_ListPessoaSintetico::ApresentaDadosPgto() {
    const dtoListagemClientes& r = *IListagemCliente;
    auto& detalhe = Sections("Detail");
    auto& sub = Controle<rpt::SubReport>("subEnderecoCobranca");
    // The block of the preceding row is dropped and hidden first, so a layout without billing
    // prints none.
    sub.Report.reset();
    sub.Visible = false;
    for (const DesenhoPessoa& desenho : kDesenhosPessoa) {
        if (desenho.endereco != r.ApresentaEndereco || desenho.observacoes != r.ApresentaObservacoes ||
            desenho.cobranca != r.ApresentaEndCobranca)
            continue;
        // A height of 0 in the table stands for the designed 1700, used when all three blocks
        // show.
        detalhe.Height = desenho.altura ? desenho.altura : kAlturaDesenho;
        MostraBloco("frm_endereco", desenho.endereco);
        MostraBloco("frm_observacoes", desenho.observacoes);
        // Without the address the notes take its place.
        MoveBloco("frm_observacoes", desenho.endereco ? kTopoObservacoes : kTopoEndereco);
        // The top comes from the layout, as it depends on the blocks above: 709 under the address
        // alone, 850 under the notes alone, 1134 under both.
        if (desenho.cobranca) Protege("CriaInstanciaObjetoEnderecoCobranca", [&] { ColocaEnderecoCobranca(desenho.topoCobranca); });
        return;
    }
}

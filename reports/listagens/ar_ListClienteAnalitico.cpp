/*
 * Lays out one card per client and fills it row by row. The constructor turns the card table into
 * captions and bound boxes, DataInitialize prepares the header, the fields and the walk, and each
 * FetchData takes one row from the base class and looks up that client's e-mails. Format then adds
 * the billing block for the row last read, so it depends on FetchData having run for the same
 * client.
 */
#include <reports/listagens/ar_ListClienteAnalitico.h>

#include <creators/cCrdCadastros.h>
#include <domain/interfaces/cIMapCliente.h>
#include <domain/pessoas/cDPEmail.h>
#include <domain/pessoas/dtoListagemClientes.h>
#include <domain/relatorios/dtoRelatorioPessoa.h>

namespace {

constexpr int kLarguraCliente = 10666;  // A4 portrait within 840 and 400 margins
// The card's last row (8) starts at 40 + 8 * 260 = 2120 and its 240 twip caption ends at 2360, so
// the billing block at 2835 clears it. One more row would end at 2620 and still fit; a second
// would end at 2880 and run into the block.
constexpr int kTopoCobrancaCliente = 2835;

// The card: caption, field, column (left of the caption), row.
struct CampoCartao {
    const char* legenda;
    const char* campo;
    // A value box starts at left + 1280 + 40 and must end before the next caption. For CNPJ that
    // is 4800 + 1320 + 1620 = 7740, short of the third column at 7800; the third column itself
    // ends at 10640, inside the 10666 of the page.
    int left, largura, linha;
};
// Three columns whose values end before the next column's caption.
const CampoCartao kCartao[] = {
    {"Codigo:", "Codigo", 0, 920, 0},          {"Razão Social:", "RazaoSocial", 2300, 5920, 0},
    {"Fantasia:", "Fantasia", 0, 3420, 1},      {"CNPJ.:", "CNPJ", 4800, 1620, 1},
    {"Insc.Estadual:", "InscricaoEstadual", 7800, 1520, 1},
    {"Site:", "Site", 0, 3420, 2},              {"R.G.:", "RG", 4800, 1620, 2},
    {"Dt.Nasc.", "DataNascimento", 7800, 1520, 2},
    {"Email:", "Email", 0, 3420, 3},            {"Tipo:", "Tipo", 4800, 1620, 3},
    {"Inativo:", "Inativo", 7800, 1520, 3},
    {"Vendedor:", "Vendedor", 0, 3420, 4},      {"Rota:", "Rota", 4800, 1620, 4},
    {"Red.ICMS:", "RedICMS", 7800, 1520, 4},
    {"Endereço:", "Endereco", 0, 3420, 5},      {"Bairro:", "Bairro", 4800, 4120, 5},
    {"Cidade:", "Cidade", 0, 2920, 6},          {"CEP:", "CEP", 4800, 1620, 6},
    {"Fone:", "Fone", 0, 3420, 7},              {"Fax:", "Fax", 4800, 1620, 7},
    {"Contatos:", "Contato", 0, 8320, 8},
};
constexpr int kLegendaCartao = 1280;

} // namespace

ar_ListClienteAnalitico::ar_ListClienteAnalitico()
    : cLayoutListagemPessoas("ar_ListClienteAnalitico", kLarguraCliente, "Codigo") {
    auto& d = Sections("Detail");
    for (const CampoCartao& c : kCartao) {
        const int top = 40 + c.linha * 260;
        Rotulo(d, std::string("lbl") + c.campo, c.legenda, c.left, top, kLegendaCartao, 240, rpt::Alignment::Left, true);
        auto& t = Caixa(d, std::string("txt") + c.campo, c.left + kLegendaCartao + 40, top, c.largura);
        // The table's field name serves three times: for the caption's name, for the box's name
        // and as the data field. It must therefore match a name declared in DataInitialize and
        // filled in FetchData.
        t.DataField = c.campo;
        if (std::string_view(c.campo) == "RedICMS") t.OutputFormat = "#,##0.00";
    }
    // UF has no caption of its own, so it stands outside the table. It fits between the end of the
    // city box (1320 + 2920 = 4240) and the CEP caption at 4800, on the same row 6.
    Caixa(d, "txtUF", 4300, 40 + 6 * 260, 400).DataField = "UF";
    // The base class finds this control by its name, both to place the billing block and to
    // release it when the report ends.
    auto& sub = d.Add<rpt::SubReport>("subEnderecoCobranca");
    sub.Top = kTopoCobrancaCliente;
    sub.Width = kLarguraCliente;
    sub.Height = 40;
    Linha(d, "linCartao", kTopoCobrancaCliente + 60, 0, kLarguraCliente);
    d.Height = kTopoCobrancaCliente + 100;
}

std::string ar_ListClienteAnalitico::TipoEmail(int16_t tipo) {
    switch (tipo) {
    case 1: return "Pessoal";
    case 2: return "Comercial";
    case 3: return "Financeiro";
    case 4: return "Outro";
    case 5: return "NFe";
    case 6: return "Cobrança";
    case 7: return "Boletos";
    default: return "Sem Tipo";
    }
}

void ar_ListClienteAnalitico::DataInitialize() {
    // A listing run without a request gets a default one, as the header below reads its name and
    // filters.
    if (!IListagemCliente) IListagemCliente = std::make_shared<dtoListagemClientes>();
    MontaCabecalho(true, IListagemCliente->NomeRelatorio, IListagemCliente->colFiltros());
    DeclaraCampos({"Agrupador", "NomeAgrupador", "TipoAgrupamento", "Codigo", "RazaoSocial", "Fantasia", "CNPJ",
                   "InscricaoEstadual", "RG", "Email", "Tipo", "EmailDois", "TipoEmailDois", "EmailTres",
                   "TipoEmailTres", "EmailQuatro", "TipoEmailQuatro", "EmailCinco", "TipoEmailCinco", "EmailSeis",
                   "TipoEmailSeis", "EmailSete", "TipoEmailSete", "Site", "DataNascimento", "Inativo", "RedICMS",
                   "Vendedor", "Rota", "Endereco", "Bairro", "Cidade", "UF", "Fone", "Fax", "Dados", "CEP", "Contato",
                   "Observacoes", "PontoReferencia"});
    IniciaLinhas();
}

void ar_ListClienteAnalitico::FetchData(bool& eof) {
    auto p = ProximaLinha();
    // At the end of the rows eof is left as the caller passed it; it is cleared only on the last
    // line, once the fields of a row are filled.
    if (!p) return;
    Campo("Codigo") = p->Codigo;
    Campo("RazaoSocial") = p->RazaoSocial;
    Campo("Fantasia") = p->NomeFantasia;
    Campo("RG") = p->Identidade;
    Campo("InscricaoEstadual") = p->InscricaoEstadual;
    Campo("CNPJ") = p->Cgc;
    // A failing lookup counts as a client without e-mails.
    auto mapa = cCrdCadastros().CrieMapCliente();
    int32_t codigo = p->Codigo;
    colEmails = mapa ? mapa->obtenhaEmailsCliente(codigo) : nullptr;
    // Both fields are blanked first because the branch for a client without e-mail sets only the
    // address text; without this nothing there would clear the kind.
    Campo("Email") = std::string();
    Campo("Tipo") = std::string();
    // The position counts from 1 and is looked up as a text key. With two e-mails, position 1
    // reads key "1", while position 3 falls through to the text for no e-mail.
    if (colEmails && colEmails->Count() >= posicaoEmail) {
        auto e = colEmails->ItemAs<cDPEmail>(rt::Variant(std::to_string(posicaoEmail)));
        Campo("Email") = e->Email;
        Campo("Tipo") = TipoEmail(e->TipoEmail);
    } else {
        Campo("Email") = std::string("Nenhum E-mail Cadastrado");
    }
    Campo("Site") = p->Site;
    Campo("DataNascimento") = p->DataNascimento;
    Campo("Inativo") = p->Inativo;
    Campo("RedICMS") = p->ReducaoIcms;
    Campo("Vendedor") = p->NomeVendedor;
    Campo("Rota") = p->NomeRota;
    Campo("Endereco") = p->Endereco;
    Campo("Cidade") = p->Cidade;
    Campo("Bairro") = p->Bairro;
    Campo("UF") = p->UF;
    Campo("Fone") = p->Telefone;
    Campo("Fax") = p->Fax;
    Campo("Dados") = p->Dados;
    Campo("PontoReferencia") = p->PontoReferencia;
    Campo("CEP") = p->CEP;
    Campo("Contato") = p->Contatos;
    Campo("Observacoes") = p->Observacoes;
    // The base layout groups on Agrupador; the two fields after it are only printed in the group's
    // header.
    Campo("Agrupador") = p->Agrupador;
    Campo("NomeAgrupador") = p->NomeAgrupador;
    Campo("TipoAgrupamento") = p->DefinicaoAgrupamento;
    eof = false;
}

void ar_ListClienteAnalitico::Format(rpt::Section& section) {
    if (section.Kind() != rpt::SectionKind::Detail) return;
    // The request's billing switch is not consulted here: each client's card gets a block.
    Protege("CriaInstanciaObjetoEnderecoCobranca", [&] { ColocaEnderecoCobranca(kTopoCobrancaCliente); });
}

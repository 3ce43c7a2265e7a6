/*
 * Prints each sale as one detail block with two nested layouts, one for its supplier lines and one
 * for its participants. FetchData reads the next sale into venda_ and fills the invoice fields;
 * Format then builds the nested layouts from that same venda_, so it has to stay set between the
 * two calls. The rows come from a stream or, without one, from the request's collections wrapped
 * as a stream, so the report reads both in one way. The nested layouts walk their collections by
 * position, starting from 1.
 */
#include <reports/comissoes/ar_RelVendaComPart.h>

#include <core/cObjetoDinamico.h>
#include <domain/comissao/cDPParticipantesVenda.h>
#include <domain/comissao/dtoRelVendasComissao.h>
#include <domain/movimentacao/cDPMovimentacao.h>
#include <domain/movimentacao/cDPNotasFiscais.h>
#include <domain/pedidos/cDPPedidoVenda.h>

#include <rt/Convert.h>
#include <rt/Error.h>

namespace {

constexpr int kLarguraVendaComPart = 9000;  // portrait A4 within the default margins
// The supplier block starts under "Fornecedor".
constexpr int kInicioFornecedor = 4380;

// The entry at a position (from 1) of a collection, or nothing past its end.
rt::Variant NaPosicao(const std::shared_ptr<rt::Collection>& c, int32_t posicao) {
    // With three entries, positions 1 to 3 give an entry, while 0, 4 or a null collection give an
    // empty Variant. The callers test IsObject on the result, and the nested layouts find the end
    // of their lines that way.
    if (!c || posicao < 1 || posicao > c->Count()) return rt::Variant();
    return c->Item(rt::Variant(posicao));
}

// The request's collections walked as the stream gives them: each sale with
// the supplier lines at its position.
class VendasDaColecao : public LinhasRelatorio {
public:
    // Takes hold of both collections at construction, so the adapter does not need the request
    // afterwards.
    explicit VendasDaColecao(const dtoRelVendasComissao& dto)
        : vendas_(dto.colVendas()), fornecedores_(dto.colFornecedores()) {}
    int32_t Count() override { return vendas_ ? vendas_->Count() : 0; }
    rt::Variant Proxima() override {
        // posicao_ counts the sales already given. With two sales the calls return the first, the
        // second and then an empty Variant, and later calls stay empty because the position no
        // longer moves.
        if (posicao_ >= Count()) return {};
        ++posicao_;
        auto r = std::make_shared<cLinhaVendaComissao>();
        r->Venda = NaPosicao(vendas_, posicao_).AsObject<cDPPedidoVenda>();
        const rt::Variant linhas = NaPosicao(fornecedores_, posicao_);
        // A sale without an entry at its position among the suppliers gets null, and still prints,
        // just with no supplier lines. The two collections are matched by position alone, so their
        // order must be the same.
        r->Fornecedores = linhas.IsObject() ? linhas.AsObject<rt::Collection>() : nullptr;
        return rt::Variant(rt::ObjectPtr(r));
    }

private:
    std::shared_ptr<rt::Collection> vendas_, fornecedores_;
    int32_t posicao_ = 0;
};

// Reads a property of a supplier line by name. A name the line does not have raises an error, so a
// wrong key stops the report instead of printing as an empty value.
rt::Variant Valor(cObjetoDinamico& linha, const char* nome) {
    auto p = linha.Propriedades()->Item(nome);
    if (!p) rt::Raise(rt::errnum::InvalidProcedureCall);
    return p->Valor;
}

} // namespace

// --- supplier lines ---

ar_SubRelParForn::ar_SubRelParForn() : cLayoutRelatorio("ar_SubRelParForn") {
    Tag = "ar_SubRelParForn";
    auto& d = AddSection(rpt::SectionKind::Detail, "Detail", 260);
    // The boxes are placed in the sheet's own coordinates, since the control holding this layout
    // starts at 0 and is as wide as the sheet. The last one ends at 4380 + 3570 + 1000 = 8950,
    // within the 9000.
    const int x = kInicioFornecedor;
    Caixa(d, "txt_Descricao", x, 10, 1800).DataField = "Nomefornecedor";
    Caixa(d, "ValorVenda", x + 1840, 10, 1000, FormatoValorCurto, rpt::Alignment::Right);
    Caixa(d, "Percentual", x + 2880, 10, 650, FormatoValorCurto, rpt::Alignment::Right);
    Caixa(d, "Comissao", x + 3570, 10, 1000, FormatoValorCurto, rpt::Alignment::Right);
    DeclaraCampos({"NomeFornecedor", "ValorVenda", "Comissao", "Percentual"});
}

// The position starts over on each run; FetchData raises it before reading, so the first line read
// is 1.
void ar_SubRelParForn::DataInitialize() { linha_ = 0; }

void ar_SubRelParForn::FetchData(bool& eof) {
    ++linha_;
    const rt::Variant v = NaPosicao(colForn, linha_);
    auto linha = v.IsObject() ? v.AsObject<cObjetoDinamico>() : nullptr;
    // Past the last entry, or at one that is not an object, eof keeps the value it came with and
    // the lines end.
    if (!linha) return;
    const double valor = rt::CDbl(Valor(*linha, "Valor"));
    const double percentual = rt::CDbl(Valor(*linha, "Percentual"));
    Campo("NomeFornecedor") = Valor(*linha, "NomeFornecedor");
    Campo("ValorVenda") = valor;
    Campo("Percentual") = percentual;
    // The commission is worked out here, not read from the line: 5 per cent of 200 gives 10.
    Campo("Comissao") = percentual > 0 ? percentual * valor / 100 : 0.0;
    eof = false;
}

// --- participants ---

ar_subRelVendaComPart::ar_subRelVendaComPart() : cLayoutRelatorio("ar_subRelVendaComPart") {
    auto& rh = AddSection(rpt::SectionKind::ReportHeader, "ReportHeader", 500);
    Rotulo(rh, "lblParticipantes", "Participantes", 600, 20, 2000, 240, rpt::Alignment::Left, true);
    Rotulo(rh, "lblVendedor", "Vendedor:", 600, 260, 1500, 240, rpt::Alignment::Left, true);
    Rotulo(rh, "lblComissao", "Comissão:", 5600, 260, 1500, 240, rpt::Alignment::Right, true);
    auto& d = AddSection(rpt::SectionKind::Detail, "Detail", 260);
    Caixa(d, "Vendedor", 600, 10, 3800);
    Caixa(d, "Percentual", 4440, 10, 1000, "#,##0.00", rpt::Alignment::Right);
    Caixa(d, "Comissao", 5600, 10, 1500, "#,##0.00", rpt::Alignment::Right);
    AddSection(rpt::SectionKind::ReportFooter, "ReportFooter", 60);
    DeclaraCampos({"Vendedor", "Percentual", "Comissao"});
}

void ar_subRelVendaComPart::DataInitialize() { linha_ = 0; }

void ar_subRelVendaComPart::FetchData(bool& eof) {
    ++linha_;
    const rt::Variant v = NaPosicao(colPart, linha_);
    auto p = v.IsObject() ? v.AsObject<cDPParticipantesVenda>() : nullptr;
    if (!p) return;
    Campo("Vendedor") = p->DPFuncionario()->DPPessoa()->RazaoSocial;
    // The percentage comes from the employee's record and the commission from the participation
    // itself. Nothing is multiplied here, so the two printed figures need not agree with the value
    // of the sale.
    Campo("Percentual") = p->DPFuncionario()->ComissaoVarejo;
    Campo("Comissao") = p->Valor;
    eof = false;
}

// --- the report ---

ar_RelVendaComPart::ar_RelVendaComPart() : cLayoutRelatorio("ar_RelVendaComPart") {
    DocumentName = "Relatório Vendas e Comissão por Participantes";
    auto& ph = AddSection(rpt::SectionKind::PageHeader, "PageHeader");
    int y = 60 + BlocoCabecalho(ph, 60, kLarguraVendaComPart);
    Linha(ph, "linCabecalho", y, 60, kLarguraVendaComPart - 60);
    y += 60;
    struct Legenda {
        const char* nome;
        const char* texto;
        int left, width;
        bool direita;
    };
    const int x = kInicioFornecedor;
    // The captions from Fornecedor on repeat the offsets of the boxes in ar_SubRelParForn (1840,
    // 2880 and 3570 from kInicioFornecedor). Moving a column means changing both places.
    for (const Legenda& l : {Legenda{"lblNota", "N. Nota", 60, 900, false},
                             Legenda{"lblEmissao", "Emissão", 1000, 1000, false},
                             Legenda{"lblRazaoSocial", "Razão Social", 2040, 2300, false},
                             Legenda{"lblFornecedor", "Fornecedor", x, 1800, false},
                             Legenda{"lblValor", "Valor", x + 1840, 1000, true},
                             Legenda{"lblPercentual", "", x + 2880, 650, true},
                             Legenda{"lblComissaoFornecedor", "Comissão", x + 3570, 1000, true}})
        Rotulo(ph, l.nome, l.texto, l.left, y, l.width, 240, l.direita ? rpt::Alignment::Right : rpt::Alignment::Left,
               true);
    y += 260;
    Linha(ph, "linColunas", y, 60, kLarguraVendaComPart - 60);
    ph.Height = y + 40;

    auto& d = AddSection(rpt::SectionKind::Detail, "Detail");
    Caixa(d, "NumeroNota", 60, 20, 900);
    Caixa(d, "Data", 1000, 20, 1000, "dd/mm/yyyy");
    Caixa(d, "Cliente", 2040, 20, 2300);
    auto& fornecedores = d.Add<rpt::SubReport>("subfornecedores");
    fornecedores.Left = 0;
    // Same top as the sale's own boxes, so the first supplier line prints beside the invoice
    // number; the participants start at 300, below that row.
    fornecedores.Top = 20;
    fornecedores.Width = kLarguraVendaComPart;
    fornecedores.Height = 40;
    auto& participantes = d.Add<rpt::SubReport>("subcompart");
    participantes.Left = 0;
    participantes.Top = 300;
    participantes.Width = kLarguraVendaComPart;
    participantes.Height = 40;
    Linha(d, "linVenda", 380, 60, kLarguraVendaComPart - 60);
    d.Height = 420;

    auto& pf = AddSection(rpt::SectionKind::PageFooter, "PageFooter");
    RodapePadrao(pf, Rodape::Rotulo, kLarguraVendaComPart, true);
}

void ar_RelVendaComPart::DataInitialize() {
    // The request is needed even when the sales come from linhas, because the filters of the
    // header are read from it.
    if (!dtoRelVendaCom) rt::Raise(rt::errnum::ObjectNotSet);
    MontaCabecalho(true, "Relatorio Vendas e Comissões por Participante", dtoRelVendaCom->colFiltros());
    DeclaraCampos({"NumeroNota", "Data", "Cliente"});
    venda_.reset();
    if (linhas)
        cursor_.Inicia(linhas);
    else
        cursor_.Inicia(std::make_shared<VendasDaColecao>(*dtoRelVendaCom));
}

void ar_RelVendaComPart::FetchData(bool& eof) {
    venda_ = cursor_.Proxima<cLinhaVendaComissao>();
    // The data ends when the rows do, and also at a row that carries no sale.
    if (!venda_ || !venda_->Venda) return;
    auto notas = venda_->Venda->Movimentacao()->DPNotas();
    Campo("NumeroNota") = CodigoOuNada(notas->NumeroNota);
    Campo("Data") = notas->DataEmissao;
    Campo("Cliente") = venda_->Venda->DPCliente()->DPPessoa()->RazaoSocial;
    eof = false;
}

void ar_RelVendaComPart::Format(rpt::Section& secao) {
    // The nested layouts belong to the detail, and building them for the other sections would be
    // wasted work.
    if (secao.Kind() != rpt::SectionKind::Detail) return;
    auto& fornecedores = Controle<rpt::SubReport>("subfornecedores");
    auto& participantes = Controle<rpt::SubReport>("subcompart");
    fornecedores.Report.reset();
    participantes.Report.reset();
    auto sub = rpt::New<ar_SubRelParForn>();
    auto part = rpt::New<ar_subRelVendaComPart>();
    // With no current sale both new layouts keep null collections, which NaPosicao treats as
    // empty, so they print no lines.
    if (venda_) {
        sub->colForn = venda_->Fornecedores;
        if (venda_->Venda) part->colPart = venda_->Venda->DPParticipantesVenda()->colParticipantes();
    }
    fornecedores.Report = sub;
    participantes.Report = part;
}

void ar_RelVendaComPart::ReportEnd() {
    Controle<rpt::SubReport>("subfornecedores").Report.reset();
    Controle<rpt::SubReport>("subcompart").Report.reset();
    // The sale printed last goes too, along with the nested layouts that held its collections.
    venda_.reset();
    cursor_.Libera();
    linhas.reset();
}

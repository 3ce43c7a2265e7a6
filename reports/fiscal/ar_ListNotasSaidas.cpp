/*
 * Prints the outgoing notes as one parent listing with a subreport for each kind of note, in a
 * money layout or a client layout. The parent creates the children at the start of a run, hands
 * them its request and hides the kinds not asked for; each child opens its own query and streams
 * its rows. At the end the parent asks every child whether its lines came whole before letting it
 * go. Parent and children decide with the same test whether a kind is wanted, so visibility and
 * queries agree. The request must be set on the parent before the run.
 */
#include <reports/fiscal/ar_ListNotasSaidas.h>

#include <creators/cCrdMovimento.h>
#include <domain/interfaces/cIMapMovimentoSaidas.h>
#include <domain/listagens/cDPMovimentoProdutos.h>
#include <domain/listagens/dtoTelaListMovSaidas.h>

#include <rt/Error.h>
#include <rt/MessageLoop.h>

#include <string_view>
#include <vector>

namespace {

constexpr int kLarguraNotasSaidas = 10800;
constexpr const char* kData = "dd/mm/yyyy";

// The name in campo ties four things together: the detail box, its caption, its total and the
// field that FetchData fills. Positions are not stored, because the constructor works them out
// from the widths.
struct ColunaNotasSaidas {
    const char* campo;
    const char* legenda;
    int width;
    bool valor;  // money: "#,##0.00", right-aligned and totalled
};

// The money listing's columns; the reduced set (returns, adjustments,
// denied notes) keeps those marked in it.
const ColunaNotasSaidas kValores[] = {
    {"CFOP", "CFOP", 520, false},
    {"Pedido", "Pedido", 600, false},
    {"Nota", "N. Nota", 650, false},
    {"Cupom", "N.Cupom", 700, false},
    {"Data", "Emissão", 1000, false},
    {"Tipo", "Tipo", 750, false},
    {"Produtos", "T.Produtos", 950, true},
    {"Descontos", "Descontos", 900, true},
    {"Servicos", "T.Servicos", 900, true},
    {"OutrasDespesas", "Outras/Imp", 950, true},
    {"Frete", "Frete", 700, true},
    {"Serie", "SE", 300, false},
    {"TotalNota", "Total da Nota", 1150, true},
};
const ColunaNotasSaidas kValoresReduzidas[] = {
    {"Nota", "N. Nota", 900, false},
    {"Data", "Emissão", 1000, false},
    {"Produtos", "T.Produtos", 1200, true},
    {"Descontos", "Descontos", 1100, true},
    {"OutrasDespesas", "Outras Dp.", 1100, true},
    {"Frete", "Frete", 1000, true},
    {"Serie", "SE", 400, false},
    {"TotalNota", "Total da Nota", 1300, true},
};
// Identifies the client instead of breaking the amount down, so the note's total is the only
// figure that gets a sum.
const ColunaNotasSaidas kClientes[] = {
    {"Pedido", "Pedido", 700, false},
    {"Nota", "N. Nota", 700, false},
    {"Cupom", "N.Cupom", 700, false},
    {"Data", "Emissão", 900, false},
    {"Razao", "Razão Social", 2500, false},
    {"CNPJ", "CNPJ", 1500, false},
    {"insc_estadual", "INSC.ESTADUAL", 1200, false},
    {"TotalNota", "Total da Nota", 1100, true},
};

// Codes other than the three known ones, zero included, print as "Outros" and do not stop the
// listing.
const char* TextoTipo(int32_t tipo) {
    switch (tipo) {
    case 1: return "À Vista";
    case 2: return "À Prazo";
    case 3: return "Transf.";
    default: return "Outros";
    }
}

} // namespace

cSubListagemNotas::cSubListagemNotas(std::string nome, Colunas colunas, eEspecieNotas especie, bool comRelacaoNotas)
    : cLayoutRelatorio(std::move(nome)), especie_(especie), relacaoNotas_(comRelacaoNotas) {
    // Works on a copy, because the steps below append a column and change a caption, and the
    // tables are shared by all the listings.
    std::vector<ColunaNotasSaidas> cols;
    if (colunas == Colunas::Valores) cols.assign(std::begin(kValores), std::end(kValores));
    if (colunas == Colunas::ValoresReduzidas) cols.assign(std::begin(kValoresReduzidas), std::end(kValoresReduzidas));
    if (colunas == Colunas::Clientes) cols.assign(std::begin(kClientes), std::end(kClientes));
    // The column of related notes goes last. In the client layout it has a fixed caption; in the
    // money layout the caption stays empty here and is set at run time, when it is known whether
    // the listing serves returns or adjustments.
    if (comRelacaoNotas)
        cols.push_back({"RelacaoNotas", colunas == Colunas::Clientes ? "N. Dev" : "", colunas == Colunas::Clientes ? 1100 : 2000, false});
    // The shared caption "Outras/Imp" refers to the footnote that only the listing of issued notes
    // prints, so the cancelled ones get a caption that needs no explanation.
    if (especie == eEspecieNotas::Canceladas)
        for (ColunaNotasSaidas& c : cols)
            if (std::string_view(c.campo) == "OutrasDespesas") c.legenda = "Outras Dp.";

    // The kind's group: its code and name, then the captions.
    auto& gh = AddGroup("GroupHeader1", "GroupFooter1", "Agrupador");
    const bool titulo = especie == eEspecieNotas::Devolvidas || especie == eEspecieNotas::Ajustes ||
                        especie == eEspecieNotas::Denegadas;
    Caixa(gh, "txt_agrupador", 60, 60, 500).DataField = "Agrupador";
    auto& nomeGrupo = Caixa(gh, "txt_nomeagrupador", 600, 60, 6000);
    // For the kinds with a fixed title the group name comes from a field the derived class fills;
    // the others print the name that arrives with each row.
    nomeGrupo.DataField = titulo && colunas != Colunas::Clientes ? "tituloAgrupador" : "NomeAgrupador";
    nomeGrupo.Font.Bold = true;
    // Each column 40 twips after the last; a figure aligned right, followed
    // by a code aligned left, 100 before it ("4,00" and series 1 do not read
    // "4,001").
    std::vector<int> lefts;
    // Worked out once and used for captions, details and totals alike, so the three cannot drift
    // apart.
    for (std::size_t i = 0, left = 60; i < cols.size(); left += cols[i].width + 40, ++i) {
        // In the full money layout "Frete" ends at 8380 + 700 = 9080. The usual step would put
        // "SE" at 9120; the extra 60 moves it to 9180, a gap of 100. The columns after it shift
        // along, since left carries the addition on.
        if (i > 0 && cols[i - 1].valor && !cols[i].valor) left += 60;
        lefts.push_back(static_cast<int>(left));
    }
    for (std::size_t i = 0; i < cols.size(); ++i) {
        const ColunaNotasSaidas& c = cols[i];
        const int left = lefts[i];
        const auto alinha = c.valor ? rpt::Alignment::Right : rpt::Alignment::Left;
        // This one caption has a name of its own, "lbTipo", because the returns listing looks it
        // up by that name to set its text or hide it. A change here has to be made there too.
        const std::string rotulo = std::string_view(c.campo) == "RelacaoNotas" && colunas != Colunas::Clientes
                                       ? "lbTipo"
                                       : std::string("lbl") + c.campo;
        // Thirteen captions fit the page only in a smaller type.
        auto& legenda = Rotulo(gh, rotulo, c.legenda, left, 360, c.width, 240, alinha, true);
        // Only the thirteen-column layout passes this limit; the others have eight or nine columns
        // and keep the normal size.
        if (cols.size() > 10) legenda.Font.Size = 7;
    }
    Linha(gh, "linColunas", 580, 60, kLarguraNotasSaidas - 60);
    gh.Height = 660;

    auto& d = AddSection(rpt::SectionKind::Detail, "Detail", 260);
    for (std::size_t i = 0; i < cols.size(); ++i) {
        const ColunaNotasSaidas& c = cols[i];
        const std::string_view campo = c.campo;
        Caixa(d, c.campo, lefts[i], 10, c.width, c.valor ? FormatoValorCurto : (campo == "Data" ? kData : ""),
              c.valor ? rpt::Alignment::Right : rpt::Alignment::Left);
    }

    // The footer already exists: it was created together with the group header above.
    auto& gf = Sections("GroupFooter1");
    Linha(gf, "linTotais", 20, 60, kLarguraNotasSaidas - 60);
    Rotulo(gf, "lblTotalGeral", "Total Geral:", 60, 60, 1400, 240, rpt::Alignment::Left, true);
    for (std::size_t i = 0; i < cols.size(); ++i) {
        const ColunaNotasSaidas& c = cols[i];
        if (c.valor) {
            auto& t = Caixa(gf, std::string("txtTotal") + c.campo, lefts[i], 60, c.width, FormatoValorCurto,
                            rpt::Alignment::Right);
            // The total reads the same field as the detail box, so the sum follows what FetchData
            // puts there.
            t.DataField = c.campo;
            t.Summary = rpt::SummaryType::Sum;
            t.Font.Bold = true;
        }
    }
    gf.Height = 360;
    // The note explains the "Outras/Imp" caption, which only this combination prints. It starts at
    // 340 and is 240 high, so the footer has to grow from 360 to 640 or it would not fit.
    if (especie == eEspecieNotas::Saidas && colunas == Colunas::Valores) {
        Rotulo(gf, "lblObsOutrasImp", "*Outras/Imp:", 60, 340, 1200, 240, rpt::Alignment::Left, true);
        Rotulo(gf, "lblObsOutrasImpTexto",
               "Corresponde a soma dos seguintes valores (Outras despesas + ICMS Substituição + IPI)", 1300, 340,
               8000);
        gf.Height = 640;
    }
}

// Shared by the parent, which hides the subreport, and the child, which skips its query. A new
// kind needs a case here, otherwise it counts as not requested.
bool EspeciePedida(const dtoTelaListMovSaidas& d, eEspecieNotas especie) {
    switch (especie) {
    case eEspecieNotas::Saidas: return d.Saidas != 0;
    case eEspecieNotas::Canceladas: return d.Canceladas != 0;
    case eEspecieNotas::Devolvidas: return d.Devolvidas != 0;
    case eEspecieNotas::Ajustes: return d.NotasAjuste;
    case eEspecieNotas::Denegadas: return d.Denegadas != 0;
    }
    return false;
}

void cSubListagemNotas::DataInitialize() {
    // Declares the fields of all the layouts, whichever columns this one prints, because FetchData
    // fills the same set for every listing.
    DeclaraCampos({"Agrupador", "NomeAgrupador", "tituloAgrupador", "CFOP", "Pedido", "Nota", "Cupom", "Data",
                   "Tipo", "Produtos", "Descontos", "Servicos", "OutrasDespesas", "Frete", "Serie", "TotalNota",
                   "Razao", "CNPJ", "insc_estadual", "RelacaoNotas"});
    // Cleared before the request is checked, so a run that raises an error does not keep the lines
    // or the flag of the one before.
    linhas_.reset();
    naoAbriu_ = false;
    if (!dtoTelaListSaidas) rt::Raise(rt::errnum::ObjectNotSet);
    // Asked through the method and not read from the constructor's value, because the returns
    // listing also serves adjustments and decides by a flag set after it is built.
    const eEspecieNotas especie = Especie();
    // A kind that was not requested opens nothing: the lines stay null, the flag stays false, and
    // the child ends empty without counting as interrupted.
    if (EspeciePedida(*dtoTelaListSaidas, especie)) {
        auto mapa = cCrdMovimento().CrieMapMovimentoSaidas();
        if (!mapa) rt::Raise(rt::errnum::ObjectNotSet);
        const dtoTelaListMovSaidas& d = *dtoTelaListSaidas;
        // A copy: the mapper rewrites an empty condition.
        std::shared_ptr<cCondicao> condicao;
        switch (especie) {
        case eEspecieNotas::Saidas: condicao = d.SqlSaidas; break;
        case eEspecieNotas::Canceladas: condicao = d.SqlCanceladas; break;
        case eEspecieNotas::Devolvidas: condicao = d.SqlDevolvidas; break;
        case eEspecieNotas::Ajustes: condicao = d.SqlNotasAjustes; break;
        case eEspecieNotas::Denegadas: condicao = d.SqlDenegadas; break;
        }
        // The notes stream from the mapper as they print.
        linhas_ = mapa->LinhasDaListagem(static_cast<int32_t>(especie), condicao);
        // Its statement refused at the start (the mapper reported why): the
        // kind prints empty, and the listing without it is no listing.
        naoAbriu_ = !linhas_;
        // The mapper is kept beyond this block only by listings with the related-notes column,
        // which need it again for each row. FetchData takes its presence as the sign to fill that
        // column.
        if (relacaoNotas_) mapa_ = mapa;
    }
    // Started even when there are no lines, so the cursor never goes on with those of an earlier
    // run.
    cursor_.Inicia(linhas_);
}

// Fills the fields from the next row. When there is none it returns with eof as the caller set it,
// which is what ends the listing.
void cSubListagemNotas::FetchData(bool& eof) {
    auto m = cursor_.Proxima<cDPMovimentoProdutos>();
    if (!m) return;
    Campo("Agrupador") = m->Agrupador;
    Campo("NomeAgrupador") = m->NomeAgrupador;
    // A cancelled coupon has no invoice, a note no coupon, a note issued
    // without a sale no order: what was not recorded prints empty.
    Campo("CFOP") = CodigoOuNada(m->CodificacaoFiscal);
    Campo("Pedido") = CodigoOuNada(m->NumeroOrcamento);
    Campo("Nota") = CodigoOuNada(m->NumeroNF);
    Campo("Cupom") = CodigoOuNada(m->NumeroCupom);
    Campo("Data") = m->DataEmissao;
    // Wrapped in a string so that the field is given text and not a bare character pointer.
    Campo("Tipo") = std::string(TextoTipo(m->TipoDocumento));
    Campo("Produtos") = m->ValorTotalProdutos;
    // Products and services carry their discounts separately and the listing has one column for
    // both: 10.00 on products and 5.00 on services print as 15.00.
    Campo("Descontos") = m->ValorDescontoProdutos + m->ValorDescontoServico;
    Campo("Servicos") = m->ValorTotalServico;
    Campo("OutrasDespesas") = m->OutrasDespesas;
    Campo("Frete") = m->Frete;
    Campo("Serie") = m->SerieNf;
    Campo("TotalNota") = m->TotalNota;
    Campo("Razao") = m->NomeCliente;
    Campo("CNPJ") = m->Cgc;
    Campo("insc_estadual") = m->InscricaoEstadual;
    // Looks up the related notes by the row's sequence, one call for each printed row, so this
    // column adds to the run time of long listings.
    if (mapa_) Campo("RelacaoNotas") = mapa_->BuscaNotasDevolvidas(m->Sequencia);
    eof = false;
}

void cSubListagemNotas::ReportEnd() {
    // Read before the releases below, because the lines themselves know whether they failed. The
    // parent asks for the result later, when they are already gone.
    interrompida_ = naoAbriu_ || (linhas_ && linhas_->Falhou());
    cursor_.Libera();
    linhas_.reset();
    // Also keeps the next run from filling the related-notes column through an old mapper.
    mapa_.reset();
}

ar_subListNotasEmitidasSaidas::ar_subListNotasEmitidasSaidas()
    : cSubListagemNotas("ar_subListNotasEmitidasSaidas", Colunas::Valores, eEspecieNotas::Saidas, false) {}

ar_SubListNotasCanceladas::ar_SubListNotasCanceladas()
    : cSubListagemNotas("ar_SubListNotasCanceladas", Colunas::Valores, eEspecieNotas::Canceladas, false) {}

ar_subListNotasDevolvidas::ar_subListNotasDevolvidas()
    : cSubListagemNotas("ar_subListNotasDevolvidas", Colunas::ValoresReduzidas, eEspecieNotas::Devolvidas, true) {}

// Lets one layout serve two kinds: the flag decides which request switch and which condition the
// base class uses, while the constructor's kind still governs the layout.
eEspecieNotas ar_subListNotasDevolvidas::Especie() const {
    return bolNotasAjuste ? eEspecieNotas::Ajustes : eEspecieNotas::Devolvidas;
}

void ar_subListNotasDevolvidas::DataInitialize() {
    // The base class goes first because it declares the fields; the title can only be set once
    // "tituloAgrupador" exists.
    cSubListagemNotas::DataInitialize();
    auto& tipo = Controle<rpt::Label>("lbTipo");
    if (bolNotasAjuste) {
        Campo("tituloAgrupador") = std::string("NOTAS DE AJUSTE");
        // Both branches set the visibility, so the result does not depend on what an earlier run
        // left in the caption.
        tipo.Visible = false;
    } else {
        Campo("tituloAgrupador") = std::string("NOTAS DEVOLVIDAS");
        tipo.Visible = true;
        tipo.Caption = "Notas Fiscais Devolvidas";
    }
}

ar_subListNotasDenegadas::ar_subListNotasDenegadas()
    : cSubListagemNotas("ar_subListNotasDenegadas", Colunas::ValoresReduzidas, eEspecieNotas::Denegadas, false) {}

void ar_subListNotasDenegadas::DataInitialize() {
    cSubListagemNotas::DataInitialize();
    // Set once per run and not per row: FetchData does not write this field, so the title holds
    // for all the groups.
    Campo("tituloAgrupador") = std::string("NOTAS DENEGADAS");
}

ar_subTodasListNotasEmitidasSaidas::ar_subTodasListNotasEmitidasSaidas()
    : cSubListagemNotas("ar_subTodasListNotasEmitidasSaidas", Colunas::Clientes, eEspecieNotas::Saidas, false) {}

ar_SubTodasListNotasCanceladas::ar_SubTodasListNotasCanceladas()
    : cSubListagemNotas("ar_SubTodasListNotasCanceladas", Colunas::Clientes, eEspecieNotas::Canceladas, false) {}

// Needs no title step like its money counterpart, since the client layout takes the group's name
// from the rows and has a fixed "N. Dev" caption.
ar_subTodasListNotasDevolvidas::ar_subTodasListNotasDevolvidas()
    : cSubListagemNotas("ar_subTodasListNotasDevolvidas", Colunas::Clientes, eEspecieNotas::Devolvidas, true) {}

// The order of subs is the order on the page. Each entry pairs a subreport control with a kind,
// and every later step goes through this same list.
cListagemNotasSaidas::cListagemNotasSaidas(std::string nome, std::initializer_list<Sub> subs)
    : cLayoutRelatorio(std::move(nome)), subs_(subs) {
    DocumentName = "Listagem de Notas de Saidas";
    constexpr int largura = 10900;
    auto& ph = AddSection(rpt::SectionKind::PageHeader, "PageHeader", 0);
    int y = 60 + BlocoCabecalho(ph, 60, largura);
    Rotulo(ph, "lblDocumentosFiscais", "Documentos fiscais:", 60, y, 1900, 240, rpt::Alignment::Left, true);
    Caixa(ph, "txt_documentosFiscais", 2000, y, 5000);
    y += 280;
    Linha(ph, "linCabecalho", y, 60, largura - 60);
    ph.Height = y + 40;

    auto& d = AddSection(rpt::SectionKind::Detail, "Detail", 0);
    // Each subreport gets a slot 60 twips below the last, with a nominal height of 40: five of
    // them stand at 20, 80, 140, 200 and 260 and give a section height of 320.
    int top = 20;
    for (const Sub& s : subs_) {
        auto& sub = d.Add<rpt::SubReport>(s.controle);
        sub.Left = 0;
        sub.Top = top;
        sub.Width = largura;
        sub.Height = 40;
        top += 60;
    }
    d.Height = top;

    auto& pf = AddSection(rpt::SectionKind::PageFooter, "PageFooter", 400);
    RodapePadrao(pf, Rodape::Rotulo, largura, true);
}

void cListagemNotasSaidas::DataInitialize() {
    if (!dtoTelaListSaidas) rt::Raise(rt::errnum::ObjectNotSet);
    MontaCabecalho(true, "Listagem de Notas de Saidas", dtoTelaListSaidas->colFiltros());
    DeclaraCampos({"txt_documentosFiscais"});
    Campo("txt_documentosFiscais") = dtoTelaListSaidas->DescricaoDocumento;
    // Hides the subreports of the kinds not asked for, by the same test with which the children
    // skip their queries.
    for (const Sub& s : subs_) Controle(s.controle).Visible = EspeciePedida(*dtoTelaListSaidas, s.especie);
    rt::DoEvents();
    rt::DoEvents();
}

void cListagemNotasSaidas::ReportStart() {
    // Has to be reset here, because ReportEnd only ever sets it to true; without this, one broken
    // run would mark all the later ones.
    interrompida_ = false;
    for (const Sub& s : subs_) {
        // Children are made new for each run and for every kind in the list, requested or not.
        // They receive the request here because each of them raises an error without it.
        auto filho = Filho(s.especie);
        filho->dtoTelaListSaidas = dtoTelaListSaidas;
        Controle<rpt::SubReport>(s.controle).Report = filho;
    }
}

void cListagemNotasSaidas::ReportEnd() {
    for (const Sub& s : subs_) {
        auto& sub = Controle<rpt::SubReport>(s.controle);
        // The control holds a general report, so the cast is needed to reach the child's own
        // result. One interrupted child is enough to mark the whole listing.
        if (auto filho = std::dynamic_pointer_cast<cSubListagemNotas>(sub.Report); filho && filho->Interrompida())
            interrompida_ = true;
        // Released only after it has been asked; the next run puts a new child in its place.
        sub.Report.reset();
    }
}

ar_ListNotasSaidas::ar_ListNotasSaidas()
    : cListagemNotasSaidas("ar_ListNotasSaidas", {{"subSaidas", eEspecieNotas::Saidas},
                                                  {"SubCanceladas", eEspecieNotas::Canceladas},
                                                  {"subDevolvidas", eEspecieNotas::Devolvidas},
                                                  {"subNotasAjuste", eEspecieNotas::Ajustes},
                                                  {"subDenegadas", eEspecieNotas::Denegadas}}) {}

// Gives each kind its money layout. A kind added to the constructor's list needs a case here, as
// the caller uses the result without checking it for null.
std::shared_ptr<cSubListagemNotas> ar_ListNotasSaidas::Filho(eEspecieNotas especie) const {
    switch (especie) {
    case eEspecieNotas::Saidas: return rpt::New<ar_subListNotasEmitidasSaidas>();
    case eEspecieNotas::Canceladas: return rpt::New<ar_SubListNotasCanceladas>();
    case eEspecieNotas::Devolvidas: return rpt::New<ar_subListNotasDevolvidas>();
    case eEspecieNotas::Ajustes: {
        auto ajustes = rpt::New<ar_subListNotasDevolvidas>();
        // Set before the child is handed over, since its kind and its title both depend on the
        // flag once the run starts.
        ajustes->bolNotasAjuste = true;
        return ajustes;
    }
    case eEspecieNotas::Denegadas: return rpt::New<ar_subListNotasDenegadas>();
    }
    return nullptr;
}

// The client layout covers three kinds only, so a request for adjustments or denied notes has no
// effect on this listing.
ar_TodasListNotasSaidas::ar_TodasListNotasSaidas()
    : cListagemNotasSaidas("ar_TodasListNotasSaidas", {{"subSaidas", eEspecieNotas::Saidas},
                                                       {"SubCanceladas", eEspecieNotas::Canceladas},
                                                       {"subDevolvidas", eEspecieNotas::Devolvidas}}) {}

std::shared_ptr<cSubListagemNotas> ar_TodasListNotasSaidas::Filho(eEspecieNotas especie) const {
    switch (especie) {
    case eEspecieNotas::Saidas: return rpt::New<ar_subTodasListNotasEmitidasSaidas>();
    case eEspecieNotas::Canceladas: return rpt::New<ar_SubTodasListNotasCanceladas>();
    // Stands for the returned notes, the one kind left in this listing's constructor. A fourth
    // kind added there would end up here unless it gets its own case.
    default: return rpt::New<ar_subTodasListNotasDevolvidas>();
    }
}

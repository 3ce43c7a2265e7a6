/*
 * Prints a statement with one line per title, a running balance and totals at the end.
 * DataInitialize fills the person's block from the first title and resets the balance and the
 * position. FetchData then takes one title per call, works out its amounts and colour, and leaves
 * in members what the line's layout needs later. Format uses those members to resize the detail
 * through RedimensionaLinha, which calls ApresentaDadosPgto when payment lines are wanted.
 * FetchData must therefore have run for a title before its detail is formatted.
 */
#include <reports/financeiro/ar_ExtratoFinanceiro.h>

#include <reports/DataImpressa.h>
#include <reports/financeiro/arFinanceiroGenerico.h>

#include <creators/cCrdMovimento.h>
#include <domain/financeiro/cDPFinanceiro.h>
#include <domain/financeiro/dtoExtratoFinanceiro.h>
#include <domain/financeiro/dtoRelFinanceiro.h>
#include <domain/interfaces/cIMapFinanceiro.h>
#include <domain/pessoas/cDPCliente.h>
#include <domain/pessoas/cDPFuncionario.h>
#include <domain/pessoas/cDPfornecedor.h>

#include <rt/Date.h>
#include <rt/Error.h>
#include <rt/MessageLoop.h>

#include <string_view>

namespace {

constexpr int kLarguraExtrato = 11000;
constexpr int kLinha = 270;  // the title line; the observation under it, wrapped to the lines it takes

// The columns of the title line: caption, field, place, money.
struct ColunaExtrato {
    const char* legenda;
    const char* campo;
    int left, width;
    bool valor;
};
// campo names both the field and the detail box, so FetchData can find a box by it when it sets
// the colours.
const ColunaExtrato kColunasExtrato[] = {
    {"Tipo", "Tipo", 60, 500, false},
    {"Documento", "Documento", 600, 1300, false},
    {"Notas", "Notas", 1940, 1300, false},
    {"Vencto.", "DataVenc", 3280, 950, false},
    {"Valor ", "Valor", 4270, 1100, true},
    {"Por", "Portador", 5480, 380, false},
    {"Valor Mov.", "ValorMov", 5900, 1150, true},
    {"Juros", "Juros", 7090, 900, true},
    {"", "OrigemTitulo", 8030, 350, false},
    {"Data Mov.", "DataMov", 8420, 1000, false},
    {"Emp", "Loja", 9440, 400, false},
    {"Saldo", "Saldo", 9850, 1100, true},
};

// The fields a line's colour applies to.
const char* const kColoridos[] = {"Loja",  "Portador", "Documento", "Notas",        "Tipo",   "DataVenc",
                                  "Valor", "Juros",    "ValorMov",  "OrigemTitulo", "DataMov"};

// The role record's own person, when the role was loaded.
std::shared_ptr<cDPPessoa> PessoaDoPapel(const cDPPessoa& pessoa) {
    // Each cast gives null for another role and for a role that is not set, so the tests fall
    // through and the caller keeps the person it had.
    if (auto c = std::dynamic_pointer_cast<cDPCliente>(pessoa.DPPessoaDef)) return c->DPPessoa();
    if (auto f = std::dynamic_pointer_cast<cDPfornecedor>(pessoa.DPPessoaDef)) return f->DPPessoa();
    if (auto u = std::dynamic_pointer_cast<cDPFuncionario>(pessoa.DPPessoaDef)) return u->DPPessoa();
    return nullptr;
}

// The mapper files the titles themselves; a title wrapped in a report line
// is read through it.
std::shared_ptr<cDPFinanceiro> TituloNaPosicao(const rt::Collection& titulos, int32_t posicao) {
    // Positions count from 1. An item that is neither a title nor a report line raises
    // TypeMismatch instead of being dereferenced as null.
    const rt::Variant& item = titulos.Item(rt::Variant(posicao));
    if (auto titulo = item.AsObject<cDPFinanceiro>()) return titulo;
    auto linha = item.AsObject<dtoRelFinanceiro>();
    if (!linha) rt::Raise(rt::errnum::TypeMismatch);
    return linha->DPFinanceiro();
}

} // namespace

ar_ExtratoFinanceiro::ar_ExtratoFinanceiro() : cLayoutRelatorio("ar_ExtratoFinanceiro") {
    DocumentName = "Relatório Extrato Financeiro";
    auto& ph = AddSection(rpt::SectionKind::PageHeader, "PageHeader", 0);
    // y walks down the header as blocks are placed; the section is added with height 0 and gets
    // its real height once the person's rows are known.
    int y = 60 + BlocoCabecalho(ph, 60, kLarguraExtrato);
    Linha(ph, "linCabecalho", y, 60, kLarguraExtrato - 60);
    y += 60;
    // The person: two columns of captions and values.
    struct Dado {
        const char* legenda;
        const char* campo;
        int coluna, linha;
    };
    const Dado dados[] = {{"Razão:", "Razao", 0, 0},        {"Fantasia:", "Fantasia", 1, 0},
                          {"Endereço:", "Endereco", 0, 1},  {"Bairro.....:", "Bairro", 1, 1},
                          {"Cidade:", "Cidade", 0, 2},      {"Estado....:", "Estado", 1, 2},
                          {"CEP:", "CEP", 0, 3},            {"CPF/CGC:", "CGC", 1, 3}};
    for (const Dado& d : dados) {
        // CGC, at column 1 and row 3, gets left 60 + 5500 = 5560 and top y + 750; its value box
        // runs from 6710 to 10910, inside the right margin.
        const int left = 60 + d.coluna * 5500, top = y + d.linha * 250;
        Rotulo(ph, std::string("lbl") + d.campo, d.legenda, left, top, 1100, 240, rpt::Alignment::Left, true);
        Caixa(ph, d.campo, left + 1150, top, 4200);
    }
    // The 4 is the number of rows in dados; a fifth row needs it raised.
    ph.Height = y + 4 * 250 + 40;

    // Agrupador is declared but given no value while titles are read, so the lines form one group:
    // the headings stand in its header and the footer's sums cover the whole statement.
    auto& gh = AddGroup("GroupHeader1", "GroupFooter1", "Agrupador");
    Linha(gh, "linColunasTopo", 20, 60, kLarguraExtrato - 60);
    for (const ColunaExtrato& c : kColunasExtrato)
        Rotulo(gh, std::string("lbl") + c.campo, c.legenda, c.left, 60, c.width, 240,
               c.valor ? rpt::Alignment::Right : rpt::Alignment::Left, true);
    Linha(gh, "linColunas", 320, 60, kLarguraExtrato - 60);
    gh.Height = 360;

    auto& d = AddSection(rpt::SectionKind::Detail, "Detail", kLinha);
    for (const ColunaExtrato& c : kColunasExtrato) {
        const std::string_view campo = c.campo;
        const bool data = campo == "DataVenc" || campo == "DataMov";
        Caixa(d, c.campo, c.left, 10, c.width, c.valor ? FormatoValorCurto : (data ? "dd/mm/yyyy" : ""),
              c.valor ? rpt::Alignment::Right : rpt::Alignment::Left);
    }
    Rotulo(d, "lblObservacao", "Obs..:", 600, kLinha, 700, 240, rpt::Alignment::Left, true);
    Caixa(d, "Observacao", 1340, kLinha, 9600).MultiLine = true;
    auto& sub = d.Add<rpt::SubReport>("subDadosPgto");
    sub.Left = 0;
    // Starting places only: RedimensionaLinha sets the subreport's top and the detail's height
    // again for each line.
    sub.Top = 2 * kLinha;
    sub.Width = kLarguraExtrato;
    sub.Height = 20;
    d.Height = 2 * kLinha + 30;

    auto& gf = Sections("GroupFooter1");
    Linha(gf, "linTotais", 20, 60, kLarguraExtrato - 60);
    struct Total {
        const char* legenda;
        const char* campo;
        int left, top;
    };
    const Total totais[] = {{"Vencidas:", "Vencidas", 60, 80},           {"A Vencer:", "Vencer", 60, 340},
                            {"Valor Original", "Valor", 3700, 80},       {"Juros:", "Juros", 3700, 340},
                            {"Descontos:", "Desconto", 7400, 80},        {"Valor Baixado", "ValorBaixado", 7400, 340}};
    // Each sum adds one field over the lines, so a field that must not count for a title has to
    // hold zero on its line.
    for (const Total& t : totais) {
        Rotulo(gf, std::string("lblTotal") + t.campo, t.legenda, t.left, t.top, 1500, 240, rpt::Alignment::Left, true);
        auto& soma = Caixa(gf, std::string("txtTotal") + t.campo, t.left + 1550, t.top, 1900, FormatoValorCurto,
                           rpt::Alignment::Right);
        soma.DataField = t.campo;
        soma.Summary = rpt::SummaryType::Sum;
    }
    gf.Height = 640;

    auto& pf = AddSection(rpt::SectionKind::PageFooter, "PageFooter", 400);
    RodapePadrao(pf, Rodape::Rotulo, kLarguraExtrato, true);
}

void ar_ExtratoFinanceiro::DataInitialize() {
    // The other methods dereference the request without testing it again, so it must stay set for
    // the whole run.
    if (!dtoTelaExtratoFin) rt::Raise(rt::errnum::ObjectNotSet);
    const dtoExtratoFinanceiro& dto = *dtoTelaExtratoFin;
    MontaCabecalho(true, "Relatório Extrato Financeiro", dto.colFiltros());
    DeclaraCampos({"Razao", "Fantasia", "Endereco", "Bairro", "Cidade", "Estado", "CEP", "CGC", "Agrupador",
                   "NomeAgrupador", "Tipo", "Portador", "Documento", "Notas", "DataVenc", "Valor", "ValorMov", "Juros",
                   "Desconto", "Observacao", "OrigemTitulo", "Loja", "Vencer", "Vencidas", "ValorBaixado", "DataMov",
                   "Saldo"});
    if (dto.ComPontoLocacao) Controle<rpt::Label>("lblNotas").Caption = "Locação";
    const auto titulos = dto.colTitulos();
    // With no titles the person's block stays blank and FetchData ends at its first call.
    if (titulos->Count() > 0) {
        auto primeiro = TituloNaPosicao(*titulos, 1);
        auto pessoa = primeiro->DPPessoa();
        // Has to come before PessoaDoPapel, which reads the person's DPPessoaDef.
        pessoa->CarregaObjetoporDefPessoa();
        if (auto doPapel = PessoaDoPapel(*pessoa)) {
            // The role's person is written back to the title itself, so the request's first title
            // is changed too.
            primeiro->DPPessoa(doPapel);
            pessoa = doPapel;
        }
        Campo("Razao") = pessoa->RazaoSocial;
        Campo("Fantasia") = pessoa->NomeFantasia;
        Campo("Endereco") = pessoa->Endereco;
        Campo("Bairro") = pessoa->Bairro;
        // A person without a city prints nothing there, not the "0" its
        // missing city was read as.
        Campo("Cidade") = Juntos({pessoa->DPCidade()->Descricao}, "");
        Campo("Estado") = Juntos({pessoa->DPCidade()->Estado}, "");
        Campo("CEP") = CepOuNada(pessoa->DPCidade()->CEP());
        Campo("CGC") = pessoa->CNPJ();
    }
    // The balance starts at zero on each run, so it covers just the titles listed, with nothing
    // carried forward.
    saldo_ = rt::Currency();
    Campo("Saldo") = saldo_;
    posicao_ = 0;
    rt::DoEvents();
}

void ar_ExtratoFinanceiro::FetchData(bool& eof) {
    const dtoExtratoFinanceiro& dto = *dtoTelaExtratoFin;
    const auto titulos = dto.colTitulos();
    // posicao_ counts the titles already read. With three titles the calls read positions 1, 2 and
    // 3, and the fourth returns with eof untouched.
    if (posicao_ >= titulos->Count()) return;
    auto t = TituloNaPosicao(*titulos, ++posicao_);

    int32_t cor = 0;
    // Runs before any amount is read, so the fields and the balance take the values it leaves in
    // the title.
    t->ConverteValorCredito();
    const bool credito = t->DPTipoDocumento()->tipo == TipoDocumento::Credito;
    Campo("Loja") = t->DPEmpresa()->Codigo;
    Campo("Tipo") = t->DPTipoDocumento()->Sigla;
    Campo("Portador") = CodigoOuNada(t->DPPortador()->Codigo);
    Campo("Documento") = t->NumeroDuplicata;
    Campo("DataVenc") = DataImpressa(t->DataProrrogado);
    Campo("DataMov") = DataImpressa(t->DataEntrada);
    // A title of no invoice (its number read as 0) prints no number.
    Campo("Notas") = dto.ComPontoLocacao ? t->DPPontoLocacao()->Descricao : Juntos({t->NumeroNF}, "");
    const rt::Currency zero;
    // Fields keep their value from line to line, and the branches below fill just some of these.
    // Without the reset, a settled title after an overdue one of 100 would add that 100 to
    // Vencidas again.
    Campo("Vencidas") = zero;
    Campo("Vencer") = zero;
    Campo("ValorBaixado") = zero;

    // Zero counts as paid off, a positive value only if NaoSomaPgtoChq is not set, a negative one
    // never. This decides ValorBaixado alone; ValorMov shows the payment either way.
    const bool contaBaixado = t->LiquidacaoTitulos == 0 || (t->LiquidacaoTitulos > 0 && !dto.NaoSomaPgtoChq);
    // A title without a due date is not late and charges no interest.
    const bool semVencimento = t->DataProrrogado.IsZero();
    // The test is strict, so a title due today still goes to Vencer.
    const bool vencido = !semVencimento && t->DataProrrogado.ToDouble() < rt::Today().ToDouble();
    // A lambda, so that interest is worked out only in the branches that print it.
    auto juros = [&] {
        return semVencimento ? rt::Currency()
                             : rt::Currency::FromDouble(t->CalculaJuros(true, dto.DPParamSistema, false));
    };
    rt::Currency& saldo = saldo_;
    const std::string& tipo = t->Impresso;
    // The status picks the branch first; Impresso then tells open lines from partly paid ones.
    if (t->SituacaoTit == eTipoStatusTitFin::Pendentes || t->SituacaoTit == eTipoStatusTitFin::BaixadosParcialmente) {
        Campo("ValorMov") = zero;
        Campo("Juros") = zero;
        if (tipo == "P") {
            const rt::Currency j = juros();
            Campo("Juros") = j;
            Campo("Valor") = t->ValorVencimento;
            // For a title of 100 with interest of 5, Valor prints 100 and ValorMov 105, while
            // Vencidas or Vencer takes the 100 without interest.
            Campo("ValorMov") = t->ValorVencimento + j;
            if (vencido) {
                Campo("Vencidas") = t->ValorVencimento;
                cor = Vermelho;
            } else {
                Campo("Vencer") = t->ValorVencimento;
            }
        } else if (tipo == "PA") {
            Campo("Valor") = t->ValorVencimento;
            // The movement is the payment, shown negative, and what remains goes to the totals:
            // 100 with 40 paid and a Saldo of 60 prints ValorMov -40 and puts 60 in Vencidas or
            // Vencer.
            Campo("ValorMov") = -t->ValorPago;
            if (vencido) {
                Campo("Juros") = juros();
                Campo("Vencidas") = t->Saldo;
                cor = Vermelho;
            } else {
                Campo("Vencer") = t->Saldo;
            }
            if (contaBaixado) Campo("ValorBaixado") = t->ValorPago;
        } else {
            Campo("Valor") = t->ValorVencimento;
            Campo("ValorMov") = t->ValorVencimento;
        }
        // Shared by the three cases above. It adds the title's own Saldo, so the interest
        // calculated for the line does not enter the running balance here.
        saldo = saldo + t->Saldo;
    } else {
        Campo("Valor") = t->ValorVencimento;
        // Here the interest is the amount recorded on the title, not one calculated now.
        Campo("Juros") = t->ValorDosJuros;
        Campo("ValorMov") = -t->ValorPago;
        if (contaBaixado) Campo("ValorBaixado") = t->ValorPago;
        // In this branch only a "PA" line moves the balance, by what its payment left: 100 plus 5
        // interest, less 60 paid and no discount, adds 45. Other lines repeat the balance as it
        // stood.
        if (tipo == "PA") saldo = saldo + t->ValorVencimento + t->ValorDosJuros - (t->ValorPago + t->ValorDesconto);
    }
    Campo("Saldo") = saldo;
    // The order of the colour tests matters: green replaces the red of an overdue line, and the
    // "DV" case below can still replace green.
    if (credito) cor = Verde;
    Campo("Desconto") = t->ValorDesconto;
    Campo("Observacao") = t->Observacoes;
    observacao_ = t->Observacoes;
    // Open and partly paid lines never show the extra rows, even though their Observacao field is
    // filled.
    detalhes_ = tipo != "P" && tipo != "PA" && (!t->Observacoes.empty() || dto.Comdadospgto);
    // Kept for Format, which no longer has the title at hand when it looks up the payments.
    idFinanceiro_ = t->IDFinanceiro;
    empresa_ = t->DPEmpresa()->Codigo;
    dataPagamento_ = t->DataPagamento;
    // The first match wins: a title with both LiquidacaoTitulos and Descontados at 1 prints "L",
    // and Perdidos is looked at only when both are below 1.
    if (t->LiquidacaoTitulos >= 1) {
        Campo("OrigemTitulo") = std::string("L");
    } else if (t->Descontados >= 1) {
        Campo("OrigemTitulo") = std::string("D");
    } else if (t->Perdidos == "D") {
        Campo("OrigemTitulo") = std::string("DV");
        cor = Vermelho;
    } else {
        Campo("OrigemTitulo") = std::string();
    }
    // Set on each line, also to 0, because the boxes are reused and would keep the previous line's
    // colour. Saldo is not in the list and keeps its own.
    for (const char* campo : kColoridos) Controle<rpt::TextBox>(campo).Font.Color = cor;
    eof = false;
}

void ar_ExtratoFinanceiro::Format(rpt::Section& secao) {
    if (secao.Kind() != rpt::SectionKind::Detail) return;
    Protege("RedimensionaLinha", [&] { RedimensionaLinha(); });
}

// Fits the detail to the current title: places the observation, then the payment lines under it,
// and closes the gap when either is absent.
void ar_ExtratoFinanceiro::RedimensionaLinha() {
    const dtoExtratoFinanceiro& dto = *dtoTelaExtratoFin;
    auto& detalhe = Sections("Detail");
    auto& sub = Controle<rpt::SubReport>("subDadosPgto");
    const bool observacao = detalhes_ && dto.ComObservacao;
    const bool pagamento = detalhes_ && dto.Comdadospgto;
    Controle("lblObservacao").Visible = observacao;
    auto& nota = Controle("Observacao");
    nota.Visible = observacao;
    // Takes 240 per wrapped line. Three lines give 720, so the subreport starts at 270 + 720 + 30
    // = 1020 and the detail is 1050 high with payments, 1020 without. With neither, it shrinks to
    // the 270 of the title line.
    nota.Height = LinhasDaNota(observacao_, nota.Width) * 240;
    sub.Visible = pagamento;
    // Drops the previous title's child first, or a line without payments would still hold it.
    sub.Report.reset();
    sub.Top = observacao ? nota.Top + nota.Height + 30 : kLinha;
    detalhe.Height = sub.Top + (pagamento ? 30 : 0);
    if (pagamento) Protege("ApresentaDadosPgto", [&] { ApresentaDadosPgto(); });
}

void ar_ExtratoFinanceiro::ApresentaDadosPgto() {
    auto mapa = cCrdMovimento().CrieMapFinanceiro();
    if (!mapa) rt::Raise(rt::errnum::ObjectNotSet);
    bool receber = dtoTelaExtratoFin->Receber;
    // The statement lists the store's and the higher stores' titles: each
    // title's payments are those of its own store.
    auto linhas = mapa->ObtemDadosPagamento(idFinanceiro_, empresa_, dataPagamento_, receber);
    auto filho = rpt::New<ar_SubFinanceiroDadosPgto>();
    // A child prints from its own margin: the statement's, not the sheet's edge.
    filho->PageSettings.LeftMargin = PageSettings.LeftMargin;
    // A null result becomes an empty collection, so the child is handed one in either case.
    filho->colDadosPagamento = linhas ? linhas : std::make_shared<rt::Collection>();
    // Attached last, once the child has its margin and its rows.
    Controle<rpt::SubReport>("subDadosPgto").Report = filho;
}

// Drops the child of the last line, which no later RedimensionaLinha would clear.
void ar_ExtratoFinanceiro::ReportEnd() { Controle<rpt::SubReport>("subDadosPgto").Report.reset(); }

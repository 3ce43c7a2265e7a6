/*
 * Prints the monthly map of controlled products, as purchases or as sales. DataInitialize fills
 * the headings, runs SqlQuery and copies each row into registros_, converting the quantities on
 * the way; FetchData hands the records out one per call through linha_. Two flags steer it:
 * bolEntrada selects which result columns are read, and bolAgrupadoNCM moves the NCM from its
 * column to the group heading and puts the licence in its place. Both must be set, with the
 * statement and the period, before the run.
 */
#include <reports/estoque/ar_movimento_produto_controlado.h>

#include <domain/empresa/cDPEmpresas.h>

#include <ado/Recordset.h>
#include <rt/Convert.h>
#include <rt/Format.h>
#include <rt/Strings.h>

namespace {

// Right end of the rules; the last box, the NCM's, stops just inside it at 12550 + 1300 = 13850.
constexpr int kLarguraControladoPF = 13900;

struct ColunaControladoPF {
    const char* campo;
    int left, width;
    bool direita;
    const char* titulo;  // its heading; the code's and the unit's are none of these
};
// The page header and the detail both walk this table, so a heading keeps the position and
// alignment of its values.
const ColunaControladoPF kColunasControladoPF[] = {
    {"CodProduto", 60, 800, false, nullptr},          {"Dia", 1060, 300, false, "Dia"},
    {"NotaFiscal", 1430, 870, false, "N.Fiscal"},     {"razaosocial", 2350, 2600, false, "Razão Social"},
    {"Endereco", 5000, 2500, false, "Endereço"},      {"Cidade", 7550, 1400, false, "Cidade"},
    {"UF", 9000, 350, false, "UF"},                   {"CNPJCPF", 9400, 1650, false, "CNPJ/CPF"},
    {"Quantidade", 11080, 970, true, "Quantidade"},   {"Unidade", 12150, 360, false, nullptr},
};
// Kept out of the table because its heading changes with the grouping and is narrower than its
// box.
constexpr int kColunaNcm = 12550;


} // namespace

ar_movimento_produto_controlado::ar_movimento_produto_controlado() : cLayoutControlados("ar_movimento_produto_controlado") {
    Tag = Name;
    DocumentName = "Movimento - Produtos Controlados pela PF";
    PageSettings.Orientation = rpt::Orientation::Landscape;

    auto& rh = AddSection(rpt::SectionKind::ReportHeader, "ReportHeader", 2300);
    auto& logo = rh.Add<rpt::Picture>("Image1");
    logo.Left = 60, logo.Top = 60, logo.Width = 1600, logo.Height = 1000;
    Rotulo(rh, "lblMinisterio", "MINISTÉRIO DA JUSTIÇA", 1800, 60, 10000, 260, rpt::Alignment::Center, true);
    Rotulo(rh, "lblDepartamento", "DEPARTAMENTO DA POLÍCIA FEDERAL", 1800, 340, 10000, 260, rpt::Alignment::Center, true);
    Rotulo(rh, "lblDivisao", "CCP - DIVISÃO DE REPRESSÃO A ENTORPECENTES", 1800, 620, 10000, 260,
           rpt::Alignment::Center, true);
    Rotulo(rh, "lblDecreto",
           "MAPA MENSAL REFERENTE À MEDIDA PROVISÓRIA NR. 756, DE 8 DE DEZEMBRO DE 1994 E DECRETO NR 1.331, DE 8 DE "
           "DEZEMBRO DE 1994",
           60, 1000, kLarguraControladoPF - 60, 260, rpt::Alignment::Center);
    Rotulo(rh, "COMPRAVENDA", "", 60, 1320, kLarguraControladoPF - 60, 280, rpt::Alignment::Center, true).Font.Size = 11;
    Rotulo(rh, "lblRazaoSocial", "Razão Social:", 60, 1700, 1200, 240, rpt::Alignment::Left, true);
    Rotulo(rh, "razaosocial_empresa", "", 1300, 1700, 6000);
    Rotulo(rh, "lblCnpj", "CNPJ:", 7400, 1700, 600, 240, rpt::Alignment::Left, true);
    Rotulo(rh, "txt_cnpj_empresa", "", 8050, 1700, 2000);
    Rotulo(rh, "lbl_cidade", "", 10100, 1700, 2300, 240, rpt::Alignment::Right);
    Rotulo(rh, "lbl_data_atual", "", 12450, 1700, 1400);
    Linha(rh, "linCabecalho", 2020, 60, kLarguraControladoPF);

    auto& ph = AddSection(rpt::SectionKind::PageHeader, "PageHeader", 700);
    Rotulo(ph, "lblMes", "Mês:", 60, 40, 500, 240, rpt::Alignment::Left, true);
    Rotulo(ph, "txt_mes", "", 600, 40, 1500);
    Rotulo(ph, "lblAno", "Ano:", 2200, 40, 500, 240, rpt::Alignment::Left, true);
    Rotulo(ph, "txt_ano", "", 2750, 40, 800);
    Rotulo(ph, "lblLicencaFuncionamento", "Licença de funcionamento:", 3700, 40, 2500, 240, rpt::Alignment::Left, true);
    // Wider than the 800 of the code's box so that the words fit; it ends at 60 + 960 = 1020,
    // short of the day column at 1060.
    Rotulo(ph, "lblCodigo", "Codigo Pd.", 60, 360, 960, 240, rpt::Alignment::Left, true);
    // One heading over each column's box, aligned as its values.
    for (const ColunaControladoPF& c : kColunasControladoPF) {
        // A null title must not reach the label. The code already has its own heading above, and
        // the unit prints beside the quantity without one.
        if (!c.titulo) continue;
        Rotulo(ph, std::string("lbl") + c.campo, c.titulo, c.left, 360, c.width, 240,
               c.direita ? rpt::Alignment::Right : rpt::Alignment::Left, true);
    }
    Rotulo(ph, "lbl_ncm", "NCM.", kColunaNcm, 360, 1000, 240, rpt::Alignment::Left, true);
    Linha(ph, "linColunas", 660, 60, kLarguraControladoPF);

    // The group breaks when Agrupador changes from one row to the next, so the statement has to
    // return the rows of one NCM together.
    auto& gh = AddGroup("ghAgrupador", "gfAgrupador", "Agrupador");
    gh.Height = 320;
    Caixa(gh, "txt_nomeagrupador", 60, 40, 1100).DataField = "NomeAgrupador";
    Caixa(gh, "txt_agrupador", 1200, 40, 3000).DataField = "Agrupador";

    auto& d = AddSection(rpt::SectionKind::Detail, "Detail", 280);
    for (const ColunaControladoPF& c : kColunasControladoPF) {
        auto& t = Caixa(d, c.campo, c.left, 20, c.width, std::string_view(c.campo) == "Quantidade" ? FormatoValorCurto : "",
                        c.direita ? rpt::Alignment::Right : rpt::Alignment::Left);
        t.DataField = c.campo;
    }
    Caixa(d, "CodNCM", kColunaNcm, 20, 1300).DataField = "CodNCM";

    auto& gf = Sections("gfAgrupador");
    gf.Height = 320;
    Rotulo(gf, "lblTotal", "Total:", 9400, 40, 1650, 240, rpt::Alignment::Right, true);
    // Ends where the quantity column ends, so the total lines up under its figures: 11050 + 1000 =
    // 12050 = 11080 + 970.
    auto& total = Caixa(gf, "txtTotal", 11050, 40, 1000, FormatoValorCurto, rpt::Alignment::Right);
    total.DataField = "Quantidade";
    total.Summary = rpt::SummaryType::Sum;
    total.Font.Bold = true;

    auto& pf = AddSection(rpt::SectionKind::PageFooter, "PageFooter", 400);
    RodapePadrao(pf, Rodape::Rotulo, kLarguraControladoPF, false, "Página:");
}

// Sets the captions, then loads all the rows before the first one is asked for.
void ar_movimento_produto_controlado::DataInitialize() {
    auto empresa = IniciaCabecalho();

    // Month and year come from the end of the period alone: a run from 28 February to 31 March is
    // headed as March.
    Controle<rpt::Label>("txt_mes").Caption = rt::Format(rt::Variant(Fim), "mmmm");
    Controle<rpt::Label>("txt_ano").Caption = std::to_string(rt::Year(Fim));
    Controle<rpt::Label>("razaosocial_empresa").Caption = empresa->Nome;
    Controle<rpt::Label>("txt_cnpj_empresa").Caption = Mascara(rt::Variant(empresa->Cgc), "@@.@@@.@@@/@@@@-@@");
    Controle<rpt::Label>("COMPRAVENDA").Caption = bolEntrada ? "COMPRAS" : "VENDAS";
    // When grouping by NCM the code stands in the group heading, so this column carries the
    // licence; FetchData makes the same choice for the values, and the two must agree.
    Controle<rpt::Label>("lbl_ncm").Caption = bolAgrupadoNCM ? "Licença" : "NCM.";

    DeclaraCampos({"CodProduto", "CodNCM", "Dia", "NotaFiscal", "razaosocial", "Endereco", "Cidade", "UF", "CNPJCPF",
                   "Quantidade", "NomeAgrupador", "Agrupador", "Unidade"});
    // Cleared so that a repeated initialisation starts from an empty list.
    registros_.clear();
    const std::string& formato = formatoEstoque_;
    const bool entrada = bolEntrada;
    PercorreLinhas(SqlQuery, [&](const ado::Recordset& rs) {
        TRegistroControladoPF r;
        const rt::Variant codigo = rs("codigo_do_produto");
        // A product code that is not a number becomes 0 instead of stopping the report.
        r.CodProduto = rt::IsNumeric(codigo) ? rt::CLng(codigo) : 0;
        // The NCM has a different column name in each direction, so a statement written for
        // purchases does not fit a run for sales.
        r.CodNCM = Texto(rs(entrada ? "codificacao_fiscal" : "codigo_fiscal_nacional"));
        r.LicencaPF = Texto(rs("licenca_pf"));
        // A line its program wrote without a date prints without a day.
        const rt::Variant dia = rs("dia");
        // 0 stands for "no day", which no real date can give; FetchData turns it into a blank.
        r.Dia = dia.IsNull() ? int16_t{0} : static_cast<int16_t>(rt::CLng(dia));
        if (entrada) {
            r.NotaFiscal = Texto(rs("numero"));
        } else {
            const rt::Variant nota = rs("numero_da_nota");
            r.NotaFiscal = !nota.IsNull() && rt::CDbl(nota) > 0 ? "NF" + Texto(nota)
                                                                : "NF" + Texto(rs("numero_do_cupom"));
        }
        r.RazaoSocial = Texto(rs("nome_do_cliente"));
        r.Endereco = Texto(rs("endereco"));
        r.Cidade = Texto(rs("cidade"));
        r.UF = Texto(rs("uf"));
        r.CNPJCPF = MascaraPessoa(rs("cgc"), rs("pessoa"));
        r.Unidade = Texto(rs("unidade"));
        // No factor, no quantity: the row still prints.
        const rt::Variant quantidade = rs("quantidade"), fator = rs("fator_conversao");
        // The quantity is divided by the conversion factor before it is formatted: 500 with a
        // factor of 1000 gives 0.5. With either one null, or a factor of 0, the division is
        // skipped and the text stays as the new record had it.
        if (!quantidade.IsNull() && !fator.IsNull() && rt::CDbl(fator) != 0.0)
            r.Quantidade = rt::Format(rt::Variant(rt::CDbl(quantidade) / rt::CDbl(fator)), formato);
        // The record is moved, not copied, so r must not be read after this.
        registros_.push_back(std::move(r));
    });
    // Back to the first record for the playback.
    linha_ = 0;
}

// Once the list is used up it returns with eof untouched, which ends the data.
void ar_movimento_produto_controlado::FetchData(bool& eof) {
    if (linha_ >= registros_.size()) return;
    const TRegistroControladoPF& r = registros_[linha_++];
    Campo("CodProduto") = r.CodProduto;
    // An empty variant leaves the day blank where a 0 would print as a number.
    Campo("Dia") = r.Dia > 0 ? rt::Variant(static_cast<int32_t>(r.Dia)) : rt::Variant();
    Campo("NotaFiscal") = r.NotaFiscal;
    Campo("razaosocial") = r.RazaoSocial;
    Campo("Endereco") = r.Endereco;
    Campo("Cidade") = r.Cidade;
    Campo("UF") = r.UF;
    Campo("CNPJCPF") = r.CNPJCPF;
    Campo("Quantidade") = r.Quantidade;
    Campo("Unidade") = r.Unidade;
    // Both codes are kept in the record, so the choice is made only here.
    Campo("CodNCM") = bolAgrupadoNCM ? r.LicencaPF : r.CodNCM;
    // Without NCM grouping the two group fields are never written, so the key does not change and
    // the rows form one group with one total.
    if (bolAgrupadoNCM) {
        Campo("NomeAgrupador") = std::string("Por NCM: ");
        Campo("Agrupador") = r.CodNCM;
    }
    // Cleared last, once the row's fields are filled, to say that there is a row to print.
    eof = false;
}

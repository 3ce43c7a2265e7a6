/*
 * Lays out one band per receipt, a framed stub at the left and the receipt body at the right, both
 * filled from the same record. The constructor places the controls and hands the field names to
 * the base class; DataInitialize declares those fields; the base's FetchData then clears them and
 * calls Preenche for each receipt. Preenche reaches fields and controls by name, so a name must be
 * the same in the field list, in the constructor's boxes and in Preenche.
 */
#include <reports/recibos/ar_RelRecibo.h>

#include <core/ProtegeChamada.h>
#include <core/cUtlGeral.h>
#include <domain/financeiro/dtoTelaEmissaoRecibo.h>

#include <rt/Format.h>
#include <rt/Strings.h>

namespace {

constexpr int kLargura = ar_RelRecibo::Largura;
constexpr int kCanhoto = 2700;    // the stub's width
constexpr int kCorpo = 2835;      // where the receipt itself starts
// What the body has left, 11085 - 2835 = 8250 twips, so the two frames that start at kCorpo end on
// the band's right edge.
constexpr int kLarguraCorpo = kLargura - kCorpo;
constexpr double kFonte = 9;
constexpr double kFonteCanhoto = 7.5;  // the stub's four lines hold its 130 characters
// Characters taken to fit at the normal font size in the body's first and second line of the
// amount and in the stub's box. The word breaking and the font shrinking both work from them, so a
// change of box width or font has to be matched here.
constexpr int kImportanciaP = 48, kImportanciaP1 = 68, kImportanciaT = 130;

} // namespace

ar_RelRecibo::ar_RelRecibo()
    : cLayoutRecibo("ar_RelRecibo", AlturaDetalhe,
                    {"ReciboT", "ValorT", "RecebideT", "ImportanciaT", "ReferenteaT", "DataT", "ReciboP",
                     "RecebideP", "ImportanciaP", "ImportanciaP1", "ValorP", "ReferenteP", "ReferenteP1",
                     "ReferenteP2", "ReferenteP3", "ReferenteP4", "CidadeEstado", "Dia", "Mes", "Ano"}) {
    auto& d = Detalhe();
    auto caixa = [&](const char* nome, int left, int top, int width, const char* formato = "", int height = 240) {
        auto& t = Caixa(d, nome, left, top, width, formato, rpt::Alignment::Left, height);
        t.Font.Size = kFonte;
        return &t;
    };
    auto rotulo = [&](const char* nome, const char* legenda, int left, int top, int width) {
        Rotulo(d, nome, legenda, left, top, width, 240, rpt::Alignment::Left, true).Font.Size = kFonte;
    };

    // The stub.
    Moldura(d, "shpCanhoto", 0, 0, kCanhoto, AlturaDetalhe - 85);
    rotulo("lblReciboT", "Recibo N..:", 60, 80, 1180);
    caixa("ReciboT", 1260, 80, 1380);
    rotulo("lblValorT", "Valor........:", 60, 340, 1180);
    caixa("ValorT", 1260, 340, 1380, "#,##0.00");
    rotulo("lblDataT", "Data.........:", 60, 600, 1180);
    caixa("DataT", 1260, 600, 1380, "Short Date");
    Linha(d, "linCanhoto", 900, 0, kCanhoto);
    // Four lines of the name, six of the amount and five of the text, a
    // line of their face under the other; each caption 60 twips under the
    // box before it.
    rotulo("lblDescricaoOperacao", "Recebi de:", 60, 960, 2580);
    caixa("RecebideT", 60, 1200, 2580, "", 855)->MultiLine = true;
    rotulo("lblImportanciaT", "A importância de:", 60, 2115, 2580);
    auto* importancia = caixa("ImportanciaT", 60, 2355, 2580, "", 1072);
    importancia->MultiLine = true;
    importancia->Font.Size = kFonteCanhoto;
    rotulo("lblReferenteaT", "Referente a:", 60, 3487, 2580);
    caixa("ReferenteaT", 60, 3727, 2580, "", 1072)->MultiLine = true;

    // The receipt.
    Moldura(d, "Image1", kCorpo, 0, kLarguraCorpo, 560);
    // From 620 down 5085 - 705 = 4380 twips gives 5000, the same bottom edge as the stub's frame.
    Moldura(d, "Image2", kCorpo, 620, kLarguraCorpo, AlturaDetalhe - 705);
    rotulo("lblReciboP", "RECIBO N.º", kCorpo + 120, 160, 1200);
    caixa("ReciboP", kCorpo + 1380, 160, 1800)->Font.Bold = true;
    rotulo("lblValorP", "VALOR:", kCorpo + 5000, 160, 800);
    auto* valor = caixa("ValorP", kCorpo + 5860, 160, 2200, "#,##0.00");
    valor->Font.Bold = true;
    rotulo("Label9", "Recebemos de:", kCorpo + 120, 800, 1700);
    caixa("RecebideP", kCorpo + 1880, 800, kLarguraCorpo - 2000);
    rotulo("lblImportanciaP", "A importância de:", kCorpo + 120, 1160, 1830);
    caixa("ImportanciaP", kCorpo + 1960, 1160, kLarguraCorpo - 2080);
    caixa("ImportanciaP1", kCorpo + 120, 1440, kLarguraCorpo - 240);
    rotulo("lblReferenteP", "Referente a:", kCorpo + 120, 1800, 1700);
    caixa("ReferenteP", kCorpo + 1880, 1800, kLarguraCorpo - 2000);
    int y = 2080;
    // The tops run 2080, 2360, 2640 and 2920; the last box ends at 3160, above the date line at
    // 3320.
    for (const char* nome : {"ReferenteP1", "ReferenteP2", "ReferenteP3", "ReferenteP4"}) {
        caixa(nome, kCorpo + 120, y, kLarguraCorpo - 240);
        y += 280;
    }
    caixa("CidadeEstado", kCorpo + 2400, 3320, 2700)->Alignment = rpt::Alignment::Right;
    caixa("Dia", kCorpo + 5160, 3320, 360)->Alignment = rpt::Alignment::Center;
    rotulo("lblDe1", "de", kCorpo + 5540, 3320, 300);
    caixa("Mes", kCorpo + 5860, 3320, 1200)->Alignment = rpt::Alignment::Center;
    rotulo("lblDe2", "de", kCorpo + 7080, 3320, 300);
    caixa("Ano", kCorpo + 7420, 3320, 680);
    rotulo("lblAssinatura", "Assinatura:", kCorpo + 1800, 4000, 1180);
    auto& assinatura = Caixa(d, "txtAssinatura", kCorpo + 2940, 3900, 4800, {}, rpt::Alignment::Left, 340);
    // The signature box is not in the constructor's field list, so it is left bound to no field.
    assinatura.DataField.clear();
    Linha(d, "linAssinatura", 4240, kCorpo + 2940, kCorpo + 7740);
    auto& avulso = Rotulo(d, "txt_avulso", "(A)", kCorpo + 120, 4560, 500);
    avulso.Visible = false;
}

std::vector<std::string> ar_RelRecibo::QuebraEmPalavras(const std::string& texto, const std::vector<int>& larguras) {
    std::vector<std::string> linhas(larguras.size());
    if (linhas.empty()) return linhas;
    std::size_t atual = 0;
    for (const std::string& palavra : rt::Split(rt::Trim(texto), " ")) {
        // Two blanks in a row split into an empty piece, which would otherwise add a stray blank
        // to the line.
        if (palavra.empty()) continue;
        std::string& linha = linhas[atual];
        const std::string junto = linha.empty() ? palavra : linha + " " + palavra;
        if (linha.empty() || rt::Len(junto) <= larguras[atual] || atual + 1 == linhas.size()) {
            linha = junto;
            continue;
        }
        // Reached only while another line follows, because the last line has already taken its
        // word above; the index cannot run past the end.
        linhas[++atual] = palavra;
    }
    return linhas;
}

// Shrinks in proportion: 200 characters in a box for 130 at 7.5 points print at 7.5 * 130 / 200 =
// 4.875. A text that fits sets the normal size again, which matters because the same box serves
// the next receipt.
void ar_RelRecibo::AjustaFonte(const char* caixa, const std::string& texto, int caracteres, double tamanho) {
    const auto n = rt::Len(texto);
    Controle<rpt::TextBox>(caixa).Font.Size = n > caracteres ? tamanho * caracteres / double(n) : tamanho;
}

void ar_RelRecibo::DataInitialize() {
    ProtegeChamada(Origem("ActiveReport_DataInitialize"), [&] {
        IniciaCampos();
        if (dtoTelaEmRecibo && dtoTelaEmRecibo->EmiteAvulso) Controle("txt_avulso").Visible = true;
    });
}

void ar_RelRecibo::Preenche(const cDPFinanceiro& r) {
    Campo("ReciboT") = r.IDFinanceiro;
    Campo("ValorT") = r.ValorPago;
    const std::string& nome = r.DPPessoa()->RazaoSocial;
    std::string legenda, canhoto, corpo;
    // The captions are label properties, not fields, so clearing the fields does not reset them;
    // both branches must therefore set one.
    if (r.Receber) {
        legenda = "Recebemos de:";
        canhoto = rt::Left(nome, 100);
        corpo = nome;
    } else {
        legenda = "Pagamos á ..:";
        const std::string& conta = r.DPPlanoConta()->Descricao;
        const std::string d = rt::Left(conta, 100);
        // A payment names the ledger account, and falls back to the person when the account's
        // first 100 characters are blank. Only the stub takes the shortened account; the body
        // takes it whole.
        canhoto = rt::Trim(d).empty() ? nome : d;
        corpo = rt::Trim(d).empty() ? nome : conta;
    }
    Controle<rpt::Label>("lblDescricaoOperacao").Caption = legenda;
    Controle<rpt::Label>("Label9").Caption = legenda;
    Campo("RecebideT") = canhoto;
    Campo("RecebideP") = corpo;

    const std::string extenso = cUtlGeral().FazExtenso(r.ValorPago, false);
    Campo("ImportanciaT") = extenso;
    AjustaFonte("ImportanciaT", extenso, kImportanciaT, kFonteCanhoto);
    Campo("ReferenteaT") = rt::Left(r.Observacoes, 130);
    Campo("DataT") = r.Data;
    Campo("ReciboP") = r.IDFinanceiro;
    Campo("ValorP") = r.ValorPago;
    const auto partes = QuebraEmPalavras(extenso, {kImportanciaP, kImportanciaP1});
    Campo("ImportanciaP") = partes[0];
    Campo("ImportanciaP1") = partes[1];
    AjustaFonte("ImportanciaP1", partes[1], kImportanciaP1, kFonte);

    const std::string texto = rt::LCase(r.Observacoes);
    // The five boxes take characters 1-50, 51-120, 121-192, 193-264 and 265-332 of the lower-cased
    // text, with the first letter raised. Each start is the previous start plus its length, so
    // changing one length means moving all the starts after it.
    Campo("ReferenteP") = rt::UCase(rt::Left(texto, 1)) + rt::Mid(texto, 2, 49);
    Campo("ReferenteP1") = rt::Mid(texto, 51, 70);
    Campo("ReferenteP2") = rt::Mid(texto, 121, 72);
    Campo("ReferenteP3") = rt::Mid(texto, 193, 72);
    Campo("ReferenteP4") = rt::Mid(texto, 265, 68);

    const auto empresa = r.DPEmpresa();
    const std::string local = Juntos({empresa->NomeCidade, empresa->Estado}, " - ");
    // An empty place stays empty instead of printing a lone comma.
    Campo("CidadeEstado") = local.empty() ? local : local + ",";
    Campo("Dia") = rt::Day(r.Data);
    Campo("Mes") = rt::Format(rt::Variant(r.Data), "mmmm");
    Campo("Ano") = rt::Year(r.Data);
}


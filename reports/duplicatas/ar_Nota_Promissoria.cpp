/*
 * Lays out the promissory note in absolute twips and fills it for one title at a time. It hangs on
 * the same base as the trade bill: the constructor declares the fields and places the controls,
 * and the base clears the fields and calls Preenche for each title. The place of payment and the
 * due date in words are added to the common values. What varies from title to title is held in
 * data fields, so the base's Limpa is enough and isn't overridden.
 */
#include <reports/duplicatas/ar_Nota_Promissoria.h>

#include <core/cUtlGeral.h>
#include <domain/empresa/cDPEmpresas.h>
#include <domain/financeiro/cDPFinanceiro.h>
#include <domain/pessoas/cDPCidades.h>
#include <domain/pessoas/cDPFuncionario.h>
#include <domain/pessoas/cDPPessoa.h>

#include <rt/Date.h>

namespace {

using A = rpt::Alignment;

}  // namespace

// Each name used with Campo, in this class or in the base, belongs in this list, because the base
// registers and clears its fields from it. fdPracaPagamento and fdVencimentoExtenso are the two
// that the trade bill doesn't have. The false before the list is the filter flag for
// MontaCabecalho.
ar_Nota_Promissoria::ar_Nota_Promissoria()
    : cLayoutDuplicata("ar_Nota_Promissoria", Largura, AlturaDetalhe, false,
                       {"fdEmpresaNome", "fdEmpresaCNPJ", "fdEmpresaTelefone", "fdEmpresaEmail", "fdEmpresaEndereco",
                        "fdEmpresaComplemento", "fdValorReceberFinal", "fdNotaFiscal", "fdDataDeEmissao",
                        "fdDuplicata", "fdValorRecibo", "fdVencimento", "fdPessoaNome", "fdPessoaEndereco",
                        "fdPessoaComplemento", "fdPessoaCNPJ", "fdPessoaTelefone", "fdVendedor",
                        "fdDataEmissaoEmpresa", "fdDataDoAceite", "fdPracaPagamento", "fdVencimentoExtenso"}) {
    // The screen's name for this format.
    Caption = "Nota Promissoria";
    auto& d = Detalhe();
    auto& moldura = d.Add<rpt::Shape>("Shape1");
    moldura.Width = Largura;
    // The frame is 5060 high in a detail of 5175, which leaves 115 twips between one note and the
    // next.
    moldura.Height = 5060;

    // 1. Logo, title, number, due date and amount.
    auto& logo = d.Add<rpt::Picture>("imgLogo");
    logo.Left = 120;
    logo.Top = 100;
    logo.Width = 1800;
    logo.Height = 900;
    auto& titulo = Rotulo(d, "lblFaturamento", "NOTA PROMISSÓRIA", 2000, 280, 4400, 420, A::Center, true);
    titulo.Font.Size = 16;
    Rotulo(d, "lblNumero", "Número", 6500, 140, 1400, 240, A::Center, true);
    // The three columns on the right are 100 twips apart: 6500 + 1400 = 7900, then 8000 + 1300 =
    // 9300, then 9400 + 1520 = 10920.
    Caixa(d, "fdDuplicata", 6500, 420, 1400, {}, A::Center);
    Rotulo(d, "lblVencimento", "Vencimento", 8000, 140, 1300, 240, A::Center, true);
    Caixa(d, "fdVencimento", 8000, 420, 1300, "dd/mm/yyyy", A::Center);
    Rotulo(d, "lblValorRecibo", "Valor R$:", 9400, 140, 1520, 240, A::Center, true);
    Caixa(d, "fdValorRecibo", 9400, 420, 1520, FormatoValorCurto, A::Right).Font.Bold = true;

    // 2 to 8. The promise.
    Rotulo(d, "lblAos", "Ao(s)", 120, 1120, 600, 240, A::Left, true);
    // The width keeps the right edge at 10920, the edge of the amount column above: 750 + 11040 -
    // 870.
    Caixa(d, "fdVencimentoExtenso", 750, 1120, Largura - 870);
    Rotulo(d, "lblPagarei", "Pagarei por esta única via de Nota Promissória a ", 120, 1420, Largura - 240);
    Caixa(d, "fdEmpresaNome", 120, 1720, 6500).Font.Bold = true;
    Rotulo(d, "lblEmpresaCNPJ", "CNPJ / CPF:", 6800, 1720, 1100, 240, A::Left, true);
    Caixa(d, "fdEmpresaCNPJ", 7900, 1720, 3020);
    Rotulo(d, "lblQuantia", "ou a sua ordem a quantia de ", 120, 2020, Largura - 240);
    // Three lines of the amount, a line of their face under the other; the
    // rows under it follow 40 twips below.
    auto& extenso = Caixa(d, "fdValorReceberFinal", 120, 2320, Largura - 240, {}, A::Left, 565);
    extenso.MultiLine = true;
    extenso.Font.Bold = true;
    // Taken from the height of the amount box, so the rows below follow if that box grows. With a
    // height of 565 it is 2925.
    const int y = 2320 + extenso.Height + 40;
    Rotulo(d, "lblMoeda", "Em moeda corrente deste país.", 120, y, 6000);
    Rotulo(d, "lblDataEmissao", "Data de Emissão", 8800, y, 2120, 240, A::Center, true);
    Rotulo(d, "lblPagavel", "Pagável em:", 120, y + 300, 1200, 240, A::Left, true);
    Caixa(d, "fdPracaPagamento", 1350, y + 300, 6000);
    Caixa(d, "fdDataDeEmissao", 8800, y + 300, 2120, "dd/mm/yyyy", A::Center);

    // 9 to 13. The issuer and the signature.
    Rotulo(d, "lblEmitente", "Emitente:", 120, y + 600, 1200, 240, A::Left, true);
    Caixa(d, "fdPessoaNome", 1350, y + 600, Largura - 1470).Font.Bold = true;
    Rotulo(d, "lblPessoaCNPJ", "CNPJ/CPF:", 120, y + 900, 1200, 240, A::Left, true);
    Caixa(d, "fdPessoaCNPJ", 1350, y + 900, 3000);
    Rotulo(d, "lblPessoaEndreco", "Endereço:", 120, y + 1200, 1200, 240, A::Left, true);
    // Ends at 7650, so the address rows stay clear of the signature line, which starts at 7800.
    Caixa(d, "fdPessoaEndereco", 1350, y + 1200, 6300);
    Caixa(d, "fdPessoaComplemento", 1350, y + 1500, 6300);
    // The line is at 4665 and the signature caption below it ends at 4965, so about 95 twips
    // remain before the bottom of the frame. A taller amount box uses up that space first.
    Linha(d, "Field29", y + 1740, 7800, 10900);
    Rotulo(d, "lblTelefone", "Telefone:", 120, y + 1800, 1200, 240, A::Left, true);
    Caixa(d, "fdPessoaTelefone", 1350, y + 1800, 3000);
    Rotulo(d, "lblAssinatura", "Assinatura", 7800, y + 1800, 3100, 240, A::Center, true);

    // Filled but not printed: below the note's height.
    const int abaixo = AlturaDetalhe + 120;
    Rotulo(d, "lblEmpresaEndereco", "Endereço:", 120, abaixo, 900);
    Caixa(d, "fdEmpresaEndereco", 1050, abaixo, 4000);
    Rotulo(d, "lblEmpresaFone", "Fone:", 5100, abaixo, 600);
    Caixa(d, "fdEmpresaTelefone", 5700, abaixo, 1700);
    Rotulo(d, "lblEmpresaEmail", "E-mail:", 7450, abaixo, 700);
    Caixa(d, "fdEmpresaEmail", 8150, abaixo, 2800);
    Caixa(d, "fdEmpresaComplemento", 120, abaixo + 300, 6000);
    Caixa(d, "fdDataEmissaoEmpresa", 6200, abaixo + 300, 1500, "dd/mm/yyyy");
    Rotulo(d, "lblNotaFiscal", "Nota Fiscal", 120, abaixo + 600, 1200);
    Caixa(d, "fdNotaFiscal", 1350, abaixo + 600, 1500);
    Rotulo(d, "lblInformacoes", "Informações", 3000, abaixo + 600, 1500);
    Caixa(d, "fdDataDoAceite", 4600, abaixo + 600, 1500);
    Rotulo(d, "lblDataAceite", "Data do Aceite", 6200, abaixo + 600, 1500);
    Caixa(d, "fdVendedor", 7800, abaixo + 600, 3000);
    RotulosDoCabecalhoOcultos(d);
}

// For 15/03/2024 the day 15 and the year 2024 are each converted to words, and the month name is
// taken from the date itself. Both calls pass true for a plain whole number, whereas the amount in
// Preenche passes false.
std::string ar_Nota_Promissoria::VencimentoPorExtenso(const rt::Date& vencimento) {
    cUtlGeral utl;
    return utl.FazExtenso(rt::Currency(rt::Day(vencimento)), true) + " dias do mês de " +
           utl.RetornaMesPorExtenso(vencimento) + " de " + utl.FazExtenso(rt::Currency(rt::Year(vencimento)), true);
}

// Runs after the base has cleared the fields, so whatever isn't set here or in the two base
// helpers prints empty.
void ar_Nota_Promissoria::Preenche(const cDPEmpresas& empresa, const cDPFinanceiro& titulo) {
    // The note shows the bill number.
    PreencheTitulo(empresa, titulo, rt::Variant(titulo.NumeroDuplicata));
    const auto pessoa = titulo.DPPessoa();
    // The city is that of the company passed in, not of the customer or of the title's own
    // company.
    Campo("fdPracaPagamento") = empresa.NomeCidade;
    // One call to Juntos takes a single separator, so the calls are nested to mix two. With all
    // four parts present the result reads "postcode , district, city , state": only the city is
    // preceded by a comma with no space before it.
    Campo("fdPessoaComplemento") =
        Juntos({Juntos({Juntos({Cep(pessoa->CepCobranca), pessoa->Bairro}, " , "), pessoa->DPCidade()->Descricao}, ", "),
                pessoa->DPCidade()->Estado},
               " , ");
    Campo("fdPessoaTelefone") = pessoa->Telefone();
    Campo("fdVendedor") = titulo.DPFuncionario()->DPPessoa()->RazaoSocial;
    PreencheDatas();
    // Both texts are made before either is stored, so if one conversion fails, both fields stay
    // empty and the note doesn't carry half of its wording.
    const std::string valor = cUtlGeral().FazExtenso(titulo.ValorVencimento, false);
    const std::string vencimento = VencimentoPorExtenso(titulo.DataVencimento);
    Campo("fdValorReceberFinal") = valor;
    Campo("fdVencimentoExtenso") = vencimento;
}

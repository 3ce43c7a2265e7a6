/*
 * Prints the full-width receipt with letterhead, party, amount, text and signature, each part
 * placed below the one before by a running vertical position. The constructor builds the band,
 * DataInitialize prepares the header, the fields and the logo once per run, and Preenche fills the
 * fields for each receipt the base class fetches. Captions and visibility belong to the controls
 * and last from one receipt to the next, so Preenche sets them again for both receipts and
 * payments.
 */
#include <reports/recibos/ar_RelReciboCompleto.h>

#include <core/ProtegeChamada.h>
#include <core/cUtlGeral.h>
#include <domain/empresa/cDPEmpresas.h>
#include <domain/financeiro/dtoTelaEmissaoRecibo.h>
#include <domain/pessoas/cDPCidades.h>
#include <domain/pessoas/cDPPessoa.h>

#include <rt/Date.h>
#include <rt/Format.h>
#include <rt/Strings.h>

namespace {

using A = rpt::Alignment;

constexpr int kLarguraCompleto = cLayoutRecibo::Largura;
constexpr const char* kRecebemos = "Recebemos de (a):";

// The party's document and address: shown for a receipt, hidden for a payment.
const char* const kDadosPessoa[] = {"lblClienteCNPJ", "lblClienteEndereco", "fdClienteCNPJ", "fdClienteEndereco",
                                    "fdComplemento"};

}  // namespace

ar_RelReciboCompleto::ar_RelReciboCompleto()
    : cLayoutRecibo("ar_RelReciboCompleto", AlturaDetalhe,
                    {"fdNomeEmpresa", "fdEmpresaCNPJ", "fdEmpresaEndereco", "fdEmpresaTelefone", "fdEmpresaEmail",
                     "fdNumeroRecibo", "fdValorRecibo", "fdClienteNome", "fdClienteCNPJ", "fdClienteEndereco",
                     "fdComplemento", "fdImportancia", "fdObservacao", "fdDataEmissaoCidade",
                     "fdEmpresaComplemento"}) {
    auto& d = Detalhe();
    auto rotulo = [&](const char* nome, const char* legenda, int left, int top, int width) -> rpt::Label& {
        return Rotulo(d, nome, legenda, left, top, width, 240, A::Left, true);
    };
    auto caixa = [&](const char* nome, int left, int top, int width, int height = 240) -> rpt::TextBox& {
        auto& t = Caixa(d, nome, left, top, width, {}, A::Left, height);
        // A box taller than the single line of 240 twips wraps its text; one of the standard
        // height does not.
        t.MultiLine = height > 240;
        return t;
    };
    Moldura(d, "shpRecibo", 0, 0, kLarguraCompleto, AlturaDetalhe - 140);

    // The letterhead.
    auto& logo = d.Add<rpt::Picture>("imgLogo");
    logo.Left = 120;
    logo.Top = 120;
    logo.Width = 2000;
    logo.Height = 1300;
    auto& nome = caixa("fdNomeEmpresa", 2300, 120, 8640, 300);
    // At 300 twips the box would count as multi-line by the rule above, but the height is there
    // for the 12 point font, so wrapping is turned off again.
    nome.MultiLine = false;
    nome.Font.Size = 12;
    nome.Font.Bold = true;
    rotulo("lblEmpresaCNPJ", "CNPJ:", 2300, 500, 600);
    caixa("fdEmpresaCNPJ", 2900, 500, 2000);
    rotulo("lblEmpresaFone", "Fone:", 5000, 500, 550);
    caixa("fdEmpresaTelefone", 5550, 500, 1600);
    rotulo("lblEmpresaEmail", "E-mail:", 7250, 500, 700);
    caixa("fdEmpresaEmail", 7950, 500, 3000);
    rotulo("lblEmpresaEndereco", "Endereço:", 2300, 780, 900);
    caixa("fdEmpresaEndereco", 3200, 780, 7740);
    caixa("fdEmpresaComplemento", 2300, 1060, 8640);
    Linha(d, "linCabecalho", 1540, 0, kLarguraCompleto);

    // Number and value, at the right.
    Moldura(d, "shpNumeroValor", 5900, 1660, 5065, 420);
    rotulo("lblNumeroRecibo", "Recibo:", 6000, 1750, 800);
    caixa("fdNumeroRecibo", 6800, 1750, 1400).Font.Bold = true;
    rotulo("lblValorRecibo", "Valor R$:", 8300, 1750, 900);
    auto& valor = Caixa(d, "fdValorRecibo", 9200, 1750, 1665, FormatoValorCurto, A::Right);
    valor.Font.Bold = true;

    // The party: three lines of the name, a line of its face under the
    // other, as of the amount in words; what is under them follows.
    constexpr int tresLinhas = 565;
    rotulo("lblNomeCliente", kRecebemos, 120, 2260, kLarguraCompleto - 240);
    caixa("fdClienteNome", 120, 2520, kLarguraCompleto - 240, tresLinhas).Font.Bold = true;
    // Starts at 2520 + 565 + 80 = 3165. Everything below is placed from y, so a change in the
    // height of the name box moves the rest of the band with it.
    int y = 2520 + tresLinhas + 80;
    rotulo("lblClienteCNPJ", "CNPJ/CPF:", 120, y, 1000);
    caixa("fdClienteCNPJ", 1120, y, 2500);
    rotulo("lblClienteEndereco", "Endereço:", 3760, y, 900);
    caixa("fdClienteEndereco", 4660, y, kLarguraCompleto - 4780);
    caixa("fdComplemento", 1120, y + 280, kLarguraCompleto - 1240);

    // The amount and the text.
    y += 720;
    rotulo("lblImportancia", "A importância de:", 120, y, 1800);
    caixa("fdImportancia", 1950, y, kLarguraCompleto - 2070, tresLinhas);
    y += tresLinhas + 160;
    rotulo("lblReferente", "Referente:", 120, y, 1800);
    caixa("fdObservacao", 120, y + 260, kLarguraCompleto - 240, 780);

    // The declaration, place and date, signature.
    y += 1380;
    Rotulo(d, "lblDeclaracao", Declaracao, 120, y, kLarguraCompleto - 240);
    Caixa(d, "fdDataEmissaoCidade", 120, y + 600, kLarguraCompleto - 240, {}, A::Right);
    auto& assinatura = Caixa(d, "txtAssinatura", 3100, y + 1500, 4900, {}, A::Left, 300);
    // Not one of the declared fields, so it is bound to none.
    assinatura.DataField.clear();
    Linha(d, "linAssinatura", y + 1820, 3100, 8000);
    Rotulo(d, "lblAssinatura", "Assinatura", 3100, y + 1880, 4900, 240, A::Center);

    RotulosDoCabecalhoOcultos(d);
}

void ar_RelReciboCompleto::DataInitialize() {
    ProtegeChamada(Origem("ActiveReport_DataInitialize"), [&] {
        MontaCabecalho(true, "Impressão Recibo", std::make_shared<rt::Collection>());
        IniciaCampos();
        // Comes after the fields are declared. Without a request there is no company to ask for
        // its picture, so the pointer is tested before it is followed.
        CarregaLogo(dtoTelaEmRecibo ? dtoTelaEmRecibo->DPEmpresa()->Figura : std::string(),
                    Origem("ActiveReport_DataInitialize"));
    });
}

// Changes only what is seen: Preenche fills the document and address fields for a payment as well,
// and the party's name stays visible in both cases.
void ar_RelReciboCompleto::HabilitarDadosPessoa(bool visivel) {
    Protege("HabilitarDadosPessoa", [&] {
        for (const char* nome : kDadosPessoa) Controle(nome).Visible = visivel;
    });
}

void ar_RelReciboCompleto::Preenche(const cDPFinanceiro& r) {
    const auto empresa = r.DPEmpresa();
    Campo("fdNomeEmpresa") = empresa->Nome;
    Campo("fdEmpresaCNPJ") = MascaraCgc(empresa->Cgc);
    Campo("fdEmpresaEndereco") = Juntos({empresa->Logradouro, empresa->Complemento}, " ");
    Campo("fdEmpresaComplemento") = Juntos({Cep(empresa->CEP), empresa->NomeCidade, empresa->Estado}, " - ");
    Campo("fdEmpresaTelefone") = cUtlGeral().FormataTelefone(empresa->Telefone, 2);
    Campo("fdEmpresaEmail") = empresa->Email;
    Campo("fdNumeroRecibo") = r.IDFinanceiro;
    Campo("fdValorRecibo") = r.ValorPago;

    const auto pessoa = r.DPPessoa();
    Campo("fdClienteNome") = pessoa->RazaoSocial;
    Campo("fdClienteCNPJ") = pessoa->CNPJ();
    Campo("fdClienteEndereco") = pessoa->Endereco;
    // The place comes from the city object, while the postcode is the person's billing one.
    Campo("fdComplemento") =
        Juntos({Cep(pessoa->CepCobranca), pessoa->DPCidade()->Descricao, pessoa->DPCidade()->Estado}, " - ");
    auto& legenda = Controle<rpt::Label>("lblNomeCliente");
    if (r.Receber) {
        HabilitarDadosPessoa(true);
        legenda.Caption = kRecebemos;
    } else {
        const std::string& conta = r.DPPlanoConta()->Descricao;
        // The account's description is printed whole; only the test for blank looks at its first
        // 100 characters. If these are blank, the person's name takes its place in the caption.
        legenda.Caption = "Pagamos á ..: " + (rt::Trim(rt::Left(conta, 100)).empty() ? pessoa->RazaoSocial : conta);
        HabilitarDadosPessoa(false);
    }

    Campo("fdImportancia") = cUtlGeral().FazExtenso(r.ValorPago, false);
    Campo("fdObservacao") = r.Observacoes;
    // The day goes through to_string and has no leading zero, so the fifth prints as "5 de",
    // followed by the month's name, "de" and the year.
    Campo("fdDataEmissaoCidade") =
        Juntos({empresa->NomeCidade, std::to_string(rt::Day(r.Data)) + " de " + rt::Format(rt::Variant(r.Data), "mmmm") +
                                         " de " + std::to_string(rt::Year(r.Data))},
               ", ");
}

/*
 * Lays out the half-sheet trade bill in absolute twips and fills it for one title at a time. The
 * constructor places the controls and gives the base class the list of data fields; the base then
 * drives the run, calling Limpa and then Preenche for each title. Preenche lets PreencheTitulo
 * write the values shared with the other layout and adds the ones particular to this bill. Two
 * texts and the seller's visibility live on controls instead of data fields, so Limpa is extended
 * here to reset them too.
 */
#include <reports/duplicatas/ar_DuplicataMeiaFolha.h>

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

// The base registers and clears exactly the names in this list, so a field added to the layout has
// to be added here as well. The true before the list is the filter flag that the base passes on to
// MontaCabecalho.
ar_DuplicataMeiaFolha::ar_DuplicataMeiaFolha()
    : cLayoutDuplicata("ar_DuplicataMeiaFolha", Largura, AlturaDetalhe, true,
                       {"fdEmpresaNome", "fdEmpresaCNPJ", "fdEmpresaTelefone", "fdEmpresaEmail", "fdEmpresaEndereco",
                        "fdEmpresaComplemento", "fdValorReceberFinal", "fdNotaFiscal", "fdDataDeEmissao",
                        "fdDuplicata", "fdValorRecibo", "fdVencimento", "fdPessoaNome", "fdPessoaEndereco",
                        "fdPessoaComplemento", "fdPessoaCNPJ", "fdPessoaTelefone", "fdVendedor",
                        "fdDataEmissaoEmpresa", "fdDataDoAceite"}) {
    Caption = TituloRelatorio;
    auto& d = Detalhe();
    // The outer frame is 7380 high in a detail of 7515, which leaves 135 twips between one bill
    // and the next.
    Moldura(d, "Shape1", 0, 0, Largura, 7380);

    // The issuer.
    auto& logo = d.Add<rpt::Picture>("imgLogo");
    logo.Left = 120;
    logo.Top = 120;
    logo.Width = 2000;
    logo.Height = 1300;
    // The issuer rows share a right edge at 10940: here 2300 + 8640, in the e-mail box 8150 + 2790
    // and in the address box 3200 + 7740. A change to one left position needs the opposite change
    // in its width.
    auto& nome = Caixa(d, "fdEmpresaNome", 2300, 120, 8640, {}, A::Left, 300);
    nome.Font.Size = 12;
    nome.Font.Bold = true;
    Rotulo(d, "lblEmpresaCNPJ", "CNPJ:", 2300, 500, 600, 240, A::Left, true);
    Caixa(d, "fdEmpresaCNPJ", 2900, 500, 2100);
    Rotulo(d, "lblEmpresaFone", "Fone:", 5100, 500, 550, 240, A::Left, true);
    Caixa(d, "fdEmpresaTelefone", 5650, 500, 1700);
    Rotulo(d, "lblEmpresaEmail", "E-mail:", 7450, 500, 700, 240, A::Left, true);
    Caixa(d, "fdEmpresaEmail", 8150, 500, 2790);
    Rotulo(d, "lblEmpresaEndereco", "Endereço:", 2300, 780, 900, 240, A::Left, true);
    Caixa(d, "fdEmpresaEndereco", 3200, 780, 7740);
    Caixa(d, "fdEmpresaComplemento", 2300, 1060, 8640);
    Rotulo(d, "lblEmissaoEmpresa", "Emissão:", 2300, 1340, 900, 240, A::Left, true);
    Caixa(d, "fdDataEmissaoEmpresa", 3200, 1340, 1500, "dd/mm/yyyy");
    Linha(d, "Line1", 1640, 0, Largura);

    // The bill band.
    auto& fatura = Rotulo(d, "lblFaturamento", "Fatura", 120, 1720, 7560, 320, A::Center, true);
    fatura.Font.Size = 14;
    Moldura(d, "Shape2", 7800, 1700, 3165, 1000);
    auto& banco = Rotulo(d, "lblusoInstuicaoFinanceira", "Para uso da Instituição Financeira", 7860, 1740, 3045, 240,
                         A::Center);
    banco.Font.Size = 7;
    // One entry for each column of the band. Left and width are chosen to leave 50 twips between
    // columns: 120 + 1450 ends at 1570 and the next starts at 1620. The last column ends at 7670,
    // short of the bank's box at 7800.
    const struct {
        const char* rotulo;
        const char* legenda;
        const char* campo;
        int left, width;
        const char* formato;
        A alinhamento;
    } banda[] = {
        {"lblNotaFiscal", "Nota Fiscal", "fdNotaFiscal", 120, 1450, "", A::Center},
        {"lblEmissaoNF", "Emissão NF", "fdDataDeEmissao", 1620, 1450, "dd/mm/yyyy", A::Center},
        {"lblDuplicata", "Duplicata", "fdDuplicata", 3120, 1450, "", A::Center},
        {"lblValorRecibo", "Valor R$:", "fdValorRecibo", 4620, 1550, FormatoValorCurto, A::Right},
        {"lblVencimento", "Vencimento", "fdVencimento", 6220, 1450, "dd/mm/yyyy", A::Center},
    };
    // The caption and its value share left and width, so a column is moved by changing its one
    // entry in the table.
    for (const auto& b : banda) {
        Rotulo(d, b.rotulo, b.legenda, b.left, 2120, b.width, 240, A::Center, true);
        Caixa(d, b.campo, b.left, 2380, b.width, b.formato, b.alinhamento);
    }

    // The drawee, beside the trade name of the title's company: nine lines
    // of the name, a line of its face under the other; the rows under the
    // frame follow it.
    constexpr int dadosAltura = 2160;
    // The frame runs from 2780 to 5060. The two parts inside start at 2840 and end at 5000, so
    // they keep a margin of 60 twips above and below.
    Moldura(d, "Shape3", 60, 2780, Largura - 120, dadosAltura + 120);
    auto& dados = Rotulo(d, "lblDadosEmpresa", "", 120, 2840, 1800, dadosAltura, A::Center, true);
    dados.Font.Size = 10;
    dados.WordWrap = true;
    // Its right edge is 2000 + 11085 - 2120 = 10965, which is 60 twips inside the outer frame's
    // 11025.
    Moldura(d, "Shape4", 2000, 2840, Largura - 2120, dadosAltura);
    Rotulo(d, "lblSacado", "Sacado:", 2080, 2900, 1000, 240, A::Left, true);
    Caixa(d, "fdPessoaNome", 3100, 2900, 7800).Font.Bold = true;
    Rotulo(d, "lblPessoaEndreco", "Endereço:", 2080, 3200, 1000, 240, A::Left, true);
    Caixa(d, "fdPessoaEndereco", 3100, 3200, 7800);
    Caixa(d, "fdPessoaComplemento", 3100, 3500, 7800);
    Rotulo(d, "lblPessoaCNPJ", "CNPJ/CPF:", 2080, 3800, 1000, 240, A::Left, true);
    Caixa(d, "fdPessoaCNPJ", 3100, 3800, 3000);
    Rotulo(d, "lblPessoaFone", "Fone:", 2080, 4100, 1000, 240, A::Left, true);
    Caixa(d, "fdPessoaTelefone", 3100, 4100, 3000);
    Rotulo(d, "lblVendedor", "Vendedor:", 2080, 4400, 1000, 240, A::Left, true);
    Caixa(d, "fdVendedor", 3100, 4400, 7800);

    // The amount in words, the acknowledgement, acceptance and signature.
    const int y = 2780 + dadosAltura + 120 + 100;
    Rotulo(d, "lblValor", "VALOR:", 120, y, 900, 240, A::Left, true);
    // Three lines of the amount, four of the acknowledgement, a line of
    // their face under the other.
    auto& extenso = Caixa(d, "fdValorReceberFinal", 1050, y, Largura - 1170, {}, A::Left, 565);
    extenso.MultiLine = true;
    extenso.Font.Bold = true;
    auto& texto = Rotulo(d, "lblInformacoesRodaPe", "", 120, y + 580, Largura - 240, 760);
    texto.WordWrap = true;
    Caixa(d, "fdDataDoAceite", 300, y + 1460, 2000, {}, A::Center);
    Rotulo(d, "lblDataAceite", "Data do Aceite", 300, y + 1740, 2000, 240, A::Center, true);
    // The line spans 6300 to 10800, the same span as the signature caption (6300 + 4500). That
    // caption ends at y + 1980 = 7140, still inside the outer frame's 7380.
    Linha(d, "Field29", y + 1700, 6300, 10800);
    Rotulo(d, "lblAssinatura", "Assinatura", 6300, y + 1740, 4500, 240, A::Center, true);

    RotulosDoCabecalhoOcultos(d);
}

// The base resets only the declared data fields. These captions and visibility flags belong to the
// controls, which are reused for each title, so without this a title could show the text of the
// one before it.
void ar_DuplicataMeiaFolha::Limpa() {
    cLayoutDuplicata::Limpa();
    Controle<rpt::Label>("lblDadosEmpresa").Caption.clear();
    Controle<rpt::Label>("lblInformacoesRodaPe").Caption.clear();
    Controle("lblVendedor").Visible = false;
    Controle("fdVendedor").Visible = false;
}

void ar_DuplicataMeiaFolha::Preenche(const cDPEmpresas& empresa, const cDPFinanceiro& titulo) {
    // The bill shows the title's internal number.
    PreencheTitulo(empresa, titulo, rt::Variant(titulo.IDFinanceiro));
    const auto pessoa = titulo.DPPessoa();
    // This name comes from the title's own company, while the issuer block is filled from the
    // empresa argument; the two can differ.
    Controle<rpt::Label>("lblDadosEmpresa").Caption = titulo.DPEmpresa()->Fantasia;
    Campo("fdPessoaComplemento") =
        Juntos({Cep(pessoa->CepCobranca), pessoa->DPCidade()->Descricao, pessoa->DPCidade()->Estado}, " , ");
    Campo("fdPessoaTelefone") = pessoa->Telefone();
    const std::string vendedor = titulo.DPFuncionario()->DPPessoa()->RazaoSocial;
    Campo("fdVendedor") = vendedor;
    // The caption and the value are shown or hidden together, and set again for each title: a bill
    // with a seller followed by one without must not keep the caption.
    Controle("lblVendedor").Visible = !vendedor.empty();
    Controle("fdVendedor").Visible = !vendedor.empty();
    // Written to a label, so it is Limpa in this class, and not the field reset in the base, that
    // clears it.
    Controle<rpt::Label>("lblInformacoesRodaPe").Caption =
        "Reconhecemos a exatidão desta DUPLICATA DE VENDA MERCATIL/PRESTAÇÃO DE SERVIÇOS na importância acima que "
        "pagaremos á " +
        empresa.Nome + " ou á sua ordem na praça e vencimentos acima indicados.";
    PreencheDatas();
    // The same amount that PreencheTitulo puts in fdValorRecibo as a number is written here in
    // words.
    Campo("fdValorReceberFinal") = cUtlGeral().FazExtenso(titulo.ValorVencimento, false);
}

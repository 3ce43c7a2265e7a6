/*
 * Shows and saves the settings for electronic fiscal documents as one object with a part for each
 * document type, the e-mail and the proxy. Loading fills the lists, copies the stored settings
 * into the boxes and locks them until "Alterar". A save validates, builds the whole object from
 * the boxes, hands it to the controller and reads the settings back. pkCodigo_ at 0 means nothing
 * is stored yet, and mostrando_ tells the handlers that the screen, not the user, is changing a
 * box. Stored passwords stay in members and out of their boxes. A small help form follows at the
 * end.
 */
#include <screens/registration/configuracao/frm_cadastro_configuracao_docfiscal.h>

#include <controllers/cadastros/cCtrlCadConfiguracaoDocFiscal.h>
#include <core/Enumeracoes.h>
#include <core/PastaSistema.h>
#include <core/ProtegeChamada.h>
#include <core/cDPConfiguracaoInstalacao.h>
#include <core/cErros.h>
#include <core/cGerentePrpsCompartilhadas.h>
#include <core/cMapLogSenhas.h>
#include <core/cUtlGeral.h>
#include <domain/fiscal/cDPConfiguracaoDocumentoFiscal.h>
#include <domain/resultados/cDPRetorno.h>
#include <screens/registration/frame/NumeroNaCaixa.h>
#include <screens/registration/frame/mdl_migrado.h>

#include <dlg/Dialogs.h>
#include <dlg/FileDialogs.h>
#include <rt/Convert.h>
#include <rt/Date.h>
#include <rt/Format.h>
#include <rt/Strings.h>
#include <rt/Variant.h>
#include <ui/Keys.h>

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <tuple>
#include <utility>

namespace {

// Serves as the window's caption and as the start of the routine names that Origem builds.
constexpr const char* kLegenda = "Configurações de documento fiscal eletrônico";
constexpr const char* kFormatoTaxa = "###0.00";
// The activation moment is written in this format and MontaConfiguracao turns the same text back
// into a date, so it has to remain one that rt::CDate reads.
constexpr const char* kFormatoMomento = "dd/mm/yyyy hh:mm:ss";

// The states with their official codes, in the list's order.
const std::pair<const char*, int16_t> kEstados[] = {
    {"AC", 12}, {"AL", 27}, {"AP", 16}, {"AM", 13}, {"BA", 29}, {"CE", 23}, {"DF", 53}, {"ES", 32}, {"GO", 52},
    {"MA", 21}, {"MT", 51}, {"MS", 50}, {"MG", 31}, {"PA", 15}, {"PB", 25}, {"PR", 41}, {"PE", 26}, {"PI", 22},
    {"RJ", 33}, {"RN", 24}, {"RS", 43}, {"RO", 11}, {"RR", 14}, {"SC", 42}, {"SP", 35}, {"SE", 28}, {"TO", 17},
};

using Entradas = std::initializer_list<std::pair<const char*, int>>;

// Empties the list first, so filling it again doesn't double the items. The code goes on the item
// just added, at ListCount() - 1, and need not equal its position: in ucbSSL "Ativo" is at
// position 0 with code 1.
void Popula(ui::ComboBox& lista, Entradas entradas) {
    lista.Clear();
    for (const auto& [texto, codigo] : entradas) {
        lista.AddItem(texto);
        lista.SetItemData(lista.ListCount() - 1, codigo);
    }
}

// Chooses by the item's code, where SelecionaPosicao below goes by its place in the list. A list
// with no items is left alone.
void Seleciona(ui::ComboBox& lista, int32_t codigo) {
    if (lista.ListCount() > 0) lista.SetListIndex(mdl_migrado::ObterIndiceItemDataCombo(lista, codigo));
}
// A position outside the list leaves the present choice. An Ambiente of 0 in the NFS-e part, for
// example, asks for position -1 and changes nothing.
void SelecionaPosicao(ui::ComboBox& lista, int posicao) {
    if (posicao >= 0 && posicao < lista.ListCount()) lista.SetListIndex(posicao);
}
// With nothing chosen the result is 0, which is also the real code of items such as "Local" and
// "Desativo"; a caller can't tell the two apart.
int32_t Codigo(const ui::ComboBox& lista) {
    return lista.ListIndex() >= 0 ? lista.ItemData(lista.ListIndex()) : 0;
}
void Marca(ui::CheckBox& c, bool marcado) { c.SetValue(marcado ? ui::vbChecked : ui::vbUnchecked); }

std::string Taxa(double valor) { return rt::Format(rt::Variant(valor), kFormatoTaxa); }
// A box as a number to convert: an empty box is 0, any other text that is
// no number fails the conversion.
rt::Variant Numero(const ui::TextBox& t) {
    const std::string texto = rt::Trim(t.Text());
    return texto.empty() ? rt::Variant(int32_t{0}) : rt::Variant(texto);
}

// Gives an object with default values when the shared properties hold none, so callers read its
// fields without a null check.
std::shared_ptr<cDPConfiguracaoInstalacao> Instalacao() {
    auto i = cGerentePrpsCompartilhadas().ObtenhaObjComo<cDPConfiguracaoInstalacao>(
        kChaveConfiguracaoInstalacao);
    return i ? i : std::make_shared<cDPConfiguracaoInstalacao>();
}

}  // namespace

// Sets captions, positions and handlers. The choice lists are still empty afterwards; Form_Load
// fills them.
frm_cadastro_configuracao_docfiscal::frm_cadastro_configuracao_docfiscal()
    : Form("frm_cadastro_configuracao_docfiscal", "Fenrow") {
    SetCaption(kLegenda);
    mdl_migrado::JanelaFixaCentrada(*this, 3);
    // The form sees keys before the focused box does, which lets Form_KeyDown answer F3, F5, F6
    // and F7 from wherever the focus is.
    SetKeyPreview(true);
    Move(0, 0, 10080, 7440);

    // A label over its field.
    auto campo = [](ui::Label& rotulo, const char* legenda, ui::Control& c, int x, int y, int largura) {
        // The label is 255 high and the field starts right under it, so a y of 300 puts the field
        // at 555.
        rotulo.SetCaption(legenda);
        rotulo.Move(x, y, largura, 255);
        c.Move(x, y + 255, largura, 315);
    };
    auto marca = [](ui::CheckBox& c, const char* legenda, int x, int y, int largura) {
        c.SetCaption(legenda);
        c.Move(x, y, largura, 255);
    };

    utInformacoesPrincipais.AddTab("Documentos");
    utInformacoesPrincipais.AddTab("E-mail / Proxy");
    utInformacoesPrincipais.Move(60, 60, 9840, 6300);

    ugbInformacoesPrincipais.SetCaption("Informações principais");
    ugbInformacoesPrincipais.Move(120, 420, 9600, 1020);
    campo(lblPlataformaEmissao, "Plataforma de emissão", ucbPlataformaEmissao, 120, 300, 2100);
    campo(lblUF, "UF", ucbUF, 2340, 300, 900);
    campo(lblFusoHorario, "Fuso horário", ucbFusoHorario, 3360, 300, 1200);
    campo(lblChaveParceiro, "Chave de parceiro", utxtChaveParceiro, 4680, 300, 2300);
    campo(lblChaveComunicacao, "Chave de comunicação", utxtChaveComunicacao, 7100, 300, 2380);

    // LigaFoco opens these pages by number, 0 for "NF-e" and 1 for "NFC-e", so a change in the
    // order has to be made there as well.
    for (const char* aba : {"NF-e", "NFC-e", "NFS-e", "MDF-e"}) utDocumentosFiscais.AddTab(aba);
    utDocumentosFiscais.Move(120, 1500, 9600, 4680);

    // NF-e
    ugbPainelNFe.SetCaption("");
    ugbPainelNFe.Move(120, 420, 9360, 4140);
    campo(lblAmbiente, "Ambiente", ucbAmbiente, 120, 120, 1800);
    campo(lblVersao, "Versão", utxtVersao, 2040, 120, 1200);
    campo(lblProtocoloSeguranca, "Protocolo de segurança", ucbProtocoloSeguranca, 3360, 120, 2160);
    campo(lblTimeout, "TimeOut(milisegundos)", utxtTimeout, 5640, 120, 2160);
    utxtTimeout.SetAlignment(ui::Alignment::Right);
    marca(chkImprimirNomeFantasiaEmitente, "Imprimir Nome Fantasia do Emitente", 120, 840, 3600);
    marca(chkInformarResponsavelTecnico, "Informar Responsável técnico", 3840, 840, 3000);
    marca(chkDanfeValorLiquido, "Impirmir valor liquido na Danfe", 120, 1140, 3600);
    usgDadosPlataformaLocal.SetCaption("NF-e/NFC-e/MDF-e");
    usgDadosPlataformaLocal.Move(120, 1500, 9120, 1560);
    campo(lblLogo, "Caminho logomarca", utxtLogo, 120, 240, 7800);
    usbProcurarLogo.SetCaption("+");
    // The 495 is the row's y of 240 plus the label's 255, which lines the button up with its box.
    // The other small buttons beside a field follow the same sum.
    usbProcurarLogo.Move(8040, 495, 375, 315);
    campo(lblNumeroSerieCertificado, "Número série do ceritificado digital", utxtNumeroSerieCertificado, 120, 840, 5400);
    usbBuscarCertificado.SetCaption("+");
    usbBuscarCertificado.Move(5640, 1095, 375, 315);
    campo(lblTipoCertificado, "Tipo cert.", ucbTipoCertificado, 6240, 840, 1200);

    // NFC-e
    ugbPainelNFCe.SetCaption("");
    ugbPainelNFCe.Move(120, 420, 9360, 4140);
    campo(lblAmbienteNFCe, "Ambiente", ucbAmbienteNFCe, 120, 120, 1800);
    campo(lblVersaoNFCe, "Versão", utxtVersaoNFCe, 2040, 120, 1200);
    campo(lblNumeroNFCe, "Número", utxtNumeroNFCe, 3360, 120, 1500);
    campo(lblModeloNFCe, "Modelo", utxtModeloNFCe, 4980, 120, 900);
    campo(lblSerieNFCe, "Série", utxtSerieNFCe, 6000, 120, 900);
    for (ui::TextBox* t : {&utxtNumeroNFCe, &utxtModeloNFCe, &utxtSerieNFCe}) t->SetAlignment(ui::Alignment::Right);
    // The credentials page has to stay number 0, because Enter in the NFC-e series brings that
    // page forward to reach the Id Token.
    usgDadosSefaz.AddTab("  Credenciamento na SEFAZ  ");
    usgDadosSefaz.AddTab("  Contingência OffLine  ");
    usgDadosSefaz.Move(120, 840, 9120, 2520);
    campo(lblIdToken, "Id Token", utxtIdToken, 120, 420, 1800);
    utxtIdToken.SetMaxLength(10);
    campo(lblCSC, "CSC", utxtCSC, 2040, 420, 6840);
    marca(uchkContigenciaOffline, "Ativar contingência", 120, 420, 2400);
    campo(lblDataHoraAtivacao, "Data/Hora Ativação", utxtDataHoraAtivacaoContingencia, 2640, 360, 2400);
    // The user can't type the activation moment: HabilitarCamposContigenciaNFCe fills it from the
    // clock, or PreencherTela from the stored settings.
    utxtDataHoraAtivacaoContingencia.SetLocked(true);
    utxtDataHoraAtivacaoContingencia.SetEnabled(false);
    campo(lblJustificativa, "Justificativa", utxtJustificativaContingenciaNFCe, 120, 1020, 8880);
    utxtJustificativaContingenciaNFCe.SetMaxLength(250);
    utxtJustificativaContingenciaNFCe.SetEnabled(false);
    marca(uchkImpressaoResumida, "Impressão resumida", 120, 3480, 2400);
    lblDesativarContingencia.SetCaption("*Para desativar a contingência OffLine é envie todos os documentos para SEFAZ.");
    lblDesativarContingencia.Move(120, 3780, 9120, 255);
    // Hidden until PreencherTela finds documents of the contingency still pending.
    lblDesativarContingencia.SetVisible(false);

    // NFS-e
    ugbPainelNFSe.SetCaption("");
    ugbPainelNFSe.Move(120, 420, 9360, 4140);
    campo(lblAmbienteNFSe, "Ambiente", ucbAmbienteNFSe, 120, 120, 1800);
    campo(lblVersaoNFSe, "Versão", utxtVersaoNFSe, 2040, 120, 1200);
    campo(lblTimeOutNFSe, "TimeOut NFSe", txtTimeOutNFSe, 3360, 120, 1500);
    txtTimeOutNFSe.SetAlignment(ui::Alignment::Right);
    campo(lblURLRetorno, "URL de Retorno do Municipio", utxtURLRetorno, 120, 780, 8520);
    ubCadastroServico.SetCaption("?");
    ubCadastroServico.Move(8760, 1035, 375, 315);
    ugbAliquotas.SetCaption("Alíquotas");
    ugbAliquotas.Move(120, 1500, 9120, 960);
    {
        // Six boxes of 1200 with a gap of 240 give the step of 1440. The last one starts at 7320
        // and ends at 8520, inside the frame's 9120.
        int x = 120;
        for (auto [rotulo, caixa, legenda] :
             {std::tuple{&lblAliquotaPIS, &utxtAliquotaPIS, "PIS"}, std::tuple{&lblAliquotaCOFINS, &utxtAliquotaCOFINS, "COFINS"},
              std::tuple{&lblAliquotaINSS, &utxtAliquotaINSS, "INSS"}, std::tuple{&lblAliquotaIR, &utxtAliquotaIR, "IR"},
              std::tuple{&lblAliquotaCSLL, &utxtAliquotaCSLL, "CSLL"}, std::tuple{&lblAliquotaISS, &utxtAliquotaISS, "ISS"}}) {
            campo(*rotulo, legenda, *caixa, x, 300, 1200);
            // Six characters are enough for "100,00".
            caixa->SetMaxLength(6);
            caixa->SetAlignment(ui::Alignment::Right);
            // The pointer is copied into the handler, which runs long after this loop has ended.
            // The copy is written out because a structured binding can't be captured by its plain
            // name before C++20.
            caixa->LostFocus = [this, caixa = caixa] {
                ProtegeChamada(Caption() + " - " + caixa->Name() + "_LostFocus", [&] {
                    // A text the strict reader refuses stays as typed, for the
                    // save to name it.
                    const auto lida = numero_digitado::Le(caixa->Text(), numero_digitado::Percentual("").Opcional());
                    // A blank is accepted with no value and becomes a zero rate; an accepted rate
                    // is rewritten with two decimals.
                    if (lida.Aceita()) caixa->SetText(Taxa(lida.valor ? lida.valor->ToDouble() : 0.0));
                });
            };
            x += 1440;
        }
    }

    // MDF-e
    campo(lblAmbienteMDFe, "Ambiente", ucbAmbienteMDFe, 240, 540, 1800);
    campo(lblVersaoMDFe, "Versão", utxtVersaoMDFe, 2160, 540, 1200);
    campo(lblNumeroMDFe, "Número", utxtNumeroMDFe, 3480, 540, 1500);
    campo(lblModeloMDFe, "Modelo", utxtModeloMDFe, 5100, 540, 900);
    campo(lblSerieMDFe, "Série", utxtSerieMDFe, 6120, 540, 900);
    usgDadosMDFe.SetCaption("Informações para emissão MDF-e");
    usgDadosMDFe.Move(240, 1320, 9120, 1020);
    campo(lblTipoEmissaoMDFe, "Tipo emissão", ucbTipoEmissaoMDFe, 120, 300, 1800);
    campo(lblTipoEmitenteMDFe, "Tipo do emitente", ucbTipoEmitenteMDFe, 2040, 300, 4200);
    campo(lblRNTRC, "RNTRC", utxtRNTRC, 6360, 300, 1500);

    // E-mail / Proxy
    ugbInformacoesEmail.SetCaption("Informações do E-mail de envio");
    ugbInformacoesEmail.Move(120, 420, 9600, 1740);
    campo(lblNomeExibicao, "Nome de Exibição", utxtNomeExibicao, 120, 300, 4560);
    campo(lblServidorSMTP, "Servidor SMTP", utxtServidorSMTP, 4800, 300, 4680);
    campo(lblEmail, "E-mail", utxtEmail, 120, 960, 3600);
    campo(lblSenha, "Senha", utxtSenha, 3840, 960, 1800);
    // The SSL list as wide as its longest item ("Desativo").
    campo(lblPorta, "Porta", utxtPorta, 5760, 960, 780);
    campo(lblSSL, "SSL", ucbSSL, 6660, 960, 1140);
    marca(chkEnviarCopiaOculta, "Enviar cópia oculta", 7860, 1260, 1680);
    ugbInformacoesProxy.SetCaption("Informações do Proxy/bloqueio de internet");
    ugbInformacoesProxy.Move(120, 2280, 9600, 1080);
    campo(lblProxyHost, "Host", utxtProxyHost, 120, 300, 3600);
    campo(lblUsuarioProxy, "Usuário", utxtUsuarioProxy, 3840, 300, 2400);
    campo(lblSenhaProxy, "Senha", utxtSenhaProxy, 6360, 300, 1800);
    campo(lblProxyPorta, "Porta", utxtProxyPorta, 8280, 300, 1200);
    for (ui::TextBox* s : {&utxtSenha, &utxtSenhaProxy}) s->SetPasswordChar("*");
    // Typing (not the screen) marks a password box as changed.
    utxtSenha.Change = [this] { senhaEmailDigitada_ = senhaEmailDigitada_ || !mostrando_; };
    // Once set, a flag stays set until PreencherTela clears it. A box typed in and then emptied
    // therefore counts as changed, and the save stores an empty password.
    utxtSenhaProxy.Change = [this] { senhaProxyDigitada_ = senhaProxyDigitada_ || !mostrando_; };

    ugbBotoes.SetCaption("");
    ugbBotoes.Move(60, 6420, 9840, 555);
    {
        // Each button and its key label take 1350 of the 1380 step. The four start at 4320, 5700,
        // 7080 and 8460, so the last label ends at 9810, inside the frame's 9840.
        int x = 4320;
        for (auto [botao, rotulo, legenda, tecla] :
             {std::tuple{&ubAlterar, &lblF3, "Alterar", "F3"}, std::tuple{&ubSalvar, &lblF6, "Salvar", "F6"},
              std::tuple{&ubCancelar, &lblF5, "Cancelar", "F5"}, std::tuple{&ubSair, &lblF7, "Sair", "F7"}}) {
            botao->SetCaption(legenda);
            botao->Move(x, 90, 1080, 375);
            rotulo->SetCaption(tecla);
            rotulo->Move(x + 1095, 150, 255, 255);
            x += 1380;
        }
    }
    ubAlterar.Click = [this] { ubAlterar_Click(); };
    ubSalvar.Click = [this] { ubSalvar_Click(); };
    ubCancelar.Click = [this] { ubCancelar_Click(); };
    ubSair.Click = [this] { ProtegeChamada(Origem("ubSair_Click"), [&] { Unload(); }); };
    // The same four actions by key. The keys bound here have to agree with the "F3" to "F7"
    // captions given to the labels above.
    teclas_.Bind(ui::vbKeyF3, ubAlterar, [this] { ubAlterar_Click(); })
        .Bind(ui::vbKeyF5, ubCancelar, [this] { ubCancelar_Click(); })
        .Bind(ui::vbKeyF6, ubSalvar, [this] { ubSalvar_Click(); })
        .Bind(ui::vbKeyF7, ubSair, [this] { Unload(); });

    usbProcurarLogo.Click = [this] { ProtegeChamada(Origem("usbProcurarLogo_Click"), [&] { ProcurarLogo(); }); };
    usbBuscarCertificado.Click = [this] {
        ProtegeChamada(Origem("usbBuscarCertificado_Click"), [&] { BuscarCertificado(); });
    };
    ubCadastroServico.Click = [this] {
        ProtegeChamada(Origem("ubCadastroServico_Click"),
                       [&] { ui::New<frm_help_retorno_municipio>()->Show(ui::Modality::Modal); });
    };
    uchkContigenciaOffline.Click = [this] {
        ProtegeChamada(Origem("uchkContigenciaOffline_Click"), [&] {
            // PreencherTela ticks this box too. Without the return, showing a stored contingency
            // would bring up the warning, wipe its justification and put the present time over the
            // stored activation moment.
            if (mostrando_) return;
            if (uchkContigenciaOffline.IsChecked())
                cErros().Alerta("Habilitando o modo de Contigência de NFC-e Offline \r\n"
                                "você terá até 24 horas para enviar estes documentos \r\n"
                                "para SEFAZ, sendo de total responsabilidade sua acessar \r\n"
                                "a Central e enviar os documentos.",
                                dlg::vbInformation);
            // Runs for both directions: ticking opens the justification and stamps the moment,
            // unticking closes and empties them.
            HabilitarCamposContigenciaNFCe(uchkContigenciaOffline.IsChecked());
        });
    };
    utxtIdToken.LostFocus = [this] {
        ProtegeChamada(Origem("utxtIdToken_LostFocus"), [&] {
            // Pads the token to at least six digits, so "1" becomes "000001". A blank counts as 0
            // and text that is no number is replaced, both ending as "000000".
            const rt::Variant v = Numero(utxtIdToken);
            utxtIdToken.SetText(rt::IsNumeric(v) ? rt::Format(v, "######000000") : "000000");
        });
    };
    // Both groups stay shown for either platform.
    ucbPlataformaEmissao.Click = [this] {
        usgDadosPlataformaLocal.SetVisible(true);
        usgDadosSefaz.SetVisible(true);
    };
    LigaFoco();
    for (ui::Control* c : Controls()) c->SetLibrary(ui::ControlLibrary::Suite);
}

// Defined here, where the controller's class is complete, because destroying ctrl_ has to delete a
// controller.
frm_cadastro_configuracao_docfiscal::~frm_cadastro_configuracao_docfiscal() = default;

// Gives the name a routine reports itself under, such as the caption followed by " - Salvar".
std::string frm_cadastro_configuracao_docfiscal::Origem(const char* rotina) const {
    return std::string(kLegenda) + " - " + rotina;
}

// The controller is made at the first use and dropped in Form_Unload; a call after that makes a
// new one.
cCtrlCadConfiguracaoDocFiscal& frm_cadastro_configuracao_docfiscal::Controlador() {
    if (!ctrl_) ctrl_ = std::make_unique<cCtrlCadConfiguracaoDocFiscal>();
    return *ctrl_;
}

// Enter walks forward, Esc back a step, page by page.
void frm_cadastro_configuracao_docfiscal::LigaFoco() {
    // The pages the target sits on are brought forward first (the outer
    // page "Documentos", then the given page of an inner tab strip).
    auto para = [this](ui::Control& destino, ui::TabStrip* abas = nullptr, int pagina = 0, bool deOutraAba = false) {
        // The target is held by reference, which is sound because it is a control of this same
        // form, the owner of the handler. The key is set to 0 before anything else, so it is used
        // up even when the target can't take the focus.
        return [this, &destino, abas, pagina, deOutraAba](int& k) {
            k = 0;
            // The outer page goes first, then the inner one, then the focus: a box on a page that
            // isn't showing may be unable to take it.
            if (deOutraAba) utInformacoesPrincipais.SetTab(0);
            if (abas) abas->SetTab(pagina);
            if (mdl_migrado::ComponentePodeReceberFoco(destino)) destino.SetFocus();
        };
    };
    // One step of the walk: the control being left and the action that moves on from it.
    struct Passo {
        ui::Control* de;
        std::function<void(int&)> vai;
    };
    // Enter works just for the controls in the left column. A chain stops at a box that is a
    // target and has no row of its own, such as utxtRNTRC or utxtAliquotaISS; a new box needs a
    // row, and the row before it a new target.
    const Passo enter[] = {
        {&ucbPlataformaEmissao, para(ucbUF)},
        {&ucbUF, para(ucbFusoHorario)},
        {&ucbFusoHorario, para(utxtChaveParceiro)},
        {&utxtChaveParceiro, para(utxtChaveComunicacao)},
        {&utxtChaveComunicacao, para(ucbAmbiente, &utDocumentosFiscais, 0)},
        {&ucbAmbiente, para(utxtVersao)},
        {&utxtVersao, para(ucbProtocoloSeguranca)},
        {&ucbProtocoloSeguranca, para(utxtTimeout)},
        {&utxtTimeout, para(utxtLogo)},
        {&utxtLogo, para(ucbFusoHorario)},
        {&utxtNumeroSerieCertificado, para(ucbFusoHorario)},
        {&ucbTipoCertificado, para(ucbFusoHorario)},
        {&ucbAmbienteNFCe, para(utxtVersaoNFCe)},
        {&utxtVersaoNFCe, para(utxtNumeroNFCe)},
        {&utxtNumeroNFCe, para(utxtModeloNFCe)},
        {&utxtModeloNFCe, para(utxtSerieNFCe)},
        {&utxtSerieNFCe, para(utxtIdToken, &usgDadosSefaz, 0)},
        {&ucbAmbienteNFSe, para(utxtVersaoNFSe)},
        {&utxtVersaoNFSe, para(txtTimeOutNFSe)},
        {&txtTimeOutNFSe, para(utxtURLRetorno)},
        {&utxtURLRetorno, para(utxtAliquotaPIS)},
        {&utxtAliquotaPIS, para(utxtAliquotaCOFINS)},
        {&utxtAliquotaCOFINS, para(utxtAliquotaINSS)},
        {&utxtAliquotaINSS, para(utxtAliquotaIR)},
        {&utxtAliquotaIR, para(utxtAliquotaCSLL)},
        {&utxtAliquotaCSLL, para(utxtAliquotaISS)},
        {&ucbAmbienteMDFe, para(utxtVersaoMDFe)},
        {&utxtVersaoMDFe, para(utxtNumeroMDFe)},
        {&utxtNumeroMDFe, para(utxtModeloMDFe)},
        {&utxtModeloMDFe, para(utxtSerieMDFe)},
        {&utxtSerieMDFe, para(ucbTipoEmissaoMDFe)},
        {&ucbTipoEmissaoMDFe, para(ucbTipoEmitenteMDFe)},
        {&ucbTipoEmitenteMDFe, para(utxtRNTRC)},
        // The e-mail boxes lead to the NFC-e number, on its page.
        {&utxtNomeExibicao, para(utxtNumeroNFCe, &utDocumentosFiscais, 1, true)},
        {&utxtServidorSMTP, para(utxtNumeroNFCe, &utDocumentosFiscais, 1, true)},
        {&utxtEmail, para(utxtNumeroNFCe, &utDocumentosFiscais, 1, true)},
        {&utxtSenha, para(utxtNumeroNFCe, &utDocumentosFiscais, 1, true)},
        {&utxtPorta, para(utxtNumeroNFCe, &utDocumentosFiscais, 1, true)},
        {&ucbSSL, para(utxtNumeroNFCe, &utDocumentosFiscais, 1, true)},
    };
    // The action is copied into the handler, because this table is local and is gone when the
    // method returns.
    for (const Passo& p : enter)
        p.de->KeyPress = [vai = p.vai](int& k) {
            if (k == ui::vbKeyReturn) vai(k);
        };
    const Passo esc[] = {
        {&utxtTimeout, para(ucbProtocoloSeguranca)},
        {&ucbProtocoloSeguranca, para(utxtVersao)},
        {&txtTimeOutNFSe, para(utxtVersaoNFSe)},
    };
    // Esc is handled in KeyDown, apart from the KeyPress used for Enter. The three controls listed
    // have both steps, and sharing one event would make the second assignment replace the first.
    for (const Passo& p : esc)
        p.de->KeyDown = [vai = p.vai](int& k, int) {
            if (k == ui::vbKeyEscape) vai(k);
        };
}

void frm_cadastro_configuracao_docfiscal::Form_KeyDown(int& KeyCode, int Shift) {
    // The key is used up when one of the bindings handled it; other keys go on to the focused box.
    if (teclas_.Handle(KeyCode, Shift)) KeyCode = 0;
}

// The order matters. The lists must be filled before PreencherTela, which chooses items in them,
// and the locking comes last, once the values are in place.
void frm_cadastro_configuracao_docfiscal::Form_Load() {
    PopularUcbUF();
    PopularListas();
    PreencherTela();
    AtivarAlteracao(false);
}

void frm_cadastro_configuracao_docfiscal::Form_Unload(int&) { ctrl_.reset(); }

void frm_cadastro_configuracao_docfiscal::PopularUcbUF() {
    ProtegeChamada(Origem("PopularUcbUF"), [&] {
        ucbUF.Clear();
        for (const auto& [sigla, codigo] : kEstados) {
            // The list shows the abbreviation and keeps the official code beside it: GO sits at
            // position 8 and carries 52, the number that is saved.
            ucbUF.AddItem(sigla);
            ucbUF.SetItemData(ucbUF.ListCount() - 1, codigo);
        }
    });
}

// Fills the remaining lists. The time zones have no codes: they are found again by their text, and
// the text is what is saved.
void frm_cadastro_configuracao_docfiscal::PopularListas() {
    ProtegeChamada(Origem("Form_Load"), [&] {
        ucbFusoHorario.Clear();
        for (const char* fuso : {"-01:00", "-02:00", "-03:00", "-04:00"}) ucbFusoHorario.AddItem(fuso);
        Popula(ucbPlataformaEmissao, {{"Local", 0}, {"Nuvem", 1}});
        // The codes 1 and 2 sit at positions 0 and 1. PreencherTela relies on that for NFS-e,
        // where it takes the stored code minus one as the position.
        for (ui::ComboBox* ambiente : {&ucbAmbiente, &ucbAmbienteNFSe, &ucbAmbienteNFCe, &ucbAmbienteMDFe})
            Popula(*ambiente, {{"Produção", 1}, {"Homologação", 2}});
        // In this list and the next the order is part of the contract, as PreencherTela picks
        // position 0 for "SSL" and "A1" and position 1 otherwise.
        Popula(ucbProtocoloSeguranca, {{"SSL", 0}, {"TLS", 1}});
        Popula(ucbTipoCertificado, {{"A1", 0}, {"A3", 1}});
        Popula(ucbSSL, {{"Ativo", 1}, {"Desativo", 0}});
        Popula(ucbTipoEmissaoMDFe, {{"Normal", 1}, {"Contingência", 2}});
        Popula(ucbTipoEmitenteMDFe,
               {{"1 - Prestador de serviço de transporte", 1}, {"2 - Transportador de Carga Própria", 2}});
        // As plain drop-down lists these take no free typing, so the texts that MontaConfiguracao
        // saves from some of them come from the items above.
        for (ui::ComboBox* c : {&ucbPlataformaEmissao, &ucbUF, &ucbFusoHorario, &ucbAmbiente, &ucbAmbienteNFSe,
                                &ucbAmbienteNFCe, &ucbAmbienteMDFe, &ucbProtocoloSeguranca, &ucbTipoCertificado,
                                &ucbSSL, &ucbTipoEmissaoMDFe, &ucbTipoEmitenteMDFe})
            c->SetStyle(ui::ComboStyle::DropDownList);
    });
}

// Copies the stored settings into the boxes. Each part is optional, and the boxes of a part that
// is missing keep what they held.
void frm_cadastro_configuracao_docfiscal::PreencherTela() {
    ProtegeChamada(Origem("PreencherTela"), [&] {
        auto c = Controlador().ObterConfiguracao();
        // With no configuration to show, the boxes and pkCodigo_ stay as they are.
        if (!c) return;
        mostrando_ = true;
        // Lowers the flag on every way out, an exception included. Left up, it would make the
        // screen ignore the contingency box and take typed passwords for its own text.
        struct Fim {
            bool& f;
            ~Fim() { f = false; }
        } fim{mostrando_};
        pkCodigo_ = c->PKCodigo;
        Seleciona(ucbUF, c->CodigoUF);
        utxtChaveParceiro.SetText(c->ChaveParceiro);
        utxtChaveComunicacao.SetText(c->ChaveComunicacao);
        if (ucbFusoHorario.ListCount() > 0)
            ucbFusoHorario.SetListIndex(mdl_migrado::ObterIndiceItemCombo(ucbFusoHorario, c->FusoHorario));
        Marca(chkImprimirNomeFantasiaEmitente, c->ImprimirNomeFantasiaEmitente);
        // No separate flag is stored for this box: a filled RTCNPJ means ticked, and the save
        // fills or empties it accordingly.
        Marca(chkInformarResponsavelTecnico, !rt::Trim(c->RTCNPJ).empty());

        if (auto n = c->ConfiguracaoNFe()) {
            Seleciona(ucbPlataformaEmissao, n->PlataformaEmissao);
            utxtVersao.SetText(n->Versao);
            Seleciona(ucbAmbiente, n->Ambiente);
            utxtLogo.SetText(n->Logo);
            utxtNumeroSerieCertificado.SetText(n->NumeroSerieCertificado);
            // Anything stored other than "A1" shows as "A3", and below anything other than "SSL"
            // shows as "TLS", an empty text included.
            SelecionaPosicao(ucbTipoCertificado, n->TipoCertificado == "A1" ? 0 : 1);
            SelecionaPosicao(ucbProtocoloSeguranca, n->ProtocoloSeguranca == "SSL" ? 0 : 1);
            utxtTimeout.SetText(std::to_string(n->TimeOut));
            Marca(chkDanfeValorLiquido, n->ImprimirValorTotalProdutoLiquido);
        }
        if (auto n = c->ConfiguracaoNFCe()) {
            Seleciona(ucbAmbienteNFCe, n->Ambiente);
            utxtNumeroNFCe.SetText(std::to_string(n->Numero));
            utxtModeloNFCe.SetText(n->Modelo);
            utxtSerieNFCe.SetText(std::to_string(n->Serie));
            utxtVersaoNFCe.SetText(n->Versao);
            utxtIdToken.SetText(n->IdTokenCSC);
            utxtCSC.SetText(n->CSCSefaz);
            // Ticked while mostrando_ is up, so the box's handler does nothing and the stored
            // justification and moment can be shown as they are.
            Marca(uchkContigenciaOffline, n->ContingenciaOffLine);
            utxtJustificativaContingenciaNFCe.SetText(n->JustificativaContingencia);
            utxtJustificativaContingenciaNFCe.SetEnabled(n->ContingenciaOffLine);
            Marca(uchkImpressaoResumida, n->ImpressaoResumida);
            bool pendentes = false;
            // The controller is asked about pending documents just when the contingency is on;
            // otherwise the answer stays false. A zero date shows as a blank box.
            if (n->ContingenciaOffLine) {
                utxtDataHoraAtivacaoContingencia.SetText(
                    n->DataAtivacaoContigencia.IsZero() ? ""
                                                        : rt::Format(rt::Variant(n->DataAtivacaoContigencia), kFormatoMomento));
                pendentes = Controlador().ExisteDocumentosPendentesEmContingenciaOffLine();
            } else {
                utxtDataHoraAtivacaoContingencia.SetText("");
            }
            // While documents are pending the contingency can't be switched off, and the label
            // beside it tells the user why.
            uchkContigenciaOffline.SetEnabled(!pendentes);
            lblDesativarContingencia.SetVisible(pendentes);
        }
        if (auto m = c->ConfiguracaoMDFe()) {
            Seleciona(ucbAmbienteMDFe, m->Ambiente);
            Seleciona(ucbTipoEmissaoMDFe, m->TipoEmissao);
            Seleciona(ucbTipoEmitenteMDFe, m->TipoEmitente);
            utxtNumeroMDFe.SetText(std::to_string(m->Numero));
            utxtModeloMDFe.SetText(m->Modelo);
            utxtSerieMDFe.SetText(std::to_string(m->Serie));
            utxtVersaoMDFe.SetText(m->Versao);
            utxtRNTRC.SetText(std::to_string(m->RNTRC));
        }
        if (auto s = c->ConfiguracaoNFSe()) {
            utxtVersaoNFSe.SetText(s->Versao);
            txtTimeOutNFSe.SetText(std::to_string(s->TimeOutNFSe));
            // By position, not by code.
            SelecionaPosicao(ucbAmbienteNFSe, s->Ambiente - 1);
            utxtURLRetorno.SetText(s->URLRetornoMunicipio);
            const std::pair<ui::TextBox*, double> taxas[] = {
                {&utxtAliquotaPIS, s->AliquotaPIS},   {&utxtAliquotaCOFINS, s->AliquotaCOFINS},
                {&utxtAliquotaINSS, s->AliquotaINSS}, {&utxtAliquotaIR, s->AliquotaIR},
                {&utxtAliquotaCSLL, s->AliquotaCSLL}, {&utxtAliquotaISS, s->AliquotaISS},
            };
            for (const auto& [caixa, valor] : taxas) caixa->SetText(Taxa(valor));
        }
        // The passwords stay out of their boxes.
        senhaEmail_.clear();
        // Both passwords are emptied before the parts are read, so a missing e-mail or proxy part
        // doesn't leave an earlier password in use.
        senhaProxy_.clear();
        if (auto e = c->ConfiguracaoEmail()) {
            utxtNomeExibicao.SetText(e->NomeExibicao);
            utxtServidorSMTP.SetText(e->ServidorSmtp);
            utxtEmail.SetText(e->Email);
            // Kept aside for MontaConfiguracao, which sends it back when the user hasn't typed a
            // new one.
            senhaEmail_ = e->Senha;
            utxtPorta.SetText(e->Porta);
            Seleciona(ucbSSL, e->SSL);
            Marca(chkEnviarCopiaOculta, e->EnviarCopiaOculta);
        }
        if (auto p = c->ConfiguracaoProxy()) {
            utxtProxyHost.SetText(p->Host);
            utxtUsuarioProxy.SetText(p->Usuario);
            senhaProxy_ = p->Senha;
            utxtProxyPorta.SetText(p->Porta);
        }
        utxtSenha.SetText("");
        utxtSenhaProxy.SetText("");
        // Typing done before a save or a cancel must not count towards the next save, so both
        // flags start again here.
        senhaEmailDigitada_ = senhaProxyDigitada_ = false;
    });
}

// Starting values for a configuration not stored yet; ubAlterar_Click asks for them while
// pkCodigo_ is 0.
void frm_cadastro_configuracao_docfiscal::PreencherTelaComValoresPadrao() {
    ProtegeChamada(Origem("PreencherTelaComValoresPadrao"), [&] {
        // This one goes by code, 52 being GO in kEstados, while the SelecionaPosicao calls go by
        // place in the list.
        Seleciona(ucbUF, 52);
        utxtChaveParceiro.SetText("");
        utxtChaveComunicacao.SetText("");
        SelecionaPosicao(ucbFusoHorario, 0);
        Marca(chkImprimirNomeFantasiaEmitente, false);
        Seleciona(ucbPlataformaEmissao, 0);
        utxtVersao.SetText("4.00");
        SelecionaPosicao(ucbTipoCertificado, 0);
        SelecionaPosicao(ucbAmbiente, 0);
        utxtVersaoNFSe.SetText("1");
        txtTimeOutNFSe.SetText("6000");
        SelecionaPosicao(ucbAmbienteNFSe, 0);
        // The address is built around the host from the installation's settings; the marks in
        // braces stay in the text as they are.
        const std::string host = Instalacao()->HostVerificacaoNFSe;
        utxtURLRetorno.SetText("http://" + host +
                               "/sistemas/snfse/asp/snfse00200w0.asp?inscricao={I_M}&nota={NOTA}&verificador={"
                               "CODIGO_VERIFICADOR}");
        for (ui::TextBox* t : {&utxtAliquotaPIS, &utxtAliquotaCOFINS, &utxtAliquotaINSS, &utxtAliquotaIR,
                               &utxtAliquotaCSLL, &utxtAliquotaISS})
            t->SetText(Taxa(0));
        SelecionaPosicao(ucbAmbienteNFCe, 0);
        SelecionaPosicao(ucbAmbienteMDFe, 0);
        SelecionaPosicao(ucbTipoEmissaoMDFe, 0);
        // Position 1 is the second item, "2 - Transportador de Carga Própria", whose code is 2.
        SelecionaPosicao(ucbTipoEmitenteMDFe, 1);
        utxtVersaoMDFe.SetText("3.00");
        utxtNumeroMDFe.SetText("1");
        utxtModeloMDFe.SetText("58");
        utxtSerieMDFe.SetText("1");
        utxtRNTRC.SetText("0");
        for (ui::TextBox* t : {&utxtNomeExibicao, &utxtServidorSMTP, &utxtEmail, &utxtSenha, &utxtPorta,
                               &utxtProxyHost, &utxtProxyPorta, &utxtUsuarioProxy, &utxtSenhaProxy})
            t->SetText("");
        // Position 1 is "Desativo", whose code is 0.
        SelecionaPosicao(ucbSSL, 1);
        Marca(chkEnviarCopiaOculta, true);
    });
}

// Switches between reading and editing: "Alterar" is enabled exactly when "Salvar" and "Cancelar"
// are not. "Sair" isn't in the list, so leaving is possible in both states.
void frm_cadastro_configuracao_docfiscal::AtivarAlteracao(bool bolAtivar) {
    ProtegeChamada(Origem("AtivarAlteracao"), [&] {
        // The list's type is written out because the controls are of different classes, and their
        // pointers share no type the loop could deduce.
        for (ui::Control* c : std::initializer_list<ui::Control*>{&utDocumentosFiscais, &ugbInformacoesPrincipais,
                                                                  &ugbInformacoesEmail, &ugbPainelNFe, &ugbPainelNFSe,
                                                                  &chkEnviarCopiaOculta, &ubSalvar, &ubCancelar})
            c->SetEnabled(bolAtivar);
        ubAlterar.SetEnabled(!bolAtivar);
    });
}

// The justification is emptied in both directions, so the text of an earlier contingency isn't
// carried into a new one. The moment becomes the present time when switching on and blank when
// switching off.
void frm_cadastro_configuracao_docfiscal::HabilitarCamposContigenciaNFCe(bool bolHabilitar) {
    ProtegeChamada(Origem("HabilitarCamposContigenciaNFCe"), [&] {
        utxtJustificativaContingenciaNFCe.SetEnabled(bolHabilitar);
        utxtJustificativaContingenciaNFCe.SetText("");
        utxtDataHoraAtivacaoContingencia.SetText(bolHabilitar ? rt::Format(rt::Variant(rt::Now()), kFormatoMomento) : "");
    });
}

// Looks at the contingency alone; the numbers are judged later, in MontaConfiguracao. The false
// given to ProtegeChamada is the answer for a check that fails with an error, so no save follows
// it.
bool frm_cadastro_configuracao_docfiscal::ValidarCampos() {
    return ProtegeChamada(Origem("ValidarCampos"), false, [&] {
        // With the contingency off neither field is required.
        if (!uchkContigenciaOffline.IsChecked()) return true;
        if (rt::Trim(utxtDataHoraAtivacaoContingencia.Text()).empty()) {
            cErros().Alerta("Informe a data e hora de ativação da Contingência!", dlg::vbExclamation);
            return false;
        }
        // The text is trimmed first, so a justification made of spaces counts as missing.
        if (rt::Trim(utxtJustificativaContingenciaNFCe.Text()).empty()) {
            cErros().Alerta("Informe a Justificativa da ativação da Contingência!", dlg::vbExclamation);
            return false;
        }
        return true;
    });
}

void frm_cadastro_configuracao_docfiscal::ubAlterar_Click() {
    ProtegeChamada(Origem("ubAlterar_Click"), [&] {
        // Defaults go in just when nothing is stored; otherwise editing starts from the values on
        // the screen.
        if (pkCodigo_ == 0) PreencherTelaComValoresPadrao();
        AtivarAlteracao(true);
    });
}

void frm_cadastro_configuracao_docfiscal::ubSalvar_Click() {
    ProtegeChamada(Origem("ubSalvar_Click"), [&] {
        // The contingency is checked first, so a missing justification is reported before a box
        // with a bad number.
        if (ValidarCampos()) Salvar();
    });
}

void frm_cadastro_configuracao_docfiscal::ubCancelar_Click() {
    ProtegeChamada(Origem("ubCancelar_Click"), [&] {
        AtivarAlteracao(false);
        // Reads the stored settings over the edits and drops a typed password along with its flag.
        PreencherTela();
    });
}

// Built whole before anything reaches the controller. A number, series,
// RNTRC, time-out, rate or port the strict reader refuses is named, with
// the focus back on its box, and there is no configuration (nothing is
// saved); an activation moment that does not convert fails here.
std::shared_ptr<cDPConfiguracaoDocumentoFiscal> frm_cadastro_configuracao_docfiscal::MontaConfiguracao() {
    // Blank is 0, as these boxes always read.
    const auto inteiro = [](ui::TextBox& caixa, const char* campo, int64_t maximo) -> std::optional<int64_t> {
        // An absent result means the box was refused and the user told; 0 means it was blank.
        // Keeping the two apart is why these readers return an optional and not a plain number.
        const auto l = numero_caixa::Le(caixa, numero_digitado::Inteiro(campo, 0, maximo).Opcional());
        if (!l.Aceita()) return std::nullopt;
        return l.valor ? l.valor->ToInt64() : 0;
    };
    const auto taxa = [](ui::TextBox& caixa, const char* campo) -> std::optional<double> {
        // The same rule for a rate: blank is 0.0 and a refused text gives no value.
        const auto l = numero_caixa::Le(caixa, numero_digitado::Percentual(campo).Opcional());
        if (!l.Aceita()) return std::nullopt;
        return l.valor ? l.valor->ToDouble() : 0.0;
    };
    // A port stays text, as stored; blank is no port.
    const auto porta = [](ui::TextBox& caixa, const char* campo) -> std::optional<std::string> {
        // Here a blank gives "" and not "0", so having no port stays different from a port number.
        // An accepted number is written back as plain digits.
        const auto l = numero_caixa::Le(caixa, numero_digitado::Inteiro(campo, 0, 65535).Opcional());
        if (!l.Aceita()) return std::nullopt;
        return l.valor ? std::to_string(l.valor->ToInt64()) : std::string();
    };
    // The maximum given for each number is that of the type it is cast to further down: INT32_MAX
    // for int32_t, 255 for uint8_t and INT16_MAX for int16_t. Widening a limit here without the
    // field would let the cast change the value.
    const auto timeout = inteiro(utxtTimeout, "TimeOut", INT32_MAX);
    const auto numeroNFCe = inteiro(utxtNumeroNFCe, "Número NFC-e", INT32_MAX);
    const auto serieNFCe = timeout && numeroNFCe ? inteiro(utxtSerieNFCe, "Série NFC-e", 255) : std::nullopt;
    // From here each box is read just when the one before it was accepted, so a refusal leaves the
    // rest of the row unread and empty.
    const auto numeroMDFe = serieNFCe ? inteiro(utxtNumeroMDFe, "Número MDF-e", INT32_MAX) : std::nullopt;
    const auto serieMDFe = numeroMDFe ? inteiro(utxtSerieMDFe, "Série MDF-e", 255) : std::nullopt;
    const auto rntrc = serieMDFe ? inteiro(utxtRNTRC, "RNTRC", INT16_MAX) : std::nullopt;
    const auto timeoutNFSe = rntrc ? inteiro(txtTimeOutNFSe, "TimeOut NFSe", INT16_MAX) : std::nullopt;
    // One test covers all seven numbers, because a refusal anywhere above leaves this last one
    // empty.
    if (!timeoutNFSe) return nullptr;
    // The order is fixed: taxas[0] to taxas[5] are assigned by position to PIS, COFINS, INSS, IR,
    // CSLL and ISS further down.
    const std::pair<ui::TextBox*, const char*> caixasTaxa[] = {
        {&utxtAliquotaPIS, "Alíquota PIS"}, {&utxtAliquotaCOFINS, "Alíquota COFINS"},
        {&utxtAliquotaINSS, "Alíquota INSS"}, {&utxtAliquotaIR, "Alíquota IR"},
        {&utxtAliquotaCSLL, "Alíquota CSLL"}, {&utxtAliquotaISS, "Alíquota ISS"}};
    double taxas[6] = {};
    for (size_t i = 0; i < 6; ++i) {
        const auto t = taxa(*caixasTaxa[i].first, caixasTaxa[i].second);
        // The first refused rate ends the work, so the boxes after it aren't read and bring no
        // message of their own.
        if (!t) return nullptr;
        taxas[i] = *t;
    }
    const auto portaEmail = porta(utxtPorta, "Porta do E-mail");
    if (!portaEmail) return nullptr;
    const auto portaProxy = porta(utxtProxyPorta, "Porta do Proxy");
    if (!portaProxy) return nullptr;

    // The typed numbers are settled by now. What follows copies them and the remaining boxes into
    // the object and its parts.
    auto c = std::make_shared<cDPConfiguracaoDocumentoFiscal>();
    cUtlGeral utl;
    const auto instalacao = Instalacao();
    // A configuration not stored yet goes out with code 1; one that was read keeps its own.
    c->PKCodigo = pkCodigo_ == 0 ? 1 : pkCodigo_;
    c->FKEmpresa = utl.RetornaCodigoEmpresaLogada();
    c->CodigoUF = static_cast<int16_t>(Codigo(ucbUF));
    c->ChaveParceiro = utxtChaveParceiro.Text();
    c->ChaveComunicacao = utxtChaveComunicacao.Text();
    c->FusoHorario = ucbFusoHorario.Text();
    c->ImprimirNomeFantasiaEmitente = chkImprimirNomeFantasiaEmitente.IsChecked();
    // Unticked stores an empty RTCNPJ, which is how PreencherTela knows to show the box unticked.
    // The contact, e-mail and telephone are written either way.
    c->RTCNPJ = chkInformarResponsavelTecnico.IsChecked() ? instalacao->RTCNPJ : "";
    c->RTContato = instalacao->RTContato;
    c->RTEmail = instalacao->RTEmail;
    c->RTTelefone = instalacao->RTTelefone;

    auto nfe = std::make_shared<cDPConfiguracaoNFe>();
    nfe->FKConfiguracaoDocumentoFiscal = pkCodigo_;
    nfe->PlataformaEmissao = static_cast<int16_t>(Codigo(ucbPlataformaEmissao));
    nfe->Versao = utxtVersao.Text();
    nfe->Ambiente = static_cast<int16_t>(Codigo(ucbAmbiente));
    nfe->Logo = utxtLogo.Text();
    nfe->NumeroSerieCertificado = utxtNumeroSerieCertificado.Text();
    // The certificate type and the protocol are saved as the text shown, not as a code, since
    // PreencherTela compares them with "A1" and "SSL".
    nfe->TipoCertificado = ucbTipoCertificado.Text();
    nfe->ProtocoloSeguranca = ucbProtocoloSeguranca.Text();
    nfe->TimeOut = static_cast<int32_t>(*timeout);
    nfe->ImprimirValorTotalProdutoLiquido = chkDanfeValorLiquido.IsChecked();
    c->ConfiguracaoNFe(nfe);

    auto nfce = std::make_shared<cDPConfiguracaoNFCe>();
    nfce->FKConfiguracaoDocumentoFiscal = pkCodigo_;
    nfce->Ambiente = static_cast<int16_t>(Codigo(ucbAmbienteNFCe));
    nfce->Numero = static_cast<int32_t>(*numeroNFCe);
    nfce->Modelo = utxtModeloNFCe.Text();
    // Fits because the box was read with a maximum of 255.
    nfce->Serie = static_cast<uint8_t>(*serieNFCe);
    nfce->Versao = utxtVersaoNFCe.Text();
    nfce->IdTokenCSC = utxtIdToken.Text();
    nfce->CSCSefaz = utxtCSC.Text();
    nfce->ContingenciaOffLine = uchkContigenciaOffline.IsChecked();
    // Off: the zero date, which the mapper stores as the no-activation marker.
    if (nfce->ContingenciaOffLine)
        nfce->DataAtivacaoContigencia = rt::CDate(rt::Variant(utxtDataHoraAtivacaoContingencia.Text()));
    nfce->JustificativaContingencia = utxtJustificativaContingenciaNFCe.Text();
    nfce->ImpressaoResumida = uchkImpressaoResumida.IsChecked();
    c->ConfiguracaoNFCe(nfce);

    auto mdfe = std::make_shared<cDPConfiguracaoMDFe>();
    mdfe->FKConfiguracaoDocumentoFiscal = pkCodigo_;
    mdfe->Ambiente = static_cast<int16_t>(Codigo(ucbAmbienteMDFe));
    mdfe->TipoEmissao = static_cast<int16_t>(Codigo(ucbTipoEmissaoMDFe));
    mdfe->TipoEmitente = static_cast<int16_t>(Codigo(ucbTipoEmitenteMDFe));
    mdfe->Numero = static_cast<int32_t>(*numeroMDFe);
    mdfe->Modelo = utxtModeloMDFe.Text();
    mdfe->Serie = static_cast<uint8_t>(*serieMDFe);
    mdfe->Versao = utxtVersaoMDFe.Text();
    mdfe->RNTRC = static_cast<int16_t>(*rntrc);
    c->ConfiguracaoMDFe(mdfe);

    auto nfse = std::make_shared<cDPConfiguracaoNFSe>();
    nfse->FKConfiguracaoDocumentoFiscal = pkCodigo_;
    nfse->Versao = utxtVersaoNFSe.Text();
    nfse->TimeOutNFSe = static_cast<int16_t>(*timeoutNFSe);
    nfse->Ambiente = static_cast<int16_t>(Codigo(ucbAmbienteNFSe));
    nfse->URLRetornoMunicipio = utxtURLRetorno.Text();
    nfse->AliquotaPIS = taxas[0];
    nfse->AliquotaCOFINS = taxas[1];
    nfse->AliquotaINSS = taxas[2];
    nfse->AliquotaIR = taxas[3];
    nfse->AliquotaCSLL = taxas[4];
    nfse->AliquotaISS = taxas[5];
    c->ConfiguracaoNFSe(nfse);

    auto email = std::make_shared<cDPConfiguracaoEmail>();
    email->FKConfiguracaoDocumentoFiscal = pkCodigo_;
    email->NomeExibicao = utxtNomeExibicao.Text();
    email->ServidorSmtp = utxtServidorSMTP.Text();
    email->Email = utxtEmail.Text();
    // The flag decides, not the text: an untouched box is empty too, and saving that would wipe
    // the stored password. With "abc" typed, "abc" goes out; with nothing typed, the password read
    // earlier goes out again.
    email->Senha = senhaEmailDigitada_ ? utxtSenha.Text() : senhaEmail_;
    email->Porta = *portaEmail;
    email->SSL = static_cast<int16_t>(Codigo(ucbSSL));
    email->EnviarCopiaOculta = chkEnviarCopiaOculta.IsChecked();
    c->ConfiguracaoEmail(email);

    auto proxy = std::make_shared<cDPConfiguracaoProxy>();
    proxy->FKConfiguracaoDocumentoFiscal = pkCodigo_;
    proxy->Host = utxtProxyHost.Text();
    proxy->Usuario = utxtUsuarioProxy.Text();
    // The proxy has its own flag, so a new password for one account leaves the other's as stored.
    proxy->Senha = senhaProxyDigitada_ ? utxtSenhaProxy.Text() : senhaProxy_;
    proxy->Porta = *portaProxy;
    c->ConfiguracaoProxy(proxy);
    return c;
}

// The screen goes back to reading mode just after a successful save. On the other ways out the
// boxes stay open with what was typed.
void frm_cadastro_configuracao_docfiscal::Salvar() {
    ProtegeChamada(Origem("Salvar"), [&] {
        auto c = MontaConfiguracao();
        if (!c) return;  // a box refused where it was typed
        auto retorno = Controlador().InserirAlterarConfiguracao(c);
        if (!retorno) return;
        // The controller's message is shown before the result is tested, so the user reads it for
        // a refusal as well as for a success.
        dlg::MsgBox(retorno->Mensagem);
        if (!retorno->Resultado) return;
        // Recorded after the settings are stored, so a failed save leaves no entry. It depends on
        // the box being ticked, not on its having changed: saving again with the contingency on
        // records it again. The NFC-e part can't be null, as MontaConfiguracao sets it.
        if (c->ConfiguracaoNFCe()->ContingenciaOffLine) {
            cUtlGeral utl;
            cMapLogSenhas().PersistiDadosLogSenha("Ativado modo CONTINGÊNCIA OFFLINE - NFCe",
                                                  "Configuração Documento Fiscal Eletrônico",
                                                  utl.RetornaCodigoEmpresaLogada(), utl.RetornaCodigoUsuarioLogado(), "");
        }
        // Reading back gives pkCodigo_ the stored code, so the next "Alterar" doesn't bring the
        // defaults, and it empties the password boxes.
        PreencherTela();
        AtivarAlteracao(false);
    });
}

// A cancel (no file) leaves the box empty, as the choice of no logo.
void frm_cadastro_configuracao_docfiscal::ProcurarLogo() {
    dlg::CommonDialog dialogo;
    dialogo.Filter = "Images JPG (*.jpg)|*.jpg|PNG (*.png)|*.png|BMP (*.bmp)|*.bmp";
    // The dialog opens in the system's "nfe" folder.
    dialogo.InitDir = CaminhoSistema("nfe\\").string();
    dialogo.ShowOpen();
    utxtLogo.SetText(dialogo.FileName);
}

// A choice given up leaves the serial number shown as it was.
void frm_cadastro_configuracao_docfiscal::BuscarCertificado() {
    // An empty text is the sign that no certificate was chosen.
    const std::string serie = ui::PickCertificate(0);
    if (!serie.empty()) utxtNumeroSerieCertificado.SetText(serie);
}

// A window of fixed text that explains the marks in the NFS-e return address; the "?" button
// beside that address opens it modally. It takes no input and returns nothing, and closes by its
// button or F8.
frm_help_retorno_municipio::frm_help_retorno_municipio() : Form("frm_help_retorno_municipio", "Fenrow") {
    SetCaption("URL do Retorno do Municipio");
    // The look is changed on a local copy and takes effect when SetWindow hands it back below.
    ui::WindowLook janela = Window();
    janela.borderStyle = 0;
    janela.startUpPosition = 2;
    janela.showInTaskbar = false;
    SetWindow(janela);
    // Needed for F8 to reach the form while the button has the focus.
    SetKeyPreview(true);
    Move(0, 0, 8400, 3480);
    fraURL.SetCaption("URL do Retorno do Municipio");
    fraURL.Move(120, 120, 8160, 2640);
    const std::pair<ui::Label*, const char*> linhas[] = {
        {&lblTexto, "A URL de Retorno do Municipio é a URL que a Prefeitura de sua cidade usa para mostrar a DANFe "
                    "da Nota Fiscal Emitida"},
        {&lblMarcacoes, "A URL deve conter 3 marcações para poder ser valida:"},
        {&lblIM, "Marcação {I_M}: Esta marcação correspondera a Inscrição Municipal do Prestador do Serviço"},
        {&lblNota, "Marcação {NOTA}: Esta marcação correspondera ao Número da  Nota da DANFe"},
        {&lblChave, "Marcação {CHAVE_ACESSO}: Esta marcação correspondera a Chave de Acesso da Nota da DANFe"},
        {&lblExemplo, "Exemplo: http://nfse.prefeitura.exemplo.gov.br/consulta.asp"
                      "?inscricao={I_M}&nota={NOTA}&verificador={CHAVE_ACESSO}"},
    };
    // Six lines of 375, each 390 under the last: they start at 300 and the sixth, at 2250, ends at
    // 2625. The frame is 2640 high, so a seventh line needs a taller frame.
    int y = 300;
    for (const auto& [rotulo, texto] : linhas) {
        rotulo->SetCaption(texto);
        rotulo->Move(120, y, 7920, 375);
        y += 390;
    }
    ubSair.SetCaption("Sair");
    ubSair.Move(6720, 2880, 1200, 375);
    lblF8.SetCaption("F8");
    lblF8.Move(7950, 2940, 300, 255);
    ubSair.Click = [this] { Unload(); };
}

void frm_help_retorno_municipio::Form_KeyDown(int& KeyCode, int) {
    // Keys other than F8 pass on unchanged; F8 is used up before the window closes.
    if (KeyCode != ui::vbKeyF8) return;
    KeyCode = 0;
    Unload();
}

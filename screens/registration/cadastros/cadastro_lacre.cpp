#include <screens/registration/cadastros/cadastro_lacre.h>

#include <controllers/NumeroDigitado.h>
#include <controllers/cadastros/cCtrlTelaCadastroLacre.h>
#include <core/ProtegeChamada.h>
#include <core/cErros.h>
#include <core/cUtlGeral.h>
#include <domain/produtos/cDPAutorizacaoLacre.h>
#include <domain/produtos/cDPLacre.h>
#include <screens/registration/frame/mdl_migrado.h>

#include <dlg/Dialogs.h>
#include <rt/Collection.h>
#include <rt/Convert.h>
#include <rt/Currency.h>
#include <rt/Date.h>
#include <rt/Format.h>
#include <rt/Strings.h>
#include <rt/Variant.h>
#include <ui/Keys.h>

#include <cmath>
#include <initializer_list>
#include <string>

namespace {
// Seals are counted whole.
constexpr const char* kFormatoQuantidade = "##,###,##0";

bool Vazio(const std::string& texto) { return rt::Trim(texto).empty(); }

// A seal number as typed: digits read as a whole number.
bool NumeroInteiro(const std::string& texto) {
    const rt::Variant v(rt::Trim(texto));
    return rt::IsNumeric(v) && rt::CDbl(v) == std::floor(rt::CDbl(v));
}
}  // namespace

cadastro_lacre::cadastro_lacre() : Form("cadastro_lacre", "Fenrow") {
    SetCaption("Cadastro de lacres");
    mdl_migrado::JanelaFixaCentrada(*this, 3);

    for (const char* botao : {"Excluir", "Salvar", "Limpar Tela", "Sair"}) Toolbar1.AddButton(botao);
    Toolbar1.Move(0, 0, 6240, 600);
    fra_dados.SetCaption("Dados da autorização");
    fra_dados.Move(120, 720, 6000, 2040);
    struct Campo {
        ui::Label& rotulo;
        const char* legenda;
        ui::Control& caixa;
        int esquerda, topo, largura;
    } campos[] = {
        {lbl_identificador, "Identificador", txt_identificador, 120, 240, 1200},
        {lbl_codigoAutorizacao, "Código Autorização", txt_codigoAutorizacao, 1440, 240, 2880},
        {lbl_dataEmissao, "Data Cadastro", msk_dataEmissao, 4440, 240, 1440},
        {lbl_lacreInicial, "Numero lacre inicial", txt_lacreInicial, 120, 1080, 1800},
        {lbl_quantidade, "Quantidade", txt_quantidade, 2040, 1080, 1800},
        {lbl_lacreFinal, "Numero lacre final", txt_lacreFinal, 3960, 1080, 1800},
    };
    for (Campo& c : campos) {
        c.rotulo.SetCaption(c.legenda);
        c.rotulo.Move(c.esquerda, c.topo, c.largura, 255);
        c.caixa.Move(c.esquerda, c.topo + 255, c.largura, 315);
    }
    Move(0, 0, 6360, 3300);

    txt_identificador.SetEnabled(false);
    txt_codigoAutorizacao.SetAlignment(ui::Alignment::Right);
    txt_codigoAutorizacao.SetMaxLength(50);
    msk_dataEmissao.SetMask("##/##/####");

    for (ui::Control* c : std::initializer_list<ui::Control*>{&txt_codigoAutorizacao, &msk_dataEmissao,
                                                              &txt_lacreInicial, &txt_quantidade, &txt_lacreFinal}) {
        c->GotFocus = [this, c] { mudaCorCampo(*c, true); };
        c->LostFocus = [this, c] { mudaCorCampo(*c, false); };
    }
    txt_quantidade.LostFocus = [this] {
        mudaCorCampo(txt_quantidade, false);
        FormataQuantidade();
    };

    // Enter forward and Escape back along the boxes; Enter in the quantity
    // computes the last number first.
    struct Passo {
        ui::Control& de;
        ui::Control* enter;
        ui::Control* escape;
    } passos[] = {
        {txt_codigoAutorizacao, &msk_dataEmissao, nullptr},
        {msk_dataEmissao, &txt_lacreInicial, &txt_codigoAutorizacao},
        {txt_lacreInicial, &txt_quantidade, &msk_dataEmissao},
        {txt_quantidade, &txt_lacreFinal, &txt_lacreInicial},
        {txt_lacreFinal, nullptr, &txt_quantidade},
    };
    for (const Passo& p : passos) {
        p.de.KeyPress = [this, p](int& k) {
            if (k == ui::vbKeyReturn && p.enter) {
                k = 0;
                if (&p.de == &txt_quantidade) CalculaNumeroFinal();
                p.enter->SetFocus();
            } else if (k == ui::vbKeyEscape && p.escape) {
                k = 0;
                p.escape->SetFocus();
            }
        };
    }

    Toolbar1.ButtonClick = [this](ui::ToolbarButton& b) {
        ProtegeChamada(Origem("Toolbar1_ButtonClick"), [&] {
            const std::string legenda = rt::Replace(b.Caption(), " ", "");
            if (legenda == "Excluir") {
                Excluir();
            } else if (legenda == "Salvar") {
                salvar();
            } else if (legenda == "LimparTela") {
                limpaTela();
            } else if (legenda == "Sair") {
                Unload();
            }
        });
    };
}

cadastro_lacre::~cadastro_lacre() = default;

std::string cadastro_lacre::Origem(const char* rotina) const { return Caption() + " - " + rotina; }

cCtrlTelaCadastroLacre& cadastro_lacre::Controlador() {
    if (!ctrl_) ctrl_ = std::make_unique<cCtrlTelaCadastroLacre>();
    return *ctrl_;
}

void cadastro_lacre::Form_Load() {
    if (bolExcluir && DPAutorizacao)
        preencheTelaParaExclusao();
    else
        limpaTela();
}

void cadastro_lacre::Form_Unload(int&) {
    ctrl_.reset();
    DPAutorizacao.reset();
}

void cadastro_lacre::Botoes(bool bolExclusao) {
    Toolbar1.ButtonByCaption("Excluir")->SetEnabled(bolExclusao);
    Toolbar1.ButtonByCaption("Salvar")->SetEnabled(!bolExclusao);
}

void cadastro_lacre::limpaTela() {
    ProtegeChamada(Origem("limpaTela"), [&] {
        txt_identificador.SetText("0");
        txt_codigoAutorizacao.SetText("");
        msk_dataEmissao.SetText(rt::Format(rt::Variant(rt::Today()), "dd/MM/yyyy"));
        txt_lacreInicial.SetText("");
        txt_quantidade.SetText("0");
        txt_lacreFinal.SetText("");
        Botoes(false);
    });
}

void cadastro_lacre::preencheTelaParaExclusao() {
    ProtegeChamada(Origem("preencheTelaParaExclusao"), [&] {
        const cDPAutorizacaoLacre& a = *DPAutorizacao;
        txt_identificador.SetText(std::to_string(a.Identificador));
        txt_codigoAutorizacao.SetText(a.CodigoAutorizacao);
        msk_dataEmissao.SetText(rt::Format(rt::Variant(a.DataCadastro), "dd/MM/yyyy"));
        txt_lacreInicial.SetText(std::to_string(a.NumeroInical));
        txt_quantidade.SetText(rt::Format(rt::Variant(a.Quantidade), kFormatoQuantidade));
        txt_lacreFinal.SetText(std::to_string(a.NumeroFinal));
        Botoes(true);
    });
}

void cadastro_lacre::mudaCorCampo(ui::Control& campo, bool bolFoco) {
    ProtegeChamada(Origem("mudaCorCampo"), [&] {
        const ui::Color cor = bolFoco ? ui::vbYellow : ui::vbWindowBackground;
        if (auto* texto = dynamic_cast<ui::TextBox*>(&campo)) {
            texto->SetBackColor(cor);
            if (bolFoco) texto->SelectAll();
        } else if (auto* mascara = dynamic_cast<ui::MaskEdBox*>(&campo)) {
            mascara->SetBackColor(cor);
            if (bolFoco) mascara->SelectAll();
        }
    });
}

void cadastro_lacre::CalculaNumeroFinal() {
    // Only a whole quantity makes a range (2,5 seals end nowhere).
    const int32_t inteira = QuantidadeInteira();
    if (inteira == 0 || !rt::IsNumeric(rt::Variant(rt::Trim(txt_lacreInicial.Text())))) return;
    const rt::Currency qtd(inteira);
    const rt::Currency inicial = rt::CCur(rt::Variant(rt::Trim(txt_lacreInicial.Text())));
    if (qtd > rt::Currency(1))
        txt_lacreFinal.SetText(rt::CStr(rt::Variant(inicial + qtd - rt::Currency(1))));
    else if (qtd == rt::Currency(1))
        txt_lacreFinal.SetText(txt_lacreInicial.Text());
}

// The quantity read strictly as a Brazilian writes it ("1.000" is a
// thousand, "12.5" no quantity at all, never 125); nothing when it is none.
std::optional<rt::Currency> cadastro_lacre::QuantidadeDigitada() const {
    const auto lida = numero_digitado::Le(txt_quantidade.Text(), numero_digitado::Quantidade("Quantidade"));
    if (!lida.Aceita()) return std::nullopt;
    return lida.valor->ToCurrency();
}

// A quantity that is not whole stays as typed, so that it is seen and
// refused rather than shown rounded.
void cadastro_lacre::FormataQuantidade() {
    if (const auto quantidade = QuantidadeDigitada(); quantidade && quantidade->Raw() % rt::Currency::Scale == 0)
        txt_quantidade.SetText(rt::Format(rt::Variant(*quantidade), kFormatoQuantidade));
}

int32_t cadastro_lacre::QuantidadeInteira() const {
    const auto lida = QuantidadeDigitada();
    if (!lida) return 0;
    const rt::Currency qtd = *lida;
    // 2,5 seals is no batch: only whole quantities count.
    if (qtd.Raw() % rt::Currency::Scale != 0 || qtd < rt::Currency(1)) return 0;
    if (qtd > rt::Currency(INT32_MAX)) return 0;
    return static_cast<int32_t>(qtd.Raw() / rt::Currency::Scale);
}

bool cadastro_lacre::ValidaCampos() {
    return ProtegeChamada(Origem("ValidaCampos"), false, [&] {
        struct Regra {
            bool falha;
            const char* mensagem;
            ui::Control& campo;
        };
        const Regra regras[] = {
            {Vazio(txt_codigoAutorizacao.Text()), "Informe o código de autorização!", txt_codigoAutorizacao},
            {!NumeroInteiro(txt_lacreInicial.Text()), "Informe o número do lacre inicial!", txt_lacreInicial},
            {QuantidadeInteira() == 0, "Informe um quantidade válida!", txt_quantidade},
            {Vazio(txt_lacreFinal.Text()), "Informe o número do lacre final!", txt_lacreFinal},
        };
        for (const Regra& r : regras) {
            if (!r.falha) continue;
            cErros().Alerta(r.mensagem, dlg::vbExclamation);
            r.campo.SetFocus();
            return false;
        }
        return true;
    });
}

std::shared_ptr<cDPAutorizacaoLacre> cadastro_lacre::preencheObjetoLacre() {
    return ProtegeChamada(Origem("preencheObjetoLacre"), std::shared_ptr<cDPAutorizacaoLacre>(), [&] {
        auto a = std::make_shared<cDPAutorizacaoLacre>();
        a->Identificador = rt::CLng(rt::Variant(txt_identificador.Text()));
        a->CodigoAutorizacao = txt_codigoAutorizacao.Text();
        a->DataCadastro = rt::CDate(rt::Variant(msk_dataEmissao.Text()));
        a->NumeroInical = rt::CLng(rt::Variant(rt::Trim(txt_lacreInicial.Text())));
        a->Quantidade = rt::Currency(QuantidadeInteira());  // checked before: a whole quantity
        a->NumeroFinal = rt::CLng(rt::Variant(rt::Trim(txt_lacreFinal.Text())));
        return a;
    });
}

void cadastro_lacre::preencheColecaoLacre(cDPAutorizacaoLacre& autorizacao) {
    ProtegeChamada(Origem("preencheColecaoLacre"), [&] {
        auto lacres = std::make_shared<rt::Collection>();
        const int32_t quantidade = rt::CLng(rt::Variant(autorizacao.Quantidade));
        for (int32_t k = 1; k <= quantidade; ++k) {
            auto lacre = std::make_shared<cDPLacre>();
            lacre->IDCadastroLacre = 0;
            lacre->NumeroLacre = autorizacao.NumeroInical + k - 1;
            lacres->Add(rt::Variant(rt::ObjectPtr(lacre)), rt::Variant(std::to_string(k)));
        }
        autorizacao.ColecaoLacre(lacres);
    });
}

bool cadastro_lacre::salvar() {
    return ProtegeChamada(Origem("salvar"), false, [&] {
        // The last number is the range's, whatever was typed into it.
        const int32_t quantidade = QuantidadeInteira();
        if (quantidade > 0 && NumeroInteiro(txt_lacreInicial.Text())) {
            const int64_t ultimo = static_cast<int64_t>(rt::CLng(rt::Variant(rt::Trim(txt_lacreInicial.Text())))) +
                                   quantidade - 1;
            txt_lacreFinal.SetText(std::to_string(ultimo));
        }
        if (!ValidaCampos()) return false;
        if (cErros().Confirma("Confirma inclusão do cadastro?") != dlg::vbYes) return false;
        auto autorizacao = preencheObjetoLacre();
        if (!autorizacao) return false;
        preencheColecaoLacre(*autorizacao);
        if (autorizacao->ColecaoLacre()->Count() != quantidade) return false;
        if (!Controlador().Inserir(autorizacao, cUtlGeral().RetornaCodigoEmpresaLogada())) {
            cErros().Alerta("Inconsistência ao incluir o cadastro!", dlg::vbCritical);
            return false;
        }
        cErros().Alerta("Cadastro incluido com sucesso!", dlg::vbInformation);
        // Stored: the same boxes must not be stored a second time.
        Toolbar1.ButtonByCaption("Salvar")->SetEnabled(false);
        return true;
    });
}

bool cadastro_lacre::Excluir() {
    return ProtegeChamada(Origem("Excluir"), false, [&] {
        if (!DPAutorizacao) return false;
        if (!Controlador().validaExclusaoAutorizacao(DPAutorizacao->Identificador)) return false;
        if (cErros().Confirma("Confirma exclusão do cadastro?") != dlg::vbYes) return false;
        if (!Controlador().Excluir(DPAutorizacao, cUtlGeral().RetornaCodigoEmpresaLogada())) {
            cErros().Alerta("Não foi possível excluir o cadastro!", dlg::vbCritical);
            return false;
        }
        cErros().Alerta("Cadastro excluido com sucesso!", dlg::vbInformation);
        limpaTela();
        return true;
    });
}

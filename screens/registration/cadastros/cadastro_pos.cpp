#include <screens/registration/cadastros/cadastro_pos.h>

#include <controllers/cadastros/cCtrlCadastroCredenciadora.h>
#include <controllers/cadastros/cCtrlCadastroPOS.h>
#include <core/cErros.h>
#include <core/cGerentePrpsCompartilhadas.h>
#include <domain/cadastros/cDPCadastroPOS.h>
#include <domain/financeiro/cDPCredenciadora.h>
#include <domain/cadastros/dtoCadastroPOS.h>
#include <domain/empresa/cDPEmpresas.h>
#include <screens/registration/consultas/consulta_credenciadora.h>
#include <screens/registration/frame/PecasDaTela.h>
#include <screens/registration/frame/mdl_migrado.h>

#include <rt/Convert.h>
#include <rt/Strings.h>
#include <ui/Keys.h>

cadastro_pos::cadastro_pos() : cTelaCadastroBarra("cadastro_pos", "Cadastro POS", 7800, 3300) {
    fra_dados.Move(120, 660, 7440, 2040);
    txt_codigo.Move(120, 420, 1000, 315);
    txt_codigo.SetEnabled(false);
    txt_codigo.SetAlignment(ui::Alignment::Right);
    txt_descricao.Move(1200, 420, 6100, 315);
    pecas_tela::Legendas({{lbl_codigo, "Código", txt_codigo}, {lbl_descricao, "Descrição", txt_descricao}});
    lbl_localizacao.SetCaption("Localização");
    lbl_localizacao.Move(120, 780, 3500, 255);
    txt_localizacao.Move(120, 1020, 3500, 315);
    lbl_numeroserie.SetCaption("Número Série");
    lbl_numeroserie.Move(3720, 780, 3580, 255);
    txt_numeroserie.Move(3720, 1020, 3580, 315);
    lbl_credenciadora.SetCaption("Credenciadora");
    lbl_credenciadora.Move(120, 1380, 3000, 255);
    txtcodigocredenciadora.Move(120, 1620, 1000, 315);
    txtcodigocredenciadora.SetAlignment(ui::Alignment::Right);
    txtcodigocredenciadora.SetDigitsOnly(true);
    txtcredenciadora.Move(1200, 1620, 4800, 315);
    txtcredenciadora.SetLocked(true);
    chk_inativo.SetCaption("Inativo");
    chk_inativo.Move(6200, 1640, 1100, 255);
    for (ui::TextBox* t : {&txt_descricao, &txt_localizacao, &txt_numeroserie, &txtcredenciadora}) t->SetMaxLength(100);
    Realca({&txt_descricao, &txt_localizacao, &txt_numeroserie, &txtcodigocredenciadora}, true);

    mdl_migrado::PassaFoco(txt_descricao, ui::vbKeyReturn, txt_localizacao);
    mdl_migrado::PassaFoco(txt_localizacao, ui::vbKeyReturn, txt_numeroserie);
    mdl_migrado::PassaFoco(txt_numeroserie, ui::vbKeyReturn, txtcodigocredenciadora);
    mdl_migrado::PassaFoco(txt_localizacao, ui::vbKeyEscape, txt_descricao);
    txtcodigocredenciadora.KeyDown = [this](int& KeyCode, int) {
        if (KeyCode != ui::vbKeyReturn) return;
        Protege("txtcodigocredenciadora_KeyDown", [&] { credenciadora_.Procura(); });
    };
}

cadastro_pos::~cadastro_pos() = default;

cCtrlCadastroPOS& cadastro_pos::Controlador() {
    if (!ctrl_) ctrl_ = std::make_unique<cCtrlCadastroPOS>();
    return *ctrl_;
}

bool cadastro_pos::Alterando() const { return pedido_ && pedido_->Alterar; }

void cadastro_pos::Form_Load() {
    Protege("Form_Load", [&] {
        pedido_ = std::make_shared<dtoCadastroPOS>();
        empresa_ = cGerentePrpsCompartilhadas().ObtenhaObjComo<cDPEmpresas>(PropriedadesCompartilhadas::CadEmpresa);
    });
}

void cadastro_pos::Form_Unload(int&) {
    ctrl_.reset();
    pedido_.reset();
    empresa_.reset();
}

void cadastro_pos::AoAtivar() {
    if (lngCodigo > 0) {
        pedido_->cDPCadPOS()->Codigo = lngCodigo;
        Controlador().IniciaBuscaDados(pedido_);
        AtualizaTela(pedido_->colecao());
        lngCodigo = 0;
    }
    if (txt_descricao.Visible() && txt_descricao.Enabled()) txt_descricao.SetFocus();
}

void cadastro_pos::AtualizaTela(const std::shared_ptr<rt::Collection>& colecao) {
    Protege("AtualizaTela", [&] {
        if (!colecao) return;
        for (int32_t i = 1; i <= colecao->Count(); ++i) {
            auto pos = colecao->ItemAs<cDPCadastroPOS>(rt::Variant(i));
            if (!pos) continue;
            pedido_->cDPCadPOS(pos);
            pedido_->Alterar = true;
            txt_codigo.SetText(std::to_string(pos->Codigo));
            txt_localizacao.SetText(pos->Localizacao);
            txt_descricao.SetText(pos->Descricao);
            chk_inativo.SetValue(pos->Inativo == 1 ? ui::vbChecked : ui::vbUnchecked);
            txt_numeroserie.SetText(pos->NumeroSerie);
            txtcodigocredenciadora.SetText("");
            txtcredenciadora.SetText("");
            if (pos->Credenciadora > 0) {
                txtcodigocredenciadora.SetText(std::to_string(pos->Credenciadora));
                BuscaCredenciadora();
            }
        }
    });
}

// Enter in the acquirer code: a number is looked up, an empty box opens the
// acquirer lookup, any other text does nothing.
bool cadastro_pos::BuscaCredenciadora() {
    const std::string codigo = rt::Trim(txtcodigocredenciadora.Text());
    if (codigo.empty()) {
        auto consulta = ui::New<consulta_credenciadora>();
        consulta->Show(ui::Modality::Modal);
        txtcodigocredenciadora.SetText(std::to_string(consulta->lngCodigo));
        txtcredenciadora.SetText(consulta->strRazaoSocial);
        return consulta->lngCodigo > 0;
    }
    if (!rt::IsNumeric(rt::Variant(codigo))) return false;
    // None stored under the code: the lookup has said so and answers an
    // empty acquirer; the code stays, with no name beside it.
    auto credenciadora = cCtrlCadastroCredenciadora().Obter(rt::CLng(rt::Variant(codigo)));
    if (!credenciadora) {
        cErros().Alerta("Credenciadora não encontrada!");
        txtcodigocredenciadora.SetText("");
        txtcredenciadora.SetText("");
        return false;
    }
    txtcredenciadora.SetText(credenciadora->RazaoSocial);
    return credenciadora->Codigo > 0;
}

void cadastro_pos::PreencheDtoTela() {
    auto& pos = *pedido_->cDPCadPOS();
    pos.Codigo = static_cast<int32_t>(rt::Val(txt_codigo.Text()));
    pos.Descricao = txt_descricao.Text();
    pos.NumeroSerie = txt_numeroserie.Text();
    pos.Inativo = chk_inativo.Value() == ui::vbChecked ? 1 : 0;
    pos.Empresa = empresa_ ? empresa_->Codigo : 0;
    pos.Localizacao = txt_localizacao.Text();
    // The box takes digits only: empty is a terminal without acquirer.
    pos.Credenciadora = static_cast<int32_t>(rt::Val(txtcodigocredenciadora.Text()));
}

void cadastro_pos::PreencheObjeto() {
    Protege("PreencheObjeto", [&] {
        auto colecao = std::make_shared<rt::Collection>();
        auto pos = pedido_->cDPCadPOS();
        colecao->Add(rt::Variant(rt::ObjectPtr(pos)), rt::Variant(std::to_string(pos->Codigo)));
        pedido_->colecao(colecao);
    });
}

void cadastro_pos::Salvar() {
    Protege("Salvar", [&] {
        // An acquirer code typed and not looked up names its acquirer first.
        if (!credenciadora_.Confirmado()) return;
        PreencheDtoTela();
        PreencheObjeto();
        if (Controlador().AtualizaTabela(pedido_) && !pedido_->Alterar) LimpaTela();
    });
}

void cadastro_pos::Excluir() {
    Protege("Excluir", [&] {
        PreencheDtoTela();
        if (Controlador().Excluir(pedido_)) LimpaTela();
    });
}

void cadastro_pos::LimpaTela() {
    Protege("LimpaTela", [&] {
        // A fresh terminal object: the one shown last stays with the
        // collection that loaded it, not with the next new terminal.
        pedido_->cDPCadPOS(std::make_shared<cDPCadastroPOS>());
        pedido_->Alterar = false;
        txt_codigo.SetText("0");
        for (ui::TextBox* t : {&txt_descricao, &txt_localizacao, &txt_numeroserie, &txtcodigocredenciadora,
                               &txtcredenciadora})
            t->SetText("");
        chk_inativo.SetValue(ui::vbUnchecked);
        pedido_->colecao(std::make_shared<rt::Collection>());
    });
}

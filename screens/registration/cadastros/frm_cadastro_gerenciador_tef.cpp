#include <screens/registration/cadastros/frm_cadastro_gerenciador_tef.h>

#include <controllers/cadastros/cCtrlCadastroGerenciadorTEF.h>
#include <core/Enumeracoes.h>
#include <core/ProtegeChamada.h>
#include <domain/financeiro/cDPGerenciadorTEF.h>
#include <domain/resultados/cDPRetorno.h>
#include <screens/registration/frame/NumeroNaCaixa.h>
#include <screens/registration/frame/mdl_migrado.h>

#include <dlg/Dialogs.h>
#include <rt/Convert.h>
#include <rt/Strings.h>
#include <rt/Variant.h>

#include <cstdint>
#include <initializer_list>

namespace {
constexpr const char* kOrigem = "frm_cadastro_gerenciador_tef - ";

std::string OrigemGerenciadorTef(const char* rotina) {
    return std::string(kOrigem) + rotina;
}
}  // namespace

frm_cadastro_gerenciador_tef::frm_cadastro_gerenciador_tef() : Form("frm_cadastro_gerenciador_tef", "Fenrow") {
    SetCaption("Cadastro Gerenciador TEF");
    mdl_migrado::JanelaFixaCentrada(*this, 3);

    struct Linha {
        ui::Label& rotulo;
        const char* legenda;
        ui::Control& caixa;
        int largura;
    } linhas[] = {
        {lblCodigo, "Código", txt_codigo, 1200},
        {lblDescricao, "Descrição", txt_descricao, 6000},
        {lblPastaPrincipal, "Endereço Pasta Principal", txt_endereco_pasta_principal, 6000},
        {lblExecutavel, "Endereço Executavel", txt_executavel_gerenciador, 6000},
        {lblCnpj, "CNPJ da credenciadora", txt_cnpj_credenciadora, 2400},
    };
    int topo = 120;
    for (Linha& l : linhas) {
        l.rotulo.SetCaption(l.legenda);
        l.rotulo.Move(120, topo, 3000, 255);
        l.caixa.Move(120, topo + 255, l.largura, 315);
        topo += 660;
    }
    txt_codigo.SetLocked(true);
    txt_codigo.SetTabStop(false);
    txt_cnpj_credenciadora.SetMask("##.###.###/####-##");
    txt_cnpj_credenciadora.SetMaxLength(18);

    pnlBotoes.Move(0, topo, 6360, 600);
    pnlBotoes.SetSpansWidth(true);
    int esquerda = 120;
    for (auto [botao, legenda] : std::initializer_list<std::pair<ui::CommandButton*, const char*>>{
             {&btnExcluir, "Excluir"}, {&btnSalvar, "Salvar"}, {&btnLimpaTela, "Limpa Tela"}, {&ubSair, "Sair"}}) {
        botao->SetCaption(legenda);
        botao->Move(esquerda, 120, 1400, 375);
        esquerda += 1540;
    }
    Move(0, 0, 6480, topo + 1080);

    btnSalvar.Click = [this] { Salvar(); };
    btnExcluir.Click = [this] { Excluir(); };
    btnLimpaTela.Click = [this] { LimparTela(); };
    ubSair.Click = [this] { Unload(); };
}

frm_cadastro_gerenciador_tef::~frm_cadastro_gerenciador_tef() = default;

cCtrlCadastroGerenciadorTEF& frm_cadastro_gerenciador_tef::Controlador() {
    if (!ctrl_) ctrl_ = std::make_unique<cCtrlCadastroGerenciadorTEF>();
    return *ctrl_;
}

void frm_cadastro_gerenciador_tef::Form_Load() {
    ProtegeChamada(OrigemGerenciadorTef("Form_Load"), [&] {
        if (!DPGerenciadorTEF) DPGerenciadorTEF = std::make_shared<cDPGerenciadorTEF>();
        const cDPGerenciadorTEF& g = *DPGerenciadorTEF;
        txt_codigo.SetText(std::to_string(g.Codigo));
        txt_descricao.SetText(g.Descricao);
        txt_endereco_pasta_principal.SetText(g.EnderecoPastaPrincipal);
        txt_executavel_gerenciador.SetText(g.EnderecoExecutavel);
        // Digits or the lookup's masked text: the box places either.
        txt_cnpj_credenciadora.SetText(g.CNPJ);
    });
}

void frm_cadastro_gerenciador_tef::Form_Activate() {
    ProtegeChamada(OrigemGerenciadorTef("Form_Activate"), [&] { txt_descricao.SetFocus(); });
}

void frm_cadastro_gerenciador_tef::Form_Unload(int&) { ctrl_.reset(); }

std::shared_ptr<cDPGerenciadorTEF> frm_cadastro_gerenciador_tef::ObterInformacoesTela() {
    return ProtegeChamada(OrigemGerenciadorTef("ObterInformacoesTela"), std::shared_ptr<cDPGerenciadorTEF>(), [&] {
        auto g = std::make_shared<cDPGerenciadorTEF>();
        auto preenchido = [](const std::string& texto) { return !rt::Trim(texto).empty(); };
        // A code past its column or not a whole number is named, never an
        // overflow report; blank is a new manager.
        const auto codigo = numero_caixa::Le(txt_codigo, numero_digitado::Inteiro("Código", 0, INT32_MAX).Opcional());
        if (!codigo.Aceita()) return std::shared_ptr<cDPGerenciadorTEF>();
        if (codigo.valor) g->Codigo = static_cast<int32_t>(codigo.valor->ToInt64());
        if (preenchido(txt_descricao.Text())) g->Descricao = txt_descricao.Text();
        if (preenchido(txt_endereco_pasta_principal.Text()))
            g->EnderecoPastaPrincipal = txt_endereco_pasta_principal.Text();
        if (preenchido(txt_executavel_gerenciador.Text())) g->EnderecoExecutavel = txt_executavel_gerenciador.Text();
        // The masked box's literals are no entry: only its digits count and are stored.
        const std::string cnpj = txt_cnpj_credenciadora.ClipText();
        if (preenchido(cnpj)) g->CNPJ = rt::Trim(cnpj);
        return g;
    });
}

void frm_cadastro_gerenciador_tef::Salvar() {
    ProtegeChamada(OrigemGerenciadorTef("Salvar"), [&] {
        auto g = ObterInformacoesTela();
        if (!g) return;
        auto retorno = Controlador().InserirAlterarGerenciador(g);
        if (!retorno) return;
        // The new key goes into the code box, so the next "Salvar" updates
        // this manager instead of inserting it again.
        if (retorno->Resultado) txt_codigo.SetText(std::to_string(g->Codigo));
        dlg::MsgBox(retorno->Mensagem);
    });
}

void frm_cadastro_gerenciador_tef::Excluir() {
    ProtegeChamada(OrigemGerenciadorTef("Excluir"), [&] {
        // A blank code, or one that is no whole number or too large, is named
        // and nothing is asked of the controller.
        const auto codigo = numero_caixa::Le(txt_codigo, numero_digitado::Inteiro("Código", 0, INT32_MAX));
        if (!codigo.Aceita()) return;
        auto retorno = Controlador().ExcluirGerenciador(static_cast<int32_t>(codigo.valor->ToInt64()));
        if (!retorno) return;
        if (retorno->tipo == eTipoRetorno::Sucesso) {
            dlg::MsgBox(retorno->Mensagem, dlg::vbOKOnly, "Sucesso!");
            LimparTela();
        } else if (retorno->tipo == eTipoRetorno::Erro) {
            dlg::MsgBox(retorno->Mensagem, dlg::vbOKOnly, "Erro!");
        }
    });
}

void frm_cadastro_gerenciador_tef::LimparTela() {
    ProtegeChamada(OrigemGerenciadorTef("LimparTela"), [&] {
        // The CNPJ box is not emptied.
        for (ui::TextBox* caixa :
             {&txt_codigo, &txt_descricao, &txt_endereco_pasta_principal, &txt_executavel_gerenciador})
            caixa->SetText("");
    });
}

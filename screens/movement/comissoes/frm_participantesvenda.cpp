#include <screens/movement/comissoes/frm_participantesvenda.h>

#include <screens/registration/frame/NumeroNaCaixa.h>
#include <screens/registration/frame/mdl_migrado.h>
#include <screens/movement/TelasMovimento.h>

#include <controllers/vendas/cCtrlParticipantesVenda.h>
#include <core/ProtegeChamada.h>
#include <core/cErros.h>
#include <core/cUtlGeral.h>
#include <creators/cCrdDisplayTelas.h>
#include <domain/comissao/cDPParticipantesVenda.h>
#include <domain/empresa/cDPEmpresas.h>
#include <domain/interfaces/cIDisplayCadastros.h>
#include <domain/pessoas/cDPFuncionario.h>
#include <domain/pessoas/cDPPessoa.h>

#include <rt/Convert.h>
#include <rt/Format.h>
#include <rt/Strings.h>
#include <ui/Keys.h>

HOLVEX_REGISTRA_TELA(frm_participantesvenda);

namespace {

constexpr const char* kFormatoPercentualParticipantes = "##,###,##0.00";
constexpr const char* kCategorias = "('2','4','5')";
constexpr ui::Color kAmarelo = ui::RGB(255, 255, 0);

// The company's commission as typed, a percentage read strictly ("2.5" is
// refused, never 25); a blank is 0.
numero_digitado::Campo CampoComissao() { return numero_digitado::Percentual("% Comissao Empresa").Opcional(); }

double NumeroParticipantes(const std::string& texto) {
    const auto lida = numero_digitado::Le(texto, CampoComissao());
    return lida.Aceita() && lida.valor ? lida.valor->ToDouble() : 0.0;
}

}  // namespace

frm_participantesvenda::frm_participantesvenda() {
    SetKeyPreview(true);
    mdl_migrado::JanelaFixaCentrada(*this, 3);
    Move(0, 0, 6600, 5400);

    Toolbar1.Move(0, 0, 6600, 420);
    Toolbar1.AddButton("Sair", "Sair");
    lblComissao.SetCaption("% Comissao Empresa");
    lblComissao.Move(120, 540, 2000, 255);
    txt_comissao.Move(120, 780, 1500, 315);
    txt_comissao.SetAlignment(ui::Alignment::Right);
    lblParticipantes.SetCaption("Participantes da venda");
    lblParticipantes.Move(120, 1200, 2500, 255);
    txt_codtecnico.Move(120, 1440, 1200, 315);
    txt_codtecnico.SetAlignment(ui::Alignment::Right);
    lbl_nometecnico.Move(1440, 1470, 4200, 255);
    cmd_inserir.SetCaption("+");
    cmd_inserir.SetToolTipText("Adicionar valor individual à lista");
    cmd_inserir.Move(5760, 1410, 480, 375);
    grd_tecnico.Move(120, 1920, 6240, 2880);
    grd_tecnico.SetToolTipText("Utilize delete para retirar item da grade");
    grd_tecnico.AddColumn("Codigo", "Cod.Participante", 1650, ui::Alignment::Right);
    grd_tecnico.AddColumn("Nome", "Nome", 4350);
    grd_tecnico.SetEditable(false);

    Toolbar1.ButtonClick = [this](ui::ToolbarButton& b) {
        if (b.Key() == "Sair") Unload();
    };
    txt_comissao.GotFocus = [this] {
        txt_comissao.SelectAll();
        txt_comissao.SetBackColor(kAmarelo);
    };
    txt_comissao.LostFocus = [this] {
        ProtegeChamada(Origem("txt_comissao_LostFocus"), [&] {
            if (!numero_caixa::Le(txt_comissao, CampoComissao()).Aceita()) return;
            const double valor = NumeroParticipantes(txt_comissao.Text());
            txt_comissao.SetText(rt::Format(rt::Variant(valor), kFormatoPercentualParticipantes));
            DPPartVenda->DPEmpresa()->PercComissaoVenda(rt::Currency::FromDouble(valor));
            txt_comissao.SetBackColor(ui::vbWindowBackground);
        });
    };
    txt_comissao.KeyPress = [this](int& KeyAscii) {
        if (KeyAscii != ui::vbKeyReturn) return;
        KeyAscii = 0;
        txt_codtecnico.SetFocus();
    };
    txt_codtecnico.GotFocus = [this] {
        txt_codtecnico.SelectAll();
        txt_codtecnico.SetBackColor(kAmarelo);
        lbl_nometecnico.SetCaption("");
    };
    txt_codtecnico.LostFocus = [this] { txt_codtecnico.SetBackColor(ui::vbWindowBackground); };
    txt_codtecnico.KeyDown = [this](int& KeyCode, int) {
        if (KeyCode != ui::vbKeyEscape) return;
        KeyCode = 0;
        txt_comissao.SetFocus();
    };
    txt_codtecnico.KeyPress = [this](int& KeyAscii) {
        ProtegeChamada(Origem("txt_codtecnico_KeyPress"), [&] {
            if (KeyAscii == ui::vbKeyReturn) {
                KeyAscii = 0;
                participante_.Procura();
                return;
            }
            if (KeyAscii == ui::vbKeyEscape) {
                KeyAscii = 0;
                return;
            }
            int16_t tecla = static_cast<int16_t>(KeyAscii);
            cUtlGeral().ValidaInteiro(tecla);
            KeyAscii = tecla;
        });
    };
    cmd_inserir.Click = [this] { cmd_inserir_Click(); };
    grd_tecnico.KeyDown = [this](int& KeyCode, int) { grd_tecnico_KeyDown(KeyCode); };
}

frm_participantesvenda::~frm_participantesvenda() = default;

void frm_participantesvenda::Form_Load() {
    iniciado_ = false;
    if (!DPPartVenda) DPPartVenda = std::make_shared<cDPParticipantesVenda>();
    vendedorPrincipal_ = DPPartVenda->DPFuncionario()->Codigo;
    ctrl_ = std::make_unique<cCtrlParticipantesVenda>();
}

// Once per opening: a lookup or a box closing in front of the dialog
// changes nothing of what the user was doing.
void frm_participantesvenda::Form_Activate() {
    if (iniciado_) return;
    ProtegeChamada(Origem("Form_Activate"), [&] {
        LimpaParticipante();
        Cabecalho();
        PreencheGrid();
        txt_comissao.SetFocus();
    });
}

void frm_participantesvenda::Form_Deactivate() { iniciado_ = true; }

void frm_participantesvenda::Form_KeyDown(int& KeyCode, int) {
    if (KeyCode != ui::vbKeyF10) return;
    KeyCode = 0;
    Unload();
}

void frm_participantesvenda::Form_Unload(int&) { ctrl_.reset(); }

void frm_participantesvenda::Cabecalho() {
    grd_tecnico.SetCellText(0, 0, "Cod.Participante");
    grd_tecnico.SetCellText(0, 1, "Nome");
    grd_tecnico.SetColumnWidth(0, 1650);
    grd_tecnico.SetColumnWidth(1, 4350);
    grd_tecnico.SetColumnAlignment(0, ui::Alignment::Right);
    grd_tecnico.SetColumnAlignment(1, ui::Alignment::Left);
    if (grd_tecnico.DataRowCount() == 0) grd_tecnico.AddRow();
}

void frm_participantesvenda::LimpaParticipante() {
    txt_codtecnico.SetText("0");
    lbl_nometecnico.SetCaption("");
}

void frm_participantesvenda::PreencheGrid() {
    ProtegeChamada(Origem("PreencheGrid"), [&] {
        rt::Currency lembrado;
        auto participantes = DPPartVenda->colParticipantes();
        for (int32_t i = 1; i <= participantes->Count(); ++i) {
            auto p = participantes->ItemAs<cDPParticipantesVenda>(rt::Variant(i));
            grd_tecnico.AddRow();
            grd_tecnico.SetCellText(i, 0, std::to_string(p->DPFuncionario()->Codigo));
            grd_tecnico.SetCellText(i, 1, p->DPFuncionario()->DPPessoa()->RazaoSocial);
            lembrado = p->DPEmpresa()->PercComissaoVenda();
        }
        const rt::Currency percentual =
            lembrado != rt::Currency() ? lembrado : DPPartVenda->DPEmpresa()->PercComissaoVenda();
        txt_comissao.SetText(rt::Format(rt::Variant(percentual.ToDouble()), kFormatoPercentualParticipantes));
    });
}

bool frm_participantesvenda::ConsultaParticipante() {
    auto funcionario = std::make_shared<cDPFuncionario>();
    funcionario->Codigo = static_cast<int32_t>(rt::Val(txt_codtecnico.Text()));
    auto display = cCrdDisplayTelas().CrieDisplayTelasCadastro();
    if (display && display->ConsultaFuncionario(false, funcionario, false, kCategorias) && funcionario) {
        txt_codtecnico.SetText(std::to_string(funcionario->Codigo));
        lbl_nometecnico.SetCaption(funcionario->DPPessoa()->RazaoSocial);
        DPPartVenda->DPFuncionario(funcionario);
        if (funcionario->Codigo > 0) cmd_inserir.SetFocus();
        return funcionario->Codigo > 0;
    }
    lbl_nometecnico.SetCaption("");
    txt_codtecnico.SetText("0");
    return false;
}

bool frm_participantesvenda::ValidaDados() {
    return ProtegeChamada(Origem("ValidaDados"), false, [&] {
        auto recusa = [](const char* texto) {
            cErros().Alerta(texto, 64);
            return false;
        };
        if (rt::Trim(lbl_nometecnico.Caption()).empty())
            return recusa("Código do participante inválido ou não cadastrado!");
        if (rt::Val(txt_codtecnico.Text()) == vendedorPrincipal_)
            return recusa("Código do participante já informado como vendedor principal da venda!");
        if (NumeroParticipantes(txt_comissao.Text()) <= 0) return recusa("Valor da comissão da empresa inválido!");
        return true;
    });
}

void frm_participantesvenda::cmd_inserir_Click() {
    ProtegeChamada(Origem("cmd_inserir_Click"), [&] {
        if (!participante_.Confirmado() || !ValidaDados()) return;
        if (!ctrl_->LancaParticipante(DPPartVenda)) {
            txt_codtecnico.SetFocus();
            return;
        }
        DPPartVenda->DPEmpresa()->PercComissaoVenda(rt::Currency::FromDouble(NumeroParticipantes(txt_comissao.Text())));
        const int ultima = grd_tecnico.Rows() - 1;
        grd_tecnico.SetCellText(ultima, 0, txt_codtecnico.Text());
        grd_tecnico.SetCellText(ultima, 1, lbl_nometecnico.Caption());
        grd_tecnico.AddRow();
        Cabecalho();
        LimpaParticipante();
        txt_codtecnico.SetFocus();
    });
}

void frm_participantesvenda::grd_tecnico_KeyDown(int& KeyCode) {
    ProtegeChamada(Origem("grd_tecnico_KeyDown"), [&] {
        if (KeyCode != ui::vbKeyDelete) return;
        const int linha = grd_tecnico.SelectedRow();
        if (!grd_tecnico.IsDataRow(linha)) return;
        const std::string codigo = rt::Trim(grd_tecnico.CellText(linha, 0));
        if (codigo.empty()) return;
        KeyCode = 0;
        auto participantes = DPPartVenda->colParticipantes();
        if (participantes->Exists(codigo)) participantes->Remove(rt::Variant(codigo));
        grd_tecnico.RemoveRow(linha);
    });
}

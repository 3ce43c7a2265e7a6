#include <screens/registration/cadastros/frm_vincula_lacre.h>

#include <controllers/cadastros/cCtrlTelaVinculoLacre.h>
#include <core/ProtegeChamada.h>
#include <core/cErros.h>
#include <core/cUtlGeral.h>
#include <creators/cCrdDisplayTelas.h>
#include <domain/interfaces/cIDisplayCadastros.h>
#include <domain/pessoas/cDPFuncionario.h>
#include <domain/pessoas/cDPPessoa.h>
#include <domain/produtos/dtoLacre.h>
#include <screens/registration/frame/PecasDaTela.h>
#include <screens/registration/frame/mdl_migrado.h>

#include <dlg/Dialogs.h>
#include <rt/Collection.h>
#include <rt/Convert.h>
#include <rt/Strings.h>
#include <rt/Variant.h>
#include <ui/Keys.h>

#include <string>

frm_vincula_lacre::frm_vincula_lacre() : Form("frm_vincula_lacre", "Fenrow") {
    SetCaption("Vincular / desvincular lacres");
    mdl_migrado::JanelaFixaCentrada(*this, 3);

    for (const char* botao : {"Carregar", "Salvar", "Limpar Tela", "Sair"}) Toolbar1.AddButton(botao);
    Toolbar1.Move(0, 0, 6240, 600);
    fra_opcoes.SetCaption("Vincular / Desvincular");
    fra_opcoes.Move(120, 720, 6000, 615);
    opt_vincular.SetCaption("Vincular");
    opt_vincular.Move(240, 285, 1600, 255);
    opt_desvincular.SetCaption("Desvincular");
    opt_desvincular.Move(2040, 285, 1600, 255);
    txt_codigoFuncionario.Move(120, 1695, 1200, 315);
    txt_nomeFuncionario.Move(1440, 1695, 4680, 315);
    pecas_tela::Legendas(
        {{lbl_codigoFuncionario, "Código", txt_codigoFuncionario}, {lbl_funcionario, "Funcionário", txt_nomeFuncionario}});
    txt_nomeFuncionario.SetEnabled(false);
    gradeLacre.Move(120, 2160, 6000, 3600);
    Move(0, 0, 6360, 6300);

    ilsIcons.Add("CHECKHEADER");
    ilsIcons.Add("CHECK");
    ilsIcons.Add("UNCHECK");

    txt_codigoFuncionario.GotFocus = [this] { mdl_migrado::RealcarTextBox(txt_codigoFuncionario); };
    txt_codigoFuncionario.LostFocus = [this] {
        txt_codigoFuncionario.SetText(rt::UCase(rt::Trim(txt_codigoFuncionario.Text())));
        txt_codigoFuncionario.SetBackColor(ui::vbWhite);
    };
    txt_codigoFuncionario.KeyPress = [this](int& k) {
        ProtegeChamada(Origem("txt_codigoFuncionario_KeyPress"), [&] {
            if (k != ui::vbKeyReturn) return;
            k = 0;
            funcionario_.Procura();
        });
    };
    // Another technician's code in "Desvincular": the seals shown are no longer his.
    txt_codigoFuncionario.Change = [this] {
        if (opt_desvincular.Value() && rt::Trim(txt_codigoFuncionario.Text()) != codigoCarregado_) EsvaziaGrade();
    };
    opt_vincular.Click = [this] { EsvaziaGrade(); };
    opt_desvincular.Click = [this] { EsvaziaGrade(); };

    gradeLacre.RequestEdit = [this](int linha, int coluna, bool& Cancel) {
        ProtegeChamada(Origem("gradeLacre_RequestEdit"), [&] {
            Cancel = true;
            if (coluna == gradeLacre.ColumnIndex("Selecionar") && gradeLacre.IsDataRow(linha))
                mdl_migrado::MarcaCheckBoxGrid(gradeLacre, linha, ilsIcons, coluna);
        });
    };

    Toolbar1.ButtonClick = [this](ui::ToolbarButton& b) {
        ProtegeChamada(Origem("Toolbar1_ButtonClick"), [&] {
            const std::string legenda = rt::Replace(b.Caption(), " ", "");
            if (legenda == "Carregar") {
                Pesquisar();
            } else if (legenda == "Salvar") {
                salvar();
            } else if (legenda == "LimparTela") {
                LimpaTela();
            } else if (legenda == "Sair") {
                Unload();
            }
        });
    };
}

frm_vincula_lacre::~frm_vincula_lacre() = default;

std::string frm_vincula_lacre::Origem(const char* rotina) const { return Caption() + " - " + rotina; }

cCtrlTelaVinculoLacre& frm_vincula_lacre::Controlador() {
    if (!ctrl_) ctrl_ = std::make_unique<cCtrlTelaVinculoLacre>();
    return *ctrl_;
}

void frm_vincula_lacre::Form_Load() {
    opt_vincular.SetValue(true);
    FormataGridPesquisa();
}

void frm_vincula_lacre::Form_Unload(int&) { ctrl_.reset(); }

// The typed code read as a number, its decimals dropped ("" and letters are 0).
int32_t frm_vincula_lacre::CodigoFuncionario() const {
    return static_cast<int32_t>(rt::Fix(rt::Val(rt::Trim(txt_codigoFuncionario.Text()))));
}

void frm_vincula_lacre::EsvaziaGrade() {
    gradeLacre.RemoveAllRows();
    codigoCarregado_.clear();
}

void frm_vincula_lacre::FormataGridPesquisa() {
    ProtegeChamada(Origem("FormataGridPesquisa"), [&] {
        gradeLacre.SetImageList(&ilsIcons);
        mdl_migrado::PropriedadesGridPesquisa(gradeLacre);
        // Clicks on the tick column reach RequestEdit, which flips the mark.
        gradeLacre.SetEditable(true);
        gradeLacre.ClearColumns();
        const int marca = gradeLacre.AddColumn("Selecionar", "", 26, ui::Alignment::Center, ui::ColumnKind::Icon);
        gradeLacre.SetColumnHeaderImage(marca, ilsIcons.Index("CHECKHEADER"));
        gradeLacre.SetColumnKeepsHeaderImage(marca, true);
        gradeLacre.SetColumnWidth(gradeLacre.AddColumn("Identificador", "Identificador"), 0);
        gradeLacre.AddColumn("NumeroLacre", "Numero do lacre", 120);
        gradeLacre.SetColumnVisible(gradeLacre.AddColumn("ID", "ID"), false);
        intIconeDesmarcado_ = mdl_migrado::ObterIndiceIcone("UNCHECK", ilsIcons);
        gradeLacre.SetRedraw(true);
    });
}

bool frm_vincula_lacre::ConsultaFuncionario() {
    auto funcionario = std::make_shared<cDPFuncionario>();
    funcionario->Codigo = CodigoFuncionario();
    auto display = cCrdDisplayTelas().CrieDisplayTelasCadastro();
    if (display && display->ConsultaFuncionario(false, funcionario, false, "('1','4')") && funcionario) {
        txt_codigoFuncionario.SetText(std::to_string(funcionario->Codigo));
        txt_nomeFuncionario.SetText(funcionario->DPPessoa()->RazaoSocial);
        return funcionario->Codigo > 0;
    }
    txt_codigoFuncionario.SetText("");
    txt_nomeFuncionario.SetText("");
    return false;
}

void frm_vincula_lacre::Pesquisar() {
    ProtegeChamada(Origem("Pesquisar"), [&] {
        const bool desvincular = opt_desvincular.Value();
        if (desvincular && rt::Trim(txt_codigoFuncionario.Text()).empty()) {
            cErros().Alerta("Informe um Técnico válido!", dlg::vbExclamation);
            txt_codigoFuncionario.SetFocus();
            return;
        }
        auto lacres = desvincular ? Controlador().obtemLacresVinculoDesvinculo(true, CodigoFuncionario())
                                  : Controlador().obtemLacresVinculoDesvinculo(false, 0);
        PreencheGridPesquisa(lacres);
        if (desvincular) codigoCarregado_ = rt::Trim(txt_codigoFuncionario.Text());
    });
}

void frm_vincula_lacre::PreencheGridPesquisa(const std::shared_ptr<rt::Collection>& lacres) {
    ProtegeChamada(Origem("PreencheGridPesquisa"), [&] {
        gradeLacre.SetRedraw(false);
        EsvaziaGrade();
        const int32_t total = lacres ? lacres->Count() : 0;
        for (int32_t i = 1; i <= total; ++i) {
            auto lacre = lacres->ItemAs<dtoLacre>(rt::Variant(std::to_string(i)));
            if (!lacre) continue;
            const int linha = gradeLacre.AddRow();
            gradeLacre.SetCellIcon(linha, gradeLacre.ColumnIndex("Selecionar"), intIconeDesmarcado_);
            gradeLacre.SetCellText(linha, "Identificador", std::to_string(lacre->IdentificadorLacre));
            gradeLacre.SetCellText(linha, "NumeroLacre", std::to_string(lacre->NumeroLacre));
            gradeLacre.SetCellText(linha, "ID", std::to_string(i));
        }
        gradeLacre.SetRedraw(true);
    });
}

bool frm_vincula_lacre::validacampos() {
    return ProtegeChamada(Origem("validacampos"), false, [&] {
        const std::string codigo = rt::Trim(txt_codigoFuncionario.Text());
        if (codigo.empty() || codigo == "0") {
            cErros().Alerta("Informe um Funcionário!", dlg::vbExclamation);
            txt_codigoFuncionario.SetFocus();
            return false;
        }
        if (gradeLacre.DataRowCount() == 0) {
            cErros().Alerta("Não há itens na grade!", dlg::vbExclamation);
            return false;
        }
        return true;
    });
}

std::shared_ptr<rt::Collection> frm_vincula_lacre::preencheColecaoPesquisa() {
    return ProtegeChamada(Origem("preencheColecaoPesquisa"), std::shared_ptr<rt::Collection>(), [&] {
        auto lacres = std::make_shared<rt::Collection>();
        const int marca = gradeLacre.ColumnIndex("Selecionar");
        const int marcado = mdl_migrado::ObterIndiceIcone("CHECK", ilsIcons);
        const int32_t funcionario = rt::CLng(rt::Variant(rt::Trim(txt_codigoFuncionario.Text())));
        for (int linha = gradeLacre.RowBase(); linha < gradeLacre.RowBase() + gradeLacre.DataRowCount(); ++linha) {
            if (gradeLacre.CellIcon(linha, marca) != marcado) continue;
            auto lacre = std::make_shared<dtoLacre>();
            lacre->IdentificadorLacre =
                rt::CLng(rt::Variant(gradeLacre.CellText(linha, gradeLacre.ColumnIndex("Identificador"))));
            lacre->NumeroLacre = rt::CLng(rt::Variant(gradeLacre.CellText(linha, gradeLacre.ColumnIndex("NumeroLacre"))));
            lacre->DPFuncionario()->Codigo = funcionario;
            lacres->Add(rt::Variant(rt::ObjectPtr(lacre)), rt::Variant(std::to_string(lacres->Count() + 1)));
        }
        return lacres;
    });
}

bool frm_vincula_lacre::salvar() {
    return ProtegeChamada(Origem("salvar"), false, [&] {
        if (!validacampos() || !funcionario_.Confirmado()) return false;
        const bool vincular = opt_vincular.Value();
        // The two blanks before "os" are the question as it always read.
        const std::string pergunta =
            std::string("Deseja ") + (vincular ? "vincular " : "desvincular ") + " os lacres selecionados?";
        if (cErros().Confirma(pergunta) != dlg::vbYes) return false;
        auto lacres = preencheColecaoPesquisa();
        if (!lacres) return false;
        if (!Controlador().VincularDesvincularLacre(lacres, cUtlGeral().RetornaCodigoEmpresaLogada(), vincular)) {
            cErros().Alerta("Inconsistência ao salvar os dados!", dlg::vbCritical);
            return false;
        }
        cErros().Alerta(std::string("Lacres ") + (vincular ? "vinculados " : "desvinculados ") + "com sucesso!",
                        dlg::vbInformation);
        EsvaziaGrade();
        txt_codigoFuncionario.SetFocus();
        return true;
    });
}

void frm_vincula_lacre::LimpaTela() {
    ProtegeChamada(Origem("LimpaTela"), [&] {
        txt_codigoFuncionario.SetText("");
        txt_nomeFuncionario.SetText("");
        EsvaziaGrade();
        opt_vincular.SetValue(true);
        txt_codigoFuncionario.SetFocus();
    });
}

#include <screens/registration/consultas/consulta_lacre.h>

#include <controllers/consultas/cCtrlTelaConsultaLacre.h>
#include <core/ProtegeChamada.h>
#include <core/cErros.h>
#include <domain/pessoas/cDPCliente.h>
#include <domain/pessoas/cDPFuncionario.h>
#include <domain/pessoas/cDPPessoa.h>
#include <domain/produtos/dtoLacre.h>
#include <screens/registration/cadastros/cadastro_lacre.h>
#include <screens/registration/cadastros/frm_vincula_lacre.h>

#include <dlg/Dialogs.h>
#include <rt/Convert.h>
#include <rt/Strings.h>

#include <string>

namespace {

std::string SimNao(int32_t valor) { return valor == 1 ? "Sim" : "Não"; }

cTelaConsultaFamilia::Opcoes OpcoesLacre() {
    cTelaConsultaFamilia::Opcoes o;
    o.semCorpo = true;
    o.semSelecao = true;
    o.nomeGrade = "gradeLacre";
    o.colunaChave = "ID";  // the seals are stored under their positions
    o.botoesBarra = {"Novo", "Vincular", "Autorização", "Pesquisar", "Limpa Tela", "Sair"};
    return o;
}

}  // namespace

consulta_lacre::consulta_lacre()
    : cTelaConsultaFamilia(
          "consulta_lacre", "Consulta lacre", OpcoesLacre(),
          {
              {"Identificador", "", 82, true,
               Celula<::dtoLacre>([](const ::dtoLacre& d) { return std::to_string(d.IdentificadorLacre); })},
              {"Numero do lacre", "NumeroLacre", 106, false,
               Celula<::dtoLacre>([](const ::dtoLacre& d) { return std::to_string(d.NumeroLacre); })},
              {"Vinculado", "", 66, false, Celula<::dtoLacre>([](const ::dtoLacre& d) { return SimNao(d.Vinculado); })},
              {"Nome funcionario", "NomeFuncionario", 170, false,
               Celula<::dtoLacre>([](const ::dtoLacre& d) { return d.DPFuncionario()->DPPessoa()->RazaoSocial; })},
              {"Utilizado", "", 60, false, Celula<::dtoLacre>([](const ::dtoLacre& d) { return SimNao(d.Utilizado); })},
              {"Nome cliente", "NomeCliente", 170, false,
               Celula<::dtoLacre>([](const ::dtoLacre& d) { return d.DPCliente()->DPPessoa()->RazaoSocial; })},
              {"Numero da O. S.", "NumeroOS", 105, false,
               Celula<::dtoLacre>([](const ::dtoLacre& d) { return std::to_string(d.NumeroOS); })},
          }) {
    chk_apenasVinculados.SetCaption("Apenas vinculados");
    chk_apenasNaoVinculados.SetCaption("Apenas não vinculados");
    chk_apenasUtilizados.SetCaption("Apenas Utilizados");
    chk_apenasNaoUtilizados.SetCaption("Apenas não utilizados");

    // Each rule runs when its box becomes checked; unchecking changes nothing else.
    chk_apenasVinculados.Click = [this] {
        if (chk_apenasVinculados.IsChecked()) chk_apenasNaoVinculados.SetValue(ui::vbUnchecked);
    };
    chk_apenasNaoVinculados.Click = [this] {
        if (chk_apenasNaoVinculados.IsChecked()) chk_apenasVinculados.SetValue(ui::vbUnchecked);
    };
    chk_apenasUtilizados.Click = [this] {
        if (!chk_apenasUtilizados.IsChecked()) return;
        trataOpcoes(true);
        chk_apenasNaoUtilizados.SetValue(ui::vbUnchecked);
    };
    chk_apenasNaoUtilizados.Click = [this] {
        if (!chk_apenasNaoUtilizados.IsChecked()) return;
        trataOpcoes(false);
        chk_apenasUtilizados.SetValue(ui::vbUnchecked);
    };

    // Escape in the field list does not close this screen.
    cbo_campo.KeyDown = [](int&, int) {};

    Toolbar1.ButtonClick = [this](ui::ToolbarButton& b) {
        ProtegeChamada(Origem("Toolbar1_ButtonClick"), [&] {
            const std::string legenda = rt::Replace(b.Caption(), " ", "");
            if (legenda == "Novo") {
                AbreCadastroLacre();
            } else if (legenda == "Vincular") {
                AbreVinculo();
            } else if (legenda == "Autorização") {
                carregaAutorizacao();
            } else if (legenda == "Pesquisar") {
                Pesquisar();
            } else if (legenda == "LimpaTela") {
                // Unlike the family's clearing, the search bar and the boxes stay.
                grdOutlook.RemoveAllRows();
            } else if (legenda == "Sair") {
                Fecha();
            }
        });
    };
    grdOutlook.DblClick = [this] {
        ProtegeChamada(Origem("gradeLacre_DblClick"), [&] {
            if (bolPesquisaPelaOS) PreencherDtoLacre();
        });
    };
}

consulta_lacre::~consulta_lacre() = default;

cCtrlTelaConsultaLacre& consulta_lacre::Ctrl() {
    if (!ctrl_) ctrl_ = std::make_unique<cCtrlTelaConsultaLacre>();
    return *ctrl_;
}

cCtrlConsultaFamilia& consulta_lacre::Controlador() { return Ctrl(); }

void consulta_lacre::Form_Load() {
    cTelaConsultaFamilia::Form_Load();
    if (bolPesquisaPelaOS) chk_apenasNaoUtilizados.SetValue(ui::vbChecked);
}

void consulta_lacre::BuscaNoControlador(std::shared_ptr<cColecaoMetaDados>& campos,
                                        std::vector<std::shared_ptr<cDPMetaDados>>& metaDados,
                                        std::shared_ptr<dtoTelasConsulta>& pedido, const std::string& condicao) {
    auto marcada = [](const ui::CheckBox& c) { return static_cast<int16_t>(c.IsChecked() ? 1 : 0); };
    Ctrl().obtemDadosLacre(campos, metaDados, pedido, condicao, marcada(chk_apenasVinculados),
                           marcada(chk_apenasUtilizados), marcada(chk_apenasNaoVinculados),
                           marcada(chk_apenasNaoUtilizados), bolPesquisaPelaOS, lngCodigoFuncionario);
}

void consulta_lacre::trataOpcoes(bool bolUtilizado) {
    ProtegeChamada(Origem("trataOpcoes"), [&] {
        // A used seal is always linked: "not linked" makes no sense with it.
        if (bolUtilizado) {
            chk_apenasNaoVinculados.SetValue(ui::vbUnchecked);
            chk_apenasNaoVinculados.SetEnabled(false);
            chk_apenasVinculados.SetValue(ui::vbChecked);
        } else {
            chk_apenasNaoVinculados.SetEnabled(true);
        }
    });
}

void consulta_lacre::PreencherDtoLacre() {
    ProtegeChamada(Origem("PreencherDtoLacre"), [&] {
        const int linha = grdOutlook.SelectedRow();
        if (!grdOutlook.IsDataRow(linha)) return;
        const std::string numero = grdOutlook.CellText(linha, grdOutlook.ColumnIndex("NumeroLacre"));
        if (rt::Trim(numero).empty()) return;
        if (!dtoLacre) dtoLacre = std::make_shared<::dtoLacre>();
        dtoLacre->IdentificadorLacre =
            rt::CLng(rt::Variant(grdOutlook.CellText(linha, grdOutlook.ColumnIndex("Identificador"))));
        dtoLacre->NumeroLacre = rt::CLng(rt::Variant(numero));
        Fecha();
    });
}

void consulta_lacre::carregaAutorizacao() {
    ProtegeChamada(Origem("carregaAutorizacao"), [&] {
        if (grdOutlook.DataRowCount() == 0) {
            cErros().Alerta("Não há informação na grade!", dlg::vbInformation);
        } else {
            grdOutlook.SetFocus();
            if (!grdOutlook.IsDataRow(grdOutlook.SelectedRow())) grdOutlook.SetSelectedRow(grdOutlook.RowBase());
            const std::string identificador =
                grdOutlook.CellText(grdOutlook.SelectedRow(), grdOutlook.ColumnIndex("Identificador"));
            if (rt::IsNumeric(rt::Variant(identificador))) {
                auto autorizacao =
                    Ctrl().preencheDPAutorizacaoPeloIdentificadorDoLacre(rt::CLng(rt::Variant(identificador)));
                auto tela = ui::New<cadastro_lacre>();
                tela->DPAutorizacao = autorizacao;
                tela->bolExcluir = true;
                tela->Show(ui::Modality::Modal);
            } else {
                cErros().Alerta("selecione um lacre na grade!", dlg::vbInformation);
            }
        }
        Pesquisar();
    });
}

void consulta_lacre::AbreCadastroLacre() {
    ui::New<cadastro_lacre>()->Show(ui::Modality::Modal);
    Pesquisar();
}

void consulta_lacre::AbreVinculo() {
    ui::New<frm_vincula_lacre>()->Show(ui::Modality::Modal);
    Pesquisar();
}

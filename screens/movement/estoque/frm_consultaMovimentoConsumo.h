#pragma once
// The search of the own-consumption movements: a field, a criterion and a
// condition list the movements, the items of the one under the cursor show
// below, and the entry screen opens modally for a new movement or to view
// the one chosen (the list is searched again when it closes).
//
//     cDisplayMovimentos().movimentoConsumo();   // modeless

#include <screens/movement/FacesTelas.h>

#include <ui/Controls.h>
#include <ui/Form.h>
#include <ui/Grid.h>

#include <memory>
#include <string>
#include <vector>

class cColecaoMetaDados;
class cCtrlTelaConsultaMovConsumo;
class cDPMetaDados;
class dtoTelasConsulta;

namespace rt {
class Collection;
}

class frm_consultaMovimentoConsumo : public face::TelaMovimento {
public:
    frm_consultaMovimentoConsumo();
    ~frm_consultaMovimentoConsumo() override;

    ui::ImageList imgToolbar{this, "imgToolbar"};
    ui::Toolbar Toolbar1{this, "Toolbar1"};
    ui::Label lblCampo{this, "lblCampo"};
    ui::Label lblCriterio{this, "lblCriterio"};
    ui::Label lblCondicao{this, "lblCondicao"};
    ui::ComboBox cbo_campo{this, "cbo_campo"};
    ui::ComboBox cbo_criterio{this, "cbo_criterio"};
    ui::TextBox txt_condicao{this, "txt_condicao"};
    ui::Grid gradeMovimentacaoConsumo{this, "gradeMovimentacaoConsumo", ui::GridFamily::List};
    ui::Label lblDetalhamento{this, "lblDetalhamento"};
    ui::Grid gradeProdutos{this, "gradeProdutos", ui::GridFamily::List};

    // The entry screen shows the movement of that key ("0": a new one),
    // modally; the caller has set its mode (and, to view, its identifier box).
    void ChamaTelaNovo(const std::string& strIdentificador);
    void Pesquisar();
    void LimpaTela();
    // The request of the searches (created on first use).
    const std::shared_ptr<dtoTelasConsulta>& Requisicao();

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_Deactivate() override;
    void Form_KeyDown(int& KeyCode, int Shift) override;
    void Form_Unload(int& Cancel) override;

private:
    std::string Origem(const char* rotina) const;
    cCtrlTelaConsultaMovConsumo& Controlador();
    void Toolbar1_ButtonClick(const ui::ToolbarButton& botao);
    void formataGradeProdutos();
    void FormataGridPesquisa();
    void PreencheComboPesquisa();
    void PreencheGridOCX();
    void CarregaItensMovimento(int linha);
    void preencheGradeProdutos(const std::shared_ptr<rt::Collection>& itens);
    // The identifier of the selected movement ("" none).
    std::string IdentificadorSelecionado() const;
    // The entry screen in its mode, then ChamaTelaNovo.
    void AbreEntrada(bool inserir, const std::string& identificador);
    void VisualizarMovimento();
    void AbreLinhaSelecionada();

    bool ativado_ = false;
    std::unique_ptr<cCtrlTelaConsultaMovConsumo> ctrl_;
    std::shared_ptr<cColecaoMetaDados> campos_;
    std::vector<std::shared_ptr<cDPMetaDados>> metaDados_;
    std::shared_ptr<dtoTelasConsulta> dto_;
};

#pragma once
// The lookup screen family: a field list, the six criteria and a condition
// box, the rows found in a grid (sortable by a header click), and the row
// the user leaves with handed back in the member's data-object property.
// Every member (consulta_cidades, consulta_grupopessoa, ...) gives its
// caption, grid columns, row key, options and controller; the flow is here.
//
// Picking, as the registration display does it:
//     auto tela = ui::New<consulta_cidades>();
//     tela->dtoTelasCons()->BuscaInativos = false;
//     tela->cDPCidade = minha;            // in: the opener's object
//     tela->Show(ui::Modality::Modal);
//     minha = tela->cDPCidade;            // out: the row chosen, or the same object

#include <domain/Propriedades.h>
#include <domain/resultados/dtoTelasConsulta.h>

#include <rt/Object.h>
#include <ui/Controls.h>
#include <ui/Form.h>
#include <ui/Grid.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class cColecaoMetaDados;
class cCrdCadastros;
template <class Criador>
class cCtrlConsultaFamiliaDe;
using cCtrlConsultaFamilia = cCtrlConsultaFamiliaDe<cCrdCadastros>;
class cDPMetaDados;

class cTelaConsultaFamilia : public ui::Form {
public:
    ~cTelaConsultaFamilia() override;

    // The lookup request: BuscaInativos set by the opener; a search sets the
    // field and criterion and receives the rows in colecao.
    prop::CriadoNaLeitura<dtoTelasConsulta> dtoTelasCons;

    ui::Toolbar Toolbar1{this, "Toolbar1"};
    ui::ComboBox cbo_campo{this, "cbo_campo"};
    ui::ComboBox cbo_criterio{this, "cbo_criterio"};
    ui::TextBox txt_condicao{this, "txt_condicao"};
    // The search bar's captions, one over each box.
    ui::Label lblCampo{this, "lblCampo"};
    ui::Label lblCriterio{this, "lblCriterio"};
    ui::Label lblCondicao{this, "lblCondicao"};
    ui::Grid grdOutlook;  // named by the member's options (grdOutlook by default)
    ui::Frame ugbPainel{this, "ugbPainel"};
    ui::CommandButton ubPesquisar{this, "ubPesquisar", ugbPainel};
    ui::CommandButton ubLimpar{this, "ubLimpar", ugbPainel};
    ui::CommandButton ubSair{this, "ubSair", ugbPainel};

    // The code text of the selected row's code column ("" without a row).
    std::string CodigoSelecionado() const;

    // Tells the user that the screen named is not in this build (an
    // exclamation box); nothing opens.
    static void TelaIndisponivel(const std::string& tela);

    // One grid column: header, key (the header when empty), width in pixels,
    // right-aligned or not, and the cell of a row's object.
    struct Coluna {
        const char* titulo;
        const char* chave;
        int largura;
        bool direita;
        std::function<std::string(const rt::Object&)> celula;
    };
    // The cell function of a column over the member's data object.
    template <class T, class F>
    static std::function<std::string(const rt::Object&)> Celula(F f) {
        return [f](const rt::Object& o) {
            auto* d = dynamic_cast<const T*>(&o);
            return d ? f(*d) : std::string();
        };
    }

    struct Opcoes {
        bool painel = false;            // the button panel instead of the toolbar
        bool botoesDoMembro = false;    // the panel holds the member's own buttons, not Pesquisar, Limpar, Sair
        bool gradeDepois = false;       // the grid laid out after the field list
        int contagemFixa = -1;          // the field list takes positions 0..n whatever the array holds
        bool focoNaCondicao = false;    // the first activation focuses the condition box
        bool abreCampo = false;         // the boxes open their list on getting the focus
        bool abreCriterio = false;
        bool semNovoEditar = false;     // F2 and F3 are ignored
        bool enterEdita = false;        // Enter in the grid edits the row instead of closing
        bool semCorpo = false;          // no preview line under the rows
        std::string colunaChave = "Codigo";  // whose text keys the row's object in colecao
        int colunaCodigo = 0;           // the code column of the edit actions (from 0)
        std::string nomeGrade = "grdOutlook";
        std::vector<std::string> botoesBarra = {"Novo",      "Editar",     "Imprimir", "Pesquisar",
                                                "Sel.Todos", "Limpa Tela", "Ajuda",    "Sair"};
        bool semSelecao = false;        // a search selects no row and leaves the focus where it was
    };


protected:
    cTelaConsultaFamilia(std::string nome, std::string legenda, Opcoes opcoes, std::vector<Coluna> colunas);

    // What started a new or edit action, for the members whose modality
    // differs from the family's (F2 and F3 modeless, the toolbar and the
    // double click modal).
    enum class Acao { TeclaNovo, TeclaEditar, BotaoNovo, BotaoEditar, DuploClique, EnterNaGrade };
    virtual uint8_t Modalidade(Acao, uint8_t padrao) const { return padrao; }
    // The modality a new or edit action opens its screen with: the member's,
    // but modal over a lookup shown modally (a picker), where a modeless
    // screen cannot be shown.
    uint8_t Abertura(Acao acao, uint8_t padrao) const {
        const uint8_t modal = Modalidade(acao, padrao);
        return modal == 0 && IsShownModally() ? 1 : modal;
    }
    // Enter (key press) in the grid: closes, or edits the selected row in
    // the members that edit on Enter.
    virtual void EnterNaGrade();
    // The members whose double click opens the row's registration; in the
    // others a double click on a row picks it as Enter does.
    virtual bool EditaNoDuploClique() const { return false; }
    // The text of a column of the selected row, the columns counted from 0
    // ("" without a row).
    std::string TextoSelecionado(int coluna) const;

    // The member's controller, created on first use by the member.
    virtual cCtrlConsultaFamilia& Controlador() = 0;
    // The search itself, once the request holds the field and criterion:
    // the controller's AtualizaGrid unless the member searches otherwise.
    virtual void BuscaNoControlador(std::shared_ptr<cColecaoMetaDados>& campos,
                                    std::vector<std::shared_ptr<cDPMetaDados>>& metaDados,
                                    std::shared_ptr<dtoTelasConsulta>& pedido, const std::string& condicao);
    // The row the user leaves with: the member stores it in its property.
    virtual void Escolhido(const rt::ObjectPtr& objeto) = 0;
    // New (code empty) and edit; nothing by default (members without them).
    virtual void ChamaTelaNovo(const std::string& codigo, uint8_t modal) {}
    // The key of a row's object in colecao (the key column's text by default).
    virtual std::string ChaveDaLinha(int linha) const;

    void Form_Load() override;
    void Form_Activate() override;
    void Form_Deactivate() override;
    void Form_Unload(int& Cancel) override;
    void Form_KeyDown(int& KeyCode, int Shift) override;

    void Pesquisar();
    void LimpaTela();
    void Fecha();
    // The member's own panel buttons: captions "Pesquisar", "Novo",
    // "Alterar", "Limpar", "Sair", and their actions ("Novo" modal,
    // "Alterar" with the modality given).
    void LigaPainel(ui::CommandButton& pesquisar, ui::CommandButton& novo, ui::CommandButton& alterar,
                    ui::CommandButton& limpar, ui::CommandButton& sair, uint8_t modalAlterar);
    // New (code "") and edit of the selected row, as started by acao.
    void Novo(Acao acao, uint8_t padrao);
    void Editar(Acao acao, uint8_t padrao);
    std::string Origem(const char* rotina) const;

private:
    void FormataGridPesquisa();
    void PreencheComboPesquisa();
    void PreencheGridOCX();

    Opcoes opcoes_;
    std::vector<Coluna> colunas_;
    std::shared_ptr<cColecaoMetaDados> campos_;
    std::vector<std::shared_ptr<cDPMetaDados>> metaDados_;
    uint8_t primeiraAtivacao_ = 0;
};

#pragma once
// "Alteração de Títulos": the open receivables of the store filtered by
// customer, document type, carrier, seller, rental point, a period and three
// switches, listed in a grid where the user marks the titles to work on.
// Changes go to the cells of the marked rows only ("Altera títulos na
// grade"); "Salvar" stores the marked rows as the grid shows them and
// "Excluir" deletes them, each after a supervisor's consent and in one
// transaction of the finance mapper; only a stored one clears the screen, a
// refused or failed one leaves the search, the grid and its marks as they
// were. The search travels as a structured condition; the screen runs no SQL.

#include <screens/registration/frame/CodigoComNome.h>

#include <controllers/NumeroDigitado.h>
#include <rt/Currency.h>
#include <rt/Date.h>
#include <ui/Controls.h>
#include <ui/Form.h>
#include <ui/Grid.h>

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace rt {
class Collection;
}
class cCondicao;
class dtoAlteraFinanceiro;
class dtoTelasConsulta;

class frm_alteraFinanceiroReceber : public ui::Form {
public:
    frm_alteraFinanceiroReceber();
    ~frm_alteraFinanceiroReceber() override;

    // "Pesquisar Por"
    ui::Frame fraPesquisa{this, "fraPesquisa"};
    ui::OptionButton opt_emissao{this, "opt_emissao", fraPesquisa};
    ui::OptionButton opt_vencimento{this, "opt_vencimento", fraPesquisa};
    ui::Label lblPeriodo{this, "lblPeriodo", fraPesquisa};
    ui::DateBox msk_data_i{this, "msk_data_i", fraPesquisa};
    ui::DateBox msk_data_f{this, "msk_data_f", fraPesquisa};
    ui::CheckBox chk_empresa{this, "chk_empresa", fraPesquisa};
    ui::TextBox txt_codigo_empresa{this, "txt_codigo_empresa", fraPesquisa};
    ui::TextBox txt_nome_empresa{this, "txt_nome_empresa", fraPesquisa};
    ui::CheckBox chk_Cliente{this, "chk_Cliente", fraPesquisa};
    ui::TextBox txt_codigo_cliente{this, "txt_codigo_cliente", fraPesquisa};
    ui::TextBox txt_nome_cliente{this, "txt_nome_cliente", fraPesquisa};
    ui::CheckBox chk_documento{this, "chk_documento", fraPesquisa};
    ui::TextBox txt_tipo_documento{this, "txt_tipo_documento", fraPesquisa};
    ui::TextBox txt_nome_documento{this, "txt_nome_documento", fraPesquisa};
    ui::CheckBox chk_portador{this, "chk_portador", fraPesquisa};
    ui::TextBox txt_codigo_portador{this, "txt_codigo_portador", fraPesquisa};
    ui::TextBox txt_nome_portador{this, "txt_nome_portador", fraPesquisa};
    ui::CheckBox chk_vendedor{this, "chk_vendedor", fraPesquisa};
    ui::TextBox txt_codigo_vendedor{this, "txt_codigo_vendedor", fraPesquisa};
    ui::TextBox txt_nome_vendedor{this, "txt_nome_vendedor", fraPesquisa};
    ui::CheckBox chk_pontolocacao{this, "chk_pontolocacao", fraPesquisa};
    ui::TextBox txt_codpontolocacao{this, "txt_codpontolocacao", fraPesquisa};
    ui::TextBox lbl_nomepontolocacao{this, "lbl_nomepontolocacao", fraPesquisa};
    ui::CheckBox chk_titulo_recebiveis{this, "chk_titulo_recebiveis", fraPesquisa};
    ui::CheckBox chk_titulos_descontados{this, "chk_titulos_descontados", fraPesquisa};
    ui::CheckBox chk_acerto{this, "chk_acerto", fraPesquisa};

    // "Alteração no contas a receber"
    ui::Frame fraAlteracao{this, "fraAlteracao"};
    // The headings, one over each box of the change.
    ui::Label lblAlterar{this, "lblAlterar", fraAlteracao};
    ui::Label lblTipoAlteracao{this, "lblTipoAlteracao", fraAlteracao};
    ui::Label lblValor{this, "lblValor", fraAlteracao};
    ui::Label lblComplemento{this, "lblComplemento", fraAlteracao};
    ui::SuiteComboBox cbo_alterar{this, "cbo_alterar", fraAlteracao};
    ui::SuiteComboBox cbo_tipoAlteracao{this, "cbo_tipoAlteracao", fraAlteracao};
    ui::TextBox txt_valor{this, "txt_valor", fraAlteracao};
    ui::DateBox usData{this, "usData", fraAlteracao};
    ui::TextBox txt_complemento{this, "txt_complemento", fraAlteracao};
    ui::CommandButton cmd_alteraTitulosNaGrade{this, "cmd_alteraTitulosNaGrade", fraAlteracao};

    ui::Grid gridTitulos{this, "gridTitulos", ui::GridFamily::List};
    ui::ImageList ilsIcons{this, "ilsIcons"};

    ui::CommandButton cmd_processar{this, "cmd_processar"};
    ui::CommandButton cmd_salvar{this, "cmd_salvar"};
    ui::CommandButton cmd_excluir{this, "cmd_excluir"};
    ui::CommandButton cmd_cancelar{this, "cmd_cancelar"};
    ui::CommandButton ubSair{this, "ubSair"};

    // True once a click left a row marked, until the next clearing.
    bool TitulosMarcados() const noexcept { return bolTitulosMarcados_; }
    // Whether the grid row's mark column shows "CHECK".
    bool Marcada(int linha) const;

protected:
    void Form_Load() override;

private:
    std::string Origem(const char* rotina) const;

    // The search
    void FormaGrid();
    void PreencheCamposEmpresaLogada();
    void limpaTela();
    std::shared_ptr<cCondicao> montaConsulta();
    std::shared_ptr<rt::Collection> BuscaTitulosParaAlteracao(std::shared_ptr<dtoTelasConsulta>& dto);
    bool PreencheGradeAlteracao(const std::shared_ptr<rt::Collection>& titulos);
    void cmd_processar_Click();
    void cmd_cancelar_Click();
    void gridTitulos_RequestEdit(int linha, int coluna, bool& Cancel);
    void gridTitulos_ColumnClick(int coluna);
    void MarcaFiltro(ui::CheckBox& marca, ui::TextBox& codigo, ui::TextBox& nome);
    void ConsultaCliente();
    void ConsultaPortador();
    void ConsultaVendedor();
    void ConsultaTipoDocumento();
    void ConsultaPontoLocacao();
    // The lookups shared by the filter line and the value box: the code
    // box's text looked up, its code and name written back. Recusado: the
    // code typed was refused, named as campo, the focus on its box.
    enum class Achado { Recusado, Nenhum, Encontrado };
    Achado BuscaPortador(ui::TextBox& codigo, ui::TextBox& nome, std::string_view campo);
    Achado BuscaTipoDocumento(ui::TextBox& codigo, ui::TextBox& nome, std::string_view campo);
    void FocoAposTipoDocumento();

    // The changes, the save and the deletion
    void PreparacombosAlteracao();
    void cbo_alterar_Validate();
    void txt_valor_Enter();
    // The value box's code looked up as the target reads it (a document
    // type or a carrier), the name into the complement box.
    Achado BuscaCodigoDoValor();
    bool validaInformacoes();
    numero_digitado::Campo CampoDoValor() const;
    bool alteraValoresNaGrade();
    void cmd_alteraTitulosNaGrade_Click();
    std::shared_ptr<rt::Collection> preencheColecaoParaAlteracao();
    std::shared_ptr<rt::Collection> preencheColecaoParaExclusao();
    void cmd_salvar_Click();
    void cmd_excluir_Click();
    // The supervisor's consent for the operation (the save's or the deletion's texts).
    bool Autorizado(const char* titulo, const char* liberacao);
    void DepoisDeGravar();

    bool bolTitulosMarcados_ = false;
    // The value box as the code of the new document type or carrier: a code
    // typed and not looked up is looked up before the grid takes it.
    Achado ultimaBusca_ = Achado::Nenhum;
    CodigoComNome codigoDoValor_{*this, txt_valor, txt_complemento,
                                 [this] { return (ultimaBusca_ = BuscaCodigoDoValor()) == Achado::Encontrado; }};
    // Each listed title's company, balance and extension as the search read
    // them, by the row number the grid keeps in its hidden "body" column:
    // the save and the deletion hold only while the stored title still is so.
    // And the fields a change of the grid touched: the save writes only
    // those, so a title keeps what no change touched as stored (the cells
    // show amounts in cents, and the registry's name of its document type).
    struct TituloLido {
        int32_t empresa = 0;
        rt::Currency saldo;
        rt::Date prorrogado;
        bool tipoDocumento = false, portador = false, vencimento = false, valor = false, numeroDuplicata = false;
    };
    std::vector<TituloLido> lidos_;
    TituloLido& Lido(int linha);
    const TituloLido& Lido(int linha) const;
    void ComoPesquisado(int linha, dtoAlteraFinanceiro& item) const;
};

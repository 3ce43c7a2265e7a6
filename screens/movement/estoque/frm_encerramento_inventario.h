#pragma once
// The monthly inventory of the store: the month chosen (or suggested), the
// inventory generated from the stock processing with its moving bar, its
// products searched and their counts and costs corrected and saved, and
// the inventory closed (posting the accounting stock entries when the store
// keeps its books here), reopened or deleted. Every rule and every write is
// the inventory controller's; the screen decides the order of the calls,
// what it hands over and what it shows.

#include <controllers/NumeroDigitado.h>
#include <screens/movement/ProgressoChamadaLonga.h>

#include <core/Enumeracoes.h>

#include <ui/Controls.h>
#include <ui/Form.h>
#include <ui/Grid.h>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

class cColecaoMetaDados;
class cCtrlEncerramentoInventario;
class cDPEmpresas;
class cDPFechamentoEstoqueContabil;
class cDPInventario;
class cDPItemInventario;
class cDPMetaDados;
class cDPParametrosSistema;
class cDPUsuario;
class dtoTelaEncInventario;
class dtoTelasConsulta;

class frm_encerramento_inventario : public ui::Form {
public:
    frm_encerramento_inventario();
    ~frm_encerramento_inventario() override;

    // Period and situation.
    ui::Label lblMes{this, "lblMes"};
    ui::TextBox utxtMes{this, "utxtMes"};
    ui::Label lblAno{this, "lblAno"};
    ui::TextBox txt_ano{this, "txt_ano"};
    ui::TextBox lbl_painel{this, "lbl_painel"};
    ui::Label lbl_carregando{this, "lbl_carregando"};
    ui::ProgressBar barra{this, "barra"};

    // "Filtros dos Produtos".
    ui::Frame USGroupBox1{this, "USGroupBox1"};
    ui::Label lblCampo{this, "lblCampo", USGroupBox1};
    ui::ComboBox cbo_campo{this, "cbo_campo", USGroupBox1};
    ui::Label lblCriterio{this, "lblCriterio", USGroupBox1};
    ui::ComboBox cbo_criterio{this, "cbo_criterio", USGroupBox1};
    ui::Label lblCondicao{this, "lblCondicao", USGroupBox1};
    ui::TextBox txt_condicao{this, "txt_condicao", USGroupBox1};
    ui::CommandButton ubFiltrar{this, "ubFiltrar", USGroupBox1};

    // "Produtos do Inventário": the count row, the grid and the save.
    ui::Frame ugbProdutos{this, "ugbProdutos"};
    ui::Frame cmd_lancar{this, "cmd_lancar", ugbProdutos};
    ui::Label lblCodigo{this, "lblCodigo", cmd_lancar};
    ui::TextBox lbl_codproduto{this, "lbl_codproduto", cmd_lancar};
    ui::Label lblDescricao{this, "lblDescricao", cmd_lancar};
    ui::TextBox lbl_descproduto{this, "lbl_descproduto", cmd_lancar};
    ui::Label lblQuantidade{this, "lblQuantidade", cmd_lancar};
    ui::TextBox txt_quantidade{this, "txt_quantidade", cmd_lancar};
    ui::Label lblCusto{this, "lblCusto", cmd_lancar};
    ui::TextBox txt_custo{this, "txt_custo", cmd_lancar};
    ui::Label lblCustoMedio{this, "lblCustoMedio", cmd_lancar};
    ui::TextBox txt_customedio{this, "txt_customedio", cmd_lancar};
    ui::CommandButton ubLancar{this, "ubLancar", cmd_lancar};
    ui::Grid grdprodutos{this, "grdprodutos", ui::GridFamily::List, cmd_lancar};
    ui::CommandButton cmd_ok{this, "cmd_ok", cmd_lancar};

    // "Lançamento Contábil", shown over the products while a closing asks
    // for its accounting values.
    ui::Frame ugbContabil{this, "ugbContabil"};
    ui::Label lblTipoCusto{this, "lblTipoCusto", ugbContabil};
    ui::ComboBox ucbTipoCusto{this, "ucbTipoCusto", ugbContabil};
    ui::CheckBox uchkLancarContabil{this, "uchkLancarContabil", ugbContabil};
    ui::Label lblContaSaldoInicial{this, "lblContaSaldoInicial", ugbContabil};
    ui::TextBox utxtContaSaldoInicial{this, "utxtContaSaldoInicial", ugbContabil};
    ui::TextBox utxtDescricaoSaldoInicial{this, "utxtDescricaoSaldoInicial", ugbContabil};
    ui::Label lblValorSaldoInicial{this, "lblValorSaldoInicial", ugbContabil};
    ui::TextBox utxtValorSaldoInicial{this, "utxtValorSaldoInicial", ugbContabil};
    ui::Label lblContaSaldoFinal{this, "lblContaSaldoFinal", ugbContabil};
    ui::TextBox utxtContaSaldoFinal{this, "utxtContaSaldoFinal", ugbContabil};
    ui::TextBox utxtDescricaoSaldoFinal{this, "utxtDescricaoSaldoFinal", ugbContabil};
    ui::Label lblValorSaldoFinal{this, "lblValorSaldoFinal", ugbContabil};
    ui::TextBox utxtValorSaldoFinal{this, "utxtValorSaldoFinal", ugbContabil};
    ui::CommandButton ubConfirmarContabil{this, "ubConfirmarContabil", ugbContabil};
    ui::CommandButton ubCancelarContabil{this, "ubCancelarContabil", ugbContabil};

    // The button bar; the key labels under the buttons bind no key.
    ui::Panel ugbToolBar{this, "ugbToolBar"};
    ui::CommandButton ubBuscar{this, "ubBuscar", ugbToolBar};
    ui::CommandButton ubGerar{this, "ubGerar", ugbToolBar};
    ui::CommandButton ubReabrir{this, "ubReabrir", ugbToolBar};
    ui::CommandButton ubFechar{this, "ubFechar", ugbToolBar};
    ui::CommandButton ubExcluir{this, "ubExcluir", ugbToolBar};
    ui::CommandButton ubLimpar{this, "ubLimpar", ugbToolBar};
    ui::CommandButton ubSair{this, "ubSair", ugbToolBar};
    std::vector<std::unique_ptr<ui::Label>> rotulosTeclas;

    ui::Timer Timer{this, "Timer"};

    // What the screen holds (tests read it as the controller got it).
    const std::shared_ptr<dtoTelaEncInventario>& Requisicao() const { return dto_; }
    int Mes() const noexcept { return mes_; }
    bool Gerando() const noexcept { return progresso_.EmCurso(); }

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_Deactivate() override;
    void Form_QueryUnload(int& Cancel, int UnloadMode) override;
    void Form_Unload(int& Cancel) override;

private:
    std::string Origem(const char* rotina) const;
    cCtrlEncerramentoInventario& Controlador();
    // A user's action: refused while a generation runs, its errors trapped
    // under the routine's name.
    std::function<void()> Acao(const char* rotina, std::function<void()> corpo);
    void Foca(ui::Control& controle);

    // Frame, period, situation, generation and search.
    void PreencheComboPesquisa();
    void FormataGridPesquisa();
    void LimpaTela();
    void PreenchedtoTela();
    void BuscaInventario();
    void ObtemCabecalhoInventario();
    void AtualizaSituacao();
    void Gerar();
    void Pesquisar();
    void PreencheGridOCX();
    // The request's Alterar: the inventory on screen is stored (has a key).
    void MarcaExistente();

    // Closing, reopening, deleting.
    void Fechar();
    void FecharInventario();
    void ConfirmaFechamento();
    void CancelarFechamento();
    void Reabrir();
    void Excluir();
    void MostraSaldoFinal();
    void TravaParaContabil(bool travada);
    std::string DataTexto() const;

    // Counting and saving.
    void LimpaCamposProduto();
    void PreencheCampoProdutos();
    bool ValidaLancamento();
    void Lancar();
    // Completes the launches of the inventory handed over, a copy of the
    // screen's (see Salvar).
    bool FinalizaAtualizacaoObjeto(cDPInventario& inventario);
    std::shared_ptr<cDPInventario> CopiaParaSalvar(const cDPInventario& inventario) const;
    void Salvar();
    void SaiDoValor(ui::TextBox& caixa, bool estoque);
    numero_digitado::Campo CampoDaCaixa(const ui::TextBox& caixa) const;

    std::shared_ptr<dtoTelaEncInventario> dto_;
    // The launched products' items as their launches left them (the costs
    // typed), by product code; the loaded items change only when a save
    // commits. An entry counts only while its product has a pending launch.
    std::map<std::string, std::shared_ptr<cDPItemInventario>> lancados_;
    int mes_ = 0;
    std::shared_ptr<cDPEmpresas> empresa_;
    std::shared_ptr<cDPParametrosSistema> parametros_;
    std::shared_ptr<cDPUsuario> usuario_;
    std::unique_ptr<cCtrlEncerramentoInventario> ctrl_;
    std::shared_ptr<dtoTelasConsulta> pesquisa_;
    std::shared_ptr<cColecaoMetaDados> campos_;
    std::vector<std::shared_ptr<cDPMetaDados>> metaDados_;
    std::shared_ptr<cDPFechamentoEstoqueContabil> fechamento_;
    bool ativadoAntes_ = false;
    progresso::ChamadaLonga progresso_;
};

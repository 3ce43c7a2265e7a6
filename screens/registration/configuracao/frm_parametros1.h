#pragma once
// The store's system parameters: its one dados_impressora row (fk_empresa,
// the logged-in company) on four pages, Compras, Vendas, Estoque and
// Financeiro. A toolbar screen that writes its own SQL: the row is read at
// the first activation, and "Salvar" writes it after the checks, a
// supervisor's consent and the question, in one transaction whose success
// is told only once it is committed.
//
//     ui::DefaultInstance<frm_parametros1>().Show(ui::Modality::Modeless);

#include <ui/Controls.h>
#include <ui/Form.h>

#include <memory>
#include <string>
#include <vector>

class cDPEmpresas;
class cGerentePersistencia;

class frm_parametros1 : public ui::Form {
public:
    frm_parametros1();
    ~frm_parametros1() override;

    // The record routines.
    void AtualizaTela();
    bool validacampos();
    bool ValidaSenha();
    bool AtualTabe();
    void ObtenParametrosCancelamentoCaixa();

    ui::Toolbar Toolbar1{this, "Toolbar1"};
    ui::TabStrip SSTab1{this, "SSTab1"};

    // Compras
    ui::Label lbl_def_fornecedor{this, "lbl_def_fornecedor", SSTab1.Page(0)};
    ui::TextBox txt_def_fornecedor{this, "txt_def_fornecedor", SSTab1.Page(0)};
    ui::CheckBox chk_utilizaautorizacaopedcompra{this, "chk_utilizaautorizacaopedcompra", SSTab1.Page(0)};

    // Vendas
    ui::Label lblDescontoProgressivo{this, "lblDescontoProgressivo", SSTab1.Page(1)};
    ui::ComboBox cboDescontoProgressivo{this, "cboDescontoProgressivo", SSTab1.Page(1)};
    ui::CheckBox chkCalculaPesoAutomaticoNaVenda{this, "chkCalculaPesoAutomaticoNaVenda", SSTab1.Page(1)};
    ui::Label lblEspeciePadrao{this, "lblEspeciePadrao", SSTab1.Page(1)};
    ui::TextBox txt_EspeciePadraoVenda{this, "txt_EspeciePadraoVenda", SSTab1.Page(1)};
    ui::CheckBox chkImprimirNomeFantasiaCliente{this, "chkImprimirNomeFantasiaCliente", SSTab1.Page(1)};
    ui::CheckBox chkImprimirPedidoComoViaEstoquista{this, "chkImprimirPedidoComoViaEstoquista", SSTab1.Page(1)};
    ui::CheckBox chkImprimirReferencia{this, "chkImprimirReferencia", SSTab1.Page(1)};
    ui::Label lblAnaliseVendasMes{this, "lblAnaliseVendasMes", SSTab1.Page(1)};
    ui::TextBox txtAnaliseVendasMes{this, "txtAnaliseVendasMes", SSTab1.Page(1)};
    ui::CheckBox chkLancamentoCaixaCancelamento{this, "chkLancamentoCaixaCancelamento", SSTab1.Page(1)};
    ui::CheckBox chkExigeCaixaEmAberto{this, "chkExigeCaixaEmAberto", SSTab1.Page(1)};
    ui::CheckBox chkDescontoTotalProduto{this, "chkDescontoTotalProduto", SSTab1.Page(1)};
    ui::CheckBox chkBloquearPrecoVenda{this, "chkBloquearPrecoVenda", SSTab1.Page(1)};
    ui::CheckBox chkFechamentoNaTelaDeVenda{this, "chkFechamentoNaTelaDeVenda", SSTab1.Page(1)};
    ui::CheckBox chkPedidoOrdemLocalizacao{this, "chkPedidoOrdemLocalizacao", SSTab1.Page(1)};
    ui::CheckBox chkUtilizaAcrescimoComoOutras{this, "chkUtilizaAcrescimoComoOutras", SSTab1.Page(1)};
    ui::CheckBox chkUtilizaDravixCommerce{this, "chkUtilizaDravixCommerce", SSTab1.Page(1)};

    // Estoque
    ui::Label lbl_def_reposicao{this, "lbl_def_reposicao", SSTab1.Page(2)};
    ui::TextBox txt_def_reposicao{this, "txt_def_reposicao", SSTab1.Page(2)};

    // Financeiro: the days box stands inside its sentence.
    ui::Label lbl_diasenviocobranca{this, "lbl_diasenviocobranca", SSTab1.Page(3)};
    ui::TextBox txt_diasenviocobranca{this, "txt_diasenviocobranca", SSTab1.Page(3)};
    ui::Label lbl_diasvencimento{this, "lbl_diasvencimento", SSTab1.Page(3)};
    ui::CheckBox chk_naomudaportadorbaixa{this, "chk_naomudaportadorbaixa", SSTab1.Page(3)};

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_Deactivate() override { reativacao_ = true; }
    void Form_Unload(int& Cancel) override;

private:
    // How a control reaches its column in the update.
    enum class Forma {
        Inteiro,           // the box's whole number, read strictly
        Marca,             // the check value, 0 or 1
        MarcaCitada,       // the check value quoted, '0' or '1'
        LogicoCitado,      // 'True' or 'False'
        Logico,            // True or False
        Texto,             // the box's text, quoted
        Posicao,           // the list's position
    };
    struct Coluna {
        const char* nome;
        ui::Control* controle;
        Forma forma;
    };

    void Salvar();
    void ToolbarClick(ui::ToolbarButton& botao);
    void Desenha();
    bool Recusa(const char* mensagem, int aba, ui::Control& campo);
    // The whole-number boxes, each with its name, its page and its column's
    // bounds; refused, the box's page comes forward with the message.
    struct CaixaInteira {
        ui::TextBox* caixa;
        const char* nome;
        int aba;
        int64_t maximo;
    };
    std::vector<CaixaInteira> CaixasInteiras();
    bool LeInteiras();
    cGerentePersistencia& Gerente();
    int32_t Empresa() const;

    std::vector<Coluna> colunas_;
    std::unique_ptr<cGerentePersistencia> gerente_;
    std::shared_ptr<cDPEmpresas> empresa_;
    bool reativacao_ = false;
};

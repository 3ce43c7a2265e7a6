/*
 * Builds a whole screen in code and records what happens to four of its controls in one list of
 * strings. The member declarations create the controls inside their parents, the constructor
 * attaches the logging handlers, and Form_Load fills in captions, items, columns and rows. Entries
 * in the log stand in the order the handlers ran. The handlers are in place before Form_Load runs,
 * so events raised by that set-up are logged as well.
 */
#pragma once
// A registration screen with one control of every kind, laid out by the
// rendering (no positions of its own), and a log of the events its fields
// raise, for the rendering's tests and benchmark.
#include <string>
#include <vector>

#include <ui/Controls.h>
#include <ui/Form.h>
#include <ui/Grid.h>

namespace uiqt::testing {

class SampleForm : public ui::Form {
public:
    // By the time this body runs the member controls below have been constructed, so handlers can
    // be assigned to them. The names given to Log are the member names, not the control names:
    // cmdSalvar logs as "cmdSalvar" although the control is called "ubSalvar".
    SampleForm() : Form("cadastro_exemplo", "Fenrow") {
        SetCaption("Cadastro de Fornecedores");
        Log(txtRazao, "txtRazao");
        Log(cboTipo, "cboTipo");
        Log(chkInativo, "chkInativo");
        Log(cmdSalvar, "cmdSalvar");
        // The handlers hold this, so the form has to stay at one address while its controls can
        // raise events. With the text "ABC" the entry is "txtRazao.Change ABC".
        txtRazao.Change = [this] { events.push_back("txtRazao.Change " + txtRazao.Text()); };
        cboTipo.Change = [this] { events.push_back("cboTipo.Change"); };
        cboTipo.DropDown = [this] { events.push_back("cboTipo.DropDown"); };
        tmrHora.SetEnabled(false);
    }

    // Declared ahead of the controls, so it is built before them and destroyed after them; a
    // handler that runs while a control is torn down still finds the list.
    std::vector<std::string> events;

    ui::Toolbar tbrAcoes{this, "tbrAcoes"};
    ui::ImageList imlIcones{this, "imlIcones"};
    // Members are initialised in declaration order, so parents come first: SSTab1 before the
    // frames that take its pages, each frame before the controls placed in it. The pages are asked
    // for here, before Form_Load adds the tabs.
    ui::TabStrip SSTab1{this, "SSTab1"};
    ui::Frame gbPessoa{this, "gb_pessoa_fornecedor", SSTab1.Page(0)};
    ui::Label lblRazao{this, "lblRazao", gbPessoa};
    ui::TextBox txtRazao{this, "txt_razao_social", gbPessoa};
    ui::Label lblTipo{this, "lblTipo", gbPessoa};
    ui::ComboBox cboTipo{this, "cbo_tipo_cliente", gbPessoa};
    ui::Label lblCnpj{this, "lblCnpj", gbPessoa};
    ui::MaskEdBox mskCnpj{this, "msk_cgc", gbPessoa};
    ui::Label lblCadastro{this, "lblCadastro", gbPessoa};
    ui::DateBox dtbCadastro{this, "msk_data_cadastro", gbPessoa};
    ui::Label lblVencimento{this, "lblVencimento", gbPessoa};
    ui::DatePicker dtpVencimento{this, "dtpVencimento", gbPessoa};
    ui::CheckBox chkInativo{this, "chk_inativo", gbPessoa};
    ui::CheckBox chkEventual{this, "chk_eventual", gbPessoa};
    ui::OptionButton optFisica{this, "optFisica", gbPessoa};
    ui::OptionButton optJuridica{this, "optJuridica", gbPessoa};
    ui::Frame gbOutros{this, "gb_outros_fornecedor", SSTab1.Page(0)};
    ui::Label lblCidade{this, "lblCidade", gbOutros};
    ui::CodePicker cpkCidade{this, "cpkCidade", gbOutros};
    ui::Label lblGrupos{this, "lblGrupos", gbOutros};
    ui::ListBox lstGrupos{this, "lstGrupos", gbOutros};
    ui::Label lblEmails{this, "lblEmails", gbOutros};
    ui::CheckListBox clbAvisos{this, "clbAvisos", gbOutros};
    ui::Grid ufgListagem{this, "ufgListagem", ui::GridFamily::Data, SSTab1.Page(1)};
    ui::PictureBox picLogo{this, "picLogo", SSTab1.Page(1)};
    ui::ProgressBar pbProgresso{this, "pbProgresso"};
    ui::PageView pvPaginas{this, "pvPaginas"};
    ui::CommandButton cmdPesquisar{this, "ubPesquisar"};
    ui::CommandButton cmdSalvar{this, "ubSalvar"};
    ui::CommandButton cmdSair{this, "ubSair"};
    ui::Panel pnlTeclas{this, "pnlTeclas"};
    ui::Timer tmrHora{this, "timerHoraData"};
    ui::ContextMenu mnuGrade{this, "mnuGrade"};

protected:
    void Form_Load() override {
        tbrAcoes.AddButton("Novo", "novo");
        tbrAcoes.AddButton("Gravar", "gravar");
        tbrAcoes.AddSeparator();
        tbrAcoes.AddButton("Relatório", "relatorio");
        SSTab1.AddTab("Dados Principais");
        SSTab1.AddTab("Contatos/E-mails");
        gbPessoa.SetCaption("Dados da pessoa:");
        lblRazao.SetCaption("Razão Social:");
        lblTipo.SetCaption("Tipo de Pessoa:");
        for (const char* t : {"0 - Não Cadastrado", "1 - Física", "2 - Jurídica", "3 - Órgão Público", "4 - Produtor Rural"})
            cboTipo.AddItem(t);
        cboTipo.SetStyle(ui::ComboStyle::DropDownList);
        lblCnpj.SetCaption("CPF/CNPJ:");
        mskCnpj.SetMask("##.###.###/####-##");
        lblCadastro.SetCaption("Cadastro:");
        lblVencimento.SetCaption("Próxima visita:");
        // A fixed date, so this field does not change with the day the screen is rendered.
        dtpVencimento.SetValue(rt::Variant(rt::DateSerial(2026, 12, 16)));
        chkInativo.SetCaption("Inativo");
        chkEventual.SetCaption("Fornecedor Eventual");
        optFisica.SetCaption("Física");
        optJuridica.SetCaption("Jurídica");
        gbOutros.SetCaption("Outros dados:");
        lblCidade.SetCaption("Cidade (código):");
        lblGrupos.SetCaption("Grupos:");
        for (const char* g : {"Alimentação", "Construção", "Serviços Gerais"}) lstGrupos.AddItem(g);
        lblEmails.SetCaption("Avisos por e-mail:");
        clbAvisos.AddItem("Pedidos de compra", "pedidos", true);
        clbAvisos.AddItem("Cobranças", "cobrancas");
        ufgListagem.AddColumn("email", "E-mail", 3600);
        ufgListagem.AddColumn("tipo", "Tipo", 1500);
        ufgListagem.AddRow({"compras@fornecedor.com.br", "Comercial"});
        ufgListagem.AddRow({"financeiro@fornecedor.com.br", "Financeiro"});
        pbProgresso.SetValue(40);
        cmdPesquisar.SetCaption("Pesquisar");
        cmdSalvar.SetCaption("Salvar");
        cmdSair.SetCaption("Sair");
        pnlTeclas.SetCaption("F1 - Pesquisar    F6 - Salvar    F7 - Sair");
        tmrHora.SetInterval(1000);
        mnuGrade.AddItem("Excluir e-mail");
    }

private:
    // Assigning replaces a handler set earlier for the same event. The name is captured by value
    // because the parameter is gone when Log returns.
    void Log(ui::Control& c, std::string name) {
        c.GotFocus = [this, name] { events.push_back(name + ".GotFocus"); };
        c.LostFocus = [this, name] { events.push_back(name + ".LostFocus"); };
        // The flag is left as the caller set it, so logging does not influence the validation.
        c.Validate = [this, name](bool&) { events.push_back(name + ".Validate"); };
        // k comes by reference but is not changed, so the key goes on as it came. With k = 65 and
        // s = 1 the entry is "txtRazao.KeyDown 65 1".
        c.KeyDown = [this, name](int& k, int s) { events.push_back(name + ".KeyDown " + std::to_string(k) + " " + std::to_string(s)); };
        c.KeyPress = [this, name](int& k) { events.push_back(name + ".KeyPress " + std::to_string(k)); };
        c.KeyUp = [this, name](int& k, int s) { events.push_back(name + ".KeyUp " + std::to_string(k) + " " + std::to_string(s)); };
        c.Click = [this, name] { events.push_back(name + ".Click"); };
    }
};

} // namespace uiqt::testing

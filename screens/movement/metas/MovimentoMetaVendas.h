#pragma once
// The sales goal screen: a goal's header (name, status, period type, dates,
// cycle count, value, kind), its save, search and close with the measured
// sales, and the two quota tabs below it: the period quotas with the groups'
// shares of the clicked period, the seller quotas with the products (or
// presentation groups) of the clicked seller. The quotas are changed in the
// two quota editors this screen opens modally, or deleted from the grids;
// after a confirmed editor the goal's totals are recomputed and the goal is
// read again. Everything goes through a fresh cCtrlMetaVendas per operation.
//
// Opened by the movement display's ChamaTelaMovimentoMetaVendas, modeless,
// one instance kept by the library.

#include <core/Enumeracoes.h>

#include <rt/Collection.h>
#include <ui/Controls.h>
#include <ui/Form.h>
#include <ui/Grid.h>

#include <cstdint>
#include <memory>
#include <string>

class cDPMetaVendas;
class cDPMetaVendasCota;

class MovimentoMetaVendas : public ui::Form {
public:
    MovimentoMetaVendas();

    ui::Frame fraCabecalho{this, "fraCabecalho"};
    ui::Label lblTitulo{this, "lblTitulo", fraCabecalho};
    ui::Frame fraPrincipal{this, "fraPrincipal"};
    ui::Label lblIdentificador{this, "lblIdentificador", fraPrincipal};
    ui::TextBox utxtIdentificador{this, "utxtIdentificador", fraPrincipal};
    ui::Label lblNomeMeta{this, "lblNomeMeta", fraPrincipal};
    ui::TextBox utxtNomeMeta{this, "utxtNomeMeta", fraPrincipal};
    ui::Label lblStatusMeta{this, "lblStatusMeta", fraPrincipal};
    ui::SuiteComboBox ucboStatusMeta{this, "ucboStatusMeta", fraPrincipal};
    ui::Label lblTipoPeriodo{this, "lblTipoPeriodo", fraPrincipal};
    ui::SuiteComboBox ucboTipoPeriodo{this, "ucboTipoPeriodo", fraPrincipal};
    ui::Label lblDuracao{this, "lblDuracao", fraPrincipal};
    ui::DatePicker udpDataInicial{this, "udpDataInicial", fraPrincipal};
    ui::DatePicker udpDataFinal{this, "udpDataFinal", fraPrincipal};
    ui::Label lblQtdeCiclos{this, "lblQtdeCiclos", fraPrincipal};
    ui::TextBox utxtQtdeCiclos{this, "utxtQtdeCiclos", fraPrincipal};
    ui::Label lblValorMeta{this, "lblValorMeta", fraPrincipal};
    ui::TextBox utxtValorMeta{this, "utxtValorMeta", fraPrincipal};
    ui::Label lblPercentualAcrescimo{this, "lblPercentualAcrescimo", fraPrincipal};
    ui::TextBox utxtPercentualAcrescimo{this, "utxtPercentualAcrescimo", fraPrincipal};
    ui::Label lblTipoMeta{this, "lblTipoMeta", fraPrincipal};
    ui::SuiteComboBox ucboTipoMeta{this, "ucboTipoMeta", fraPrincipal};

    ui::TabStrip uTabCotas{this, "uTabCotas", fraPrincipal};
    ui::CommandButton ubtAdicionarCotaPeriodo{this, "ubtAdicionarCotaPeriodo", uTabCotas.Page(0)};
    ui::CommandButton ubtAlterarCotaPeriodo{this, "ubtAlterarCotaPeriodo", uTabCotas.Page(0)};
    ui::CommandButton ubtAdicionarPeriodoPorItem{this, "ubtAdicionarPeriodoPorItem", uTabCotas.Page(0)};
    ui::Grid uGradeCotaPeriodo{this, "uGradeCotaPeriodo", ui::GridFamily::Data, uTabCotas.Page(0)};
    ui::Grid uGradePeriodoItem{this, "uGradePeriodoItem", ui::GridFamily::Data, uTabCotas.Page(0)};
    ui::CommandButton ubtAdicionarCotaVendedor{this, "ubtAdicionarCotaVendedor", uTabCotas.Page(1)};
    ui::CommandButton ubtAlterarCotaVendedor{this, "ubtAlterarCotaVendedor", uTabCotas.Page(1)};
    ui::Grid uGradeCotaVendedores{this, "uGradeCotaVendedores", ui::GridFamily::Data, uTabCotas.Page(1)};
    ui::Grid uGradeCotaProdutos{this, "uGradeCotaProdutos", ui::GridFamily::Data, uTabCotas.Page(1)};

    ui::Frame ugbPainel{this, "ugbPainel"};
    ui::CommandButton ubPesquisar{this, "ubPesquisar", ugbPainel};
    ui::CommandButton ubtSalvar{this, "ubtSalvar", ugbPainel};
    ui::CommandButton ubtLimparTela{this, "ubtLimparTela", ugbPainel};
    ui::CommandButton ubtEncerrarMeta{this, "ubtEncerrarMeta", ugbPainel};
    ui::CommandButton ubSair{this, "ubSair", ugbPainel};
    ui::Label lblF1{this, "lblF1", ugbPainel};
    ui::Label lblF2{this, "lblF2", ugbPainel};
    ui::Label lblF3{this, "lblF3", ugbPainel};
    ui::Label lblF4{this, "lblF4", ugbPainel};
    ui::Label lblF5{this, "lblF5", ugbPainel};

    // The grids' columns.
    enum ColunaPeriodo { kPerSel, kPerNome, kPerInicio, kPerFinal, kPerPercentual, kPerValor, kPerIdentificador };
    enum ColunaPeriodoItem { kItSel, kItCodigo, kItNome, kItPercentual, kItIdentificador };
    enum ColunaVendedor { kVenSel, kVenCodigo, kVenNome, kVenPercentual, kVenValor, kVenIdentificador };
    enum ColunaProduto {
        kProSel, kProCodigo, kProNome, kProIdUnidade, kProUnidade, kProUnitario, kProQuantidade, kProValor, kProFator
    };

    void LimparTela();
    void PreencherTela(const std::shared_ptr<cDPMetaVendas>& meta);
    // The goal with that key read through the controller (0 opens the goal
    // lookup, and the key chosen comes back in the argument).
    std::shared_ptr<cDPMetaVendas> ObterMetaVendas(int32_t& lngIdentificador);
    std::shared_ptr<cDPMetaVendas> ObterMetaVendasDaTela();
    bool ValidarCampos();
    void HabilitarControles(int16_t status);
    void CalcularCiclos();

protected:
    void Form_Load() override;

private:
    std::string Origem(const char* rotina) const;
    void PreencherComboTipoCiclo();
    void PreencherComboStatusMeta();
    void PreencherComboTipoMeta();
    void FormaGrades();
    void LimparGrades();
    void PreencherGradeCotaPeriodo(const std::shared_ptr<rt::Collection>& cotas);
    void PreencherGradeCotaVendedores(const std::shared_ptr<rt::Collection>& cotas);
    void PreencherGradeCotaPeriodoItem(const std::shared_ptr<rt::Collection>& itens);
    void PreencherGradeCotaProdutos(const std::shared_ptr<rt::Collection>& itens);

    void Pesquisar();
    void Salvar();
    void Encerrar();

    void ClicarGradeCotaPeriodo();
    void ClicarGradeCotaVendedores();
    void AdicionarCotaPeriodo();
    void AlterarCotaPeriodo();
    void AdicionarPeriodoPorItem();
    void AdicionarCotaVendedor();
    void AlterarCotaVendedor();
    // The editor opened on the quota; true when it stored something (the
    // totals recomputed and the goal read again then).
    bool AbrirEditorPeriodo(const std::shared_ptr<cDPMetaVendasCota>& cota);
    bool AbrirEditorVendedor(const std::shared_ptr<cDPMetaVendasCota>& cota, bool editar, bool comAcrescimo);
    void DepoisDoEditor(bool confirmou);
    void ExcluirLinha(ui::Grid& grade, int linha, int coluna, bool& Cancel);
    // The typed share or value read strictly; refused, the edit is cancelled.
    void Recalcular(ui::Grid& grade, int linha, int coluna, const std::string& texto, int colPercentual,
                    int colValor, bool& Cancel);
    int32_t IdentificadorMeta() const;
};

#pragma once
// The commission movements of a period: sold items, returned items and
// manual adjustments, each with its split among the participants (shown
// on choosing a row). A double click opens the split of the row for
// maintenance and searches again on its return; "Avulso" opens a
// standalone entry; F5 on a row shows the sale's summary; "Imprimir" hands
// the participants' commission report of the period (the period only) to
// the report display. The search filters by the period and, optionally,
// by a product or seller field; adjustments follow the period alone.

#include <screens/movement/FacesTelas.h>

#include <ui/Controls.h>
#include <ui/Grid.h>

#include <rt/Collection.h>

#include <memory>
#include <string>

class cCtrlMovimentoComissao;
class cDPVendaItem;

class movimento_comissao_participantes : public face::TelaMovimento {
public:
    movimento_comissao_participantes();
    ~movimento_comissao_participantes() override;

    ui::Label lblTitulo{this, "lblTitulo"};
    ui::Frame ugbPesquisa{this, "ugbPesquisa"};
    ui::Label lblPesquisarPor{this, "lblPesquisarPor", ugbPesquisa};
    ui::SuiteComboBox ucboPesquisarPor{this, "ucboPesquisarPor", ugbPesquisa};
    ui::Label lblNomeCampo{this, "lblNomeCampo", ugbPesquisa};
    ui::SuiteComboBox ucboNomeCampo{this, "ucboNomeCampo", ugbPesquisa};
    ui::Label lblCriterio{this, "lblCriterio", ugbPesquisa};
    ui::SuiteComboBox ucboCriterioPesquisa{this, "ucboCriterioPesquisa", ugbPesquisa};
    ui::Label lblCondicao{this, "lblCondicao", ugbPesquisa};
    ui::TextBox utxtCondicao{this, "utxtCondicao", ugbPesquisa};
    ui::Label lblDataInicial{this, "lblDataInicial", ugbPesquisa};
    ui::DateBox udpDataInicial{this, "udpDataInicial", ugbPesquisa};
    ui::Label lblDataFinal{this, "lblDataFinal", ugbPesquisa};
    ui::DateBox udpDataFinal{this, "udpDataFinal", ugbPesquisa};
    ui::CommandButton ubtCarregarItens{this, "ubtCarregarItens", ugbPesquisa};
    ui::Grid uGradeMovComVendas{this, "uGradeMovComVendas", ui::GridFamily::Data};
    ui::Grid uGradeParticipantes{this, "uGradeParticipantes", ui::GridFamily::Data};
    ui::Frame ugbPainel{this, "ugbPainel"};
    ui::CommandButton ubImprimir{this, "ubImprimir", ugbPainel};
    ui::CommandButton ubtAvulso{this, "ubtAvulso", ugbPainel};
    ui::CommandButton ubtSair{this, "ubtSair", ugbPainel};

    // The items grid's columns.
    enum Coluna {
        kSel, kNotaFiscal, kTipoMov, kDataEmissao, kCodigo, kDescricao, kUnidade, kQuantidade,
        kValorUnitario, kValorTotal, kPercComissao, kValorComissao, kIdColecao
    };

    void PreencherComboPesquisarPor();
    void PreencherComboNomeCampo();
    void PreencherComboCriterio();
    // The search's filters, without keys: the period when both dates hold
    // one, then the product or seller field when one is chosen.
    std::shared_ptr<rt::Collection> ObterColecaoFiltros();
    // The period alone, under "Filtro Periodo" (none without both dates).
    void AdicionarPeriodoNaColecaoFiltros(rt::Collection& filtros);
    void Pesquisar();
    void PreencherGradeMovimentoComisssaoParticipantes();
    void PreencherGradeParticipantes(int linha);
    void ChamarTelaEdicaoComissao();
    void CriarComissaoParticipanteAvulso();
    void Imprimir();

protected:
    void Form_Load() override;
    void Form_Unload(int& Cancel) override;

private:
    std::string Origem(const char* rotina) const { return FormName() + " - " + rotina; }
    cCtrlMovimentoComissao& Ctrl();
    // The item of the grid's row, from the current result; nothing for a
    // row that is none or holds no item.
    std::shared_ptr<cDPVendaItem> ItemDaLinha(int linha) const;
    void AbreResumo();

    std::shared_ptr<rt::Collection> resultado_ = std::make_shared<rt::Collection>();
    std::unique_ptr<cCtrlMovimentoComissao> ctrl_;
    bool preenchendo_ = false;
};

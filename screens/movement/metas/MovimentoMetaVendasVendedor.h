#pragma once
// The quota editor by seller, product and group: one quota of a goal with
// its items. A period (name, dates, share and value of the goal, and its
// split over product or presentation groups) or a seller's quota (the
// seller, share and value, and the products or presentation groups with
// unit, unit value, quantity and value, proposed from the seller's sales of
// the last 365 days raised by "% Acrescimo"). A seller quota's value is the
// sum of its items' values. Opened modally by the goal screen's period and
// seller buttons; without edit mode it stays open for the next quota.

#include <screens/movement/metas/cEditorCotaMeta.h>
#include <screens/registration/frame/CodigoComNome.h>

#include <core/Enumeracoes.h>

#include <rt/Collection.h>

#include <cstdint>
#include <memory>
#include <string>

class cDPMetaVendas;

class MovimentoMetaVendasVendedor : public cEditorCotaMeta {
public:
    MovimentoMetaVendasVendedor();

    ui::Label lblPercentualMeta{this, "lblPercentualMeta", fraPrincipal};
    ui::TextBox utxtPercentualMeta{this, "utxtPercentualMeta", fraPrincipal};
    ui::Label lblValorCota{this, "lblValorCota", fraPrincipal};
    ui::TextBox utxtValorCota{this, "utxtValorCota", fraPrincipal};
    ui::Label lblDataInicial{this, "lblDataInicial", fraPrincipal};
    ui::DatePicker udpDataInicial{this, "udpDataInicial", fraPrincipal};
    ui::Label lblDataFinal{this, "lblDataFinal", fraPrincipal};
    ui::DatePicker udpDataFinal{this, "udpDataFinal", fraPrincipal};
    ui::Label lblPercentualAcrescimo{this, "lblPercentualAcrescimo", fraPrincipal};
    ui::TextBox utxtPercentualAcrescimo{this, "utxtPercentualAcrescimo", fraPrincipal};
    ui::CommandButton ubtCarregarItens{this, "ubtCarregarItens", fraPrincipal};

    // Every layout starts with these two.
    enum ColunaComum { kSel, kIdCota };
    // A period's groups.
    enum ColunaPeriodo { kIdGrupo = 2, kGrupo, kPercPeriodo, kValorPeriodo };
    // A seller's items; the conversion factor is kept in a hidden column.
    enum ColunaVendedor { kIdProduto = 2, kProduto, kUnd, kUnitario, kQuantidade, kValorCota, kIdUnidade, kFator };

    void LimparTela();
    // The sum of "Valor Cota" over the rows that name an item.
    rt::Currency CalcularCotaVendedor() const;
    std::shared_ptr<rt::Collection> ObterColcaoDPMetaVendasCotaItemDaGrade(ETipoCota tipo);

protected:
    void Ativacao() override;
    void Salvar() override;
    void Form_Load() override;

private:
    ETipoCota Tipo() const;
    void FormaGridCotas(ETipoCota tipo);
    void PreencheTelaComDPMetaVendasCota();
    void PreencherGradeParaEdicao();
    void HabilitarControles();
    // Whether the code typed (or the one chosen) names a seller.
    bool ConsultarVendedor();
    void ValorDaParticipacao();
    void ParticipacaoDoValor();
    void PreencherGradeComGruposParaPeriodo();
    void PreencherGradeComItensParaVendedor();
    // A typed number read strictly; refused, the edit is cancelled.
    void CalcularItem(int linha, int coluna, const std::string& texto, bool& Cancel);
    std::shared_ptr<cDPMetaVendasCota> PreencherDPMetaVendasCotaDaTela();
    std::shared_ptr<cDPMetaVendas> Meta(int32_t id);

    bool gravouNestaExibicao_ = false;
    // The seller typed and not looked up is looked up before the items are
    // proposed for him or the quota is saved.
    CodigoComNome vendedor_{*this, utxtIdentificador, utxtNomeCadastro, [this] { return ConsultarVendedor(); },
                            CodigoComNome::kVendedorNaoLocalizado};
};

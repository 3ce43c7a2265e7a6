#pragma once
// The quota editor by period: how one presentation group's quota is split
// over the goal's periods, one row per period with the group's share and the
// value that follows from it. The group comes by its key (Enter) or from the
// lookup; "Clonar" lists another group's shares for the current group; Salvar
// stores every row as the group's item of its period, updating the item the
// group already has there, and keeping the period's own status.
// Opened modally by the goal screen's "Adicionar Periodo Por Item".

#include <screens/movement/metas/cEditorCotaMeta.h>
#include <screens/registration/frame/CodigoComNome.h>

#include <rt/Collection.h>

#include <cstdint>
#include <memory>
#include <string>

class movimentoMetaVendasPeriodo : public cEditorCotaMeta {
public:
    movimentoMetaVendasPeriodo();

    ui::CommandButton ubtClonar{this, "ubtClonar", fraPrincipal};

    enum Coluna { kSel, kIdCota, kDescricao, kDataInicial, kDataFinal, kPercentual, kValor };

    void LimparTela();
    // One period quota per grid row, each with the group's item; raises when
    // a cell does not convert.
    std::shared_ptr<rt::Collection> ObterColcaoDPMetaVendasCotaPeriodoDaGrade();

protected:
    void Ativacao() override;
    void Salvar() override;

private:
    void FormaGridCotas();
    void PreencheTelaComDPMetaVendasCota();
    void HabilitarControles();
    void ConsultarGrupo();
    // The presentation group of the key typed (the lookup for none) into the
    // boxes; whether one was found.
    bool ProcuraGrupo();
    void PreencherGradeComItensParaGrupoApresentacao();
    void ClonarItem();
    void PreencherGradeParaClonar(int32_t idMeta, std::string codigo);
    void ListaPeriodos(std::string codigo);
    // The group typed and not looked up is looked up before the save; the
    // grid keeps the periods shown (a clone's among them).
    CodigoComNome grupo_{*this, utxtIdentificador, utxtNomeCadastro, [this] { return ProcuraGrupo(); },
                         CodigoComNome::kGrupoApresentacaoNaoLocalizado};
};

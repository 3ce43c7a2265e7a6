/*
 * Saves, deletes and lists internal consumption movements, each save or delete being one
 * transaction over the movement, its items, the stock and the user log. Inserir writes the
 * movement before its items, which refer to its key, while Excluir goes in the reverse order. Item
 * and stock work is delegated to cMapItemMovimentacaoConsumo, which gets this mapper's manager so
 * that its writes fall inside the same transaction. Leaving early, without Confirma, undoes
 * everything. The searches are confined to the logged store and return new objects, or null when
 * nothing is found.
 */
#include <mappers/estoque/cMapMovimentacaoConsumo.h>

#include <mappers/estoque/cMapItemMovimentacaoConsumo.h>
#include <mappers/frame/Campos.h>
#include <mappers/frame/ColunasSql.h>

#include <domain/estoque/cDPItemMovimentacaoConsumo.h>
#include <domain/estoque/cDPMovimentacaoConsumo.h>
#include <domain/resultados/dtoTelasConsulta.h>

#include <ado/Recordset.h>
#include <com/Registry.h>

COM_REGISTER_CLASS(cMapMovimentacaoConsumo, "Jarnel.cMapMovimentacaoConsumo");

namespace {

// The key and the user are number columns: listed as numbers, so that
// "Igual" compares numbers and the pattern words read the column as text.
const std::vector<cMapeador::CampoPesquisa>& Campos() {
    // Built once and used twice: it fills the search combo, and it is the list of columns against
    // which a typed condition is checked. A field added here is thus both offered and accepted.
    static const std::vector<cMapeador::CampoPesquisa> campos = {
        {"Identificador", "MC.pk_movimentacaoconsumo", "tb_movimentacao_consumo", eTipodeDados::Numerico},
        {"Data Emissão", "MC.data_emissao", "tb_movimentacao_consumo", eTipodeDados::Data},
        {"Responsável", "MC.fk_usuario", "tb_movimentacao_consumo", eTipodeDados::Numerico}};
    return campos;
}

// The keys handed out by a save that failed go back to 0, so that saving
// again inserts again.
void DevolveChaves(cDPMovimentacaoConsumo& mov) {
    mov.Identificador = 0;
    // Every item is reset, not just those reached: if the third of five fails, the first three
    // hold unsaved keys and the last two are simply set again.
    for (const auto& elemento : *mov.ItemMovimentacaoConsumo())
        elemento.AsObject<cDPItemMovimentacaoConsumo>()->Identificador = 0;
}

}  // namespace

cMapMovimentacaoConsumo::cMapMovimentacaoConsumo() : cMapeador("cMapMovimentacaoConsumo", Nivel::Nenhum) {}

// On success the movement and its items keep their new keys; on failure all of them are back at 0
// and the database is unchanged.
bool cMapMovimentacaoConsumo::Inserir(std::shared_ptr<cDPMovimentacaoConsumo>& DPMovConsumo) {
    // Resolved outside Protege because the keys are reset after it returns, through this same
    // reference.
    auto& mov = prop::Definido(DPMovConsumo);
    const bool salvo = Protege("cIMapMovimentacaoConsumo_Inserir", false, [&] {
        const int32_t empresa = mov.DPEmpresa()->Codigo;
        TransacaoPersistencia transacao(Gerente());
        // Inside the transaction: the frame's next code waits for another
        // workstation's save of the same table, so the key is never taken
        // twice.
        mov.Identificador = ProximoCodigo("tb_movimentacao_consumo", "pk_movimentacaoconsumo");
        ColunasSql c;
        c.Numero("pk_movimentacaoconsumo", mov.Identificador)
            .Data("data_emissao", mov.DataEmissao)
            .Numero("fk_usuario", mov.DPUsuario()->Codigo)
            .Numero("fk_empresa", empresa)
            .Texto("observacao", mov.Observacao);
        if (!Gerente().InserirRecordset("tb_movimentacao_consumo", c.Colunas(), c.Valores(), empresa, false))
            return false;
        cMapItemMovimentacaoConsumo itens;
        // Without the shared manager the item rows and the stock changes would not belong to the
        // transaction opened above.
        itens.gPersistencia(gPersistencia());
        // A single product with too little stock makes this False, which also undoes the
        // movement's row and the stock already taken for earlier items.
        if (!itens.inserir(DPMovConsumo)) return false;
        // The log entry is part of the transaction: a movement that cannot be logged is not saved.
        if (!LogSenhas().PersistiDadosLogSenha("Lanç. do Movimento Consumo N. " + std::to_string(mov.Identificador),
                                               "Movimento Consumo", empresa, mov.DPUsuario()->Codigo, ""))
            return false;
        transacao.Confirma();
        return true;
    });
    if (!salvo) DevolveChaves(mov);
    return salvo;
}

// Needs the movement with its items loaded, since these say which rows to delete and how much
// stock to return. The object keeps its keys afterwards.
bool cMapMovimentacaoConsumo::Excluir(std::shared_ptr<cDPMovimentacaoConsumo>& DPMovConsumo) {
    return Protege("cIMapMovimentacaoConsumo_Excluir", false, [&] {
        auto& mov = prop::Definido(DPMovConsumo);
        const int32_t empresa = mov.DPEmpresa()->Codigo;
        TransacaoPersistencia transacao(Gerente());
        cMapItemMovimentacaoConsumo itens;
        itens.gPersistencia(gPersistencia());
        // The items must go first. Their delete checks the store through the movement's row, so
        // with that row already gone it would match nothing and fail.
        if (!itens.Excluir(DPMovConsumo)) return false;
        // The movement's own store's: another store's movement of that
        // number is not deleted, and the whole delete, the stock given
        // back included, is undone.
        if (!Gerente().DeleteSintetico("tb_movimentacao_consumo",
                                       "pk_movimentacaoconsumo = " + std::to_string(mov.Identificador) +
                                           " AND fk_empresa = " + std::to_string(empresa),
                                       empresa, true, false))
            return false;
        // Logged under the user held by the movement object, and before the confirmation, so a
        // failed log entry brings back the movement, its items and the stock taken.
        if (!LogSenhas().PersistiDadosLogSenha("Exclusão do Movimento Consumo N. " + std::to_string(mov.Identificador),
                                               "Movimento Consumo", empresa, mov.DPUsuario()->Codigo, ""))
            return false;
        transacao.Confirma();
        return true;
    });
}

void cMapMovimentacaoConsumo::preencheComboPesquisaMovimento(std::shared_ptr<cColecaoMetaDados>& colColecaoMetaDados,
                                                             std::vector<std::shared_ptr<cDPMetaDados>>& cDPMetaDado) {
    // The 0 has no meaning for the caller; it only gives Protege a value to return.
    Protege("cIMapMovimentacaoConsumo_preencheComboPesquisaMovimento", 0, [&] {
        PreencheCampos(colColecaoMetaDados, cDPMetaDado, Campos());
        return 0;
    });
}

// Null covers both a failed query and an empty result. The movements come without their items,
// which obtenhaItensConsumo reads separately.
std::shared_ptr<rt::Collection> cMapMovimentacaoConsumo::obtenhaMovimentoConsumo(
    std::shared_ptr<dtoTelasConsulta>& dtoTelaConsulta) {
    return Protege("cIMapMovimentacaoConsumo_obtenhaMovimentoConsumo", std::shared_ptr<rt::Collection>(),
                   [&]() -> std::shared_ptr<rt::Collection> {
                       auto& dto = prop::Definido(dtoTelaConsulta);
                       // With nothing typed, a condition true for every positive key is stored in
                       // the dto, so there is always something to combine with the store below. A
                       // condition that was typed must first pass the check against the columns of
                       // Campos, as its text goes into the statement.
                       if (!dto.Condicao || dto.Condicao->Vazia())
                           dto.Condicao = cColecaoMetaDados::CondicaoFixa(
                               "MC.pk_movimentacaoconsumo", cCondicao::Operador::Maior, cCondicao::Comparacao::Numero,
                               "0");
                       else
                           ExigeColunasProprias(*dto.Condicao, Campos());
                       // The logged store's movements only: another store's
                       // number is not found here.
                       const auto daLoja = cCondicao::E(
                           cColecaoMetaDados::CondicaoFixa("MC.fk_empresa", cCondicao::Operador::Igual,
                                                           cCondicao::Comparacao::Numero,
                                                           std::to_string(EmpresaLogada())),
                           dto.Condicao);
                       // A movement whose user is not recorded, or no longer
                       // registered, is still the store's: listed with the
                       // code it keeps and no name.
                       auto rs = Consulta(
                           "SELECT MC.data_emissao, MC.pk_movimentacaoconsumo, MC.fk_usuario AS codigo, US.nome, MC.fk_empresa, "
                           "MC.observacao FROM tb_movimentacao_consumo MC LEFT JOIN usuario US ON MC.fk_usuario = "
                           "US.codigo WHERE " + daLoja->Sql() + " ORDER BY MC.pk_movimentacaoconsumo");
                       if (!rs) return nullptr;
                       if (rs->Eof()) {
                           rs->Close();
                           return nullptr;
                       }
                       // Captured by reference, so the count carries on from row to row: the first
                       // movement gets ChaveColecao 1, the second 2, following the order of the
                       // keys.
                       int32_t posicao = 0;
                       return ColecaoPorPosicao(*rs, [&](ado::Recordset& r) {
                           auto mov = std::make_shared<cDPMovimentacaoConsumo>();
                           mov->ChaveColecao = ++posicao;
                           mov->DataEmissao = campo::Data(r, "data_emissao");
                           mov->DPEmpresa()->Codigo = campo::Longo(r, "fk_empresa");
                           mov->DPUsuario()->Codigo = campo::Longo(r, "codigo");
                           mov->DPUsuario()->Nome = campo::Texto(r, "nome");
                           mov->Identificador = campo::Longo(r, "pk_movimentacaoconsumo");
                           mov->Observacao = campo::Texto(r, "observacao");
                           return rt::ObjectPtr(mov);
                       });
                   });
}

// Only reads, so the temporary item mapper is not given this mapper's manager, unlike in Inserir
// and Excluir. The movement needs nothing but its key, and null comes back when it has no items.
std::shared_ptr<rt::Collection> cMapMovimentacaoConsumo::obtenhaItensConsumo(
    std::shared_ptr<cDPMovimentacaoConsumo>& DPMovConsumo) {
    return Protege("cIMapMovimentacaoConsumo_obtenhaItensConsumo", std::shared_ptr<rt::Collection>(),
                   [&] { return cMapItemMovimentacaoConsumo().obtenhaItensMovimentoConsumo(DPMovConsumo); });
}

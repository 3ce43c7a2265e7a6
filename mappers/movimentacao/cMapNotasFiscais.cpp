/*
 * Stores, deletes and reads the invoice totals that belong to a movement. A save inserts or
 * updates one row with serie, modelo, issue date and twelve totals, and the read fills the same
 * fields back. The movement linked to the totals object supplies company and movement key, so that
 * link must be set before a save or a read. The key that a read or an insert leaves in
 * Identificador is what a later change uses to find the row.
 */
#include <mappers/movimentacao/cMapNotasFiscais.h>

#include <mappers/frame/Campos.h>
#include <mappers/frame/ChaveDaLoja.h>
#include <mappers/frame/ColunasSql.h>
#include <mappers/movimentacao/DoMovimento.h>

#include <domain/movimentacao/cDPMovimentacao.h>
#include <domain/movimentacao/cDPNotasFiscais.h>

#include <ado/Recordset.h>

cMapNotasFiscais::cMapNotasFiscais() : cMapeador("cMapNotasFiscais", Nivel::Proprio) {}

// Both branches share one column list, so a new total belongs there once, and also in
// ObtemNotasFiscais, or it would be saved but not read back.
bool cMapNotasFiscais::PersisteDadosNotasFiscais(const std::shared_ptr<cDPNotasFiscais>& cDPNotas, bool bolAlterar) {
    return Protege("PersisteDadosNotasFiscais", false, [&] {
        auto& notas = prop::Definido(cDPNotas);
        auto& mov = prop::Definido(notas.DPMovimentacao());
        const int32_t empresa = movimento::Empresa(mov);
        ColunasSql c;
        // The company is written only on insert; on a change it serves to find the row.
        if (!bolAlterar) c.Numero("fk_empresa", empresa);
        c.Texto("serie", notas.Serie)
            .Texto("modelo", notas.Modelo)
            .Data("data_emissao", notas.DataEmissao)
            .Valor("total_servico", notas.TotalServico)
            .Valor("total_despesasacessorias", notas.TotalDespesasAcessorias)
            .Valor("total_desconto", notas.TotalDesconto)
            .Valor("total_seguro", notas.TotalSeguro)
            .Valor("total_fretenota", notas.TotalFreteNota)
            .Valor("total_base_icms", notas.TotalBaseCalcICMS)
            .Valor("total_icms", notas.TotalICMS)
            .Valor("total_base_substituicao", notas.TotalBCSubstituicao)
            .Valor("total_substituicao", notas.TotalSubstituicao)
            .Valor("total_ipi", notas.TotalIPI)
            .Valor("total_produtos", notas.TotalProdutos)
            .Valor("total_nota", notas.TotalNota);
        // The change returns before fk_movimentacao is added, so an update cannot move the totals
        // to another movement. It finds the row by Identificador, which must hold the stored key.
        if (bolAlterar)
            return Gerente().AlterarRecordset("tb_notas_fiscais", c.Atribuicoes(),
                                              "pk_notasfiscais = " + std::to_string(notas.Identificador) +
                                                  " AND fk_empresa = " + std::to_string(empresa),
                                              empresa, false);
        // The movement must already have its key, which is why the header is saved before its
        // totals.
        c.Numero("fk_movimentacao", mov.Identificador);
        // Unique across the stores: a later change of these totals, replayed
        // there, finds this row and no other.
        notas.Identificador = InsereComChaveDaLoja(Gerente(), Utl(), "tb_notas_fiscais", "pk_notasfiscais",
                                                   "tb_notas_fiscais_pk_notasfiscais_seq", c, empresa);
        // A key of 0 is the sign of a failed insert, and the object is left holding that 0.
        if (notas.Identificador == 0) return false;
        return true;
    });
}

// Deletes by movement and not by the totals' own key, so the totals need not have been read
// beforehand.
bool cMapNotasFiscais::ExcluirNotas(const std::shared_ptr<cDPMovimentacao>& cDPMovimentacao) {
    return Protege("ExcluirNotas", false, [&] {
        auto& mov = prop::Definido(cDPMovimentacao);
        return Gerente().DeleteSintetico("tb_notas_fiscais", movimento::Linhas(mov), movimento::Empresa(mov), false,
                                         false);
    });
}

// Looks the row up through the linked movement, not by Identificador, which it fills in. Without a
// row the object keeps the values it had.
bool cMapNotasFiscais::ObtemNotasFiscais(const std::shared_ptr<cDPNotasFiscais>& cDPNotas) {
    return Protege("ObtemNotasFiscais", false, [&] {
        auto& notas = prop::Definido(cDPNotas);
        auto rs = Consulta("SELECT * FROM tb_notas_fiscais WHERE " +
                           movimento::Linhas(prop::Definido(notas.DPMovimentacao())));
        if (!rs) return false;
        if (!rs->Eof()) {
            notas.Identificador = campo::Longo(*rs, "pk_notasfiscais");
            notas.Serie = campo::Texto(*rs, "serie");
            notas.Modelo = campo::Texto(*rs, "modelo");
            notas.DataEmissao = campo::Data(*rs, "data_emissao");
            // Every total must hold a number: a Null raises here.
            auto total = [&](const char* coluna) { return rt::CCur((*rs)(coluna)); };
            // The totals are set one after another, so a Null stops the read halfway: with
            // total_ipi Null, the nine totals before it are already set, while total_ipi,
            // total_produtos and total_nota are not.
            notas.TotalServico = total("total_servico");
            notas.TotalDespesasAcessorias = total("total_despesasacessorias");
            notas.TotalDesconto = total("total_desconto");
            notas.TotalSeguro = total("total_seguro");
            notas.TotalFreteNota = total("total_fretenota");
            notas.TotalBaseCalcICMS = total("total_base_icms");
            notas.TotalICMS = total("total_icms");
            notas.TotalBCSubstituicao = total("total_base_substituicao");
            notas.TotalSubstituicao = total("total_substituicao");
            notas.TotalIPI = total("total_ipi");
            notas.TotalProdutos = total("total_produtos");
            notas.TotalNota = total("total_nota");
        }
        rs->Close();
        return false;
    });
}

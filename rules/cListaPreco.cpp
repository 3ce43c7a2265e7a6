/*
 * Keeps the rows of tb_lista_precos and answers a sale's questions about lists with hand-written
 * queries. The record methods share one key, the list number alone, so the store argument of the
 * writes goes to the replication and not into the condition. The queries go through PrimeiraLinha,
 * which reads one row and reports whether there was one. BuscaPreco combines three such reads into
 * a sum of bits.
 */
#include <rules/cListaPreco.h>

#include <rules/EntidadePorCodigo.h>
#include <rules/EstadoConexao.h>
#include <rules/cConexao.h>
#include <rules/mdl_Controle.h>

#include <core/cUtlGeral.h>

#include <ado/Recordset.h>
#include <com/Registry.h>
#include <rt/Convert.h>
#include <rt/Date.h>
#include <rt/Format.h>

COM_REGISTER_CLASS(cListaPreco, "Lorvan.cListaPreco");

using namespace entidade;

namespace {

constexpr std::string_view kTabelaListaPreco = "tb_lista_precos";

std::string ChaveListaPreco(int32_t lista) {
    return "pk_lista_precos = " + std::to_string(lista);
}

// The first row of the query, read by lerLinha; false when there is none.
template <class F>
bool PrimeiraLinha(const std::string& sql, F&& lerLinha) {
    auto rs = lorvan::Abre(lorvan::Conexao(), sql);
    // Closes the recordset on every way out, also when lerLinha throws. It is declared after rs,
    // so it is destroyed first and the recordset still exists when Close runs.
    struct Fecha {
        ado::Recordset& rs;
        ~Fecha() { rs.Close(); }
    } fecha{*rs};
    if (rs->Eof()) return false;
    lerLinha(*rs);
    return true;
}

} // namespace

// Pairs columns with the addresses of this object's fields, so the list must not outlive the
// object. Select, insert and update share it: a column added here takes part in all three.
entidade::Colunas cListaPreco::Colunas() {
    return {{"nom_lista_precos", &NomListaPrecos}, {"des_observacao", &DesObservacao}, {"pk_lista_precos", &PkListaPrecos}};
}

bool cListaPreco::LocalizarCodigo(int32_t, int32_t pSequencia) {
    return mdl_Controle::ProtegeEntidade("cListaPreco - LocalizarCodigo", false, [&] {
        return LeLinha(lorvan::Conexao(),
                       SqlSelect(Colunas(), kTabelaListaPreco, " WHERE " + ChaveListaPreco(pSequencia)), Colunas(),
                       Copia::Tolerante);
    });
}

bool cListaPreco::Incluir(int32_t& mEmpresa) {
    return IncluiLinha("cListaPreco - Incluir", kTabelaListaPreco, Colunas(), mEmpresa);
}

// The number is among the columns written, so PkListaPrecos must be set even when it stays the
// same: with pSequencia 3 and PkListaPrecos 7, list 3 becomes list 7.
bool cListaPreco::Alterar(int32_t pEmpresa, int32_t pSequencia) {
    return mdl_Controle::ProtegeEntidade("cListaPreco - Alterar", false, [&] {
        return lorvan::AlteraComReplicacao(SqlUpdate(kTabelaListaPreco, Colunas(), ChaveListaPreco(pSequencia)),
                                           pEmpresa, false);
    });
}

bool cListaPreco::Excluir(int32_t pEmpresa, int32_t pSequencia) {
    return mdl_Controle::ProtegeEntidade("cListaPreco - Excluir", false, [&] {
        return lorvan::AlteraComReplicacao("DELETE FROM tb_lista_precos WHERE " + ChaveListaPreco(pSequencia), pEmpresa,
                                           false, true, true);
    });
}

bool cListaPreco::ListaRelacionada(int32_t& lngVinculo, int32_t& lngCodVinculo, int32_t& lngCodLista,
                                   std::string& strDescricaoLista) {
    return mdl_Controle::ProtegeEntidade("cListaPreco - ListaRelacionada", false, [&] {
        // The condition names a column of a left-joined table, so link rows without a match there
        // hold null and drop out.
        const std::string sql =
            "SELECT LG.fk_listaprecos AS Codigo, LP.nom_lista_precos AS Descricao FROM tb_ligacao_listaprecos LG "
            "LEFT JOIN tb_lista_precos LP ON LP.pk_lista_precos = LG.fk_listaprecos "
            "LEFT JOIN cadastro_regioes CR ON CR.codigo = LG.fk_cadastroregioes "
            "LEFT JOIN condicao_pagamento CP ON CP.codigo = LG.fk_condicaopagamento WHERE " +
            std::string(lngVinculo == 1 ? "CR.codigo" : "CP.codigo") + " = " + std::to_string(lngCodVinculo);
        // Without a link both outputs keep what the caller passed, so the answer must be checked
        // before they are used.
        return PrimeiraLinha(sql, [&](ado::Recordset& rs) {
            lngCodLista = rt::CLng(rs("Codigo"));
            strDescricaoLista = rt::CStr(rs("Descricao"));
        });
    });
}

bool cListaPreco::ListaUtilizada(int32_t& lngNumeroPedido, int32_t& lngCodLista, std::string& strDescricaoLista) {
    return mdl_Controle::ProtegeEntidade("cListaPreco - ListaUtilizada", false, [&] {
        // The inner join makes an order whose list has no row in tb_lista_precos answer false.
        const std::string sql =
            "SELECT MO.numero_pedido, MO.cod_tabela_preco, LP.nom_lista_precos FROM movimento_cabecalho_orcamento MO "
            "INNER JOIN tb_lista_precos LP ON LP.pk_lista_precos = MO.cod_tabela_preco WHERE MO.empresa = " +
            // Order numbers repeat per store: the logged store's order.
            std::to_string(cUtlGeral().RetornaCodigoEmpresaLogada()) +
            " AND MO.numero_pedido = " + std::to_string(lngNumeroPedido);
        return PrimeiraLinha(sql, [&](ado::Recordset& rs) {
            lngCodLista = rt::CLng(rs("cod_tabela_preco"));
            strDescricaoLista = rt::CStr(rs("nom_lista_precos"));
        });
    });
}

int16_t cListaPreco::BuscaPreco(std::string& strAtadoVarejo, int32_t& lngCodLista, int32_t& lngCodProduto,
                                double& douPrecoPromoFixa, double& douPrecoPromo, double& douPreco) {
    // Cleared up front, so a price that is not found is 0; a price found with the value 0 differs
    // from it only by its bit in the answer.
    douPrecoPromoFixa = 0;
    douPrecoPromo = 0;
    douPreco = 0;
    int16_t achados = 0;
    return mdl_Controle::ProtegeEntidade("cListaPreco - BuscaPreco", int16_t{0}, [&]() -> int16_t {
        const bool atacado = strAtadoVarejo == "A";
        // The product number is compared as quoted text, 120 as '120', because fk_produto is a
        // text key in the classes that write these tables.
        const std::string produto = "'" + std::to_string(lngCodProduto) + "'";
        const std::string hoje = "'" + rt::Format(rt::Variant(rt::Today()), "yyyy-mm-dd") + "'";
        const char* colunaPromocao = atacado ? "val_promocao_atacado" : "val_promocao_varejo";
        auto promocao = [&](int32_t lista, double& preco, int16_t bit) {
            const std::string sql = "SELECT val_promocao_varejo, val_promocao_atacado FROM tb_promocao_lista_preco "
                                    "WHERE fk_lista_precos = " + std::to_string(lista) + " AND fk_produto = " + produto +
                                    " AND dat_inicio_promocao <= " + hoje + " AND dat_termino_promocao >= " + hoje;
            // PrimeiraLinha answers true only after the price was read, so a bit is not added for
            // a price left unfilled.
            if (PrimeiraLinha(sql, [&](ado::Recordset& rs) { preco = rt::CDbl(rs(colunaPromocao)); })) achados += bit;
        };
        promocao(1, douPrecoPromoFixa, kPromocaoFixa);
        // For list 1 this repeats the query above, so one promotion fills both prices and gives 2
        // + 4 = 6.
        promocao(lngCodLista, douPrecoPromo, kPromocaoLista);
        // List 1 is shut out here, so asking for it never adds kPrecoLista. A list 3 with a
        // promotion and a price of its own, and no promotion on list 1, gives 4 + 8 = 12.
        const std::string sql =
            "SELECT PP.val_preco_atacado, PP.val_preco_varejo FROM tb_preco_produto_lista PP INNER JOIN tb_lista_precos LP "
            "ON LP.pk_lista_precos = PP.fk_lista_precos WHERE PP.fk_lista_precos > 1 AND LP.pk_lista_precos = " +
            std::to_string(lngCodLista) + " AND PP.fk_produto = " + produto;
        if (PrimeiraLinha(sql, [&](ado::Recordset& rs) {
                douPreco = rt::CDbl(rs(atacado ? "val_preco_atacado" : "val_preco_varejo"));
            }))
            achados += kPrecoLista;
        return achados;
    });
}

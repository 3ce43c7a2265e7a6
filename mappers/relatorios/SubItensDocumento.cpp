/*
 * Builds the queries for the details printed under a document line and turns result rows into data
 * objects. The Sql functions paste the caller's condition and literals unchanged, so these must
 * arrive already quoted. The Linha functions read the recordset's current row by column name and
 * leave moving through it to the caller, so renaming a column alias in a query means changing its
 * reader too.
 */
#include <mappers/relatorios/SubItensDocumento.h>

#include <mappers/frame/Campos.h>

#include <domain/estoque/cDPItemMovimentacaoGrade.h>
#include <domain/produtos/cDPLote.h>
#include <domain/produtos/cDPRastreabilidade.h>
#include <domain/produtos/cDPSaldoEnderecoEstoque.h>

#include <ado/Recordset.h>

#include <memory>

namespace subitens {

std::string SqlGrade(std::string_view condicaoDocumento, std::string_view produto) {
    // AND binds tighter than OR, so a condition with a bare OR would escape the quantity and
    // product filters on one of its sides.
    return "SELECT mg.movg_tamanho AS tamanho, mesg.quantidade, ccor.descricao AS cor "
           "FROM cadastro_tamanhocaracteristica ctc "
           "INNER JOIN cadastro_caracteristica cc ON ctc.codigo_caract = cc.codigo "
           "INNER JOIN movimento_grade mg ON ctc.codigo_tamanho = mg.codigo "
           "INNER JOIN movimento_entrada_saida_grade mesg ON mesg.id_cadtamanhocaracteristica = "
           "ctc.id_cadtamanhocaracteristica "
           "INNER JOIN cadastro_cores ccor ON ctc.codigo_cores = ccor.codigo "
           "WHERE " + std::string(condicaoDocumento) + " AND mesg.quantidade <> 0 AND cc.codigo_produto = " +
           std::string(produto);
}

std::string SqlRastreabilidade(std::string_view condicaoDocumento) {
    return "SELECT R.identificador, R.descricao, RM.quantidade FROM tb_rastreabilidade R "
           "INNER JOIN tb_rastreabilidade_movimento RM ON R.pk_rastreabilidade = RM.fk_rastreabilidade "
           "INNER JOIN tb_rastreabilidade_movimento_documento RMD "
           "ON RM.pk_rastreabilidade_movimento = RMD.fk_rastreabilidade_movimento "
           "WHERE " + std::string(condicaoDocumento);
}

std::string SqlEnderecos(std::string_view condicaoDocumento, std::string_view produto, std::string_view empresa) {
    // Product and store are tested in the LEFT JOIN, not in WHERE, which would drop addresses
    // without a balance. The balance repeats for each movement at an address, hence MAX: a balance
    // of 10 with three movements stays 10, where SUM would give 30.
    return "SELECT EE.pk_endereco_estoque, EE.descricao, COALESCE(MAX(SE.quantidade), 0) AS quantidade "
           "FROM tb_movimento_endereco_estoque MEE "
           "INNER JOIN tb_endereco_estoque EE ON MEE.fk_endereco_estoque = EE.pk_endereco_estoque "
           "LEFT JOIN tb_endereco_estoque_saldo SE ON SE.fk_endereco_estoque = EE.pk_endereco_estoque AND "
           "SE.fk_produto = " + std::string(produto) + " AND SE.fk_empresa = " + std::string(empresa) +
           " WHERE " + std::string(condicaoDocumento) +
           " GROUP BY EE.pk_endereco_estoque, EE.descricao ORDER BY EE.pk_endereco_estoque";
}

rt::ObjectPtr LinhaGrade(ado::Recordset& rs) {
    auto g = std::make_shared<cDPItemMovimentacaoGrade>();
    g->Tamanho = campo::Texto(rs, "tamanho");
    g->Quantidade = campo::Moeda(rs, "quantidade");
    g->Cor = campo::Texto(rs, "cor");
    return g;
}

// None of the queries above selects these columns; the caller's own statement must supply
// numero_lote, data_vencimento and qtde_da_nota.
rt::ObjectPtr LinhaLote(ado::Recordset& rs) {
    auto l = std::make_shared<cDPLote>();
    l->NumeroLote = campo::Texto(rs, "numero_lote");
    l->DataVencimento = campo::Data(rs, "data_vencimento");
    l->Quantidade = campo::Moeda(rs, "qtde_da_nota");
    return l;
}

rt::ObjectPtr LinhaEndereco(ado::Recordset& rs) {
    auto e = std::make_shared<cDPSaldoEnderecoEstoque>();
    e->CodigoEnderecoEstoque = campo::Longo(rs, "pk_endereco_estoque");
    e->DescricaoEnderecoEstoque = campo::Texto(rs, "descricao");
    // The query's COALESCE means an address without a balance arrives here as 0, not null.
    e->Saldo = campo::Duplo(rs, "quantidade");
    return e;
}

rt::ObjectPtr LinhaRastreabilidade(ado::Recordset& rs) {
    auto r = std::make_shared<cDPRastreabilidade>();
    r->Identificador = campo::Texto(rs, "identificador");
    r->Descricao = campo::Texto(rs, "descricao");
    r->QtdAtual = campo::Duplo(rs, "quantidade");
    return r;
}

}  // namespace subitens

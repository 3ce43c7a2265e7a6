// The purchase analysis: every product of the screen's filter with its
// stock, limits, sales and purchase figures (computed by the suggestion and
// the curve), the quick lookup of one product, and the search fields the
// analysis and suggestion screens share.
#include <mappers/produtos/cMapProduto.h>

#include <mappers/compras/FiltroCompras.h>
#include <mappers/frame/Campos.h>

#include <domain/compras/dtoTelaAnaliseCompras.h>
#include <domain/empresa/cDPEmpresas.h>
#include <domain/movimentacao/cDPMovimentacao.h>
#include <domain/pessoas/cDPfornecedor.h>
#include <domain/produtos/cDPProduto.h>

#include <ado/Recordset.h>
#include <rt/Error.h>
#include <rt/Strings.h>

#include <string>

namespace {

using Op = cCondicao::Operador;

// The history filter (kinds 0 to 5): the product against the set of what
// the company sold or bought, whole or since the cut-off day.
std::string FiltroHistorico(cUtlGeral& u, uint8_t tipo, int32_t empresa, rt::Date corte) {
    // Kinds 0 to 2 look at sales and 3 to 5 at purchases. Within each three the meaning repeats:
    // no movement ever, movement since the cut-off, no movement since the cut-off.
    const bool venda = tipo <= 2;
    // Sales count only under a header whose saida_dev is 'S'; purchases take every entry header of
    // the company.
    std::string conjunto =
        venda ? "SELECT DISTINCT MTP.codigo_do_produto FROM movimento_nota_fiscal_saida MTP "
                "INNER JOIN movimento_cabecalho_nota_fiscal_saida MCNFS ON MCNFS.empresa = MTP.empresa "
                "AND MCNFS.sequencia = MTP.sequencia WHERE MCNFS.saida_dev = 'S' AND " +
                    u.sqlNumero("", 2, "MTP.empresa = ", empresa)
              : "SELECT DISTINCT MTP.codigo_do_produto FROM movimento_nota_fiscal_entrada MTP "
                "INNER JOIN movimento_cabecalho_nota_fiscal_entrada MCNFE ON MCNFE.empresa = MTP.empresa "
                "AND MCNFE.sequencia = MTP.sequencia WHERE " +
                    u.sqlNumero("", 2, "MTP.empresa = ", empresa);
    // Brings both groups to 0, 1 or 2: kind 4 gives 4 - 3 = 1, purchased since the cut-off. Only 0
    // goes without the date, because it asks about the whole history.
    const int tipoRelativo = venda ? tipo : tipo - 3;
    if (tipoRelativo != 0)
        conjunto += std::string(venda ? " AND MCNFS.data_de_emissao >= " : " AND MCNFE.data_de_entrada >= ") +
                    u.preparaData(corte);
    // NOT IN over a set with a null code would hide every product.
    conjunto += " AND MTP.codigo_do_produto IS NOT NULL";
    // Only relative kind 1 wants the products inside the set; 0 and 2 want those outside it. The
    // text opens with " AND" because the caller appends it to a finished condition.
    return std::string(tipoRelativo == 1 ? " AND PD.codigo IN (" : " AND PD.codigo NOT IN (") + conjunto + ")";
}

}  // namespace

// Turns the screen's options into one WHERE text and hands it to ObtemDadosAnaliseCompras. Terms
// gather in two places, the structured condition c and the plain text proprios, which meet only at
// the end.
bool cMapProduto::MontaConsultaAnaliseCompras(std::shared_ptr<dtoTelaAnaliseCompras>& dtoTela) {
    return Protege("MontaConsultaAnaliseCompras", false, [&] {
        auto& dto = *dtoTela;
        std::shared_ptr<cCondicao> c = compras::CondicaoOuTodos(dto.Condicao);
        // The flags, not the condition, decide the join. A condition over GP, FP or FA needs its
        // flag set, since the main statement brings in none of these aliases by itself.
        const std::string juncao =
            compras::JuncaoExtra(dto.PesquisaPorGrupo, dto.PesquisaPorFornecedor, dto.PesquisaPorFabricante,
                                 "DP.fk_empresa");
        // A term that could not be built raises an error instead of being skipped; skipping it
        // would list products the user had asked to leave out.
        auto e = [&](const std::shared_ptr<cCondicao>& termo) {
            if (!termo) rt::Raise(rt::errnum::InvalidProcedureCall);
            c = cCondicao::E(c, termo);
        };
        // Terms that compare two columns or test a set are the mapper's own
        // text; the rest travels as the structured condition.
        std::string proprios;
        if (dto.ProdutosAtivos) e(compras::Numero("PD.inativo", Op::Igual, 0));
        if (dto.ProdutosEstoque) e(compras::Numero("ES.quantidade", Op::Maior, 0));
        if (dto.ProdutosComSugestao) e(compras::Numero("DP.qtde_sugestao_compras", Op::Maior, 0));
        if (dto.ItensAbaixoEstoque) e(compras::Numero("DP.cobertura_estoque", Op::MenorOuIgual, dto.QtdeDiasEstoque));
        if (dto.ApenasComGiro) e(compras::Numero("DP.giro_periodo", Op::Maior, 0));
        // Kinds above 5 add no history filter. The cut-off counts back from today and the day
        // itself is included: 30 days on 2025-03-15 gives 2025-02-13.
        if (dto.AnaliseVendas && dto.ComboFiltroMovimentacao <= 5)
            proprios += FiltroHistorico(Utl(), dto.ComboFiltroMovimentacao, dto.DPMovimentacao()->Empresa()->Codigo,
                                        rt::DateAdd("d", -dto.ValorDiasMovimentacao, rt::Today()));
        if (dto.ProdutosComGiro) e(compras::Numero("DP.giro_periodo", Op::MaiorOuIgual, dto.ValorGiro));
        if (dto.ProdutosCurvaABC)
            e(cColecaoMetaDados::CondicaoFixa("DP.curva_abc", Op::Igual, cCondicao::Comparacao::Texto,
                                              dto.ValorCurvaABC));
        // 0 is shortage (negative balance), 1 is excess (positive), 2 is stock below the product's
        // minimum; any other value adds nothing. A null figure passes none of these comparisons.
        if (dto.AnaliseEstoque) {
            if (dto.FaltaOuExcesso == 0) e(compras::Numero("ES.qtde_excesso_falta", Op::Menor, 0));
            if (dto.FaltaOuExcesso == 1) e(compras::Numero("ES.qtde_excesso_falta", Op::Maior, 0));
            if (dto.FaltaOuExcesso == 2) proprios += " AND ES.quantidade < PD.estoque_minimo";
        }
        if (dto.ProdutosPontoPedidoAlcancado) proprios += " AND DP.ponto_pedido >= ES.quantidade";
        // The column check comes before a fragment is joined, so a foreign column is refused
        // before it can reach the SQL. Null or empty fragments add nothing.
        for (const auto& fragmento : {dto.CondicaoAuxiliar(), dto.CondicaoOutros(), dto.CondicaoComplementar()}) {
            compras::ExigeColunasCompras(fragmento);
            if (fragmento && !fragmento->Vazia()) c = cCondicao::E(c, fragmento);
        }
        // The widened condition goes back into the dto, so a second call with the same dto starts
        // from the already narrowed filter. The terms in proprios are not part of it.
        dto.Condicao = c;
        // Only the product data of the company whose order is built.
        const std::string where = "(" + c->Sql() + ")" + proprios +
                                  Utl().sqlNumero("", 2, " AND DP.fk_empresa = ", dto.DPMovimentacao()->Empresa()->Codigo);
        return ObtemDadosAnaliseCompras(dto, juncao, where);
    });
}

// Runs the analysis query and loads each row as a product into dto.Produtos(). The statement has
// no company filter of its own, so the where text must carry one on DP.fk_empresa; stock, supplier
// code and pending orders all follow that column.
bool cMapProduto::ObtemDadosAnaliseCompras(dtoTelaAnaliseCompras& dto, const std::string& juncao,
                                           const std::string& where) {
    // The origin carries two blanks before the dash.
    return ProtegeChamada("cMapProduto  - ObtemDadosAnaliseCompras", false, [&] {
        // DISTINCT folds the repeats a supplier or manufacturer join can bring, and PostgreSQL
        // then wants the ORDER BY column in the list, which is why subcodigo is selected though
        // the loop never reads it. The supplier code and the ordered quantity are scalar
        // subqueries so that they add no rows. Quantity is net of transit (10 in stock, 3 in
        // transit gives 7), while the screen's stock filters test the gross ES.quantidade. Pending
        // orders sum ordered less received: 10 ordered, 4 received counts 6. A product with no tax
        // group row is left out; one with no unit stays.
        const std::string sql =
            "SELECT DISTINCT PD.codigo, PD.referencia, PD.preco_varejo, PD.custo, PD.subcodigo, PD.produto_fornecedor, "
            "PD.descricao, PD.codigo_unidade, CU.unidade, PD.codificacao_fiscal, PD.fk_cadastrotributacao, "
            "PD.custo_medio, PD.preco_atacado, PD.aliquota_estadual, PD.estoque_maximo, PD.estoque_minimo, "
            "PD.ultimo_precocompra, PD.marckup_atacado, PD.marckup_varejo, "
            "DP.qtde_sugestao_compras, DP.cobertura_estoque, DP.preco_sugerido, DP.curva_abc, DP.giro_periodo, "
            "DP.ponto_pedido, DP.margem_de_contribuicao, DP.venda_periodo, DP.tempo_reposicao, "
            "ES.quantidade - COALESCE(ES.qtde_transito, 0) AS quantidade, ES.qtde_transito, ES.producao, "
            "ES.qtde_excesso_falta, ES.qtde_reservada, TT.descricao AS nomegrupotributacao, "
            "(SELECT FPP.codfornecedor FROM fornecedor_produtos FPP WHERE FPP.codigo_produto = PD.codigo "
            "AND FPP.empresa = DP.fk_empresa AND FPP.principal = '1' ORDER BY FPP.codigo_fornecedor LIMIT 1) AS codprodfornecedor, "
            "(SELECT COALESCE(SUM(TM.quantidade - COALESCE(TIPC.quantidade_recebida, 0)), 0) "
            "FROM tb_item_pedidocompra TIPC INNER JOIN tb_item_movimentacao TM ON TM.fk_empresa = TIPC.fk_empresa "
            "AND TM.pk_item_movimentacao = TIPC.fk_item_movimentacao AND TM.fk_movimentacao = TIPC.fk_movimentacao "
            "WHERE TM.fk_empresa = DP.fk_empresa AND TM.fk_produto = PD.codigo AND TIPC.situacao_item = '1') "
            "AS quantidadepedida "
            "FROM tb_dados_produto DP INNER JOIN produto PD ON DP.fk_produto = PD.codigo "
            "INNER JOIN estoque ES ON ES.empresa = DP.fk_empresa AND ES.codigo_do_produto = DP.fk_produto "
            "LEFT JOIN cadastro_unidades CU ON CU.codigo = PD.codigo_unidade "
            "INNER JOIN tb_cadastro_tributacao TT ON TT.pk_codigo = PD.fk_cadastrotributacao " +
            juncao + " WHERE " + where + " ORDER BY PD.subcodigo";
        auto rs = Consulta(sql);
        if (!rs) return false;
        const int32_t linhas = rs->RecordCount();
        // Total and position are set before the loop and the position rises after each product is
        // added, so the two together tell how far the load has come.
        totalRegistro_ = linhas;
        registroAtual_ = 0;
        // Products are added to the collection the dto already holds, keyed by code, and nothing
        // is cleared here; a dto used for a new load needs an empty one.
        auto produtos = dto.Produtos();
        for (; !rs->Eof(); rs->MoveNext()) {
            auto p = std::make_shared<cDPProduto>();
            p->Codigo = campo::Texto(*rs, "codigo");
            p->Descricao = campo::Texto(*rs, "descricao");
            auto fornecedor = std::make_shared<cDPfornecedor>();
            // A fixed number, not a supplier read from the database: this object only carries the
            // supplier's code for the product.
            fornecedor->Codigo = 1;
            // The main supplier's code wins; the product's own produto_fornecedor steps in only
            // when the subquery gives null. An empty but non-null code is kept as it is.
            fornecedor->CodigoProduto = (*rs)("codprodfornecedor").IsNull() ? campo::Texto(*rs, "produto_fornecedor")
                                                                             : campo::Texto(*rs, "codprodfornecedor");
            p->AdicioneFornecedor(fornecedor);
            p->CodigoNCM = campo::Texto(*rs, "codificacao_fiscal");
            p->CodTributacao = campo::Longo(*rs, "aliquota_estadual");
            p->CodGrupoTributacao = campo::Longo(*rs, "fk_cadastrotributacao");
            p->GrupoTributacao = campo::Texto(*rs, "nomegrupotributacao");
            p->PrecoVarejo = campo::Moeda(*rs, "preco_varejo");
            p->PrecoVenda = p->PrecoVarejo;
            p->PrecoAtacado = campo::Moeda(*rs, "preco_atacado");
            p->PrecoCusto = campo::Moeda(*rs, "custo");
            p->MarckupAtacado = campo::Moeda(*rs, "marckup_atacado");
            p->MarckupVarejo = campo::Moeda(*rs, "marckup_varejo");
            p->Referencia = campo::Texto(*rs, "referencia");
            auto es = p->DPEstoque();
            // Already net of transit from the query, so adding QuantidadeTransito gives the gross
            // stock back; subtracting it again would count transit twice.
            es->Quantidade = campo::Moeda(*rs, "quantidade");
            es->QuantidadeProducao = campo::Moeda(*rs, "producao");
            es->QuantidadeReserva = campo::Moeda(*rs, "qtde_reservada");
            es->QuantidadeExecessoFalta = campo::Moeda(*rs, "qtde_excesso_falta");
            es->QuantidadeTransito = campo::Moeda(*rs, "qtde_transito");
            auto d = p->DadosProduto();
            // Both costs come from the product's custo column. The price of the last purchase
            // travels apart, in PrecoUltimaCompra.
            d->CustoNormal = p->PrecoCusto;
            d->UltimoCusto = p->PrecoCusto;
            d->PrecoSugerido = campo::Moeda(*rs, "preco_sugerido");
            d->CoberturaEstoque = campo::Moeda(*rs, "cobertura_estoque");
            d->QtdeSugestao = campo::Moeda(*rs, "qtde_sugestao_compras");
            d->CustoMedio = campo::Moeda(*rs, "custo_medio");
            d->EstoqueMaximo = campo::Moeda(*rs, "estoque_maximo");
            d->EstoqueMinimo = campo::Moeda(*rs, "estoque_minimo");
            d->CurvaABC = campo::Texto(*rs, "curva_abc");
            d->GiroPeriodo = campo::Moeda(*rs, "giro_periodo");
            d->PontoPedido = campo::Moeda(*rs, "ponto_pedido");
            d->MargemContribuicao = campo::Moeda(*rs, "margem_de_contribuicao");
            d->VendaPeriodo = campo::Moeda(*rs, "venda_periodo");
            d->QuantidadePedida = campo::Moeda(*rs, "quantidadepedida");
            d->PrecoUltimaCompra = campo::Moeda(*rs, "ultimo_precocompra");
            d->TempoReposicao = static_cast<int16_t>(campo::Longo(*rs, "tempo_reposicao"));
            auto u = p->DPUnidade();
            u->Codigo = campo::Longo(*rs, "codigo_unidade");
            u->Unidade = campo::Texto(*rs, "unidade");
            // A product twice in the result stops the load at the second.
            produtos->Add(rt::Variant(rt::ObjectPtr(p)), rt::Variant(p->Codigo));
            ++registroAtual_;
        }
        rs->Close();
        // False means either a failed query or an empty result; the return value alone does not
        // tell them apart.
        return produtos->Count() > 0;
    });
}

// Looks up one product for the screen's quick search and puts it in colGeral, keyed by its code.
// Returns false when nothing matches.
bool cMapProduto::MontaConsultaFiltrosAnaliseCompras(std::shared_ptr<dtoTelaAnaliseCompras>& dtoTela) {
    return Protege("MontaConsultaFiltrosAnaliseCompras", false, [&] {
        auto& dto = *dtoTela;
        // The quick lookup's value is the one typed in the screen's box,
        // carried as the main condition's value or as the quick code.
        const std::string valor = compras::ValorDaConsultaRapida(dto);
        // Type 0 searches the exact product code; any other type searches for the text anywhere in
        // the brand, compared as upper-case text.
        std::shared_ptr<cCondicao> c =
            dto.TipoPesquisaFiltro != 0
                ? cColecaoMetaDados::CondicaoFixa("PD.marca", Op::Contem, cCondicao::Comparacao::TextoMaiusculas, valor)
                : cColecaoMetaDados::CondicaoFixa("PD.codigo", Op::Igual, cCondicao::Comparacao::Texto, valor);
        // CondicaoFixa may give back no condition; stopping here keeps the code below from
        // dereferencing null.
        if (!c) return false;
        if (dto.ProdutosAtivos) c = cCondicao::E(c, compras::Numero("PD.inativo", Op::Igual, 0));
        // The inner guard gives errors of the read their own origin name, apart from errors raised
        // while the condition is built.
        return ProtegeChamada("cMapProduto  - ObtemDadosFiltrosAnaliseCompras", false, [&] {
            // A brand with nothing typed is no condition: the first product.
            auto rs = Consulta("SELECT PD.codigo, PD.descricao FROM produto PD" +
                                   (c->Vazia() ? std::string() : " WHERE " + c->Sql()),
                               1);
            if (!rs) return false;
            bool achou = false;
            if (!rs->Eof()) {
                auto p = std::make_shared<cDPProduto>();
                p->Codigo = campo::Texto(*rs, "codigo");
                p->Descricao = campo::Texto(*rs, "descricao");
                dto.colGeral()->Add(rt::Variant(rt::ObjectPtr(p)), rt::Variant(p->Codigo));
                achou = true;
            }
            rs->Close();
            return achou;
        });
    });
}

// Offers the search fields, each with its label, column, table and data type. The columns have to
// use the fixed aliases, because a condition over any other column is refused by
// ExigeColunasCompras. Those under GP, FP and FA also need the matching grouping flag when the
// analysis runs, or their join is not in the statement.
void cMapProduto::PreencheComboPesquisaAnaliseCompras(std::shared_ptr<cColecaoMetaDados>& colColecaoMetaDados,
                                                      std::vector<std::shared_ptr<cDPMetaDados>>& cDPMetaDado) {
    Protege("PreencheComboPesquisaAnaliseCompras", 0, [&] {
        PreencheCampos(colColecaoMetaDados, cDPMetaDado,
                       {{"Por Produto", "PD.codigo", "produto", eTipodeDados::Alfanumerico},
                        {"Por Marca", "PD.fk_marca", "produto", eTipodeDados::Numerico},
                        {"Por Grupo", "GP.codigo", "grupo", eTipodeDados::Numerico},
                        {"Por Fornecedor", "FP.codigo_fornecedor", "fornecedor", eTipodeDados::Numerico},
                        {"Por Fabricante", "FA.codigo_fabricante", "fabricante_produtos", eTipodeDados::Numerico},
                        {"Por Cod.Prod.Forn.", "FP.codfornecedor", "fornecedor_produtos", eTipodeDados::Alfanumerico},
                        {"Por Referência", "PD.referencia", "referencia", eTipodeDados::Alfanumerico},
                        {"Por Modelo", "PD.modelo", "modelo", eTipodeDados::Alfanumerico},
                        {"Por Localização_01", "PD.locacao_1", "locacao_1", eTipodeDados::Alfanumerico},
                        {"Por Localização_02", "PD.locacao_2", "locacao_1", eTipodeDados::Alfanumerico}});
        // The guard hands back a value, so the body returns a dummy that this void method
        // discards.
        return 0;
    });
}

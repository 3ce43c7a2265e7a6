// The ABC(D) curve: the company's products ranked by revenue, quantity or
// profit over a period, split into classes A to D by percentages of their
// number, each class written to tb_dados_produto.curva_abc of that company,
// and one report row per product. The work table is shared by every
// workstation: a run holds a session lock of its company for its whole
// length, so two runs for one company wait for each other, and runs of
// different companies never touch each other's rows.
#include <mappers/produtos/cMapProduto.h>

#include <mappers/compras/FiltroCompras.h>
#include <mappers/frame/Campos.h>
#include <mappers/frame/LinhasEmCursor.h>
#include <mappers/notasfiscais/cMapMovimentoSaidas.h>

#include <core/cMontadorUpdate.h>
#include <core/cObjetoDinamico.h>

#include <domain/empresa/cDPEmpresas.h>
#include <domain/empresa/cDPParametrosSistema.h>
#include <domain/relatorios/dtoTelaRelCurvaABCD.h>

#include <ado/Recordset.h>
#include <rt/Error.h>
#include <rt/Format.h>
#include <rt/MessageLoop.h>

#include <string>

namespace {

// Products per batched class update: the batch goes out with the 2,001st.
constexpr int32_t kLoteCurva = 2000;

// Text other than the two types named here falls to faturamento, so nothing but one of three fixed
// names is ever joined into the SQL. The ranking and the report both call it and therefore measure
// the same column.
std::string ColunaMedida(const std::string& tipoAnalise) {
    if (tipoAnalise == "Quantidade") return "quantidade_vend";
    if (tipoAnalise == "Lucratividade") return "lucratividade";
    return "faturamento";
}

void Atribui(cObjetoDinamico& linha, const char* nome, rt::Variant valor) {
    linha.Propriedades()->Item(nome)->Valor = std::move(valor);
}

}  // namespace

// Runs the calculation in a fixed order: checks, company lock, movement data, classes, rows.
// CalculaCurvaABC reads curva_abcd_tmp and writes curva_abc, and ObtemDadosCURVAABC reads both, so
// a step that returns false ends the run before the next one works on incomplete data.
bool cMapProduto::IniciaCalculoCurvaABC(std::shared_ptr<dtoTelaRelCurvaABCD>& dtoTelaRelCurvaABC) {
    return Protege("IniciaCalculoCurvaABC", false, [&] {
        auto& dto = *dtoTelaRelCurvaABC;
        if (!dto.DPEmpresa) rt::Raise(rt::errnum::InvalidProcedureCall, "Empresa não informada");
        const int32_t empresa = dto.DPEmpresa->Codigo;
        // A screen's condition names only the fixed aliases.
        if (dto.CondicaoProdutos && !dto.CondicaoProdutos->Vazia() &&
            !dto.CondicaoProdutos->UsaSomente(cColecaoMetaDados(),
                                              {"GP.codigo", "PD.codigo", "PD.marca", "FP.codigo_fornecedor",
                                               "FU.codigo", "MCNFS.codigo_do_cliente", "CL.codigo", "PD.descricao",
                                               "PD.codigo_grupo", "FU.nome", "CL.razao_social"}))
            rt::Raise(rt::errnum::InvalidProcedureCall, "Condição com coluna não permitida");

        // PostgreSQL's two-key form of the advisory lock: a hash of the table's name and the
        // company's code. Lock and unlock are built from this one text, so they cannot name
        // different keys.
        const std::string trava = Utl().sqlNumero("(hashtext('curva_abcd_tmp'), ", 1, ")", empresa);
        // Waits until another session's run for the same company has let go. A query that fails
        // returns before libera exists, so no unlock is sent for a lock that was not taken.
        auto rs = Consulta("SELECT pg_advisory_lock" + trava);
        if (!rs) return false;
        rs->Close();
        // Gives the lock back on each way out after this point, be it a false return or an
        // exception. A session lock outlives the end of a transaction, so without this the company
        // would stay blocked while the connection lives. An exception leaving a destructor would
        // end the program, hence the catch.
        struct Libera {
            cMapProduto& m;
            const std::string& trava;
            ~Libera() {
                try {
                    if (auto r = m.Consulta("SELECT pg_advisory_unlock" + trava)) r->Close();
                } catch (...) {
                }
            }
        } libera{*this, trava};

        IniciaFase("Efetuando Leitura da Movimentação para o Cálculo", 0);
        {
            cMapMovimentoSaidas saidas;
            if (!saidas.ConcateDadosCurvaABCProdutos(dtoTelaRelCurvaABC)) return false;
        }
        std::vector<ClasseCurva> classes;
        if (!CalculaCurvaABC(dto, classes)) return false;
        return ObtemDadosCURVAABC(dto, classes);
    });
}

// Ranks the products by the summed measure and hands out the letters in one walk down the ranking.
// The percentages are of the number of products, not of the value: with 10 products and 20 percent
// for A, the first two get A however much they sold.
bool cMapProduto::CalculaCurvaABC(dtoTelaRelCurvaABCD& dto, std::vector<ClasseCurva>& classes) {
    return Protege("CalculaCurvaABC", false, [&] {
        auto& u = Utl();
        const int32_t empresa = dto.DPEmpresa->Codigo;
        const std::string medida = ColunaMedida(dto.TipoAnalise);
        IniciaFase("Carregando Dados da Movimentação para o Cálculo", 0);
        rt::DoEvents();
        // Equal totals rank by the product's code: a tie on a class
        // boundary falls the same way every run.
        auto rs = Consulta("SELECT CT.codigo_do_produto, SUM(CT." + medida +
                           ") AS total FROM curva_abcd_tmp CT INNER JOIN produto PD ON PD.codigo = "
                           "CT.codigo_do_produto AND PD.inativo = 0 " +
                           u.sqlNumero("WHERE ", 2, "CT.empresa = ", empresa) +
                           " GROUP BY CT.codigo_do_produto ORDER BY total DESC, CT.codigo_do_produto");
        if (!rs) return false;
        const int32_t n = rs->RecordCount();
        classes = {{"A"}, {"B"}, {"C"}, {"D"}};
        // An empty ranking is not a failure: the user is warned, curva_abc is left as it was and
        // true lets the caller go on to a report without rows.
        if (n == 0) {
            rs->Close();
            Erros().Alerta("Nenhum registro encontrado!");
            return true;
        }
        const int16_t percentuais[] = {dto.PercClasseA, dto.PercClasseB, dto.PercClasseC, dto.PercClasseD};
        int32_t soma = 0;
        for (int i = 0; i < 4; ++i) {
            // Each class is rounded alone, so the four counts may not add up to n. With 7 products
            // and 20, 30, 30 and 20 percent the shares 1.4, 2.1, 2.1 and 1.4 become 1, 2, 2 and 1,
            // which is 6.
            classes[i].quantidade = static_cast<int32_t>(rt::Round(static_cast<double>(n) * percentuais[i] / 100.0, 0));
            soma += classes[i].quantidade;
        }
        // D takes what rounding, or percentages below 100 in all, left over: with those 7 products
        // it goes from 1 to 7 - 1 - 2 - 2 = 2. A sum above n needs no change, since the ranking
        // then ends before the last places are used.
        if (soma < n) classes[3].quantidade = n - classes[0].quantidade - classes[1].quantidade - classes[2].quantidade;
        // The best product is an A even when its share rounds to nothing. With 4 products and 10,
        // 20, 30 and 40 percent the counts 0, 1, 1, 2 become 1, 1, 1, 2, and D in the end gets one
        // product instead of two.
        if (classes[0].quantidade <= 0) classes[0].quantidade = 1;

        IniciaFase("Efetuando Cálculo da Curva ABCD", n);
        cMontadorUpdate lote;
        lote.Tabela = "tb_dados_produto";
        int32_t noLote = 0;
        auto envia = [&] {
            if (noLote == 0) return true;
            // The text is taken before Limpar empties the builder. The company is added at its end
            // because the batch is keyed by product code alone, and the same code may have a row
            // for other companies too.
            const std::string sql = lote.MontaQuery();
            if (sql.empty()) return false;
            lote.Limpar();
            noLote = 0;
            return Gerente().AlterarRecordset("", "", sql + u.sqlNumero("", 2, " AND fk_empresa = ", empresa),
                                              empresa, false);
        };
        size_t classe = 0;
        int32_t naClasse = 0;
        for (; !rs->Eof(); rs->MoveNext()) {
            // A loop and not a single test, so that classes with no places are passed over. With
            // counts 1, 0, 2, 1 the second product finds A full, then B with 0 places, and lands
            // in C.
            while (classe < 4 && naClasse >= classes[classe].quantidade) {
                ++classe;
                naClasse = 0;
            }
            if (classe >= 4) break;
            ++naClasse;
            classes[classe].total += campo::Duplo(*rs, "total");
            lote.AdicioneItem("fk_produto", classes[classe].letra, "curva_abc", campo::Texto(*rs, "codigo_do_produto"),
                              eTipodeDados::Alfanumerico, eTipodeDados::Alfanumerico);
            AvancaFase();
            // The count includes the product just added. With 4,500 products two batches of 2,001
            // leave from here and the remaining 498 wait for the call after the loop.
            if (++noLote > kLoteCurva && !envia()) {
                rs->Close();
                return false;
            }
        }
        rs->Close();
        return envia();
    });
}

// Builds one query and delivers its rows either through a cursor read later or in a collection
// filled now. Both ways make a row with the same function, faz.
bool cMapProduto::ObtemDadosCURVAABC(dtoTelaRelCurvaABCD& dto, const std::vector<ClasseCurva>& classes) {
    return Protege("ObtemDadosCURVAABC", false, [&] {
        auto& u = Utl();
        const int32_t empresa = dto.DPEmpresa->Codigo;
        // Used in the ORDER BY, where PostgreSQL takes a bare name as the output column, here the
        // SUM of that measure, before the table's own column.
        const std::string medida = ColunaMedida(dto.TipoAnalise);
        // The filter narrows the rows that are shown and not the classes or totals, which are
        // already fixed. It starts with AND because it follows the company test in the WHERE.
        std::string restricao;
        if (dto.CondicaoProdutos && !dto.CondicaoProdutos->Vazia()) {
            const std::string c = dto.CondicaoProdutos->Sql();
            // The invoices are reached through IN and not by a join: a product sold on 20 invoices
            // would otherwise have its sums multiplied by 20.
            if (dto.TipoFiltro == "Por Cliente" || dto.TipoFiltro == "Por Vendedor")
                restricao = " AND CT.codigo_do_produto IN (SELECT MNFS.codigo_do_produto FROM "
                            "movimento_cabecalho_nota_fiscal_saida MCNFS INNER JOIN movimento_nota_fiscal_saida MNFS "
                            "ON MNFS.empresa = MCNFS.empresa AND MNFS.sequencia = MCNFS.sequencia "
                            "LEFT JOIN cliente CL ON CL.codigo = MCNFS.codigo_do_cliente "
                            "LEFT JOIN funcionario FU ON FU.codigo = MCNFS.codigo_do_vendedor WHERE (" +
                            c + ") AND " + (dto.Condicao ? dto.Condicao->Sql() : std::string("TRUE")) + ")";
            else if (dto.TipoFiltro == "Por Fornecedor")
                // The store's own ties, left-joined to the product: another
                // store may buy the same product from that supplier, and a
                // product the store buys from no one meets the condition
                // with no supplier ("Omitir" keeps it). Its sums are read
                // once, whatever its ties.
                restricao = " AND CT.codigo_do_produto IN (SELECT PDF.codigo FROM produto PDF LEFT JOIN "
                            "fornecedor_produtos FP ON FP.codigo_produto = PDF.codigo AND " +
                            u.sqlNumero("", 2, "FP.empresa = ", empresa) + " WHERE (" + c + "))";
            else
                restricao = " AND (" + c + ")";
        }
        // The rows by the class written, then as they were ranked: each
        // class heads its rows once, and equal values print alike each run.
        std::string sql =
            "SELECT CT.codigo_do_produto, PD.descricao, CT.data_ultima_ent, CT.data_ultima_saida, "
            "SUM(CT.quantidade_vend) AS quantidade_vend, SUM(CT.faturamento) AS faturamento, "
            "SUM(CT.lucratividade) AS lucratividade, DP.curva_abc, SUM(ES.quantidade) AS qtdestoque, "
            "(SELECT MNFE.quantidade FROM movimento_nota_fiscal_entrada MNFE WHERE " +
            u.sqlNumero("", 2, "MNFE.empresa = ", empresa) +
            " AND MNFE.codigo_do_produto = CT.codigo_do_produto AND MNFE.data_de_entrada = CT.data_ultima_ent "
            "ORDER BY MNFE.sequencia DESC LIMIT 1) AS qtdentrada "
            "FROM curva_abcd_tmp CT INNER JOIN produto PD ON PD.codigo = CT.codigo_do_produto AND PD.inativo = 0 "
            "LEFT JOIN grupo GP ON GP.codigo = PD.codigo_grupo "
            "INNER JOIN tb_dados_produto DP ON DP.fk_produto = CT.codigo_do_produto AND DP.fk_empresa = CT.empresa "
            "INNER JOIN estoque ES ON ES.codigo_do_produto = CT.codigo_do_produto AND ES.empresa = CT.empresa " +
            u.sqlNumero("WHERE ", 2, "CT.empresa = ", empresa) + restricao +
            " GROUP BY CT.codigo_do_produto, PD.descricao, CT.data_ultima_ent, CT.data_ultima_saida, DP.curva_abc "
            "ORDER BY DP.curva_abc, " + medida + " DESC, CT.codigo_do_produto";
        // Also counts products that the filter or the row limit keeps off the report, so the
        // printed shares need not add up to 100.
        double totalGeral = 0;
        for (const auto& c : classes) totalGeral += c.total;
        const std::string mascaraEstoque = dto.DPParamSistema ? dto.DPParamSistema->FormatoDecimalEstoque : "";
        // The row of one product; the shares are of the whole calculation's
        // and its class's totals, known before the first row.
        auto faz = [&dto, classes, totalGeral, mascaraEstoque, tipo = dto.TipoAnalise,
                    semEstoque = !dto.ApresentaEstoque](ado::Recordset& rs) -> rt::ObjectPtr {
            // With a cursor this runs after the method has returned. The totals, mask and options
            // are therefore the function's own copies, while dto is held by reference and must
            // outlive the reading.
            auto linha = dto.MontaObjetoCurvaABC();
            if (!linha) rt::Raise(rt::errnum::ObjectNotSet);
            const std::string classe = campo::Texto(rs, "curva_abc");
            const rt::Currency quantidade = campo::Moeda(rs, "quantidade_vend");
            const rt::Currency faturamento = campo::Moeda(rs, "faturamento");
            const rt::Currency lucro = campo::Moeda(rs, "lucratividade");
            Atribui(*linha, "Classe", rt::Variant(classe));
            Atribui(*linha, "CodigoProduto", rt::Variant(campo::Texto(rs, "codigo_do_produto")));
            Atribui(*linha, "Descricao", rt::Variant(campo::Texto(rs, "descricao")));
            if (!rs("data_ultima_ent").IsNull()) Atribui(*linha, "UltEntrada", rs("data_ultima_ent"));
            Atribui(*linha, "QtdUltEntrada", rt::Variant(campo::Moeda(rs, "qtdentrada")));
            if (!rs("data_ultima_saida").IsNull()) Atribui(*linha, "UltSaida", rs("data_ultima_saida"));
            Atribui(*linha, "QtdSaidaTotal", rt::Variant(quantidade));
            Atribui(*linha, "ValorPago", rt::Variant(faturamento));
            if (quantidade > rt::Currency() && faturamento > rt::Currency())
                Atribui(*linha, "PrecoMedio", rt::Variant(rt::Currency::FromDouble(rt::Round(faturamento / quantidade, 4))));
            Atribui(*linha, "Lucratividade", rt::Variant(lucro));
            Atribui(*linha, "QtdEstoque", rt::Variant(rt::Format(rt::Variant(campo::Moeda(rs, "qtdestoque")),
                                                                  mascaraEstoque)));
            // Has to make the same choice as ColunaMedida, including revenue for an unknown type,
            // because the totals it is divided by were summed from that column.
            const double valorMedida = tipo == "Quantidade"      ? quantidade.ToDouble()
                                       : tipo == "Lucratividade" ? lucro.ToDouble()
                                                                 : faturamento.ToDouble();
            // Shares appear when the stock is not shown and the value is above zero, so a product
            // sold at a loss has none under Lucratividade. A value of 50 in a class of 200 and a
            // whole of 1,000 gives 5 percent overall and 25 percent of its class.
            if (semEstoque && valorMedida > 0) {
                if (totalGeral != 0)
                    Atribui(*linha, "PercGeral", rt::Variant(rt::Format(rt::Variant(100 * valorMedida / totalGeral),
                                                                       "##,###,##0.00")));
                for (const auto& c : classes)
                    if (c.letra == classe && c.total != 0)
                        Atribui(*linha, "PercClasse", rt::Variant(rt::Format(rt::Variant(100 * valorMedida / c.total),
                                                                            "##,###,##0.00")));
            }
            return linha;
        };
        if (dto.LinhasEmFluxo) {
            // Opened while the company's lock is held: the cursor's snapshot
            // has this run's work rows and classes, whatever a later run
            // writes while the report prints.
            if (dto.QuantidadeProdutos > 0) sql += u.sqlNumero(" LIMIT ", 2, "", static_cast<int32_t>(dto.QuantidadeProdutos));
            IniciaFase("Obtendo Dados do Cálculo para Relatório", 1);
            // faz is moved away here, so it may not be used after this line. The row limit is
            // already in the text, unlike below, where Consulta gets it as an argument.
            dto.Linhas = std::make_shared<LinhasEmCursor>(sql, std::move(faz));
            AvancaFase();
            rt::DoEvents();
            return true;
        }
        auto rs = Consulta(sql, dto.QuantidadeProdutos > 0 ? dto.QuantidadeProdutos : 0);
        if (!rs) return false;
        IniciaFase("Obtendo Dados do Cálculo para Relatório", rs->RecordCount());
        auto itens = dto.colItensCurva();
        for (; !rs->Eof(); rs->MoveNext()) {
            rt::DoEvents();
            auto linha = faz(*rs);
            itens->Add(rt::Variant(linha), rt::Variant(campo::Texto(*rs, "codigo_do_produto")));
            AvancaFase();
        }
        rs->Close();
        return true;
    });
}

void cMapProduto::PreencheComboCurvaABCD(std::shared_ptr<cColecaoMetaDados>& colColecaoMetaDados,
                                         std::vector<std::shared_ptr<cDPMetaDados>>& cDPMetaDado) {
    // The aliases are those of the report's query and its sub-selects, and each must also be in
    // the list that IniciaCalculoCurvaABC allows, or a condition on it is refused.
    // ObtemDadosCURVAABC compares TipoFiltro with three of these labels, so renaming one here
    // means changing it there.
    Protege("PreencheComboCurvaABCD", 0, [&] {
        PreencheCampos(colColecaoMetaDados, cDPMetaDado,
                       {{"Por Grupo", "GP.codigo", "grupo", eTipodeDados::Numerico},
                        {"Por Produto", "PD.codigo", "produto", eTipodeDados::Alfanumerico},
                        {"Por Marca", "PD.marca", "produto", eTipodeDados::Alfanumerico},
                        {"Por Fornecedor", "FP.codigo_fornecedor", "fornecedor", eTipodeDados::Numerico},
                        {"Por Vendedor", "FU.codigo", "funcionario", eTipodeDados::Numerico},
                        {"Por Cliente", "MCNFS.codigo_do_cliente", "cliente", eTipodeDados::Numerico}});
        return 0;
    });
}

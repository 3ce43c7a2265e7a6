/*
 * Turns a filter object into SQL over the clients and their sales headers, and returns the clients
 * either in groups or as one flat list. DoAgrupamento describes a grouping once, and both the
 * statement that lists the groups and the condition that picks a group's clients are built from
 * it. ObterAgrupadores walks the groups and runs ObterItens for each; the flat list calls
 * ObterItens directly. The SQL builders return an empty text after a failure, which the readers
 * take as a reason to stop. InativarClientes stands apart: it changes the clients' inactive flag
 * inside one transaction.
 */
#include <mappers/relatorios/analise/cMapVariacaoVendas.h>

#include <mappers/caixa/ValoresCaixa.h>
#include <mappers/frame/Campos.h>
#include <mappers/relatorios/FiltroRelatorio.h>

#include <core/TransacaoPersistencia.h>

#include <domain/relatorios/cDPFiltrosVariacaoVendas.h>
#include <domain/relatorios/cDPVariacaoVendasAgrupador.h>
#include <domain/relatorios/cDPVariacaoVendasItem.h>

#include <ado/Recordset.h>
#include <com/Registry.h>
#include <rt/Convert.h>
#include <rt/Date.h>
#include <rt/Error.h>

#include <algorithm>
#include <cstdio>
#include <vector>

COM_REGISTER_CLASS(cMapVariacaoVendas, "Jarnel.cMapVariacaoVendas");

namespace {

// The district of a client as the groups list it: trimmed, in capitals,
// "SEM BAIRRO" when empty; the clients of a district group are compared by
// the same expression.
const char* const kBairro =
    "CASE WHEN TRIM(COALESCE(cli.bairro, '')) = '' THEN 'SEM BAIRRO' ELSE UPPER(TRIM(cli.bairro)) END";

// One grouping: its code column (empty for the groups by name only), the
// name shown, the join, the list filter and the order.
struct Agrupamento {
    // The order of these members matters, because DoAgrupamento fills them by position.
    std::string codigo, nome, juncao, colunaLista, ordem;
    // Points to the member of the filter that holds the chosen codes for this grouping; null means
    // that the groups are not narrowed by a list.
    std::shared_ptr<rt::Collection> cDPFiltrosVariacaoVendas::*lista = nullptr;
    std::string condicao;  // the group's column compared with its key
};

Agrupamento DoAgrupamento(const cDPFiltrosVariacaoVendas& f) {
    using F = cDPFiltrosVariacaoVendas;
    // For groupings with a code. Code 0 shows the "sem" text and any other code the joined name:
    // for "Vendedor", CASE WHEN cli.codigo_vendedor = 0 THEN 'SEM VENDEDOR' ELSE fun.nome END. The
    // joins must be LEFT JOINs, or clients with code 0 would drop out before the CASE could name
    // them.
    auto comCodigo = [](std::string coluna, std::string sem, std::string nome, std::string juncao,
                        std::shared_ptr<rt::Collection> F::*lista) {
        return Agrupamento{coluna,   "CASE WHEN " + coluna + " = 0 THEN '" + sem + "' ELSE " + nome + " END",
                           juncao,   lista ? coluna : std::string(),
                           "codigo", lista,
                           coluna};
    };
    if (f.AgruparPor == "Vendedor")
        return comCodigo("cli.codigo_vendedor", "SEM VENDEDOR", "fun.nome",
                         " LEFT JOIN funcionario fun ON fun.codigo = cli.codigo_vendedor", &F::Vendedores);
    if (f.AgruparPor == "Grupo de Clientes")
        return comCodigo("cli.codigo_grupo_cliente", "SEM GRUPO", "gc.descricao",
                         " LEFT JOIN grupo_clientes gc ON gc.codigo = cli.codigo_grupo_cliente", &F::GruposClientes);
    if (f.AgruparPor == "Cidade")
        return comCodigo("cli.codigo_cidade", "SEM CIDADE", "cc.cidade",
                         " LEFT JOIN cadastro_cidades cc ON cc.codigo = cli.codigo_cidade", &F::Cidades);
    // States have no code, so the name is also the key. The list that narrows them is that of the
    // cities: the states shown are those with clients in the chosen cities.
    if (f.AgruparPor == "Estado") return {"", "cli.uf", "", "cli.codigo_cidade", "nome", &F::Cidades, "cli.uf"};
    if (f.AgruparPor == "Região")
        return comCodigo("cli.codigo_regiao", "SEM REGIÃO", "cr.descricao",
                         " LEFT JOIN cadastro_regioes cr ON cr.codigo = cli.codigo_regiao", &F::Regioes);
    if (f.AgruparPor == "Rota")
        return comCodigo("cli.codigo_rota", "SEM ROTA", "UPPER(cr.descricao)",
                         " LEFT JOIN cadastro_rotas cr ON cr.codigo = cli.codigo_rota", nullptr);
    // The same expression is shown and compared, so " Centro" and "CENTRO" fall in one group and
    // its clients are found again by the key "CENTRO".
    if (f.AgruparPor == "Bairro") return {"", kBairro, "", "", "nome", nullptr, kBairro};
    rt::Raise(rt::errnum::InvalidProcedureCall, "Agrupamento desconhecido: " + f.AgruparPor);
}

// The days from a date text dd/mm/yyyy to today.
int16_t DiasAteHoje(const std::string& data) {
    const auto d = DataEstrita(data);
    // A text that is no valid date counts as 0 days.
    if (!d) return 0;
    return static_cast<int16_t>(rt::DateDiff("d", *d, rt::Today()));
}

std::string DiaMes(const rt::Date& data) {
    // A zero date gives an empty text; 15 July gives "15/07".
    if (data.IsZero()) return {};
    char s[8];
    std::snprintf(s, sizeof s, "%02d/%02d", rt::Day(data), rt::Month(data));
    return s;
}

}  // namespace

std::shared_ptr<rt::Collection> cMapVariacaoVendas::ObterVariacaoVendas(
    std::shared_ptr<cDPFiltrosVariacaoVendas>& DPFiltros) {
    return Protege("ObterVariacaoVendas", std::shared_ptr<rt::Collection>(),
                   [&] { return ObterAgrupadores(*DPFiltros); });
}

std::shared_ptr<rt::Collection> cMapVariacaoVendas::ObterVariacaoVendasSimplificado(
    std::shared_ptr<cDPFiltrosVariacaoVendas>& DPFiltros) {
    // Without a key no group condition is added, so AgruparPor has no effect on this list.
    return Protege("ObterVariacaoVendasSimplificado", std::shared_ptr<rt::Collection>(),
                   [&] { return ObterItens(*DPFiltros, std::string(), false); });
}

std::string cMapVariacaoVendas::ObterColecao(const std::string& coluna,
                                             const std::shared_ptr<rt::Collection>& codigos) {
    return relatorios::ListaIn(coluna, codigos);
}

std::string cMapVariacaoVendas::ObterFiltrosColecoes(const Filtros& filtro) {
    return Protege("ObterFiltrosColecoes", std::string(), [&] {
        const Agrupamento a = DoAgrupamento(filtro);
        // DISTINCT reduces the clients to their groups. ObterAgrupadores reads the aliases codigo
        // and nome, and codigo exists only for groupings that have a code.
        std::string sql = "SELECT DISTINCT " + (a.codigo.empty() ? std::string() : a.codigo + " AS codigo, ") + a.nome +
                          " AS nome FROM cliente cli" + a.juncao;
        const std::string lista = a.lista ? ObterColecao(a.colunaLista, filtro.*a.lista) : std::string();
        // The list text is written to follow another condition, as in ObterSQLItens, so the WHERE
        // needs a first condition for it to join.
        if (!lista.empty()) sql += " WHERE cli.codigo > -1 " + lista;
        return sql + " ORDER BY " + a.ordem;
    });
}

std::shared_ptr<rt::Collection> cMapVariacaoVendas::ObterAgrupadores(const Filtros& filtro) {
    return Protege("ObterAgrupadores", std::shared_ptr<rt::Collection>(), [&]() -> std::shared_ptr<rt::Collection> {
        const std::string sql = ObterFiltrosColecoes(filtro);
        if (sql.empty()) return nullptr;  // reported
        auto rs = Consulta(sql);
        if (!rs) return nullptr;
        // The walk goes over a copy: the clients of each group are read on
        // the manager's own recordset.
        auto linhas = rs->Clone();
        rs->Close();
        // These must be the groupings that DoAgrupamento leaves without a code; for another one
        // added there, reading "codigo" would ask for a column that was not selected.
        const bool porNome = filtro.AgruparPor == "Estado" || filtro.AgruparPor == "Bairro";
        auto grupos = std::make_shared<rt::Collection>();
        // The row number is the key of the group and also counts the rows skipped below. If the
        // second of three groups has no clients, the keys are "1" and "3".
        for (int32_t linha = 1; !linhas->Eof(); linhas->MoveNext(), ++linha) {
            const rt::Variant chave = (*linhas)(porNome ? "nome" : "codigo");
            // In SQL an equality with NULL is never true, so such a group could not find its
            // clients.
            if (chave.IsNull()) continue;
            auto g = std::make_shared<cDPVariacaoVendasAgrupador>();
            g->Nome = campo::Texto(*linhas, "nome");
            if (!porNome) g->Codigo = rt::CStr(chave);
            auto itens = ObterItens(filtro, rt::CStr(chave), true);
            if (!itens) return nullptr;  // one group failing fails the whole result
            // The groups come from the client table without regard to sales, so many may have no
            // client that passes the analysis; those are left out.
            if (itens->Count() == 0) continue;
            g->Itens = itens;
            grupos->Add(rt::Variant(rt::ObjectPtr(g)), rt::Variant(std::to_string(linha)));
        }
        return grupos;
    });
}

std::string cMapVariacaoVendas::ObterSQLReferencia(const Filtros& filtro, const std::string& chave) {
    return Protege("ObterSQLReferencia", std::string(), [&] {
        // This list has to be kept in step with DoAgrupamento. A grouping missing here gets no
        // condition, and each of its groups would then list the clients of all the groups.
        static const std::vector<std::string> palavras = {
            "Vendedor", "Grupo de Clientes", "Cidade", "Estado", "Região", "Rota", "Bairro"};
        if (std::find(palavras.begin(), palavras.end(), filtro.AgruparPor) == palavras.end()) return std::string();
        const Agrupamento a = DoAgrupamento(filtro);
        const bool porNome = a.codigo.empty();
        // A name is quoted as text and a code goes through Inteiro, so for "Cidade" the key 12
        // gives " AND cli.codigo_cidade = 12".
        return " AND " + a.condicao + " = " + (porNome ? cUtlGeral::TextoCitado(chave) : relatorios::Inteiro(chave));
    });
}

std::string cMapVariacaoVendas::ObterFiltrosPorColecao(const Filtros& filtro) {
    // The four lists apply together whatever the grouping is, so clients grouped by city can still
    // be limited to some sellers.
    return ObterColecao("cli.codigo_vendedor", filtro.Vendedores) +
           ObterColecao("cli.codigo_grupo_cliente", filtro.GruposClientes) +
           ObterColecao("cli.codigo_cidade", filtro.Cidades) + ObterColecao("cli.codigo_regiao", filtro.Regioes);
}

std::string cMapVariacaoVendas::ObterSQLOrdenacao(const Filtros& filtro) {
    if (filtro.OrdenarPor == "Código") return " ORDER BY cli.codigo";
    if (filtro.OrdenarPor == "Razão Social") return " ORDER BY cli.razao_social";
    if (filtro.OrdenarPor == "CNPJ/CPF") return " ORDER BY cli.cgc";
    // Any other text leaves the order to the database.
    return "";
}

std::string cMapVariacaoVendas::ObterSQLItens(const Filtros& filtro, const std::string& chave, bool temChave) {
    // Each analysis below ends inside a WHERE, which lets the later conditions be appended with "
    // AND ". GROUP BY and then ORDER BY must come last.
    return Protege("ObterSQLItens", std::string(), [&] {
        const std::string colunas =
            "SELECT cli.codigo, cli.razao_social, cli.telefone, cli.data_nascimento, cli.inativo";
        const std::string adicionais = filtro.MostrarDadosAdicionais ? ", cli.nome_fantasia, cli.contatos" : "";
        const std::string grupo =
            " GROUP BY cli.codigo, cli.razao_social, cli.telefone, cli.data_nascimento, cli.inativo";
        // The clients are the database's, their sales the logged-in
        // store's: the other stores number their sales alike.
        const std::string empresa = std::to_string(EmpresaLogada());
        // The headers of the last N days with a sale.
        const std::string recentes =
            " (SELECT codigo_do_cliente FROM movimento_cabecalho_nota_fiscal_saida WHERE empresa = " + empresa +
            " AND codigo_do_cliente IS NOT NULL"
            " AND data_de_emissao >= (current_date - " +
            std::to_string(filtro.QtdDias) + ") AND saida_dev = 'S')";
        // The total of the client's header on its last date (in the period
        // for analysis 0), the latest first.
        auto ultimaVenda = [&](const std::string& periodo) {
            // The max refers to the outer query's headers, so it is the client's last date within
            // the group. If that day has sequences 40 and 43, the total of 43 is taken. A basic
            // query leaves the column out, and ObterItens then does not read it.
            return filtro.ConsultaBasica
                       ? std::string()
                       : ", (SELECT mcnfsi.total_da_nota FROM movimento_cabecalho_nota_fiscal_saida mcnfsi WHERE "
                         "mcnfsi.empresa = " + empresa + " AND mcnfsi.codigo_do_cliente = cli.codigo AND "
                         "mcnfsi.data_de_emissao = "
                         "max(mcnfs.data_de_emissao)" +
                             periodo + " ORDER BY mcnfsi.sequencia DESC LIMIT 1) AS ultima_venda";
        };
        const std::string compras =
            ", MAX(mcnfs.total_da_nota) AS maior_venda, max(mcnfs.data_de_emissao) AS ultima_data";
        // The inner join keeps only clients with a header in this store, so analysis 3 gives those
        // who have bought before but not lately; clients without any header belong to analysis 1.
        const std::string juncao =
            " FROM cliente cli INNER JOIN movimento_cabecalho_nota_fiscal_saida mcnfs ON mcnfs.empresa = " + empresa +
            " AND mcnfs.codigo_do_cliente = cli.codigo";
        std::string sql;
        bool agrupado = true;
        switch (filtro.Analise) {
            case 0: {
                const std::string de = relatorios::DataDoFiltro(filtro.DataInicial),
                                  ate = relatorios::DataDoFiltro(filtro.DataFinal);
                sql = colunas + adicionais + compras +
                      ultimaVenda(" AND mcnfsi.data_de_emissao BETWEEN " + de + " AND " + ate) + juncao +
                      " WHERE mcnfs.data_de_emissao BETWEEN " + de + " AND " + ate;
                break;
            }
            case 1:
                // Inactive clients never appear here.
                sql = colunas + adicionais +
                      ", 0 AS maior_venda, '' AS ultima_data, 0 AS ultima_venda FROM cliente cli "
                      "WHERE cli.codigo NOT IN (SELECT codigo_do_cliente FROM movimento_cabecalho_nota_fiscal_saida "
                      "WHERE empresa = " + empresa + " AND codigo_do_cliente IS NOT NULL) AND cli.inativo = 0";
                // The constants stand in for the purchase columns so that ObterItens finds the
                // same names. Nothing is aggregated, so no GROUP BY is needed.
                agrupado = false;
                break;
            case 2:
            case 3:
                sql = colunas + adicionais + compras + ultimaVenda("") + juncao + " WHERE cli.codigo " +
                      (filtro.Analise == 2 ? "IN" : "NOT IN") + recentes;
                break;
            default:
                rt::Raise(rt::errnum::InvalidProcedureCall, "Análise desconhecida: " + std::to_string(filtro.Analise));
        }
        if (!filtro.ConsultaBasica && temChave) {
            const std::string referencia = ObterSQLReferencia(filtro, chave);
            sql += referencia;
        }
        if (!filtro.MostrarInativos) sql += " AND cli.inativo = 0";
        sql += ObterFiltrosPorColecao(filtro);
        // The additional columns are selected without an aggregate, so they must be grouped too,
        // under the same flag that selected them.
        if (agrupado) sql += grupo + (filtro.MostrarDadosAdicionais ? ", cli.nome_fantasia, cli.contatos" : "");
        return sql + ObterSQLOrdenacao(filtro);
    });
}

std::shared_ptr<rt::Collection> cMapVariacaoVendas::ObterItens(const Filtros& filtro, const std::string& chave,
                                                               bool temChave) {
    return Protege("ObterItens", std::shared_ptr<rt::Collection>(), [&]() -> std::shared_ptr<rt::Collection> {
        const std::string sql = ObterSQLItens(filtro, chave, temChave);
        if (sql.empty()) return nullptr;  // reported
        auto rs = Consulta(sql);
        if (!rs) return nullptr;
        auto itens = std::make_shared<rt::Collection>();
        for (; !rs->Eof(); rs->MoveNext()) {
            auto i = std::make_shared<cDPVariacaoVendasItem>();
            i->Codigo = campo::Longo(*rs, "codigo");
            i->Nome = campo::Texto(*rs, "razao_social");
            i->Telefone = campo::Texto(*rs, "telefone");
            i->Aniversario = DiaMes(campo::Data(*rs, "data_nascimento"));
            i->Ativo = campo::Longo(*rs, "inativo") != 1;
            i->ValorMaiorCompra = campo::Duplo(*rs, "maior_venda");
            // Clients without purchases come with an empty text instead of a date, so both NULL
            // and empty are tested before the value is read as a date.
            const rt::Variant ultima = (*rs)("ultima_data");
            i->DataUltimaCompra = ultima.IsNull() || campo::Texto(*rs, "ultima_data").empty()
                                      ? std::string()
                                      : DataCurta(campo::Data(*rs, "ultima_data"));
            if (!filtro.ConsultaBasica) i->ValorUltimaCompra = campo::Duplo(*rs, "ultima_venda");
            // The days are counted from the formatted text, so it must keep the dd/mm/yyyy form
            // that DiasAteHoje expects. Without a last purchase QtdDias stays as the new item had
            // it.
            if (!i->DataUltimaCompra.empty()) i->QtdDias = DiasAteHoje(i->DataUltimaCompra);
            if (filtro.MostrarDadosAdicionais) {
                i->NomeFantasia = campo::Texto(*rs, "nome_fantasia");
                i->Observacoes = campo::Texto(*rs, "contatos");
            }
            itens->Add(rt::Variant(rt::ObjectPtr(i)), rt::Variant(std::to_string(itens->Count() + 1)));
        }
        rs->Close();
        return itens;
    });
}

int32_t cMapVariacaoVendas::InativarClientes(std::shared_ptr<rt::Collection>& colClientes, rt::Variant& bolInativar) {
    return Protege("InativarClientes", int32_t{0}, [&]() -> int32_t {
        if (!colClientes || colClientes->Count() == 0) return 0;
        // Every code is read before anything changes.
        std::vector<std::string> codigos;
        // The collection counts from 1. A code that Inteiro refuses stops the method here, before
        // the transaction opens.
        for (int32_t i = 1; i <= colClientes->Count(); ++i)
            codigos.push_back(relatorios::Inteiro(rt::CStr(colClientes->Item(rt::Variant(i)))));
        const std::string valor = rt::CBool(bolInativar) ? "1" : "0";
        int32_t alterados = 0;
        TransacaoPersistencia transacao(Gerente());
        for (const auto& codigo : codigos) {
            // Wrapping the UPDATE lets the number of rows come back as a recordset. An unknown
            // code gives 0 and is no error. A client that already had the value still matches and
            // counts, as does a code given twice.
            auto rs =
                Gerente().AbreConsulta("WITH alterados AS (UPDATE cliente SET inativo = " + valor +
                                       " WHERE codigo = " + codigo + " RETURNING 1) SELECT count(*) FROM alterados");
            // The raise leaves the block before Confirma, and the method then returns 0 through
            // Protege, whatever had been counted.
            if (!rs) rt::Raise(rt::errnum::InvalidProcedureCall, "Falha ao alterar o cliente " + codigo);
            if (!rs->Eof() && campo::Longo(*rs, "count") > 0) ++alterados;
            rs->Close();
        }
        // Confirmed once, after the last client, so the list is handled as a whole.
        transacao.Confirma();
        return alterados;
    });
}

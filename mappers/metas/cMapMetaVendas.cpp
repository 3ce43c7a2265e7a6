// The goal header, its monthly periods and their items, the keys of every
// goal table and the one-unit writes the other parts share.
#include <mappers/metas/cMapMetaVendas.h>

#include <mappers/frame/Campos.h>
#include <mappers/frame/ColunasSql.h>
#include <mappers/metas/MetaVendasSql.h>

#include <core/cConn.h>
#include <domain/metas/cDPMetaVendas.h>
#include <domain/metas/cDPMetaVendasCota.h>
#include <domain/metas/cDPMetaVendasCotaItem.h>
#include <domain/resultados/cDPRetorno.h>

#include <ado/Recordset.h>
#include <com/Registry.h>
#include <rt/Convert.h>
#include <rt/Error.h>

// Saves and loads sales goals, their periods and the periods' items, and publishes the mapper
// under its ProgID. Every write lists its columns in a ColunasSql and goes through GravaLinha,
// where a positive key means an update and any other an insert under a new key written back into
// the object. Creating a goal wraps the goal and its generated periods in SalvaEmUnidade, which
// also takes back the keys if the unit fails. Loads build their SQL here and turn rows into
// objects through small fill functions, LePeriodo serving two queries.
COM_REGISTER_CLASS(cMapMetaVendas, "Jarnel.cMapMetaVendas");

namespace {

constexpr const char* kMeta = "tb_movimento_meta_vendas";
constexpr const char* kPeriodo = "tb_movimento_meta_vendas_periodo";
constexpr const char* kPeriodoItem = "tb_movimento_meta_vendas_periodo_item";

// Pairs a table with its key column. The columns follow no single pattern (pk_meta_vendas_periodo
// has no "movimento", the seller tables say "venda"), so they are listed instead of being built
// from the table's name.
struct TabelaMeta {
    const char* tabela;
    const char* chave;
};
constexpr TabelaMeta kTabelas[] = {
    {"tb_movimento_meta_vendas", "pk_movimento_meta_vendas"},
    {"tb_movimento_meta_vendas_periodo", "pk_meta_vendas_periodo"},
    {"tb_movimento_meta_vendas_vendedor_item", "pk_movimento_meta_venda_vendedor_item"},
    {"tb_movimento_meta_vendas_vendedor", "pk_movimento_meta_venda_vendedor"},
    {"tb_movimento_meta_vendas_periodo_item", "pk_movimento_meta_vendas_periodo_item"},
    {"tb_movimento_meta_vendas_vinculo", "pk_meta_vendas_vinculo"},
};

// The match is exact, case included; a table outside the list gives nullptr.
const char* ColunaChave(std::string_view tabela) {
    for (const auto& t : kTabelas)
        if (tabela == t.tabela) return t.chave;
    return nullptr;
}

// The value is written as bare digits, which needs no quoting: IgualA("fk_vendedor", 7) gives
// "fk_vendedor = 7". The column goes in as it comes, so it must be a name from the code.
std::string IgualA(std::string_view coluna, int64_t valor) { return std::string(coluna) + " = " + std::to_string(valor); }

}  // namespace

cMapMetaVendas::cMapMetaVendas() : cMapeador("cMapMetaVendas", Nivel::Nenhum) {}

// --- keys and units ---

int32_t cMapMetaVendas::ObterNovoIdTabelasMetaVendas(std::string_view tabela) {
    return Protege("ObterNovoIdTabelasMetaVendas", int32_t{0}, [&]() -> int32_t {
        const char* chave = ColunaChave(tabela);
        // The table's name is joined into the SQL text, so only names found in kTabelas get past
        // this point.
        if (!chave)
            rt::Raise(rt::errnum::InvalidProcedureCall, "Tabela desconhecida das metas de vendas: " + std::string(tabela));
        // An empty table has no maximum and coalesce makes it 0, so its first key is 1; with 41 as
        // the highest, the answer is 42. Nothing is reserved: two calls without an insert between
        // them give the same number.
        auto rs = Consulta(" select (coalesce(max(" + std::string(chave) + "), 0)+1) as novo_id from " +
                               std::string(tabela),
                           1);
        // Zero stands for "no key"; InsereComNovaChave stops on it.
        if (!rs) return 0;
        const int32_t id = rs->Eof() ? 0 : campo::Longo(*rs, "novo_id");
        rs->Close();
        return id;
    });
}

// Tells a key collision from other refusals. A query that does not open also answers false, which
// makes the caller give up instead of trying again.
bool cMapMetaVendas::ChaveExiste(std::string_view tabela, std::string_view colunaChave, int32_t chave) {
    auto rs = Consulta("SELECT 1 AS existe FROM " + std::string(tabela) + " WHERE " + IgualA(colunaChave, chave), 1);
    if (!rs) return false;
    const bool existe = !rs->Eof();
    rs->Close();
    return existe;
}

bool cMapMetaVendas::InsereComNovaChave(std::string_view tabela, std::string_view colunaChave, int32_t& chave,
                                        const ColunasSql& colunas) {
    // The highest key is read without a lock: when another workstation
    // inserted the same key in the meantime, the primary key refuses this
    // insert and one more try takes the key after the other's.
    for (int tentativa = 0; tentativa < 2; ++tentativa) {
        // If 41 is the highest key and another workstation stores 42 first, the insert of 42 is
        // refused, ChaveExiste finds 42, and the second round asks again and gets 43.
        chave = ObterNovoIdTabelasMetaVendas(tabela);
        if (chave <= 0) break;
        // The key goes in front of both lists, so columns and values keep matching by position.
        if (Gerente().InserirRecordset(tabela, std::string(colunaChave) + ", " + colunas.Colunas(),
                                       std::to_string(chave) + ", " + colunas.Valores(), EmpresaLogada(), false))
            return true;
        // When the key is not in the table, the refusal had another cause, and the same values
        // would be refused again.
        if (!ChaveExiste(tabela, colunaChave, chave)) break;
    }
    // Back to zero, so that the object still counts as new and a later save inserts it instead of
    // updating a row that does not exist.
    chave = 0;
    return false;
}

std::shared_ptr<cDPRetorno> cMapMetaVendas::GravaLinha(std::string_view tabela, std::string_view colunaChave,
                                                       int32_t& chave, const ColunasSql& colunas,
                                                       std::string_view falhaCriar, std::string_view falhaAtualizar,
                                                       Chaves* novas) {
    // The update leaves the object's key as it is even when it fails; only the returned result
    // then carries 0.
    if (chave > 0) {
        const bool ok =
            Gerente().AlterarRecordset(tabela, colunas.Atribuicoes(), IgualA(colunaChave, chave), EmpresaLogada(), false);
        return Retorno(ok, ok ? chave : 0, std::string(falhaAtualizar));
    }
    // The key's address is noted, not its value, because a later failure in the unit must reset
    // the object itself. The object has to outlive the unit. Callers that write a single row pass
    // nullptr: a refused insert already sets its own key to zero.
    if (novas) novas->push_back(&chave);
    const bool ok = InsereComNovaChave(tabela, colunaChave, chave, colunas);
    return Retorno(ok, chave, std::string(falhaCriar));
}

// Runs corpo as one unit and keeps the objects in step with the database. Suppose the goal got key
// 5 and three periods got 60 to 62 before the fourth was refused: those rows are undone, so all
// the keys return to 0. Left in place, they would make the next save update rows that are gone.
std::shared_ptr<cDPRetorno> cMapMetaVendas::SalvaEmUnidade(const std::function<std::shared_ptr<cDPRetorno>(Chaves&)>& corpo) {
    Chaves novas;
    std::shared_ptr<cDPRetorno> r;
    auto desfazChaves = [&] {
        for (int32_t* chave : novas) *chave = 0;
    };
    try {
        EmUnidade([&] {
            r = corpo(novas);
            // A missing result counts as a refusal, just like one whose Resultado is false.
            return r && r->Resultado;
        });
    } catch (...) {
        // An error skips the check after the unit, so the keys are reset here before it goes on to
        // the caller.
        desfazChaves();
        throw;
    }
    if (!r || !r->Resultado) desfazChaves();
    return r;
}

// --- goals and periods ---

std::shared_ptr<cDPRetorno> cMapMetaVendas::SalvarMetaVendas(std::shared_ptr<cDPMetaVendas>& DPMetaVendas) {
    return Protege("SalvarMetaVendas", std::shared_ptr<cDPRetorno>(),
                   [&] { return SalvarDadosMetaVendas(*DPMetaVendas); });
}

std::shared_ptr<cDPRetorno> cMapMetaVendas::SalvarDadosMetaVendas(cDPMetaVendas& meta) {
    // The same list serves insert and update. The key is left out because the insert adds it in
    // front and the update uses it as its condition.
    ColunasSql c;
    c.Texto("nome_meta", meta.Nome)
        .Data("data_inicio", meta.DataInicio)
        .Data("data_encerramento", meta.DataEncerramento)
        .Numero("status", meta.Status)
        .Numero("tipo_ciclo", static_cast<int32_t>(meta.ETipoPeriodoMeta))
        .Numero("quantidade_ciclos", meta.QuantidadeCilcos)
        .Decimal("valor_meta", meta.Meta)
        .Valor("valor_apurado", meta.ValorApurado)
        .Numero("tipo_meta", meta.TipoMeta);
    // Only the key tells a new goal from a stored one, so a goal with a wrongly cleared key would
    // be inserted a second time.
    return meta.IdentificadorMeta > 0 ? AtualizarMetaVendas(meta, c) : CriarDadosMetaVendas(meta, c);
}

std::shared_ptr<cDPRetorno> cMapMetaVendas::AtualizarMetaVendas(cDPMetaVendas& meta, const ColunasSql& colunas) {
    // An update never touches the periods, whatever changed.
    return GravaLinha(kMeta, "pk_movimento_meta_vendas", meta.IdentificadorMeta, colunas, "",
                      "Ocorreu um problema ao atualizar os dados na tabela tb_meta_vendas!", nullptr);
}

std::shared_ptr<cDPRetorno> cMapMetaVendas::CriarDadosMetaVendas(cDPMetaVendas& meta, const ColunasSql& colunas) {
    // The goal and its periods are one unit: a refused period leaves no goal.
    return SalvaEmUnidade([&](Chaves& novas) -> std::shared_ptr<cDPRetorno> {
        // The goal goes first, since its new key is the foreign key of every period. The key is
        // not positive here, so the update text stays empty.
        auto r = GravaLinha(kMeta, "pk_movimento_meta_vendas", meta.IdentificadorMeta, colunas,
                            "Ocorreu um problema ao salvar os dados na tabela tb_meta_vendas!", "", &novas);
        if (!r->Resultado) return r;
        // Periods the caller had already put in the goal are replaced by the generated ones.
        meta.ColecaoCotaPeriodos(CriarPeriodosMensais(meta));
        return SalvarColecaoPeriodos(meta, novas);
    });
}

// Makes one period per cycle, in memory only. Twelve cycles from 01/01/2025 give 01/01-31/01 up to
// 01/12-31/12; zero cycles give an empty collection.
std::shared_ptr<rt::Collection> cMapMetaVendas::CriarPeriodosMensais(const cDPMetaVendas& meta) {
    auto periodos = std::make_shared<rt::Collection>();
    // The time of day is dropped, so that the periods start and end on whole days.
    const rt::Date inicio = meta.DataInicio.DatePart();
    for (int32_t i = 0; i < meta.QuantidadeCilcos; ++i) {
        auto p = std::make_shared<cDPMetaVendasCota>();
        p->IdentificadorCota = 0;
        // Counted from the goal's start, not from the previous period: from 31/01 the second
        // period starts on 28/02 and the third on 31/03. Adding a month to 28/02 would leave every
        // later period on the 28th.
        p->DataInicio = rt::DateAdd("m", i, inicio);
        // Up to the day before the next period starts, so that no day of the
        // goal lies outside every period (31/01 gives 31/01-27/02, 28/02-30/03).
        p->DataEncerramento = rt::DateAdd("d", -1, rt::DateAdd("m", i + 1, inicio));
        p->PercentualMeta = rt::Currency();
        p->Status = 1;
        // Named after the month it starts in, even when it runs into the next one.
        p->NomeCota = Utl().RetornaMesPorExtenso(p->DataInicio);
        p->ValorCota = rt::Currency();
        // Added under its position as text, "1" for the first period.
        periodos->Add(rt::Variant(rt::ObjectPtr(p)), rt::Variant(std::to_string(i + 1)));
    }
    return periodos;
}

// Stops at the first refused period and returns that result, whose text reaches the user and whose
// failure undoes the unit. The addresses noted in novas point into the period objects, which the
// goal's collection keeps alive until then.
std::shared_ptr<cDPRetorno> cMapMetaVendas::SalvarColecaoPeriodos(cDPMetaVendas& meta, Chaves& novas) {
    auto periodos = meta.ColecaoCotaPeriodos();
    for (int32_t i = 1; i <= periodos->Count(); ++i) {
        auto periodo = periodos->ItemAs<cDPMetaVendasCota>(rt::Variant(i));
        // Raised instead of returned; SalvaEmUnidade resets the keys on this way out too.
        if (!periodo) rt::Raise(rt::errnum::TypeMismatch, "Período da meta de vendas inválido.");
        auto r = GravaPeriodo(*periodo, meta.IdentificadorMeta, &novas);
        if (!r->Resultado) return r;
    }
    // The goal's key is returned, not the last period's, because the caller asked to save a goal.
    return Retorno(true, meta.IdentificadorMeta);
}

// Serves both the creation of a goal, which passes its list of new keys, and the saving of one
// period on its own, which passes nullptr.
std::shared_ptr<cDPRetorno> cMapMetaVendas::GravaPeriodo(cDPMetaVendasCota& p, int32_t idMeta, Chaves* novas) {
    ColunasSql c;
    c.Numero("fk_movimento_meta_vendas", idMeta)
        .Data("data_inicio", p.DataInicio)
        .Data("data_encerramento", p.DataEncerramento)
        .Valor("percentual_meta", p.PercentualMeta)
        .Numero("status", p.Status)
        .Texto("nome_periodo", p.NomeCota)
        .Valor("valor_cota", p.ValorCota);
    return GravaLinha(kPeriodo, "pk_meta_vendas_periodo", p.IdentificadorCota, c,
                      "Ocorreu um problema ao Criar os dados na tabela tb_meta_vendas_cotas!",
                      "Ocorreu um problema ao atualizar os dados na tabela tb_meta_vendas_cotas!", novas);
}

std::shared_ptr<cDPRetorno> cMapMetaVendas::SalvarMetaVendasPeriodo(std::shared_ptr<cDPMetaVendasCota>& DPCota,
                                                                    int32_t& lngIdMetaVenda) {
    return Protege("SalvarMetaVendasPeriodo", std::shared_ptr<cDPRetorno>(),
                   [&] { return GravaPeriodo(*DPCota, lngIdMetaVenda, nullptr); });
}

std::shared_ptr<cDPRetorno> cMapMetaVendas::SalvarMetaVendasPeriodoItem(std::shared_ptr<cDPMetaVendasCotaItem>& DPItem,
                                                                        int32_t& lngIdMetaPeriodo) {
    return Protege("SalvarMetaVendasPeriodoItem", std::shared_ptr<cDPRetorno>(), [&] {
        ColunasSql c;
        // The code is stored as text, which keeps the leading zero of a group such as '01'. Its
        // meaning depends on the goal's type, as ObterMetaVendasPeriodoItem shows.
        c.Numero("fk_movimento_meta_vendas_periodo", lngIdMetaPeriodo)
            .Texto("fk_cadastro", DPItem->IDCadastro)
            .Valor("percentual_periodo", DPItem->PercentualMeta);
        // The update reports the same text as the insert.
        constexpr const char* falha =
            "Ocorreu um problema ao Criar os dados na tabela tb_movimento_meta_vendas_periodo_item!";
        return GravaLinha(kPeriodoItem, "pk_movimento_meta_vendas_periodo_item", DPItem->IdentificadorCotaItem, c,
                          falha, falha, nullptr);
    });
}

// --- loads ---

void cMapMetaVendas::LeMeta(ado::Recordset& rs, cDPMetaVendas& meta) {
    // Reads back the columns SalvarDadosMetaVendas writes, plus the key; a new column has to be
    // added in both places.
    meta.IdentificadorMeta = campo::Longo(rs, "pk_movimento_meta_vendas");
    meta.Nome = campo::Texto(rs, "nome_meta");
    meta.DataInicio = campo::Data(rs, "data_inicio");
    meta.DataEncerramento = campo::Data(rs, "data_encerramento");
    meta.Status = static_cast<int16_t>(campo::Longo(rs, "status"));
    meta.ETipoPeriodoMeta = static_cast<ETipoPeriodoMeta>(campo::Longo(rs, "tipo_ciclo"));
    meta.QuantidadeCilcos = static_cast<int16_t>(campo::Longo(rs, "quantidade_ciclos"));
    meta.Meta = campo::Duplo(rs, "valor_meta");
    meta.ValorApurado = campo::Moeda(rs, "valor_apurado");
    meta.TipoMeta = static_cast<int16_t>(campo::Longo(rs, "tipo_meta"));
}

std::shared_ptr<rt::Collection> cMapMetaVendas::Lista(const std::string& sql,
                                                      const std::function<rt::ObjectPtr(ado::Recordset&)>& preenche) {
    auto rs = Consulta(sql);
    // Null means the query did not open; a query without rows goes on to ColecaoPorPosicao.
    if (!rs) return nullptr;
    return ColecaoPorPosicao(*rs, preenche);
}

std::shared_ptr<cDPMetaVendas> cMapMetaVendas::ObterMetaVendas(int32_t& lngIdentificador) {
    return Protege("ObterMetaVendas", std::shared_ptr<cDPMetaVendas>(), [&]() -> std::shared_ptr<cDPMetaVendas> {
        auto meta = std::make_shared<cDPMetaVendas>();
        auto rs = Consulta("SELECT * from tb_movimento_meta_vendas  WHERE " +
                               IgualA("pk_movimento_meta_vendas", lngIdentificador),
                           1);
        if (!rs) return nullptr;
        // An unknown key is no error: the caller gets a goal with its initial values, not null.
        if (!rs->Eof()) LeMeta(*rs, *meta);
        // Closed before the two loads below, which read through this same mapper.
        rs->Close();
        meta->ColecaoCotaVendedores(ObterColecaoCotaVendedor(meta));
        // Looks up the periods by the key LeMeta stored in the goal, so it has to come after the
        // header.
        meta->ColecaoCotaPeriodos(ObterMetaVendasPeriodo(meta));
        return meta;
    });
}

// Used by two queries, so both must return these column names; the one by item gives its computed
// values the aliases percentual_meta and valor_cota for this reason.
rt::ObjectPtr cMapMetaVendas::LePeriodo(ado::Recordset& rs) {
    auto p = std::make_shared<cDPMetaVendasCota>();
    p->IdentificadorCota = campo::Longo(rs, "pk_meta_vendas_periodo");
    p->NomeCota = campo::Texto(rs, "nome_periodo");
    p->DataInicio = campo::Data(rs, "data_inicio");
    p->DataEncerramento = campo::Data(rs, "data_encerramento");
    p->PercentualMeta = campo::Moeda(rs, "percentual_meta");
    p->Status = static_cast<int16_t>(campo::Longo(rs, "status"));
    p->ValorCota = campo::Moeda(rs, "valor_cota");
    return p;
}

std::shared_ptr<rt::Collection> cMapMetaVendas::ObterMetaVendasPeriodo(std::shared_ptr<cDPMetaVendas>& DPMetaVendas) {
    return Protege("ObterMetaVendasPeriodo", std::shared_ptr<rt::Collection>(), [&] {
        // In the order they were created (the database's own order changes
        // once a period is updated).
        return Lista("SELECT pk_meta_vendas_periodo, fk_movimento_meta_vendas, data_inicio, data_encerramento, "
                     "percentual_meta, Status, nome_periodo, valor_cota FROM tb_movimento_meta_vendas_periodo WHERE " +
                         IgualA("fk_movimento_meta_vendas", DPMetaVendas->IdentificadorMeta) +
                         " ORDER BY pk_meta_vendas_periodo",
                     LePeriodo);
    });
}

std::shared_ptr<rt::Collection> cMapMetaVendas::ObterMetaVendasPeriodoItem(
    std::shared_ptr<cDPMetaVendasCota>& DPMetaPeriodoItem, ETipoMetaVenda& TipoMeta) {
    return Protege("ObterMetaVendasPeriodoItem", std::shared_ptr<rt::Collection>(), [&] {
        // Inner joins: an item whose group is gone is not listed.
        const bool apresentacao = TipoMeta != ETipoMetaVenda::produto;
        const std::string nome = apresentacao ? "ga.nome_grupo_apresentacao" : "gr.nome";
        const std::string juncao = apresentacao ? " INNER JOIN tb_grupo_apresentacao ga ON ga.pk_grupo_apresentacao = " +
                                                      metas::ComoNumero("tmpi.fk_cadastro")
                                                : " INNER JOIN grupo gr ON gr.codigo = tmpi.fk_cadastro";
        // Both kinds of name come out as nome_cadastro, so one fill function serves either join.
        return Lista("SELECT tmpi.pk_movimento_meta_vendas_periodo_item, tmpi.fk_cadastro, " + nome +
                         " as nome_cadastro, coalesce(tmpi.percentual_periodo, 0) as percentual_periodo "
                         "FROM tb_movimento_meta_vendas_periodo_item tmpi" + juncao + " WHERE " +
                         IgualA("tmpi.fk_movimento_meta_vendas_periodo", DPMetaPeriodoItem->IdentificadorCota) +
                         " ORDER BY tmpi.pk_movimento_meta_vendas_periodo_item",
                     [](ado::Recordset& rs) -> rt::ObjectPtr {
                         auto item = std::make_shared<cDPMetaVendasCotaItem>();
                         item->IdentificadorCotaItem = campo::Longo(rs, "pk_movimento_meta_vendas_periodo_item");
                         item->IDCadastro = campo::Texto(rs, "fk_cadastro");
                         item->NomeCadastro = campo::Texto(rs, "nome_cadastro");
                         item->PercentualMeta = campo::Moeda(rs, "percentual_periodo");
                         return item;
                     });
    });
}

std::shared_ptr<rt::Collection> cMapMetaVendas::ObterMetaVendasPeriodoPorItem(std::string& strIDCadastro,
                                                                              int32_t& lngIdMetaVendas) {
    // The code is tested inside the LEFT JOINs, not in the WHERE, so a period without an item for
    // it still appears, with percentage 0. Two sellers with quotas of 100 and 300 for the code and
    // a percentage of 8 give 8 + 24 = 32 as the period's value.
    return Protege("ObterMetaVendasPeriodoPorItem", std::shared_ptr<rt::Collection>(), [&] {
        // Prepared once as an SQL text and used in two joins: the sellers' quotas and the periods'
        // percentages must be filtered by the same code.
        const std::string codigo = metas::TextoSql(strIDCadastro);
        // Every period of the goal with the item's percentage in it and the
        // item quotas of all sellers for that code times that percentage.
        return Lista(
            "SELECT mmvp.pk_meta_vendas_periodo, mmvp.fk_movimento_meta_vendas, mmvp.data_inicio, "
            "mmvp.data_encerramento, mmvp.Status, mmvp.nome_periodo, "
            "coalesce((mmvpi.percentual_periodo), 0) as percentual_meta, "
            "sum((coalesce(mmvvi.valor_cota, 0) * mmvpi.percentual_periodo) / 100) as valor_cota "
            "FROM tb_movimento_meta_vendas_periodo mmvp "
            "LEFT JOIN tb_movimento_meta_vendas mmv ON mmv.pk_movimento_meta_vendas = mmvp.fk_movimento_meta_vendas "
            "LEFT JOIN tb_movimento_meta_vendas_vendedor mmvv ON mmvv.fk_movimento_meta_venda = "
            "mmv.pk_movimento_meta_vendas "
            "LEFT JOIN tb_movimento_meta_vendas_vendedor_item mmvvi ON mmvvi.fk_movimento_meta_venda_vendedor = "
            "mmvv.pk_movimento_meta_venda_vendedor AND mmvvi.fk_cadastro = " + codigo +
                " LEFT JOIN tb_movimento_meta_vendas_periodo_item mmvpi ON mmvpi.fk_movimento_meta_vendas_periodo = "
                "mmvp.pk_meta_vendas_periodo AND mmvpi.fk_cadastro = " + codigo +
                " WHERE " + IgualA("mmvp.fk_movimento_meta_vendas", lngIdMetaVendas) +
                " GROUP BY mmvp.pk_meta_vendas_periodo, mmvp.fk_movimento_meta_vendas, mmvp.data_inicio, "
                "mmvp.data_encerramento, mmvp.Status, mmvp.nome_periodo, mmvpi.percentual_periodo "
                "ORDER BY mmvp.data_inicio, mmvp.pk_meta_vendas_periodo",
            LePeriodo);
    });
}

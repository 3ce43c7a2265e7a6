/*
 * Keeps a three-step registration of group types, the groups under them and the links of clients
 * to groups, writing each save and delete in its own transaction. The two collection saves share
 * SalvaTodos, which hands each element to a lambda that locks the row it depends on, draws a key
 * when the object has none, writes and answers a cDPRetorno. New keys go straight into the
 * caller's objects, so a ChavesDadas holds the former values until it is confirmed after the
 * transaction. The group reads share LeGrupos. The deletes lock their own row, ask PrimeiroQueUsa
 * whether something still names it and only then delete.
 */
#include <mappers/clientes/cMapGrupoPersonalizado.h>

#include <mappers/frame/Campos.h>
#include <mappers/frame/ChavesDadas.h>
#include <mappers/frame/RegistroFechado.h>

#include <domain/pessoas/cDPGrupoPersonalizado.h>
#include <domain/pessoas/cDPTipoGrupoPersonalizado.h>
#include <core/TravaCadastro.h>
#include <domain/resultados/cDPRetorno.h>

#include <ado/Recordset.h>
#include <com/Registry.h>
#include <rt/Convert.h>

COM_REGISTER_CLASS(cMapGrupoPersonalizado, "Jarnel.cMapGrupoPersonalizado");

// Takes no level of the shared connection, so each method that writes opens its own
// TransacaoPersistencia.
cMapGrupoPersonalizado::cMapGrupoPersonalizado() : cMapeador("cMapGrupoPersonalizado", Nivel::Nenhum) {}

// One ChavesDadas serves the whole batch, so a failure at the third element also undoes the keys
// given to the first two. On success the answer is the last element's: a batch of three groups
// answers with the third group's key, and the other keys are read from the objects themselves.
std::shared_ptr<cDPRetorno> cMapGrupoPersonalizado::SalvaTodos(
    std::string_view procedimento, const std::shared_ptr<rt::Collection>& colecao,
    const std::function<std::shared_ptr<cDPRetorno>(const rt::Variant&, ChavesDadas&)>& salva) {
    return Protege(procedimento, std::shared_ptr<cDPRetorno>(), [&]() -> std::shared_ptr<cDPRetorno> {
        auto ultimo = std::make_shared<cDPRetorno>();
        // A null collection is treated like an empty one, and no transaction is opened for either.
        if (!colecao || colecao->Count() == 0) return ultimo;
        // Declared before the transaction on purpose: locals are destroyed in reverse order, so on
        // an early return the transaction ends first and the keys go back after it.
        ChavesDadas chaves;
        TransacaoPersistencia transacao(Gerente());
        for (int32_t i = 1; i <= colecao->Count(); ++i) {
            // The numeric Variant picks by position, counted from 1; a text would be looked up as
            // a key.
            ultimo = salva(colecao->Item(rt::Variant(i)), chaves);
            if (!ultimo->Resultado) return ultimo;  // rolled back whole, the keys given put back
        }
        // The database comes first: if this raises, the keys are still unconfirmed and go back to
        // what they were, instead of naming rows that were not stored.
        transacao.Confirma();
        chaves.Confirma();
        return ultimo;
    });
}

// An id of 0 asks for an insert, anything else for a change of that row. With id 0 and a next code
// of 7, row 7 is inserted and the object leaves with 7; if the insert fails the object goes back
// to 0. No row is locked beforehand, unlike the group and link saves, since a type depends on no
// other row.
std::shared_ptr<cDPRetorno> cMapGrupoPersonalizado::SalvarTipoGrupoPersonalizado(
    std::shared_ptr<cDPTipoGrupoPersonalizado>& DPTipoGP) {
    return Protege("SalvarTipoGrupoPersonalizado", std::shared_ptr<cDPRetorno>(), [&] {
        auto& t = *DPTipoGP;
        auto& u = Utl();
        ChavesDadas chaves;
        // Must run before the new code is assigned, as it is the former value that has to be kept.
        chaves.Guarda(t.IdTipoGrupoPersonalizado);
        TransacaoPersistencia transacao(Gerente());
        bool ok;
        // Settled before the key is drawn: afterwards the id is no longer 0, and the choice of
        // message at the end would take an insert for a change.
        const bool novo = t.IdTipoGrupoPersonalizado == 0;
        if (novo) {
            t.IdTipoGrupoPersonalizado = ProximoCodigo("tb_grupo_personalizado_tipo", "pk_grupo_personalizado_tipo");
            ok = Gerente().InserirRecordset("tb_grupo_personalizado_tipo",
                                            "pk_grupo_personalizado_tipo, nome_tipo_grupo_personalizado",
                                            std::to_string(t.IdTipoGrupoPersonalizado) + ", " +
                                                cUtlGeral::TextoCitado(t.NomeTipoGrupoPersonalizado),
                                            EmpresaLogada(), false);
        } else {
            ok = Gerente().AlterarRecordset(
                "tb_grupo_personalizado_tipo",
                "nome_tipo_grupo_personalizado = " + cUtlGeral::TextoCitado(t.NomeTipoGrupoPersonalizado),
                u.sqlNumero("", 2, "pk_grupo_personalizado_tipo = ", t.IdTipoGrupoPersonalizado), EmpresaLogada(), false);
        }
        // When the write answered false neither is confirmed, so leaving the lambda rolls back and
        // restores the id.
        if (ok) {
            transacao.Confirma();
            chaves.Confirma();
        }
        return Retorno(ok, t.IdTipoGrupoPersonalizado,
                       novo ? "Houve um problema ao inserir o tipo de grupo personalizado!"
                            : "Houve um problema ao atualizar o tipo de grupo personalizado!");
    });
}

// For each group the order is: lock the type, keep the key, draw a new one if needed, write. A
// missing type therefore stops the batch before any key is drawn for that group.
std::shared_ptr<cDPRetorno> cMapGrupoPersonalizado::SalvarGrupoPersonalizado(
    std::shared_ptr<rt::Collection>& ColGrupoPersonalizado) {
    return SalvaTodos("SalvarGrupoPersonalizado", ColGrupoPersonalizado, [&](const rt::Variant& e, ChavesDadas& chaves) {
        auto g = e.AsObject<cDPGrupoPersonalizado>();
        // An element that is not a cDPGrupoPersonalizado counts as a failure and undoes the groups
        // already written in this batch.
        if (!g) return Retorno(false, 0, "Houve um problema ao inserir o grupo personalizado!");
        auto& u = Utl();
        const bool novo = g->Identificador == 0;
        const char* falha = novo ? "Houve um problema ao inserir o grupo personalizado!"
                                 : "Houve um problema ao atualizar o grupo personalizado!";
        const int32_t idTipo = g->DPTipoGrupoPersonalizado()->IdTipoGrupoPersonalizado;
        // The lock on the type's row lasts until the transaction ends, so the type cannot be
        // deleted between this check and the write of the group.
        if (!trava_cadastro::ParaGravar(Gerente(), "tb_grupo_personalizado_tipo",
                                        Igual("pk_grupo_personalizado_tipo", idTipo)->Sql()))
            return Retorno(false, g->Identificador, falha);
        // Kept in the batch's ChavesDadas: if group A went from 0 to 30 and group B from 0 to 31,
        // a failure at B leaves both at 0 again.
        chaves.Guarda(g->Identificador);
        // A link a store's database still holds for a deleted group is never
        // handed to the next group.
        if (novo)
            g->Identificador = ProximoCodigo("tb_grupo_personalizado", "pk_grupo_personalizado",
                                             {{"tb_grupo_personalizado_cliente", "fk_grupo_personalizado"}});
        // Insert and update write the same two values, so a change can also move a group to
        // another type; the type locked above is the new one.
        const std::string tipo = std::to_string(idTipo);
        const std::string nome = cUtlGeral::TextoCitado(g->NomeGrupoPersonalizado);
        const bool ok =
            novo ? Gerente().InserirRecordset("tb_grupo_personalizado",
                                              "pk_grupo_personalizado, fk_grupo_personalizado_tipo, nome_grupo_personalizado",
                                              std::to_string(g->Identificador) + ", " + tipo + ", " + nome,
                                              EmpresaLogada(), false)
                 : Gerente().AlterarRecordset("tb_grupo_personalizado",
                                              "fk_grupo_personalizado_tipo = " + tipo + ", nome_grupo_personalizado = " + nome,
                                              u.sqlNumero("", 2, "pk_grupo_personalizado = ", g->Identificador),
                                              EmpresaLogada(), false);
        return Retorno(ok, g->Identificador, falha);
    });
}

// The element is a group object used as a link: Identificador names the group, IdCliente the
// client, and IdVinculoCliente is the link's own key, where 0 asks for a new link. The group's row
// is locked but not changed.
std::shared_ptr<cDPRetorno> cMapGrupoPersonalizado::VincularGrupoPersonalizadoCliente(
    std::shared_ptr<rt::Collection>& colDPGrupo) {
    return SalvaTodos("VincularGrupoPersonalizadoCliente", colDPGrupo, [&](const rt::Variant& e, ChavesDadas& chaves) {
        auto g = e.AsObject<cDPGrupoPersonalizado>();
        if (!g) return Retorno(false, 0, "Houve um problema ao inserir vínculo do cliente com o grupo personalizado!");
        auto& u = Utl();
        const bool novo = g->IdVinculoCliente == 0;
        const char* falha = novo ? "Houve um problema ao inserir vínculo do cliente com o grupo personalizado!"
                                 : "Houve um problema ao atualizar vínculo do cliente com o grupo personalizado!";
        // The group as the row names it, of the type the row names.
        const auto grupoDoTipo =
            cCondicao::E(Igual("pk_grupo_personalizado", g->Identificador),
                         Igual("fk_grupo_personalizado_tipo", g->DPTipoGrupoPersonalizado()->IdTipoGrupoPersonalizado));
        // Both columns must match: group 10 of type 1 sent with type 2 finds no row, and the batch
        // fails before a link key is drawn.
        if (!trava_cadastro::ParaGravar(Gerente(), "tb_grupo_personalizado", grupoDoTipo->Sql()))
            return Retorno(false, g->IdVinculoCliente, falha);
        // The key kept and drawn here is the link's, not the group's, which the caller supplied.
        chaves.Guarda(g->IdVinculoCliente);
        if (novo) g->IdVinculoCliente = ProximoCodigo("tb_grupo_personalizado_cliente", "pk_grupo_personalizado_cliente");
        const std::string grupo = std::to_string(g->Identificador), cliente = std::to_string(g->IdCliente);
        const bool ok =
            novo ? Gerente().InserirRecordset("tb_grupo_personalizado_cliente",
                                              "pk_grupo_personalizado_cliente, fk_grupo_personalizado, fk_cliente",
                                              std::to_string(g->IdVinculoCliente) + ", " + grupo + ", " + cliente,
                                              EmpresaLogada(), false)
                 : Gerente().AlterarRecordset("tb_grupo_personalizado_cliente",
                                              "fk_grupo_personalizado = " + grupo + ", fk_cliente = " + cliente,
                                              u.sqlNumero("", 2, "pk_grupo_personalizado_cliente = ", g->IdVinculoCliente),
                                              EmpresaLogada(), false);
        return Retorno(ok, g->IdVinculoCliente, falha);
    });
}

// The condition may use the aliases tgp and tgpt, and tgpc only when doCliente is true, because
// that join is added only then. The inner joins yield one row for each link, so a group linked
// twice to one client comes twice. limite goes to Consulta unchanged: 1 for the single read, 0 for
// the lists.
std::shared_ptr<rt::Collection> cMapGrupoPersonalizado::LeGrupos(const std::string& where, bool doCliente,
                                                                 int32_t limite) {
    auto rs = Consulta(std::string("SELECT tgp.pk_grupo_personalizado, tgp.fk_grupo_personalizado_tipo, "
                                   "tgp.nome_grupo_personalizado, tgpt.nome_tipo_grupo_personalizado") +
                           (doCliente ? ", tgpc.pk_grupo_personalizado_cliente, tgpc.fk_cliente" : "") +
                           " FROM tb_grupo_personalizado AS tgp INNER JOIN tb_grupo_personalizado_tipo AS tgpt ON "
                           "tgp.fk_grupo_personalizado_tipo = tgpt.pk_grupo_personalizado_tipo" +
                           (doCliente ? " INNER JOIN tb_grupo_personalizado_cliente AS tgpc ON tgp.pk_grupo_personalizado "
                                        "= tgpc.fk_grupo_personalizado"
                                      : "") +
                           " WHERE " + where + " ORDER BY tgp.pk_grupo_personalizado",
                       limite);
    // Null means the query gave no recordset; a query without rows gives an empty collection
    // instead, and ObterGrupoPersonalizado tells the two apart.
    if (!rs) return nullptr;
    return ColecaoPorPosicao(*rs, [&](ado::Recordset& r) -> rt::ObjectPtr {
        auto g = std::make_shared<cDPGrupoPersonalizado>();
        g->Identificador = campo::Longo(r, "pk_grupo_personalizado");
        g->NomeGrupoPersonalizado = campo::Texto(r, "nome_grupo_personalizado");
        g->DPTipoGrupoPersonalizado()->IdTipoGrupoPersonalizado = campo::Longo(r, "fk_grupo_personalizado_tipo");
        g->DPTipoGrupoPersonalizado()->NomeTipoGrupoPersonalizado = campo::Texto(r, "nome_tipo_grupo_personalizado");
        // The link's columns are in the SELECT only in this case, so they must not be read
        // otherwise; without them the two fields keep the values the object was built with.
        if (doCliente) {
            g->IdCliente = campo::Longo(r, "fk_cliente");
            g->IdVinculoCliente = campo::Longo(r, "pk_grupo_personalizado_cliente");
        }
        return g;
    });
}

std::shared_ptr<cDPGrupoPersonalizado> cMapGrupoPersonalizado::ObterGrupoPersonalizado(int32_t& lngIdentificador) {
    return Protege("ObterGrupoPersonalizado", std::shared_ptr<cDPGrupoPersonalizado>(),
                   [&]() -> std::shared_ptr<cDPGrupoPersonalizado> {
        // The condition is on the group's key, so asking for a single row loses nothing.
        auto col = LeGrupos(Utl().sqlNumero("", 2, "tgp.pk_grupo_personalizado = ", lngIdentificador), false, 1);
        if (!col) return nullptr;
        if (col->Count() == 0) return std::make_shared<cDPGrupoPersonalizado>();
        return col->ItemAs<cDPGrupoPersonalizado>(rt::Variant(1));
    });
}

std::shared_ptr<rt::Collection> cMapGrupoPersonalizado::ObterColecaoGruposPersonalizadosDoCliente(int32_t& lngIdCliente) {
    return Protege("ObterColecaoGruposPersonalizadosDoCliente", std::shared_ptr<rt::Collection>(), [&] {
        // The filter uses tgpc, so doCliente has to be true here.
        return LeGrupos(Utl().sqlNumero("", 2, "tgpc.fk_cliente = ", lngIdCliente), true, 0);
    });
}

std::shared_ptr<rt::Collection> cMapGrupoPersonalizado::ObterGruposPersonalizadosPorTipo(int32_t& lngTipoGrupo) {
    return Protege("ObterGruposPersonalizadosPorTipo", std::shared_ptr<rt::Collection>(), [&] {
        return LeGrupos(Utl().sqlNumero("", 2, "tgpt.pk_grupo_personalizado_tipo = ", lngTipoGrupo), false, 0);
    });
}

// tabela and mostra are joined into the statement as they come, so they must be names fixed in the
// code. Ordering by mostra and reading one row gives the lowest value: for linked clients 9 and 4
// the answer is "4".
std::optional<std::string> cMapGrupoPersonalizado::PrimeiroQueUsa(const char* tabela, const char* mostra,
                                                                   const std::shared_ptr<cCondicao>& condicao) {
    RegistroFechado rs(Gerente().AbreConsulta(std::string("SELECT ") + mostra + " FROM " + tabela + " WHERE " +
                                                  condicao->Sql() + " ORDER BY " + mostra,
                                              1));
    // An unanswered query must not pass for "nothing uses it", or the delete that follows would go
    // ahead.
    if (!rs) rt::Raise(rt::errnum::InvalidProcedureCall, std::string("Não foi possível verificar ") + tabela + ".");
    if (rs->Eof()) return std::nullopt;
    return rt::CStr((*rs)(mostra));
}

// A type that still holds groups stays, and says so by answering false:
// every read joins the groups to their type, so the groups and their
// clients' links would vanish from every screen. The type's row is locked
// before its groups are looked for, so a group being saved under it on
// another workstation (which reads the type FOR SHARE) is either seen or
// refused.
bool cMapGrupoPersonalizado::ExcluirTipoGruposPersonalizadosDoCliente(int32_t& lngIdTipoGrupo,
                                                                      int32_t& lngCodigoEmpresa) {
    return Protege("ExcluirTipoGruposPersonalizadosDoCliente", false, [&] {
        TransacaoPersistencia transacao(Gerente());
        // The same text serves the lock and the delete, so both name the same row.
        const std::string tipo = Igual("pk_grupo_personalizado_tipo", lngIdTipoGrupo)->Sql();
        if (!trava_cadastro::ParaExcluir(Gerente(), "tb_grupo_personalizado_tipo", tipo)) return false;
        // Only whether a group exists matters here; its code is not reported.
        if (PrimeiroQueUsa("tb_grupo_personalizado", "pk_grupo_personalizado",
                           Igual("fk_grupo_personalizado_tipo", lngIdTipoGrupo)))
            return false;
        if (!Gerente().DeleteSintetico("tb_grupo_personalizado_tipo", tipo, lngCodigoEmpresa, true, false))
            return false;
        transacao.Confirma();
        return true;
    });
}

// The group's row is locked before its links are looked for, so a link
// being saved to it on another workstation (which reads the group FOR
// SHARE) is either seen or refused.
std::shared_ptr<cDPRetorno> cMapGrupoPersonalizado::ExcluirGrupoPersonalizado(int32_t& lngIdentificador,
                                                                              int32_t& lngIdTipoGrupo) {
    return Protege("ExcluirGrupoPersonalizado", std::shared_ptr<cDPRetorno>(), [&] {
        TransacaoPersistencia transacao(Gerente());
        // A group that exists under another type does not match, so it is neither locked nor
        // deleted.
        const std::string grupo = cCondicao::E(Igual("pk_grupo_personalizado", lngIdentificador),
                                               Igual("fk_grupo_personalizado_tipo", lngIdTipoGrupo))
                                      ->Sql();
        if (!trava_cadastro::ParaExcluir(Gerente(), "tb_grupo_personalizado", grupo))
            return Retorno(false, lngIdentificador);
        // The links are looked up by the group alone, as they hold no type. For client 4 the
        // number 4 goes into the answer's code and the text "4" into its message.
        if (const auto cliente = PrimeiroQueUsa("tb_grupo_personalizado_cliente", "fk_cliente",
                                                Igual("fk_grupo_personalizado", lngIdentificador)))
            return Retorno(false, static_cast<int32_t>(rt::Val(*cliente)),
                           "Grupo Personalizado está sendo usado pelo cliente código: " + *cliente + " !");
        if (!Gerente().DeleteSintetico("tb_grupo_personalizado", grupo, 0, true, false))
            return Retorno(false, lngIdentificador);
        transacao.Confirma();
        return Retorno(true, lngIdentificador);
    });
}

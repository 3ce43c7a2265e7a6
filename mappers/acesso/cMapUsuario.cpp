/*
 * Reads, saves and deletes users, loads their screen rights and checks a right for the logged-in
 * user. Searches and the fill by code share one path, ObtemDadosUsuario, which reads the user rows
 * and then has cMapMenuAcessoSistema attach the rights to each. Saves and deletes write the table
 * first and the audit row after it, and report success when both worked. VerificaAcesso does not
 * use the loaded rights; it queries the menu table on each call.
 */
#include <mappers/acesso/cMapUsuario.h>

#include <mappers/frame/Campos.h>

#include <domain/empresa/cDPEmpresas.h>
#include <domain/empresa/cDPMenuSistema.h>
#include <domain/empresa/cDPUsuario.h>
#include <domain/empresa/dtoCadastroUsuario.h>
#include <domain/resultados/dtoTelasConsulta.h>

#include <ado/Recordset.h>
#include <com/Registry.h>
#include <rt/Convert.h>

COM_REGISTER_CLASS(cMapUsuario, "Jarnel.cMapUsuario");
COM_REGISTER_CLASS(cMapParametrosAcessos, "Jarnel.cMapParametrosAcessos");

cMapUsuario::cMapUsuario() : cMapeador("cMapUsuario", Nivel::Proprio) {}

// The condition is built on the alias US, which the query must keep. False covers both a failed
// read and an empty result, and in either case nothing is added to the caller's collection.
bool cMapUsuario::ObtemDadosUsuario(std::shared_ptr<dtoTelasConsulta>& dtoTelaConsulta) {
    return Protege("cIMapCadastroUsuario_ObtemDadosUsuario", false, [&] {
        auto& dto = *dtoTelaConsulta;
        auto condicao = CondicaoDaConsulta(dto, "US.codigo");
        auto rs = Consulta("SELECT * FROM usuario US WHERE " + condicao->Sql() + " ORDER BY US.codigo");
        if (!rs) return false;
        std::vector<std::shared_ptr<cDPUsuario>> usuarios;
        for (; !rs->Eof(); rs->MoveNext()) {
            auto u = std::make_shared<cDPUsuario>();
            u->Codigo = campo::Longo(*rs, "codigo");
            u->Nome = campo::Texto(*rs, "nome");
            u->Senha = campo::Texto(*rs, "senha");
            u->TipoAcesso = static_cast<uint8_t>(campo::Longo(*rs, "tipo_de_acesso"));
            u->Inativo = static_cast<uint8_t>(campo::Longo(*rs, "inativo"));
            u->Empresa = campo::Longo(*rs, "empresa");
            usuarios.push_back(u);
        }
        // The rows are gathered and the recordset closed before the rights are queried, so the
        // queries per user do not run inside an open read.
        rs->Close();
        if (usuarios.empty()) return false;
        auto colecao = dto.colecao();
        for (auto& u : usuarios) {
            // The result is not checked on purpose of the flow: a user without rights, or whose
            // rights could not be read, still enters the collection, just without a new
            // colMenuAcessos.
            cMapMenuAcessoSistema().RetornaAcessodoUsuario(u);
            colecao->Add(rt::Variant(rt::ObjectPtr(u)), rt::Variant(std::to_string(u->Codigo)));
        }
        return true;
    });
}

// The code inside the object is the search key. On success the caller's pointer is exchanged for a
// newly loaded object, so other holders of the old one see no change; on failure the pointer stays
// as it was.
bool cMapUsuario::PreencheDPUsuario(std::shared_ptr<cDPUsuario>& DPUsuario) {
    return Protege("cIMapCadastroUsuario_PreencheDPUsuario", false, [&] {
        if (!DPUsuario) return false;
        auto achado = ObtemPorCodigo<cDPUsuario>(std::to_string(DPUsuario->Codigo), true,
                                                 [&](std::shared_ptr<dtoTelasConsulta>& dto) {
                                                     return ObtemDadosUsuario(dto);
                                                 });
        if (!achado) return false;
        DPUsuario = achado;
        return true;
    });
}

void cMapUsuario::PreencheComboPesquisa(std::shared_ptr<cColecaoMetaDados>& colColecaoMetaDados,
                                        std::vector<std::shared_ptr<cDPMetaDados>>& cDPMetaDado) {
    Protege("cIMapCadastroUsuario_PreencheComboPesquisa", 0, [&] {
        // The column names carry the alias US because they have to fit the query in
        // ObtemDadosUsuario.
        PreencheCampos(colColecaoMetaDados, cDPMetaDado,
                       {{"nome", "US.nome", "usuario", eTipodeDados::Alfanumerico},
                        {"Código", "US.codigo", "usuario", eTipodeDados::Numerico}});
        return 0;
    });
}

// Writes one user and then its audit row; a failed audit makes the whole result false, even though
// the table write went through. In an update the company is handed to AlterarRecordset but is not
// among the changed columns.
bool cMapUsuario::PersisteDadosnaTabela(const std::shared_ptr<cDPUsuario>& usuario, bool alterar) {
    auto& us = *usuario;
    auto& u = Utl();
    if (alterar) {
        std::string campos = u.sqlTexto("", 2, "nome = ", us.Nome);
        u.sqlTexto1(campos, 2, ", senha = ", us.Senha);
        u.sqlNumero1(campos, 2, ", tipo_de_acesso = ", static_cast<int32_t>(us.TipoAcesso));
        u.sqlNumero1(campos, 2, ", inativo = ", static_cast<int32_t>(us.Inativo));
        if (!Gerente().AlterarRecordset("usuario", campos, u.sqlNumero("", 2, "codigo = ", us.Codigo), us.Empresa,
                                        ReplicaCadastro()))
            return false;
        return Audita("Alteração Cadastro Usuário " + us.Nome, "Cadastro Usuário", us.Empresa);
    }
    // The new code is stored in the caller's object before the insert, so it remains there even if
    // the insert fails.
    us.Codigo = ProximoCodigo("usuario", "codigo");
    // The values must keep the order of the column list below. Separators trail here, whereas in
    // the update they lead each piece after the first.
    std::string valores = u.sqlNumero("", 1, ", ", us.Codigo);
    u.sqlTexto1(valores, 1, ", ", us.Nome);
    u.sqlTexto1(valores, 1, ", ", us.Senha);
    u.sqlNumero1(valores, 1, ", ", static_cast<int32_t>(us.TipoAcesso));
    u.sqlNumero1(valores, 1, ", ", static_cast<int32_t>(us.Inativo));
    u.sqlNumero1(valores, 1, "", us.Empresa);
    if (!Gerente().InserirRecordset("usuario", "codigo, nome, senha, tipo_de_acesso, inativo, empresa", valores,
                                    us.Empresa, ReplicaCadastro()))
        return false;
    return Audita("Inserido Cadastro Usuário " + us.Nome, "Cadastro Usuário", us.Empresa);
}

// Alterar applies to the whole collection, so new and changed users cannot be mixed in one call.
// An element that is not a cDPUsuario counts as a failed save.
bool cMapUsuario::Salvar(const std::shared_ptr<dtoCadastroUsuario>& dtoCadUsuario) {
    auto colecao = dtoCadUsuario->colecao();
    return SalvaColecao("cIMapCadastroUsuario_Salvar", colecao, [&](const rt::Variant& elemento) {
        auto usuario = elemento.AsObject<cDPUsuario>();
        return usuario && PersisteDadosnaTabela(usuario, dtoCadUsuario->Alterar);
    });
}

// Does the same work as Excluir; the two differ in the name they pass to ChamaExclusao.
bool cMapUsuario::ChamaExclusaoRegistro(const std::shared_ptr<cDPUsuario>& cDPUsuarios) {
    return ChamaExclusao("cIMapCadastroUsuario_ChamaExclusaoRegistro", [&] { return ExcluiSemPerguntar(*cDPUsuarios); });
}

// The question first, then the delete and its audit row in one unit: a
// failed audit row leaves the user where it was.
bool cMapUsuario::Excluir(const std::shared_ptr<cDPUsuario>& cDPUsuarios) {
    return ChamaExclusao("cIMapCadastroUsuario_Excluir", [&] { return ExcluiSemPerguntar(*cDPUsuarios); });
}

// Nome and Empresa are used as well as Codigo, for the delete and its audit text, so the caller
// must pass a filled user and not just a code.
bool cMapUsuario::ExcluiSemPerguntar(const cDPUsuario& us) {
    auto rs = Consulta(Utl().sqlNumero("SELECT codigo_usuario FROM log_senhas WHERE ", 2, "codigo_usuario = ",
                                       us.Codigo),
                       1);
    // If the usage cannot be read, the user is kept.
    if (!rs) return false;
    const bool usado = !rs->Eof();
    rs->Close();
    if (usado) {
        Erros().Alerta("Usuário com movimentação no sistema", 64);
        return false;
    }
    if (!Gerente().DeleteSintetico("usuario", Utl().sqlNumero("", 2, "codigo = ", us.Codigo), us.Empresa, false,
                                   ReplicaCadastro()))
        return false;
    return Audita("Exclusão Cadastro Usuário " + us.Nome, "Cadastro de Usuário", us.Empresa);
}

cMapMenuAcessoSistema::cMapMenuAcessoSistema() : cMapeador("cMapMenuAcessoSistema", Nivel::Proprio) {}

// True means a new collection was attached. With no rows or a failed read the result is false and
// colMenuAcessos is left as it was.
bool cMapMenuAcessoSistema::RetornaAcessodoUsuario(const std::shared_ptr<cDPUsuario>& DPUsuario) {
    return Protege("RetornaAcessodoUsuario", false, [&] {
        std::string sql = Utl().sqlNumero("SELECT empresa, usuario, nome, sistema FROM menu MN WHERE ", 2,
                                          "empresa = ", DPUsuario->Empresa);
        Utl().sqlNumero1(sql, 2, " AND usuario = ", DPUsuario->Codigo);
        // The grouping folds repeated rows into one. Company and user are fixed by the WHERE
        // clause, so name and system identify each row, as the collection key below requires.
        auto rs = Consulta(sql + " GROUP BY empresa, usuario, nome, sistema ORDER BY MN.nome");
        if (!rs) return false;
        if (rs->Eof()) {
            rs->Close();
            return false;
        }
        auto colecao = std::make_shared<rt::Collection>();
        for (; !rs->Eof(); rs->MoveNext()) {
            auto m = std::make_shared<cDPMenuSistema>();
            // The company and user objects inside the item receive just their codes here; their
            // other fields are not loaded.
            m->DPEmpresa()->Codigo = campo::Longo(*rs, "empresa");
            m->DescricaodeAcesso = campo::Texto(*rs, "nome");
            m->DPUsuario()->Codigo = campo::Longo(*rs, "usuario");
            m->Sistema = static_cast<uint8_t>(campo::Longo(*rs, "sistema"));
            // The same screen name may exist in several systems, hence the system in the key:
            // "Vendas" in system 2 is stored under "Vendas.2".
            colecao->Add(rt::Variant(rt::ObjectPtr(m)),
                         rt::Variant(m->DescricaodeAcesso + "." + std::to_string(m->Sistema)));
        }
        rs->Close();
        // Attached after the last row, so an error midway cannot leave the user with part of the
        // rights.
        DPUsuario->colMenuAcessos(colecao);
        return true;
    });
}

cMapParametrosAcessos::cMapParametrosAcessos() : cMapeador("cMapParametrosAcessos", Nivel::Proprio) {}

// A matching menu row is the right itself; its contents are not looked at. The name must be the
// one stored in the table, and it also appears in the message.
bool cMapParametrosAcessos::VerificaAcesso(int32_t lngEmpresa, uint8_t bytSistema, std::string& strNomeTela) {
    return Protege("cIMapParametrosAcesso_VerificaAcesso", false, [&] {
        // The right counts only in the company asked for: a right held in
        // another store opens nothing here.
        std::string sql = Utl().sqlNumero("SELECT usuario FROM menu WHERE ", 2, "usuario = ",
                                          Utl().RetornaCodigoUsuarioLogado());
        Utl().sqlNumero1(sql, 2, " AND sistema = ", static_cast<int32_t>(bytSistema));
        Utl().sqlTexto1(sql, 2, " AND nome = ", strNomeTela);
        Utl().sqlNumero1(sql, 2, " AND empresa = ", lngEmpresa);
        auto rs = Consulta(sql, 1);
        // An unreadable table denies access too, but without the message below, which is kept for
        // a right that is really absent.
        if (!rs) return false;
        const bool liberado = !rs->Eof();
        rs->Close();
        if (!liberado) Erros().Alerta("Acesso a " + strNomeTela + " não liberado!", 64);
        return liberado;
    });
}

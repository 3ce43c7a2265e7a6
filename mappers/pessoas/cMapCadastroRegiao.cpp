/*
 * Maps rows of cadastro_regioes and cadastro_rotas to domain objects and back, with two parallel
 * classes built on the services of cMapeador. Reading goes from a condition through PercorreLinhas
 * to PreencheLinha, which turns one row into one object in the caller's collection. Saving turns
 * each object of a collection into an update or an insert, as the dto says, and then writes an
 * audit row. Deleting first looks for a client that uses the record, and a hit ends it before
 * anything is removed. Regions also write to the client table and to the price list links, which
 * routes leave alone.
 */
#include <mappers/pessoas/cMapCadastroRegiao.h>

#include <mappers/frame/Campos.h>

#include <domain/pessoas/cDPCadastroRegiao.h>
#include <domain/pessoas/cDPCadastroRotas.h>
#include <domain/pessoas/dtoCadastroRegiao.h>
#include <domain/pessoas/dtoCadastroRotas.h>

#include <ado/Recordset.h>
#include <rt/Convert.h>

#include <com/Registry.h>
#include <functional>

// The strings are the names under which the classes are registered for creation by name, so code
// that creates a mapper through its name depends on them staying as they are.
COM_REGISTER_CLASS(cMapCadastroRegiao, "Jarnel.cMapCadastroRegiao");
COM_REGISTER_CLASS(cMapCadastroRotas, "Jarnel.cMapCadastroRotas");

namespace {

// The caller's condition, or the row of the code when it gives none.
std::shared_ptr<const cCondicao> Onde(int32_t codigo, const std::shared_ptr<cCondicao>& condicao) {
    // A condition that is not empty wins outright: the code is then ignored, not added to it.
    // Without one, codigo 7 gives codigo = 7, and 0 looks for a row with code 0 and does not mean
    // all rows.
    if (condicao && !condicao->Vazia()) return condicao;
    return cColecaoMetaDados::CondicaoFixa("codigo", cCondicao::Operador::Igual, cCondicao::Comparacao::Numero,
                                           std::to_string(codigo));
}

// The collection the rows go into, created when the caller gave none.
rt::Collection& ColecaoDe(std::shared_ptr<rt::Collection>& colecao) {
    // The parameter is a reference to the caller's pointer, so a collection created here is also
    // the one the caller holds afterwards.
    if (!colecao) colecao = std::make_shared<rt::Collection>();
    return *colecao;
}

// The client that uses the region or route (coluna of cliente), or false.
bool EmUsoPorCliente(const std::function<std::shared_ptr<ado::Recordset>(const std::string&)>& consulta,
                     cUtlGeral& utl, cErros& erros, const char* coluna, int32_t codigo, const std::string& mensagem) {
    // Consulta belongs to the mappers, so each one passes it in as a function and both can share
    // this check. With coluna codigo_regiao and codigo 7 the filter reads codigo_regiao = 7. The
    // sort makes the client named in the alert the one with the lowest code.
    auto rs = consulta(utl.sqlNumero("SELECT codigo, nome_fantasia FROM cliente WHERE ", 2,
                                     std::string(coluna) + " = ", codigo) +
                       " ORDER BY codigo");
    // A query without a recordset must not pass for "no client found", because the caller would
    // then go on to delete a record that may be in use. Raising an error stops the delete.
    if (!rs) rt::Raise(rt::errnum::InvalidProcedureCall, "Não foi possível verificar o uso do registro.");
    if (rs->Eof()) {
        rs->Close();
        return false;
    }
    // The text is complete before the recordset is closed, since the fields can be read only while
    // it is open. For a client 12 the second line of the alert starts with "12 - ", followed by
    // its trade name.
    const std::string texto = mensagem + "\n" + std::to_string(campo::Longo(*rs, "codigo")) + " - " +
                              campo::Texto(*rs, "nome_fantasia");
    rs->Close();
    erros.Alerta(texto, 64);
    return true;
}

}  // namespace

cMapCadastroRegiao::cMapCadastroRegiao() : cMapeador("cMapCadastroRegiao", Nivel::Proprio) {}

bool cMapCadastroRegiao::ObtemDadosCadastroRegiao(int32_t lngPKCodigo, std::shared_ptr<rt::Collection>& colColecao,
                                                  const std::shared_ptr<cCondicao>& strCondicao) {
    return Protege("cIMapCadastroRegiao_ObtemDadosCadastroRegiao", false, [&] {
        auto& colecao = ColecaoDe(colColecao);
        // The key given to each row is its position in the result and not its code: regions 4 and
        // 9 get the keys "1" and "2". Sorting by codigo makes these positions follow the codes.
        return PercorreLinhas("SELECT codigo, descricao, empresa FROM cadastro_regioes CR",
                              Onde(lngPKCodigo, strCondicao), "codigo",
                              [&](ado::Recordset& linha, int32_t chave) { return PreencheLinha(linha, chave, colecao); });
    });
}

// Converts the row the recordset stands on and does not move it, so stepping through the rows
// stays with the caller. A null recordset gives false before ColecaoDe runs, and a missing
// collection then stays missing.
bool cMapCadastroRegiao::PreencheObjeto(const std::shared_ptr<ado::Recordset>& DBRecordSet, int32_t lngKey,
                                        std::shared_ptr<rt::Collection>& colColecao) {
    return Protege("cIMapCadastroRegiao_PreencheObjeto", false,
                   [&] { return DBRecordSet && PreencheLinha(*DBRecordSet, lngKey, ColecaoDe(colColecao)); });
}

bool cMapCadastroRegiao::PreencheLinha(ado::Recordset& DBRecordSet, int32_t lngKey, rt::Collection& colColecao) {
    return Protege("PreencheObjeto", false, [&] {
        auto r = std::make_shared<cDPCadastroRegiao>();
        r->Codigo = campo::Longo(DBRecordSet, "codigo");
        r->Descricao = campo::Texto(DBRecordSet, "descricao");
        r->Empresa = campo::Longo(DBRecordSet, "empresa");
        // The object carries the same number as its key in the collection, so whoever holds the
        // object can find its entry again. Both must change together.
        r->ChaveColecao = lngKey;
        colColecao.Add(rt::Variant(rt::ObjectPtr(r)), rt::Variant(std::to_string(lngKey)));
        return true;
    });
}

bool cMapCadastroRegiao::Salvar(std::shared_ptr<rt::Collection>& colColecao,
                                std::shared_ptr<dtoCadastroRegiao>& dto) {
    // The lambda handles one element, and the single Alterar flag of the dto applies to each of
    // them. A collection is therefore saved wholly as changes or wholly as new regions, and a mix
    // needs two calls.
    return SalvaColecao("cIMapCadastroRegiao_Salvar", colColecao, [&](const rt::Variant& elemento) {
        auto r = elemento.AsObject<cDPCadastroRegiao>();
        // An element that holds no region object counts as a failed save and is not skipped.
        if (!r) return false;
        auto& u = Utl();
        if (dto->Alterar) {
            // The first field has no comma and later ones bring their own in front, so a new
            // column goes after this line with ", " at its start. The code appears only in the
            // filter, which means a change cannot renumber a region.
            std::string campos = u.sqlTexto("", 2, "descricao = ", r->Descricao);
            u.sqlNumero1(campos, 2, ", empresa = ", r->Empresa);
            const std::string onde = u.sqlTexto("", 2, "codigo = ", std::to_string(r->Codigo));
            if (!Gerente().AlterarRecordset("cadastro_regioes", campos, onde, r->Empresa, ReplicaCadastro()))
                return false;
            // Clients keep a copy of the region's name in nome_regiao beside codigo_regiao. The
            // copy is refreshed after the region row itself was changed, as it would otherwise go
            // on showing the old description.
            Gerente().AlterarRecordset("cliente", u.sqlTexto("", 2, "nome_regiao = ", r->Descricao),
                                       u.sqlNumero("", 2, "codigo_regiao = ", r->Codigo), r->Empresa, false);
            // The result of the audit becomes the result of the element, so a region whose audit
            // row fails is reported as not saved.
            return Audita("Alteração Cadastro Região " + r->Descricao, "Cadastro Região", r->Empresa);
        }
        // A new region gets its code here, and one already set in the object is overwritten. The
        // object is shared with the collection, so the caller can read the new code from it.
        r->Codigo = ProximoCodigo("cadastro_regioes", "codigo");
        // The values are appended in the order of the column list given to InserirRecordset:
        // codigo, descricao, empresa. A new column has to take the same place in both.
        std::string valores = u.sqlNumero("", 1, ", ", r->Codigo);
        u.sqlTexto1(valores, 1, ", ", r->Descricao);
        u.sqlNumero1(valores, 1, "", r->Empresa);
        if (!Gerente().InserirRecordset("cadastro_regioes", "codigo, descricao, empresa", valores, r->Empresa,
                                        ReplicaCadastro()))
            return false;
        return Audita("Inserido Cadastro Região " + r->Descricao, "Cadastro Região", r->Empresa);
    });
}

// Takes the same path as Excluir, and the two differ only in the name they hand to ChamaExclusao.
// A change to the delete rules in ExcluiSemPerguntar reaches both.
bool cMapCadastroRegiao::ChamaExclusaoRegistro(const std::shared_ptr<dtoCadastroRegiao>& dto) {
    return ChamaExclusao("cIMapCadastroRegiao_ChamaExclusaoRegistro", [&] { return ExcluiSemPerguntar(*dto); });
}

// The question first, then the deletes and the audit row in one unit.
bool cMapCadastroRegiao::Excluir(const std::shared_ptr<dtoCadastroRegiao>& dto) {
    return ChamaExclusao("cIMapCadastroRegiao_Excluir", [&] { return ExcluiSemPerguntar(*dto); });
}

// Works from the object in the dto and does not read the region again, so Codigo, Empresa and
// Descricao must be filled in. Each step that fails returns false before the next one starts.
bool cMapCadastroRegiao::ExcluiSemPerguntar(dtoCadastroRegiao& dto) {
    auto r = dto.DPCadastroRegiao();
    if (EmUsoPorCliente([&](const std::string& sql) { return Consulta(sql); }, Utl(), Erros(),
                        "codigo_regiao", r->Codigo, "Registro com movimentação no cliente :"))
        return false;
    // The price list links go before the region they point to, and only when VinculoListaPreco is
    // 2. With another value the condition ends at its first half and the links are not touched.
    if (dto.VinculoListaPreco == 2 &&
        !Gerente().DeleteSintetico("tb_ligacao_listaprecos", Utl().sqlNumero("", 2, "fk_cadastroregioes = ", r->Codigo),
                                   r->Empresa, false, ReplicaCadastro()))
        return false;
    if (!Gerente().DeleteSintetico("cadastro_regioes", Utl().sqlTexto("", 2, "codigo = ", std::to_string(r->Codigo)),
                                   r->Empresa, false, ReplicaCadastro()))
        return false;
    // The description comes from the object in memory, so it is still available for the audit text
    // once the row has been deleted.
    return Audita("Exclusão Cadastro Região " + r->Descricao, "Cadastro Região", r->Empresa);
}

cMapCadastroRotas::cMapCadastroRotas() : cMapeador("cMapCadastroRotas", Nivel::Proprio) {}

bool cMapCadastroRotas::ObtemDadosCadastroRotas(int32_t lngPKCodigo, std::shared_ptr<rt::Collection>& colColecao,
                                                const std::shared_ptr<cCondicao>& strCondicao) {
    return Protege("cImapCadastroRotas_ObtemDadosCadastroRotas", false, [&] {
        auto& colecao = ColecaoDe(colColecao);
        // Keys are positions here too, as for regions.
        return PercorreLinhas("SELECT codigo, descricao, quilometro, empresa FROM cadastro_rotas CR",
                              Onde(lngPKCodigo, strCondicao), "codigo",
                              [&](ado::Recordset& linha, int32_t chave) { return PreencheLinha(linha, chave, colecao); });
    });
}

bool cMapCadastroRotas::PreencheObjeto(const std::shared_ptr<ado::Recordset>& DBRecordSet, int32_t lngKey,
                                       std::shared_ptr<rt::Collection>& colColecao) {
    return Protege("cImapCadastroRotas_PreencheObjeto", false,
                   [&] { return DBRecordSet && PreencheLinha(*DBRecordSet, lngKey, ColecaoDe(colColecao)); });
}

bool cMapCadastroRotas::PreencheLinha(ado::Recordset& DBRecordSet, int32_t lngKey, rt::Collection& colColecao) {
    return Protege("PreencheObjeto", false, [&] {
        auto r = std::make_shared<cDPCadastroRotas>();
        r->Codigo = campo::Longo(DBRecordSet, "codigo");
        r->Descricao = campo::Texto(DBRecordSet, "descricao");
        // The distance is handled as text from reading to saving, so no calculation or numeric
        // format is applied to it here.
        r->Quilometro = campo::Texto(DBRecordSet, "quilometro");
        r->Empresa = campo::Longo(DBRecordSet, "empresa");
        r->ChaveColecao = lngKey;
        colColecao.Add(rt::Variant(rt::ObjectPtr(r)), rt::Variant(std::to_string(lngKey)));
        return true;
    });
}

bool cMapCadastroRotas::Salvar(std::shared_ptr<rt::Collection>& colColecao,
                               std::shared_ptr<dtoCadastroRotas>& dto) {
    return SalvaColecao("cImapCadastroRotas_Salvar", colColecao, [&](const rt::Variant& elemento) {
        auto r = elemento.AsObject<cDPCadastroRotas>();
        if (!r) return false;
        auto& u = Utl();
        // A changed route is written to cadastro_rotas alone. Unlike a region, it has no step that
        // carries its description over to the clients.
        if (dto->Alterar) {
            std::string campos = u.sqlTexto("", 2, "descricao = ", r->Descricao);
            u.sqlTexto1(campos, 2, ", quilometro = ", r->Quilometro);
            u.sqlNumero1(campos, 2, ", empresa = ", r->Empresa);
            if (!Gerente().AlterarRecordset("cadastro_rotas", campos,
                                            u.sqlTexto("", 2, "codigo = ", std::to_string(r->Codigo)), r->Empresa,
                                            ReplicaCadastro()))
                return false;
            return Audita("Alteração Cadastro Rotas " + r->Descricao, "Cadastro Rotas", r->Empresa);
        }
        r->Codigo = ProximoCodigo("cadastro_rotas", "codigo");
        // Four values in the order of the column list below; descricao and quilometro are both
        // text, so swapping them would raise no type error and would store each in the other's
        // column.
        std::string valores = u.sqlNumero("", 1, ", ", r->Codigo);
        u.sqlTexto1(valores, 1, ", ", r->Descricao);
        u.sqlTexto1(valores, 1, ", ", r->Quilometro);
        u.sqlNumero1(valores, 1, "", r->Empresa);
        if (!Gerente().InserirRecordset("cadastro_rotas", "codigo, descricao, quilometro, empresa", valores, r->Empresa,
                                        ReplicaCadastro()))
            return false;
        return Audita("Inserido Cadastro Rotas " + r->Descricao, "Cadastro Rotas", r->Empresa);
    });
}

bool cMapCadastroRotas::ChamaExclusaoRegistro(const std::shared_ptr<dtoCadastroRotas>& dto) {
    return ChamaExclusao("cImapCadastroRotas_ChamaExclusaoRegistro", [&] { return ExcluiSemPerguntar(*dto); });
}

// The question first, then the deletes and the audit row in one unit.
bool cMapCadastroRotas::Excluir(const std::shared_ptr<dtoCadastroRotas>& dto) {
    return ChamaExclusao("cImapCadastroRotas_Excluir", [&] { return ExcluiSemPerguntar(*dto); });
}

// Clients refer to a route through codigo_rota, and one such client is enough to refuse the
// delete. There are no link rows to remove first, so the route row follows directly after the
// check.
bool cMapCadastroRotas::ExcluiSemPerguntar(dtoCadastroRotas& dto) {
    auto r = dto.DPCadastroRotas();
    if (EmUsoPorCliente([&](const std::string& sql) { return Consulta(sql); }, Utl(), Erros(),
                        "codigo_rota", r->Codigo, "Registro com movimentação no cliente: "))
        return false;
    if (!Gerente().DeleteSintetico("cadastro_rotas", Utl().sqlTexto("", 2, "codigo = ", std::to_string(r->Codigo)),
                                   r->Empresa, false, ReplicaCadastro()))
        return false;
    return Audita("Exclusão Cadastro Rotas " + r->Descricao, "Cadastro Rotas", r->Empresa);
}

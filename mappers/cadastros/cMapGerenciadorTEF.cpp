/*
 * Writes, deletes and searches rows of tb_gerenciador_tef for cDPGerenciadorTEF objects. Insert
 * and update take their columns from the same helper, so both store the same four fields; the
 * insert alone also brings the new key back into the object. Update and delete find their row by
 * pk_gerenciadortef, so the object must carry the Codigo that an insert or a search gave it.
 */
#include <mappers/cadastros/cMapGerenciadorTEF.h>

#include <mappers/frame/Campos.h>
#include <mappers/frame/ColunasSql.h>

#include <domain/financeiro/cDPGerenciadorTEF.h>

#include <ado/Recordset.h>
#include <com/Registry.h>

COM_REGISTER_CLASS(cMapGerenciadorTEF, "Jarnel.cMapGerenciadorTEF");

namespace {
constexpr const char* kTabelaGerenciadorTEF = "tb_gerenciador_tef";

// The key is left out on purpose: the insert gets it from the database and the update uses it only
// in its condition. A column added here reaches both writes, but the row reader in
// ObterGerenciadores has to be extended separately.
ColunasSql Colunas(const cDPGerenciadorTEF& g) {
    ColunasSql c;
    c.Texto("descricao", g.Descricao)
        .Texto("endereco_pasta_principal", g.EnderecoPastaPrincipal)
        .Texto("nome_executavel_gerenciador", g.EnderecoExecutavel)
        .Texto("cnpj", g.CNPJ);
    return c;
}
}  // namespace

cMapGerenciadorTEF::cMapGerenciadorTEF() : cMapeador("cMapGerenciadorTEF", Nivel::Nenhum) {}

const cColecaoMetaDados& cMapGerenciadorTEF::CamposPesquisa() {
    // The lambda runs once, on the first call; later calls return the same list. The first text of
    // each entry is the field name that callers pass as strCampo.
    static const cColecaoMetaDados campos = [] {
        cColecaoMetaDados c;
        c.Adicione("Código", "pk_gerenciadortef", kTabelaGerenciadorTEF, eTipodeDados::Numerico, 0);
        c.Adicione("Descrição", "descricao", kTabelaGerenciadorTEF, eTipodeDados::Alfanumerico, 1);
        return c;
    }();
    return campos;
}

bool cMapGerenciadorTEF::InserirGerenciador(std::shared_ptr<cDPGerenciadorTEF>& DPGerenciadorTEF) {
    return Protege("cIMapGerenciadorTEF_InserirGerenciador", false, [&] {
        // Held in a variable so that the column names and the values come from the same object and
        // stay paired in order.
        const ColunasSql c = Colunas(*DPGerenciadorTEF);
        // The manager screen keeps editing the row it just saved: it needs
        // the key this very insert got.
        const auto chave = Gerente().InserirRetornandoChave(kTabelaGerenciadorTEF, c.Colunas(), c.Valores(),
                                                            "pk_gerenciadortef", EmpresaLogada(), false);
        // Without a key the insert counts as failed, and the object keeps the Codigo it came with.
        if (!chave) return false;
        DPGerenciadorTEF->Codigo = static_cast<int32_t>(*chave);
        return true;
    });
}

bool cMapGerenciadorTEF::AlterarGerenciador(std::shared_ptr<cDPGerenciadorTEF>& DPGerenciadorTEF) {
    return Protege("cIMapGerenciadorTEF_AlterarGerenciador", false, [&] {
        // All four columns are set each time, so a field left blank in the object replaces the
        // stored value. An object meant to change one field must first be loaded with the others.
        return Gerente().AlterarRecordset(kTabelaGerenciadorTEF, Colunas(*DPGerenciadorTEF).Atribuicoes(),
                                          Igual("pk_gerenciadortef", DPGerenciadorTEF->Codigo)->Sql(), EmpresaLogada(),
                                          false);
    });
}

bool cMapGerenciadorTEF::ExcluirGerenciador(int32_t& lngCodigo) {
    return Protege("cIMapGerenciadorTEF_ExcluirGerenciador", false, [&] {
        // A code that names no manager deletes nothing, and that is no success.
        return Gerente().DeleteSintetico(kTabelaGerenciadorTEF, Igual("pk_gerenciadortef", lngCodigo)->Sql(),
                                         EmpresaLogada(), true, false);
    });
}

std::shared_ptr<rt::Collection> cMapGerenciadorTEF::ObterGerenciadores(std::string& strCampo, std::string& strCriterio,
                                                                       std::string& strFiltro) {
    return Protege("cIMapGerenciadorTEF_ObterGerenciadores", std::shared_ptr<rt::Collection>(), [&] {
        cColecaoMetaDados::RegrasCriterio regras;
        // Set for this search alone: the acquirer search passes default rules and so ignores
        // letter case, while here the case typed must match.
        regras.SensivelCaixa = true;
        return BuscaPorCriterio(CamposPesquisa(), strCampo, strCriterio, strFiltro, regras,
                                std::string("SELECT * FROM ") + kTabelaGerenciadorTEF, nullptr, "",
                                [](ado::Recordset& r) {
                                    auto g = std::make_shared<cDPGerenciadorTEF>();
                                    g->Codigo = campo::Longo(r, "pk_gerenciadortef");
                                    g->Descricao = campo::Texto(r, "descricao");
                                    g->EnderecoPastaPrincipal = campo::Texto(r, "endereco_pasta_principal");
                                    // The column nome_executavel_gerenciador belongs to the field
                                    // EnderecoExecutavel, here and in Colunas; the two places must
                                    // keep the same pairing or a saved value would be read back
                                    // into another field.
                                    g->EnderecoExecutavel = campo::Texto(r, "nome_executavel_gerenciador");
                                    g->CNPJ = campo::Texto(r, "cnpj");
                                    return rt::ObjectPtr(g);
                                });
    });
}

/*
 * Stores a cDPCredenciadora as one row of tb_credenciadora and reads it back. Writes gather their
 * columns in a ColunasSql and hand them to Gerente(), while both reads fill their objects through
 * Lida. Each database operation runs inside Protege, which gets the operation's name and a default
 * result: false for the writes, null for the reads.
 */
#include <mappers/cadastros/cMapCredenciadora.h>

#include <mappers/frame/Campos.h>
#include <mappers/frame/ColunasSql.h>

#include <domain/financeiro/cDPCredenciadora.h>

#include <ado/Recordset.h>
#include <com/Registry.h>

COM_REGISTER_CLASS(cMapCredenciadora, "Jarnel.cMapCredenciadora");

namespace {
constexpr const char* kTabelaCredenciadora = "tb_credenciadora";

// Reads by column name from the current row without moving or closing the recordset. It returns
// the general rt::ObjectPtr because BuscaPorCriterio takes it as its row reader; Obter has to cast
// the result back.
rt::ObjectPtr Lida(ado::Recordset& r) {
    auto c = std::make_shared<cDPCredenciadora>();
    c->Codigo = campo::Longo(r, "pk_codigo");
    c->RazaoSocial = campo::Texto(r, "razao_social");
    c->CNPJ = campo::Texto(r, "cnpj");
    return c;
}
}  // namespace

cMapCredenciadora::cMapCredenciadora() : cMapeador("cMapCredenciadora", Nivel::Nenhum) {}

const cColecaoMetaDados& cMapCredenciadora::CamposPesquisa() {
    // Built on the first call and kept for the life of the program, so the returned reference
    // stays valid.
    static const cColecaoMetaDados campos = [] {
        cColecaoMetaDados c;
        c.Adicione("Código", "pk_codigo", kTabelaCredenciadora, eTipodeDados::Numerico, 0);
        c.Adicione("Razão Social", "razao_social", kTabelaCredenciadora, eTipodeDados::Alfanumerico, 1);
        c.Adicione("CNPJ", "cnpj", kTabelaCredenciadora, eTipodeDados::Alfanumerico, 2);
        return c;
    }();
    return campos;
}

bool cMapCredenciadora::Inserir(std::shared_ptr<cDPCredenciadora>& DPCredenciadora) {
    return Protege("cIMapCredenciadora_Inserir", false, [&] {
        const int32_t empresa = EmpresaLogada();
        ColunasSql c;
        // The company is stored only here; Alterar leaves fk_empresa as it was. The new key is not
        // written back, so Codigo in the caller's object does not change.
        c.Texto("razao_social", DPCredenciadora->RazaoSocial).Texto("cnpj", DPCredenciadora->CNPJ).Numero("fk_empresa", empresa);
        return Gerente().InserirRecordset(kTabelaCredenciadora, c.Colunas(), c.Valores(), empresa, false);
    });
}

bool cMapCredenciadora::Alterar(std::shared_ptr<cDPCredenciadora>& DPCredenciadora) {
    return Protege("cIMapCredenciadora_Alterar", false, [&] {
        ColunasSql c;
        c.Texto("razao_social", DPCredenciadora->RazaoSocial).Texto("cnpj", DPCredenciadora->CNPJ);
        return Gerente().AlterarRecordset(kTabelaCredenciadora, c.Atribuicoes(),
                                          Igual("pk_codigo", DPCredenciadora->Codigo)->Sql(), EmpresaLogada(), false);
    });
}

bool cMapCredenciadora::Excluir(int32_t& lngCodigo) {
    return Protege("cIMapCredenciadora_Excluir", false, [&] {
        return Gerente().DeleteSintetico(kTabelaCredenciadora, Igual("pk_codigo", lngCodigo)->Sql(), EmpresaLogada(),
                                         false, false);
    });
}

std::shared_ptr<cDPCredenciadora> cMapCredenciadora::Obter(int32_t& lngCodigo) {
    return Protege("cIMapCredenciadora_Obter", std::shared_ptr<cDPCredenciadora>(),
                   [&]() -> std::shared_ptr<cDPCredenciadora> {
                       auto rs = Consulta(std::string("SELECT * FROM ") + kTabelaCredenciadora + " WHERE " +
                                          Igual("pk_codigo", lngCodigo)->Sql());
                       // A null result means the query gave no recordset; a code that matches no
                       // row takes the other path below and yields an empty object. Callers have
                       // to tell the two apart.
                       if (!rs) return nullptr;
                       std::shared_ptr<cDPCredenciadora> c;
                       if (!rs->Eof()) c = std::dynamic_pointer_cast<cDPCredenciadora>(Lida(*rs));
                       // The fields are already copied into c, so the recordset can be closed
                       // before the alert is raised.
                       rs->Close();
                       if (c) return c;
                       Erros().Alerta("Credenciadora não localizada!", 64);
                       return std::make_shared<cDPCredenciadora>();
                   });
}

std::shared_ptr<rt::Collection> cMapCredenciadora::ObterCredenciadoras(std::string& strCampo, std::string& strCriterio,
                                                                       std::string& strFiltro) {
    return Protege("cIMapCredenciadora_ObterCredenciadoras", std::shared_ptr<rt::Collection>(), [&] {
        // pk_codigo sets the order and the keys are positions, not codes: rows with codes 4 and 9
        // come back under "1" and "2".
        return BuscaPorCriterio(CamposPesquisa(), strCampo, strCriterio, strFiltro, {},
                                std::string("SELECT * FROM ") + kTabelaCredenciadora, nullptr, "pk_codigo", Lida);
    });
}

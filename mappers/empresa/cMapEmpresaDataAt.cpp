/*
 * Keeps a company's update dates in tb_data_atualizacao, by company and kind of update. Saving
 * replaces the row of that company and kind, removing clears all of the company's rows, and
 * reading adds the dates to the company object it is given. Each public method runs inside Protege
 * with false as its failure value.
 */
#include <mappers/empresa/cMapEmpresaDataAt.h>

#include <mappers/frame/Campos.h>

#include <domain/empresa/cDPDatasAtualizacoes.h>
#include <domain/empresa/cDPEmpresas.h>

#include <core/cConn.h>

#include <ado/Recordset.h>
#include <com/Registry.h>
#include <rt/Convert.h>

COM_REGISTER_CLASS(cMapEmpresaDataAt, "Jarnel.cMapEmpresaDataAt");

namespace {
constexpr const char* kTabela = "tb_data_atualizacao";

// A date that has no company raises before any statement is built, so a delete never runs without
// knowing whose rows to remove.
int32_t CodigoEmpresa(const cDPDatasAtualizacoes& data) {
    auto empresa = data.DPEmpresa();
    if (!empresa) rt::Raise(rt::errnum::InvalidProcedureCall, "Data de atualização sem empresa.");
    return empresa->Codigo;
}
}  // namespace

cMapEmpresaDataAt::cMapEmpresaDataAt() : cMapeador("cMapEmpresaDataAt", Nivel::Proprio) {}

bool cMapEmpresaDataAt::Excluir(const std::shared_ptr<cDPDatasAtualizacoes>& DPDataAtualizacoes) {
    return Protege("cIMapEmpresaDataAt_Excluir", false, [&] {
        const int32_t empresa = CodigoEmpresa(*DPDataAtualizacoes);
        // The kind is not part of the condition: every date of the company goes, whichever one was
        // passed in.
        Gerente().DeleteSintetico(kTabela, Utl().sqlNumero("", 2, "fk_empresa = ", empresa), empresa, false, false);
        return true;
    });
}

bool cMapEmpresaDataAt::PersisteDadosnaTabela(const std::shared_ptr<cDPDatasAtualizacoes>& DPDataAtualizacao) {
    return Protege("cIMapEmpresaDataAt_PersisteDadosnaTabela", false, [&] {
        const auto& data = *DPDataAtualizacao;
        const int32_t empresa = CodigoEmpresa(data);
        const int32_t tipo = static_cast<int32_t>(data.tipo);
        std::string condicao = Utl().sqlNumero("", 2, "fk_empresa = ", empresa);
        Utl().sqlNumero1(condicao, 2, " AND tipo_atualizacao = ", tipo);
        // The values are appended in the order of the column list given to the insert: kind, date,
        // company. The two must be changed together.
        std::string valores = Utl().sqlNumero("", 1, ", ", tipo);
        Utl().sqlData1(valores, 1, ", ", rt::Variant(data.Data));
        Utl().sqlNumero1(valores, 1, "", empresa);
        // The old date goes only with the new one in: a savepoint inside the
        // caller's transaction, a transaction of its own outside one.
        return EmUnidade([&] {
            // The insert is tried only if the delete reported success.
            return Gerente().DeleteSintetico(kTabela, condicao, empresa, false, false) &&
                   Gerente().InserirRecordset(kTabela, "tipo_atualizacao, data, fk_empresa", valores, empresa, false);
        });
    });
}

bool cMapEmpresaDataAt::ObtemDadosDataAtualizacoes(const std::shared_ptr<cDPEmpresas>& dpEmpresa) {
    return Protege("ObtemDadosDataAtualizacoes", false, [&] {
        auto rs = Consulta(Utl().sqlNumero("SELECT * FROM tb_data_atualizacao WHERE ", 2, "fk_empresa = ",
                                           dpEmpresa->Codigo) +
                           " ORDER BY tipo_atualizacao");
        // No recordset means failure; a recordset without rows still returns true and adds
        // nothing.
        if (!rs) return false;
        for (; !rs->Eof(); rs->MoveNext()) {
            auto data = std::make_shared<cDPDatasAtualizacoes>();
            data->Data = campo::Data(*rs, "data");
            data->tipo = static_cast<eTipoDatasVerificacaoSistema>(campo::Longo(*rs, "tipo_atualizacao"));
            dpEmpresa->AdicioneDatasAtualizacoes(data);
        }
        rs->Close();
        return true;
    });
}
